#pragma once
// The splash box shown at start, the About box and the welcome box.

#include <QDialog>
#include <QWidget>

class QPushButton;

namespace orva::app {

// Texts shared by the splash and About boxes.
QString ProductName();
QString VersionText();
QString CommentsText();

// A borderless box centred on the screen with the product picture, name,
// version and comments line.
class TSplashBox : public QWidget {
    Q_OBJECT

public:
    explicit TSplashBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QPushButton* OKButton = nullptr;
};

// "How would you like to begin?": Open an existing wine file, or Begin with
// a new wine. OpenStart is true only when the first button closed the box.
class TWelcomeBox : public QDialog {
    Q_OBJECT

public:
    explicit TWelcomeBox(QWidget* parent = nullptr);
    bool OpenStart = false;
    QPushButton* OpenButton = nullptr;
    QPushButton* NewButton = nullptr;
};

} // namespace orva::app
