/*
 * Converts pictures between images and stored bytes, and keeps item names and hot flags on image
 * formats. A new picture gets a fresh name in the document's picture store, with its format
 * normalized or sniffed from its bytes. A body is looked up in that store first, then among the
 * document's resources.
 */
#include "platform/content/picture.h"

#include "platform/content/picturestore.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextDocument>

namespace qv {

using namespace content;

PictureBody encodePicture(const QImage &image, const QByteArray &format)
{
    PictureBody body{normalizedImageFormat(format), {}};
    QBuffer buffer(&body.bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encode gives a null body instead of partial bytes.
    if (!image.save(&buffer, body.format.constData()))
        return PictureBody();
    return body;
}

QTextImageFormat addPicture(QTextDocument &doc, const PictureBody &body)
{
    PictureBody kept = body;
    kept.format
        = normalizedImageFormat(body.format.isEmpty() ? sniffedImageFormat(body.bytes) : body.format);
    int next = 1;
    const QString name = newPictureName(doc, &next);
    storePicture(doc, name, kept);
    QTextImageFormat format;
    format.setName(name);
    return format;
}

PictureBody pictureBody(const QTextDocument &doc, const QString &name)
{
    PictureBody body = storedPictureBody(doc, name);
    // A stored body comes first, so the picture keeps its stored bytes and format.
    if (!body.isNull())
        return body;
    const QVariant shown = doc.resource(QTextDocument::ImageResource, QUrl(name));
    // Resources Qt has decoded are encoded again as PNG. Any other kind of resource gives a null
    // body.
    switch (shown.typeId()) {
    case QMetaType::QImage:
        return encodePicture(shown.value<QImage>(), "png");
    case QMetaType::QPixmap:
        return encodePicture(shown.value<QPixmap>().toImage(), "png");
    case QMetaType::QByteArray: {
        // Bytes Qt could not decode; kept only when they are a picture file after all, so that no
        // other file a name happens to point at is taken into the chapter.
        const QByteArray bytes = shown.toByteArray();
        const QByteArray format = sniffedImageFormat(bytes);
        return format.isEmpty() ? PictureBody() : PictureBody{format, bytes};
    }
    default:
        return PictureBody();
    }
}

QString pictureItemName(const QTextImageFormat &format)
{
    return format.stringProperty(kPictureItemNameProperty);
}

void setPictureItemName(QTextImageFormat &format, const QString &itemName)
{
    // An empty name clears the property, so an empty name and an unset one read the same.
    if (itemName.isEmpty())
        format.clearProperty(kPictureItemNameProperty);
    else
        format.setProperty(kPictureItemNameProperty, itemName);
}

bool isHotPicture(const QTextImageFormat &format)
{
    return format.boolProperty(kHotPictureProperty);
}

void setHotPicture(QTextImageFormat &format, bool hot)
{
    // Clearing the flag instead of storing false keeps such a format equal to one that never had
    // it.
    if (hot)
        format.setProperty(kHotPictureProperty, true);
    else
        format.clearProperty(kHotPictureProperty);
}

} // namespace qv
