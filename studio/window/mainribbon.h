#pragma once
// The main window's ribbon: which command stands on which tab and group, and the application
// menu. Commands are looked up by name.

#include <QString>
#include <functional>

class QAction;

namespace qv {

class Ribbon;

using ActionLookup = std::function<QAction *(const QString &name)>;

// The command of that name. A name that no command has is a mistake in a table of commands: the
// program stops at once, so a misspelt name can't quietly take a button away.
QAction *commandNamed(const ActionLookup &action, const char *name);

void buildMainRibbon(Ribbon &ribbon, const ActionLookup &action);

} // namespace qv
