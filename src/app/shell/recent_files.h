#pragma once
// Wine -> Recent Files: the last ten wine files opened or saved, most recent
// first, kept in the program's settings.

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

class QMenu;

namespace orva::app {

class TMainForm;

// The program's own settings (recent files, window layout), apart from the
// environment file.
std::unique_ptr<QSettings> OrvaSettings();

class RecentFiles {
public:
    static constexpr int kMaximum = 10;

    // `keep`: read the list from the settings and write every change back.
    RecentFiles(TMainForm& form, QMenu& menu, bool keep);

    QStringList files() const { return files_; }
    // Puts a file first (a file already listed moves up).
    void add(const QString& path);
    // Opens the file of entry `index` as Wine -> Open does; a file that has
    // gone is taken off the list with a message.
    void choose(int index);

    // The message for a listed file that is no longer there.
    static QString goneMessage(const QString& path);

private:
    void fillMenu();
    void store();

    TMainForm& form_;
    QMenu& menu_;
    bool keep_;
    QStringList files_;
};

} // namespace orva::app
