#pragma once
// The main window's ribbon: which command stands on which tab and group, and the application
// menu. Commands are looked up by name; a name without an action is left out.

#include <QString>
#include <functional>

class QAction;

namespace qv {

class Ribbon;

using ActionLookup = std::function<QAction *(const QString &name)>;

void buildMainRibbon(Ribbon &ribbon, const ActionLookup &action);

} // namespace qv
