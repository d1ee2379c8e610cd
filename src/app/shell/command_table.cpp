#include "app/shell/command_table.h"

#include <QAction>
#include <QKeySequence>

namespace orva::app {

namespace {

constexpr CommandSpec kCommands[] = {
    {"FileNew", "File", "&New", "Ctrl+N", true, "New|Create a new file"},
    {"FileOpen", "File", "&Open", "Ctrl+O", true, "Open|Open a file"},
    {"FileClose", "FileDone", "&Close", "", false, "Close|Close active window"},
    {"FileSaveAs", "FileDone", "Save &As...", "", false,
     "Save As|Save current file with different name"},
    {"FileSave", "FileDone", "&Save", "Ctrl+S", false, "Save|Save current file"},
    {"FileExit", "File", "E&xit", "", true, "Exit|Exit application"},
    {"WindowCascade", "Window", "&Cascade", "", true, "Cascade"},
    {"WindowTileHorizontal", "Window", "Tile &Horizontally", "", true, "Tile Horizontally"},
    {"WindowTileVertical", "Window", "Tile &Vertically", "", true, "Tile Vertically"},
    {"TartaricAddn", "Treatments", "Tartaric Addition", "Ctrl+T", false, ""},
    {"MalicAddn", "Treatments", "Malic Addition", "Ctrl+M", false, ""},
    {"LMalicAddn", "Treatments", "L-Malic Addition", "Ctrl+L", false, ""},
    {"MLF", "Treatments", "Malolactic &Ferment", "Ctrl+F", false, ""},
    {"KHTa", "Treatments", "Potassium Bitartrate &Precipitate", "Ctrl+P", false, ""},
    {"K2CO3Addn", "Treatments", "Potassium Carbonate Addition", "", false, ""},
    {"K2CO3H2OAddn", "Treatments", "Hydrated Potassium Carbonate Addition", "", false, ""},
    {"EditTreatment", "Treatments", "&Edit", "Ctrl+E", false, ""},
    {"DeleteTreatment", "Treatments", "&Delete", "", false, ""},
    {"SetDefaults", "Calculations", "Set Default &Values", "Ctrl+V", true, ""},
    {"BufferCapacityRegression", "Calculations", "Buffer Capacity &Regression", "Ctrl+R", true, ""},
    {"SetBCConstants", "Calculations", "Set Buffer Capacity &Constants", "Ctrl+C", true, ""},
    {"BCTACalc", "Calculations", "BC/TA", "", true, ""},
    {"TartaricKCalc", "Calculations", "Tartaric/K+", "", true, ""},
    {"HelpAbout", "Help", "&About...", "", true,
     "About|Displays program information, version number, and copyright"},
};

constexpr char kCategoryProperty[] = "category";

} // namespace

std::span<const CommandSpec> CommandTable() {
    return kCommands;
}

QString ShortHint(const QString& hint) {
    return hint.section(QLatin1Char('|'), 0, 0);
}

QString LongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QHash<QString, QAction*> CreateActions(QObject* owner) {
    QHash<QString, QAction*> actions;
    for (const CommandSpec& c : kCommands) {
        auto* a = new QAction(QString::fromLatin1(c.caption), owner);
        a->setObjectName(QString::fromLatin1(c.name));
        a->setProperty(kCategoryProperty, QString::fromLatin1(c.category));
        if (*c.shortcut != '\0')
            a->setShortcut(QKeySequence(QString::fromLatin1(c.shortcut)));
        a->setEnabled(c.enabled);
        const QString hint = QString::fromLatin1(c.hint);
        // An action without a hint shows no tool tip of its own.
        a->setToolTip(hint.isEmpty() ? QString() : ShortHint(hint));
        a->setStatusTip(LongHint(hint));
        actions.insert(a->objectName(), a);
    }
    return actions;
}

QString ActionCategory(const QAction* action) {
    return action == nullptr ? QString() : action->property(kCategoryProperty).toString();
}

} // namespace orva::app
