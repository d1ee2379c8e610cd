/*
 * Writes each modified wine window to its own file in a per-run folder, and at start offers
 * folders left by earlier runs that ended without cleaning up. A timer drives keepNow, which
 * encodes each wine, skips copies whose bytes have not changed and writes the rest with SafeSave.
 * fileFor names a window's file and ties its removal to the window's close and destroy signals.
 * leftovers and offer lock the other runs' folders, decode their files, ask once, and then either
 * reopen the wines or delete them.
 */
#include "app/shell/recovery.h"

#include "app/shell/main_window.h"
#include "app/shell/shell_rules.h"
#include "app/wine/wine_window.h"
#include "files/safe_save.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <span>

namespace orva::app {

namespace {

const QByteArray kMark = QByteArrayLiteral("\nORVA recovered wine\n");
const QString kLockName = QStringLiteral("run.lock");

// An unreadable file gives no bytes, which DecodeRecoveredWine rejects as too short.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Layout: the raw record, the mark line, the UTF-8 path and a final newline; a never-saved wine
// has an empty path, so the mark is followed directly by that newline.
QByteArray EncodeRecoveredWine(const wine::TWineRec& rec, const QString& path) {
    QByteArray out(reinterpret_cast<const char*>(rec.bytes.data()),
                   static_cast<qsizetype>(rec.bytes.size()));
    out += kMark;
    out += path.toUtf8();
    out += '\n';
    return out;
}

std::optional<RecoveredWine> DecodeRecoveredWine(const QByteArray& bytes) {
    const auto size = static_cast<qsizetype>(wine::kWineRecSize);
    // The shortest valid input is record plus mark plus the closing newline, which decodes to an
    // empty path. Anything shorter, without the mark right after the record, or without the final
    // newline is not a kept wine.
    if (bytes.size() < size + kMark.size() + 1 || bytes.mid(size, kMark.size()) != kMark ||
        !bytes.endsWith('\n'))
        return std::nullopt;
    RecoveredWine out;
    std::copy_n(bytes.constData(), size, reinterpret_cast<char*>(out.rec.bytes.data()));
    const QByteArray path = bytes.mid(size + kMark.size());
    out.path = QString::fromUtf8(path.left(path.size() - 1));
    return out;
}

RecoveryKeeper::RecoveryKeeper(TMainForm& form, const QString& folder)
    : QObject(&form), form_(form), root_(folder) {
    session_ = QDir(root_).filePath(QStringLiteral("run-%1-%2")
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(QDateTime::currentMSecsSinceEpoch()));
    // The name holds the process id and start time, so two runs get separate folders.
    QDir().mkpath(session_);
    lock_ = std::make_unique<QLockFile>(QDir(session_).filePath(kLockName));
    lock_->setStaleLockTime(0); // only a run that has ended leaves a stale lock
    // The lock marks this folder as held by a live run, so leftovers() in another program skips
    // it.
    lock_->tryLock(0);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::keepNow);
    timer_.start();
}

RecoveryKeeper::~RecoveryKeeper() {
    timer_.stop();
    lock_->unlock();
    QDir(session_).removeRecursively();
}

QString RecoveryKeeper::fileFor(TMDIChild* window) {
    auto it = files_.find(window);
    if (it == files_.end()) {
        it = files_.insert(window,
                           QDir(session_).filePath(QStringLiteral("wine-%1.orv").arg(next_++)));
        // Closed (with or without saving), the wine needs no copy any more.
        connect(window, &TMDIChild::wineWindowClosed, this,
                [this](TMDIChild* closed) { forget(closed); });
        connect(window, &QObject::destroyed, this, [this, window]() { forget(window); });
    }
    return *it;
}

void RecoveryKeeper::keepNow() {
    for (TMDIChild* w : form_.wineWindows()) {
        // A wine no longer modified loses its copy, if it had one.
        if (!w->WineClass.Modified) {
            if (kept_.contains(w))
                forget(w);
            continue;
        }
        const QByteArray data = EncodeRecoveredWine(wine::BuildWineRec(w->WineClass),
                                                    w->isUnsaved() ? QString() : w->FileName);
        // The bytes are unchanged since the last write, so there is nothing to do. kept_ is
        // updated only after a successful save, so a failed write is tried again on the next tick.
        if (kept_.value(w) == data)
            continue;
        const QString file = fileFor(w);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
        if (wine::SafeSave(QFile::encodeName(file).toStdString(),
                           std::span(bytes, static_cast<std::size_t>(data.size()))) == 0)
            kept_.insert(w, data);
    }
}

void RecoveryKeeper::forget(TMDIChild* window) {
    kept_.remove(window);
    // take() returns an empty string for a window without a file, so repeated calls from the close
    // and destroy signals do nothing.
    if (const QString file = files_.take(window); !file.isEmpty())
        QFile::remove(file);
}

QList<RecoveryKeeper::Leftover> RecoveryKeeper::leftovers() {
    QList<Leftover> out;
    const QDir root(root_);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = root.filePath(name);
        if (folder == session_)
            continue;
        // Held in a shared_ptr, so the lock stays with every copy of the Leftover and is released
        // when the last copy goes.
        auto lock = std::make_shared<QLockFile>(QDir(folder).filePath(kLockName));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue; // its program is still running
        Leftover left{folder, lock, {}};
        const QDir dir(folder);
        for (const QString& file :
             dir.entryList({QStringLiteral("*.orv")}, QDir::Files, QDir::Name))
            if (auto wine = DecodeRecoveredWine(ReadAll(dir.filePath(file))))
                left.wines << *wine;
        out << left;
    }
    return out;
}

void RecoveryKeeper::discard(const Leftover& leftover) {
    leftover.lock->unlock();
    QDir(leftover.folder).removeRecursively();
}

int RecoveryKeeper::offer() {
    const QList<Leftover> found = leftovers();
    qsizetype count = 0;
    for (const Leftover& l : found)
        count += l.wines.size();
    if (count == 0) {
        for (const Leftover& l : found)
            discard(l); // empty folders of earlier runs
        return 0;
    }
    const Answer answer = form_.prompter().message(
        MessageKind::Warning, tr("Restore %n unsaved wines?", nullptr, static_cast<int>(count)),
        Buttons::YesNo, Answer::Yes);
    // Answer::None comes from a Yes/No box dismissed with Escape or its close button. Returning
    // here drops found, which releases its locks and leaves the folders intact.
    if (answer != Answer::Yes && answer != Answer::No)
        return 0; // not decided: offered again at the next start
    int restored = 0;
    if (answer == Answer::Yes)
        for (const Leftover& l : found)
            for (const RecoveredWine& w : l.wines) {
                // A never-saved wine opens under kUnsavedFileName with a numbered caption, and a
                // saved one under its own path and file name.
                const bool unsaved = w.path.isEmpty();
                // The caption a new wine gets.
                const QString caption =
                    unsaved ? QCoreApplication::translate("orva::app::TMainForm", "Unsaved Wine %1")
                                  .arg(form_.WineWindowCount() + 1)
                            : FileNameOf(w.path);
                form_.AddWineWindow(
                    caption, unsaved ? QString::fromUtf16(kUnsavedFileName) : w.path, w.rec, true);
                ++restored;
            }
    // Both Yes and No reach here, so the old folders go either way.
    for (const Leftover& l : found)
        discard(l);
    keepNow(); // the restored wines are kept by this run from now on
    return restored;
}

} // namespace orva::app
