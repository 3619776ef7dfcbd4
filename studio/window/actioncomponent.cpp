/*
 * Looks through the action's associated objects in order and returns the first visible button with
 * the mouse pointer inside its rectangle, or nullptr when there is none.
 */
#include "studio/window/actioncomponent.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>

namespace qv {

QWidget *actionComponent(const QAction &action)
{
    const QPoint pointer = QCursor::pos();
    for (QObject *object : action.associatedObjects()) {
        auto *control = qobject_cast<QAbstractButton *>(object);
        if (control && control->isVisible() && control->rect().contains(control->mapFromGlobal(pointer)))
            return control;
    }
    return nullptr;
}

} // namespace qv
