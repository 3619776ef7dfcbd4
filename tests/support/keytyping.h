#pragma once
// Typing into a widget as the user does.

#include <QString>

class QWidget;

namespace qv::test {

// Types the text into the widget as key presses.
void typeInto(QWidget *widget, const QString &text);

} // namespace qv::test
