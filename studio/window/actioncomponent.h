#pragma once
// The control that invoked an action: of the visible buttons that show the action, the one
// under the mouse pointer (the pressed ribbon button), or nullptr when the action came from
// elsewhere (a shortcut).

class QAction;
class QWidget;

namespace qv {

QWidget *actionComponent(const QAction &action);

} // namespace qv
