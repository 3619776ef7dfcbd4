/*
 * Works out the size each picture shows at, and rescales every picture in a document.
 * shownPictureSize uses the format's width and height. If only one is set, it works out the other
 * in proportion. If neither is set, it falls back to naturalSize, which reads a stored body's
 * header or measures an image already held as a resource. scalePictures first collects each
 * picture's position and size, then gives every picture an explicit width and height through a
 * cursor.
 */
#include "platform/content/picturezoom.h"

#include "platform/content/picturestore.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace qv {

namespace {

// The picture's own size in pixels, without decoding it.
QSizeF naturalSize(const QTextDocument &doc, const QString &name)
{
    // The body is checked before the image resource, because asking for a stored picture's image
    // would make the resource provider decode it.
    const PictureBody body = content::storedPictureBody(doc, name);
    if (!body.isNull()) {
        QByteArray bytes = body.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer, content::normalizedImageFormat(body.format)).size();
    }
    const QVariant shown = doc.resource(QTextDocument::ImageResource, QUrl(name));
    if (shown.typeId() == QMetaType::QImage)
        return shown.value<QImage>().size();
    if (shown.typeId() == QMetaType::QPixmap)
        return shown.value<QPixmap>().size();
    return QSizeF();
}

} // namespace

QSizeF shownPictureSize(const QTextDocument &doc, const QTextImageFormat &format)
{
    const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
    if (hasWidth && hasHeight)
        return QSizeF(format.width(), format.height());
    const QSizeF own = naturalSize(doc, format.name());
    if (own.isEmpty())
        return QSizeF();
    // For example, a 200x100 picture with only width 50 set shows at 50x25.
    if (hasWidth)
        return QSizeF(format.width(), own.height() * format.width() / own.width());
    if (hasHeight)
        return QSizeF(own.width() * format.height() / own.height(), format.height());
    return own;
}

void scalePictures(QTextDocument &doc, double factor)
{
    if (factor == 1.0)
        return;
    // Collected first: changing a format may merge fragments under an iterator.
    struct Picture {
        int position;
        QSizeF size;
    };
    QList<Picture> pictures;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QSizeF size = shownPictureSize(doc, format.toImageFormat());
            // A fragment of one image format may hold several pictures side by side.
            for (int k = 0; k < it.fragment().length() && !size.isEmpty(); ++k)
                pictures.append({it.fragment().position() + k, size});
        }
    }
    QTextCursor cursor(&doc);
    for (const Picture &p : pictures) {
        QTextImageFormat scaled;
        // Both dimensions are set, so later calls to shownPictureSize return the scaled size
        // directly: 200x100 zoomed by 1.5 becomes 300x150. Only width and height are merged, so
        // the picture's name and other properties stay as they are.
        scaled.setWidth(p.size.width() * factor);
        scaled.setHeight(p.size.height() * factor);
        cursor.setPosition(p.position);
        // Each picture is one character, so this selection covers just that picture. Merging a
        // format does not change the text length, so the positions collected earlier stay right.
        cursor.setPosition(p.position + 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(scaled);
    }
}

} // namespace qv
