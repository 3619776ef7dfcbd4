/*
 * Finds a document picture's stored bytes and maps their format to a file extension. It then works
 * out the shown size, filling a missing width or height from the bytes' own proportions.
 */
#include "platform/writers/picturefile.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextDocument>
#include <QTextFormat>
#include <cmath>

namespace qv::writers {

namespace {

QString extensionOf(const QByteArray &format)
{
    // Only these formats become files; any other gives an empty extension, and pictureFile() then
    // returns nothing.
    if (format == "png" || format == "gif" || format == "bmp")
        return QString::fromLatin1(format);
    if (format == "jpeg")
        return QStringLiteral("jpg");
    return QString();
}

// The size the bytes declare, read from the picture's header only.
QSize storedSize(const PictureBody &body)
{
    // The copy is needed because QBuffer takes a non-const array.
    QByteArray bytes = body.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, body.format).size();
}

} // namespace

std::optional<PictureFile> pictureFile(const QTextDocument &doc, const QTextImageFormat &format)
{
    PictureFile picture;
    picture.body = pictureBody(doc, format.name());
    picture.extension = extensionOf(picture.body.format);
    if (picture.body.isNull() || picture.extension.isEmpty())
        return std::nullopt;
    const QSize stored = storedSize(picture.body);
    double width = format.width();
    double height = format.height();
    if (width <= 0 && height <= 0) {
        width = stored.width();
        height = stored.height();
    } else if (width <= 0) {
        // For example, a height of 50 on a stored 200 × 100 picture gives a width of 50 × 200 /
        // 100 = 100.
        width = stored.height() > 0 ? height * stored.width() / stored.height() : height;
    } else if (height <= 0) {
        height = stored.width() > 0 ? width * stored.height() / stored.width() : width;
    }
    // The size is rounded and held at 1 or more, so it is never empty even when the header gives
    // no size.
    picture.size = QSize(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
    return picture;
}

} // namespace qv::writers
