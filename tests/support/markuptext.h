#pragma once
// Texts from outside that look like markup, as a stranger's book, file name or link may carry
// them, and how a label that shows them as they are is told from one that renders them.

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace qv::test {

struct MarkupText {
    const char *name;
    QString text;
};

// A picture, a forged message and a link; the picture is a tall one written into `dir`, so a
// label that renders it grows tall.
QList<MarkupText> markupTexts(const QString &dir);

// The label among `root`'s children that holds exactly `text`; nullptr when none does.
QLabel *labelHolding(const QWidget &root, const QString &text);

// Whether the label shows its text as it is, markup and all, and no picture.
bool showsAsText(const QLabel &label);

} // namespace qv::test
