#pragma once
// The preferences of the desktop program, one page per subject, kept in the
// settings (QSettings) rather than in the environment file.

#include <QDialog>

class QDialogButtonBox;
class QSettings;
class QTabWidget;

namespace orva::app {

class LanguagePage;

class TPreferencesDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPreferencesDlg(QWidget* parent = nullptr);

    QTabWidget* Pages = nullptr;
    LanguagePage* Language = nullptr;
    QDialogButtonBox* Buttons = nullptr;

    void load(const QSettings& settings);
    void save(QSettings& settings) const;
};

// Shows the preferences filled from `settings` and stores them on OK.
// Returns whether OK was pressed.
bool PreferencesExecute(QWidget* parent, QSettings& settings);

} // namespace orva::app
