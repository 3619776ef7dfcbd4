#include "platform/editing/pictureinsert.h"

#include "platform/core/errors.h"
#include "platform/content/contentrecords.h"
#include "platform/content/picture.h"
#include "platform/content/picturestore.h"
#include "platform/editing/editingmessages.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>

namespace qv::editing {

namespace {

std::optional<QTextImageFormat> imageFormatAt(const QTextDocument *document, int position)
{
    // At a paragraph's start the cursor reports the format of the character after it, so the
    // character itself is checked too: the end of a table right before a picture is no picture.
    if (position < 0 || position >= document->characterCount() - 1
        || document->characterAt(position) != QChar::ObjectReplacementCharacter)
        return std::nullopt;
    QTextCursor cursor(const_cast<QTextDocument *>(document));
    cursor.setPosition(position + 1); // the format of the character before the position
    const QTextCharFormat format = cursor.charFormat();
    if (!format.isImageFormat())
        return std::nullopt;
    return format.toImageFormat();
}
} // namespace

PictureFile readPictureFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(message::fileUnreadable.arg(name, file.errorString()));
    if (file.size() > kMaxPictureBytes)
        throw Error(message::pictureTooLarge.arg(name).arg(kMaxPictureBytes / (1024 * 1024)));
    PictureFile picture;
    picture.body = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error(message::fileUnreadable.arg(name, file.errorString()));

    QBuffer buffer(&picture.body);
    buffer.open(QIODevice::ReadOnly);
    picture.format = content::normalizedImageFormat(QImageReader::imageFormat(&buffer));
    // Decoding checks that it is a picture we show, and of a size we can show.
    const QImage image = content::decodePicture({picture.format, picture.body}, content::kMaxPicturePixels);
    if (image.isNull())
        throw Error(message::notAPicture.arg(name));
    picture.size = image.size();
    return picture;
}

PictureFile pictureFromImage(const QImage &image, const char *format)
{
    PictureFile picture;
    QBuffer buffer(&picture.body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    picture.format = content::normalizedImageFormat(format);
    picture.size = image.size();
    return picture;
}

void insertPicture(QTextCursor &cursor, const PictureFile &picture)
{
    QTextImageFormat format = addPicture(*cursor.document(), {picture.format, picture.body});
    format.setWidth(picture.size.width());
    format.setHeight(picture.size.height());
    cursor.insertImage(format);
}

std::optional<PictureAt> pictureAt(const QTextCursor &cursor)
{
    const QTextDocument *document = cursor.document();
    QList<int> candidates;
    if (cursor.hasSelection()) {
        if (cursor.selectionEnd() - cursor.selectionStart() == 1)
            candidates << cursor.selectionStart();
    } else {
        candidates << cursor.position() - 1 << cursor.position();
    }
    for (int position : candidates) {
        if (const std::optional<QTextImageFormat> format = imageFormatAt(document, position))
            return PictureAt{position, *format};
    }
    return std::nullopt;
}

} // namespace qv::editing
