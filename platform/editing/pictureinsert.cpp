#include "platform/editing/pictureinsert.h"

#include "platform/core/errors.h"
#include "platform/core/regularfile.h"
#include "platform/content/contentrecords.h"
#include "platform/content/picture.h"
#include "platform/content/picturestore.h"
#include "platform/editing/editingmessages.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

namespace qv::editing {

namespace {

// Enough of a file's start to tell a PNG, JPEG, BMP or GIF picture.
constexpr qint64 kPictureHeadBytes = 64;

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
    PictureFile picture;
    try {
        RegularFile file(path);
        if (file.size() > kMaxPictureBytes)
            throw Error(message::pictureTooLarge.arg(name).arg(kMaxPictureBytes / (1024 * 1024)));
        // A file of another kind is told by its first bytes and read no further.
        picture.format = content::sniffedImageFormat(file.head(kPictureHeadBytes));
        if (!content::isShownImageFormat(picture.format))
            throw Error(message::notAPicture.arg(name));
        picture.body = file.readAll();
    } catch (const FileError &error) {
        throw Error(message::fileUnreadable.arg(name, error.message()));
    }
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
