#pragma once
// The Language page of the preferences: the system's language or one of the
// languages the program speaks. The choice is kept in the settings and takes
// effect at the next start.

#include <QWidget>

class QComboBox;
class QLabel;
class QSettings;

namespace orva::app {

class LanguagePage : public QWidget {
    Q_OBJECT

public:
    explicit LanguagePage(QWidget* parent = nullptr);

    // "system" first, then "en", "de", "fr", "it", "es"; each language is
    // named in its own tongue.
    QComboBox* Language = nullptr;
    QLabel* Note = nullptr;

    // The choice shown ("system" or a language code), and its setter.
    QString choice() const;
    void setChoice(const QString& choice);

    void load(const QSettings& settings);
    void save(QSettings& settings) const;
};

} // namespace orva::app
