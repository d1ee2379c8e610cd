#pragma once
// Keeping changed wines against a crash. While the program runs, every
// modified wine is written within a second or two of a change into a folder
// of this run (under the user's data folder), with the path of its file. A
// wine that is saved or closed takes its copy away, and a normal end removes
// the folder. A folder left by a run that crashed or was killed is offered at
// the next start; a lock file per run keeps a second program that is still
// running from taking the wines of the first.

#include "wine/wine_file.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace orva::app {

class TMainForm;
class TMDIChild;

// A kept wine: the 993-byte record, then a line with a mark and the path of
// the wine's file (empty for a wine never saved).
struct RecoveredWine {
    wine::TWineRec rec;
    QString path;
};
QByteArray EncodeRecoveredWine(const wine::TWineRec& rec, const QString& path);
std::optional<RecoveredWine> DecodeRecoveredWine(const QByteArray& bytes);

class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // How often the wines are looked at; a change is kept within twice this.
    static constexpr int kIntervalMs = 1000;

    RecoveryKeeper(TMainForm& form, const QString& folder);
    // A normal end: the folder of this run goes.
    ~RecoveryKeeper() override;

    // The folder of this run.
    QString sessionFolder() const { return session_; }

    // Writes every modified wine that changed since it was last kept, and
    // removes the copies of wines that are no longer modified.
    void keepNow();
    // The window is gone: its copy goes too.
    void forget(TMDIChild* window);

    // Folders of earlier runs whose program is no longer running; each is
    // locked by this run until it is restored or discarded.
    struct Leftover {
        QString folder;
        std::shared_ptr<QLockFile> lock;
        QList<RecoveredWine> wines;
    };
    QList<Leftover> leftovers();
    static void discard(const Leftover& leftover);

    // Asks "Restore N unsaved wines?" when earlier runs left wines: Yes opens
    // them as modified wines, No deletes them; the box closed otherwise keeps
    // them for the next start. Returns the number of wines restored.
    int offer();

private:
    QString fileFor(TMDIChild* window);

    TMainForm& form_;
    QString root_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    QHash<TMDIChild*, QString> files_;
    QHash<TMDIChild*, QByteArray> kept_;
    int next_ = 1;
};

} // namespace orva::app
