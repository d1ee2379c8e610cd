/*
 * Keeps the recent-file list in memory, newest first and at most kMaximum long, and mirrors it
 * into a QMenu. The menu is rebuilt just before it shows and after every change through store(),
 * which writes the list to OrvaSettings only when the object was made with keep. Choosing an entry
 * either opens the file through the main form or, if the file has gone, drops the entry and tells
 * the user.
 */
#include "app/shell/recent_files.h"

#include "app/shell/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

namespace orva::app {

namespace {
const QString kKey = QStringLiteral("RecentFiles");
}

std::unique_ptr<QSettings> OrvaSettings() {
    return std::make_unique<QSettings>(QStringLiteral("ORVA"), QStringLiteral("ORVA Professional"));
}

RecentFiles::RecentFiles(TMainForm& form, QMenu& menu, bool keep)
    : form_(form), menu_(menu), keep_(keep) {
    if (keep_)
        files_ = OrvaSettings()->value(kKey).toStringList().mid(0, kMaximum);
    QObject::connect(&menu_, &QMenu::aboutToShow, &menu_, [this]() { fillMenu(); });
    fillMenu();
}

void RecentFiles::add(const QString& path) {
    // Already first, so nothing changes and neither the settings nor the menu are rewritten.
    if (!files_.isEmpty() && files_.first() == path)
        return;
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > kMaximum)
        files_.removeLast();
    store();
}

QString RecentFiles::goneMessage(const QString& path) {
    return QCoreApplication::translate("orva::app::RecentFiles",
                                       "The file %1 can no longer be found. It has been removed "
                                       "from the list of recent files.")
        .arg(path);
}

void RecentFiles::choose(int index) {
    if (index < 0 || index >= files_.size())
        return;
    const QString path = files_[index];
    if (!QFileInfo::exists(path)) {
        files_.removeAt(index);
        store();
        form_.prompter().message(MessageKind::Information, goneMessage(path), Buttons::Ok,
                                 Answer::Ok);
        return;
    }
    form_.OpenFiles({path});
}

void RecentFiles::fillMenu() {
    // An entry may be the one being chosen: it goes when control is back.
    for (QAction* old : menu_.actions()) {
        menu_.removeAction(old);
        old->deleteLater();
    }
    if (files_.isEmpty()) {
        menu_.addAction(QCoreApplication::translate("orva::app::RecentFiles", "(none)"))
            ->setEnabled(false);
        return;
    }
    for (int i = 0; i < files_.size(); ++i) {
        QString shown = files_[i];
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        // Entries 1 to 9 take their digit as the shortcut key; the tenth shows as 10 with 0 as its
        // key. Ampersands in paths were doubled above so they show instead of marking a key.
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(shown)
                                   : QStringLiteral("1&0 %1").arg(shown);
        QAction* entry = menu_.addAction(text);
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        entry->setStatusTip(files_[i]);
        // The index is captured by value; store() rebuilds the menu after every change, so indices
        // match files_ again.
        QObject::connect(entry, &QAction::triggered, &menu_, [this, i]() { choose(i); });
    }
}

void RecentFiles::store() {
    if (keep_)
        OrvaSettings()->setValue(kKey, files_);
    fillMenu();
}

} // namespace orva::app
