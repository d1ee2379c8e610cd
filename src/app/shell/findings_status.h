#pragma once
// The count of the active wine's findings in the status bar, for example
// "2 findings: 1 error, 1 warning" or "No findings"; empty when no wine
// window is open. Kept up to date on every recalculation, on opening a file,
// on a change of the legal profile and when another wine window becomes
// active.

#include <QLabel>
#include <QPointer>

#include <vector>

namespace orva::findings {
struct Finding;
}

namespace orva::app {

class TMainForm;
class TMDIChild;

class FindingsStatus : public QLabel {
    Q_OBJECT

public:
    explicit FindingsStatus(QWidget* parent = nullptr);

    // The text for a wine with these findings.
    static QString Text(const std::vector<findings::Finding>& found);

    // Counts the findings of `window` from now on (nullptr: none).
    void follow(TMDIChild* window);

private slots:
    void windowFindingsChanged();
    void windowClosed();

private:
    void showCount();

    QPointer<TMDIChild> window_;
};

// Puts the count into the form's status bar (a permanent widget, so that
// the commands' hints do not hide it).
FindingsStatus* InstallFindingsStatus(TMainForm& form);

} // namespace orva::app
