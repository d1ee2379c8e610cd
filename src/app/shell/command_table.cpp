/*
 * Declares every command of the shell once, in a static table, and turns it into QAction objects
 * owned by a given object. Captions and hints sit in the table untranslated and are translated
 * when CreateActions makes each action. CreateActions also stores each command's category as a
 * dynamic property, which ActionCategory reads back later. Hints are split at their first bar into
 * a short text for tool tips and a long text for status tips.
 */
#include "app/shell/command_table.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

namespace orva::app {

namespace {

// Captions and hints are translated where the actions are made; a hint is
// "short|long" in every language.
constexpr CommandSpec kCommands[] = {
    {"FileNew", "File", QT_TRANSLATE_NOOP("orva::app::Commands", "&New"), "Ctrl+N", true,
     QT_TRANSLATE_NOOP("orva::app::Commands", "New|Create a new file")},
    {"FileOpen", "File", QT_TRANSLATE_NOOP("orva::app::Commands", "&Open"), "Ctrl+O", true,
     QT_TRANSLATE_NOOP("orva::app::Commands", "Open|Open a file")},
    {"FileClose", "FileDone", QT_TRANSLATE_NOOP("orva::app::Commands", "&Close"), "", false,
     QT_TRANSLATE_NOOP("orva::app::Commands", "Close|Close active window")},
    {"FileSaveAs", "FileDone", QT_TRANSLATE_NOOP("orva::app::Commands", "Save &As..."), "", false,
     QT_TRANSLATE_NOOP("orva::app::Commands", "Save As|Save current file with different name")},
    {"FileSave", "FileDone", QT_TRANSLATE_NOOP("orva::app::Commands", "&Save"), "Ctrl+S", false,
     QT_TRANSLATE_NOOP("orva::app::Commands", "Save|Save current file")},
    {"FileExit", "File", QT_TRANSLATE_NOOP("orva::app::Commands", "E&xit"), "", true,
     QT_TRANSLATE_NOOP("orva::app::Commands", "Exit|Exit application")},
    {"WindowCascade", "Window", QT_TRANSLATE_NOOP("orva::app::Commands", "&Cascade"), "", true,
     QT_TRANSLATE_NOOP("orva::app::Commands", "Cascade")},
    {"WindowTileHorizontal", "Window",
     QT_TRANSLATE_NOOP("orva::app::Commands", "Tile &Horizontally"), "", true,
     QT_TRANSLATE_NOOP("orva::app::Commands", "Tile Horizontally")},
    {"WindowTileVertical", "Window", QT_TRANSLATE_NOOP("orva::app::Commands", "Tile &Vertically"),
     "", true, QT_TRANSLATE_NOOP("orva::app::Commands", "Tile Vertically")},
    {"TartaricAddn", "Treatments", QT_TRANSLATE_NOOP("orva::app::Commands", "Tartaric Addition"),
     "Ctrl+T", false, ""},
    {"MalicAddn", "Treatments", QT_TRANSLATE_NOOP("orva::app::Commands", "Malic Addition"),
     "Ctrl+M", false, ""},
    {"LMalicAddn", "Treatments", QT_TRANSLATE_NOOP("orva::app::Commands", "L-Malic Addition"),
     "Ctrl+L", false, ""},
    {"MLF", "Treatments", QT_TRANSLATE_NOOP("orva::app::Commands", "Malolactic &Ferment"), "Ctrl+F",
     false, ""},
    {"KHTa", "Treatments",
     QT_TRANSLATE_NOOP("orva::app::Commands", "Potassium Bitartrate &Precipitate"), "Ctrl+P", false,
     ""},
    {"K2CO3Addn", "Treatments",
     QT_TRANSLATE_NOOP("orva::app::Commands", "Potassium Carbonate Addition"), "", false, ""},
    {"K2CO3H2OAddn", "Treatments",
     QT_TRANSLATE_NOOP("orva::app::Commands", "Hydrated Potassium Carbonate Addition"), "", false,
     ""},
    {"EditTreatment", "Treatments", QT_TRANSLATE_NOOP("orva::app::Commands", "&Edit"), "Ctrl+E",
     false, ""},
    {"DeleteTreatment", "Treatments", QT_TRANSLATE_NOOP("orva::app::Commands", "&Delete"), "",
     false, ""},
    {"SetDefaults", "Calculations", QT_TRANSLATE_NOOP("orva::app::Commands", "Set Default &Values"),
     "Ctrl+V", true, ""},
    {"BufferCapacityRegression", "Calculations",
     QT_TRANSLATE_NOOP("orva::app::Commands", "Buffer Capacity &Regression"), "Ctrl+R", true, ""},
    {"SetBCConstants", "Calculations",
     QT_TRANSLATE_NOOP("orva::app::Commands", "Set Buffer Capacity &Constants"), "Ctrl+C", true,
     ""},
    {"BCTACalc", "Calculations", QT_TRANSLATE_NOOP("orva::app::Commands", "BC/TA"), "", true, ""},
    {"TartaricKCalc", "Calculations", QT_TRANSLATE_NOOP("orva::app::Commands", "Tartaric/K+"), "",
     true, ""},
    {"HelpAbout", "Help", QT_TRANSLATE_NOOP("orva::app::Commands", "&About..."), "", true,
     QT_TRANSLATE_NOOP("orva::app::Commands",
                       "About|Displays program information, version number, and copyright")},
};

// The name of the dynamic property; CreateActions writes it and ActionCategory reads it, so both
// must use this one constant.
constexpr char kCategoryProperty[] = "category";

} // namespace

// The span views the static table, so it stays valid for the whole run of the program.
std::span<const CommandSpec> CommandTable() {
    return kCommands;
}

// Takes the text before the first bar: "New|Create a new file" gives "New", and "Cascade", which
// has no bar, gives itself whole.
QString ShortHint(const QString& hint) {
    return hint.section(QLatin1Char('|'), 0, 0);
}

// Takes everything after the first bar, so any later bar stays in the long hint; "Open|Open a
// file" gives "Open a file", and a hint with no bar is returned whole.
QString LongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QHash<QString, QAction*> CreateActions(QObject* owner) {
    QHash<QString, QAction*> actions;
    for (const CommandSpec& c : kCommands) {
        // The caption is translated here, in the same context as the QT_TRANSLATE_NOOP marks,
        // which only tag the text for extraction and leave it untranslated in the table.
        auto* a = new QAction(QCoreApplication::translate("orva::app::Commands", c.caption), owner);
        // The object name is also the hash key; each name appears only once in the table, so no
        // action replaces another in the hash.
        a->setObjectName(QString::fromLatin1(c.name));
        a->setProperty(kCategoryProperty, QString::fromLatin1(c.category));
        // An empty shortcut string means no shortcut, so checking its first character is enough.
        if (*c.shortcut != '\0')
            a->setShortcut(QKeySequence(QString::fromLatin1(c.shortcut)));
        // This is the starting state from the table; in it, the FileDone and Treatments commands
        // begin disabled.
        a->setEnabled(c.enabled);
        // An empty hint is not looked up at all and stays a null string, which leaves both the
        // tool tip and the status tip empty.
        const QString hint = *c.hint == '\0'
                                 ? QString()
                                 : QCoreApplication::translate("orva::app::Commands", c.hint);
        // An action without a hint shows no tool tip of its own.
        a->setToolTip(hint.isEmpty() ? QString() : ShortHint(hint));
        // For a hint with no bar, the status tip repeats the whole text; "Cascade" gives
        // "Cascade".
        a->setStatusTip(LongHint(hint));
        actions.insert(a->objectName(), a);
    }
    return actions;
}

QString ActionCategory(const QAction* action) {
    // Gives an empty string for a null action, and also for an action without the property, whose
    // invalid value converts to an empty string.
    return action == nullptr ? QString() : action->property(kCategoryProperty).toString();
}

} // namespace orva::app
