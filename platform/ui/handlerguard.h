#pragma once
// Every event handler runs through runHandler: an exception that escapes the handler is shown
// in a message box, as the class library's default handler shows it, and the handler ends
// there; what it changed before stays. No exception crosses the Qt event loop.

#include <QAction>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace qv {

// The text the default handler shows for an exception's message: a period is added unless the
// message is empty or ends in a character at or below '.' (a period, a blank...).
QString defaultHandlerText(const QString &message);

// Runs the handler; on an exception shows its message (caption: the application's display
// name, error icon, OK) owned by `owner` and returns false.
bool runHandler(QWidget *owner, const std::function<void()> &handler) noexcept;

// Runs `owner->handler()` through runHandler whenever the action is triggered.
template <class Owner>
void connectHandler(QAction *action, Owner *owner, void (Owner::*handler)())
{
    QObject::connect(action, &QAction::triggered, owner,
                     [owner, handler] { runHandler(owner, [owner, handler] { (owner->*handler)(); }); });
}

} // namespace qv
