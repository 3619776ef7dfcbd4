/*
 * Shows message boxes, or hands each request to the answer installed by the innermost living
 * MessageBoxAnswerer, which one static holds for the process.
 */
#include "platform/ui/messagebox.h"

namespace qv {

namespace {
MessageBoxAnswerer::Answer &installedAnswer()
{
    static MessageBoxAnswerer::Answer answer;
    return answer;
}
} // namespace

QMessageBox::StandardButton messageBox(QWidget *parent, const MessageBoxRequest &request)
{
    if (const auto &answer = installedAnswer())
        return answer(request);
    QMessageBox box(request.icon, request.caption, request.text, request.buttons, parent);
    box.setTextFormat(Qt::PlainText);  // a message may quote a file name, a link or a book's text
    // Escape then returns Cancel.
    if (request.buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    const int chosen = box.exec();
    return static_cast<QMessageBox::StandardButton>(chosen);
}

// Each answerer keeps the answer it replaced and restores it on destruction, so nested answerers
// unwind in order.
MessageBoxAnswerer::MessageBoxAnswerer(Answer answer) : m_previous(std::move(installedAnswer()))
{
    installedAnswer() = std::move(answer);
}

MessageBoxAnswerer::~MessageBoxAnswerer() { installedAnswer() = std::move(m_previous); }

} // namespace qv
