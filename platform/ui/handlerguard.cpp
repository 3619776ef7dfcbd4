/*
 * Runs a handler and catches whatever it throws, turning it into a message that is shown in a
 * critical message box; the return value tells whether the handler finished.
 */
#include "platform/ui/handlerguard.h"

#include "platform/core/errors.h"
#include "platform/ui/messagebox.h"

#include <QGuiApplication>
#include <new>

namespace qv {

QString defaultHandlerText(const QString &message)
{
    // A message ending in a character above '.' gets a period: "Disk full" becomes "Disk full.",
    // while "Done." and "Failed!" stay as they are.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

bool runHandler(QWidget *owner, const std::function<void()> &handler) noexcept
{
    QString message;
    try {
        handler();
        return true;
    } catch (const Error &e) {
        message = e.message();
    } catch (const std::bad_alloc &) {
        message = QStringLiteral("Out of memory");
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown exception");
    }
    // Showing the box may itself throw; in a noexcept function an escaping exception would end the
    // program.
    try {
        messageBox(owner, {defaultHandlerText(message), QGuiApplication::applicationDisplayName(),
                           QMessageBox::Critical, QMessageBox::Ok});
    } catch (...) {
        // Showing the message failed too; the handler has ended either way.
    }
    return false;
}

} // namespace qv
