#pragma once
// The command table: one action per command, with its category, caption,
// shortcut, starting state and hints. Menus and tool bar only point to these.

#include <QHash>
#include <QString>

#include <span>

class QAction;
class QObject;

namespace orva::app {

struct CommandSpec {
    const char* name;     // the action's name, e.g. "FileNew"
    const char* category; // "File", "FileDone", "Window", "Treatments", "Calculations", "Help"
    const char* caption;  // with & before the access key
    const char* shortcut; // empty: none
    bool enabled;         // starting state
    const char* hint;     // "short|long", or one text for both; empty: none
};

std::span<const CommandSpec> CommandTable();

// The short hint (before the bar) and the long hint (after it); a hint
// without a bar is both.
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

// Creates the actions of the command table as children of `owner`, by name.
// Each action's object name is its name and its "category" property its
// category; the short hint is its tool tip and the long hint its status tip.
QHash<QString, QAction*> CreateActions(QObject* owner);

// The category of an action created by CreateActions.
QString ActionCategory(const QAction* action);

} // namespace orva::app
