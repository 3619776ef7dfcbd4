/*
 * Reads and sets a chapter's background colour as the background brush of its document's root
 * frame.
 */
#include "platform/content/documentbackground.h"

#include <QTextDocument>
#include <QTextFrame>

namespace qv {

QColor documentBackground(const QTextDocument &doc)
{
    const QTextFrameFormat format = doc.rootFrame()->frameFormat();
    // Without the property, background() still gives a brush whose colour is valid, so the invalid
    // QColor is what marks "none".
    return format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color()
                                                            : QColor();
}

void setDocumentBackground(QTextDocument &doc, const QColor &color)
{
    QTextFrameFormat format = doc.rootFrame()->frameFormat();
    if (color.isValid())
        format.setBackground(color);
    else
        format.clearBackground();
    doc.rootFrame()->setFrameFormat(format);
}

} // namespace qv
