#pragma once
// Message boxes with fixed texts, answered by the user or, in tests, by an answerer.

#include <QMessageBox>
#include <QString>
#include <functional>

namespace qv {

struct MessageBoxRequest {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// Shows a modal message box owned by `parent` and returns the button chosen; closing the box
// without a button counts as Cancel when it has one, else as its only button.
QMessageBox::StandardButton messageBox(QWidget *parent, const MessageBoxRequest &request);

// While an object of this class lives, message boxes are answered by `answer` without a window.
class MessageBoxAnswerer {
public:
    using Answer = std::function<QMessageBox::StandardButton(const MessageBoxRequest &)>;
    explicit MessageBoxAnswerer(Answer answer);
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer &) = delete;
    MessageBoxAnswerer &operator=(const MessageBoxAnswerer &) = delete;

private:
    Answer m_previous;
};

} // namespace qv
