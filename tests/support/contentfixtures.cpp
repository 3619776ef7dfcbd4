/*
 * Builds test inputs by passing a plain-text document to the content-stream saver, and a
 * one-colour RGB32 image to the picture encoder, keeping its bytes.
 */
#include "contentfixtures.h"

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"

#include <QImage>
#include <QTextDocument>

namespace qv::test {

QByteArray chapterContent(const QString &text)
{
    QTextDocument doc;
    doc.setPlainText(text);
    return SaveRVFToStream(doc);
}

QByteArray solidPicture(QSize size, QColor colour, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return encodePicture(image, format).bytes;
}

} // namespace qv::test
