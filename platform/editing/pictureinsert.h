#pragma once
// Pictures the author inserts: read from a file and checked, their bytes kept exactly as
// loaded (a JPEG is never re-encoded), and put into the document at the caret.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTextImageFormat>
#include <optional>

class QImage;
class QTextCursor;

namespace qv::editing {

// A larger file is refused before it is read.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

struct PictureFile {
    QByteArray body;   // the bytes as loaded
    QByteArray format; // "png", "jpeg", "bmp" or "gif", found from the bytes, not the name
    QSize size;        // in pixels
};

// Throws qv::Error with the author's message when the file cannot be read, is no ordinary file
// (regularfile.h), is too large or is not a PNG, JPEG, BMP or GIF picture.
PictureFile readPictureFile(const QString &path);
// A picture that comes without a file (a pasted bitmap, a formula) is kept in the given format,
// PNG unless said otherwise.
PictureFile pictureFromImage(const QImage &image, const char *format = "png");

// Inserts the picture at the cursor, replacing its selection, at its own size.
void insertPicture(QTextCursor &cursor, const PictureFile &picture);

struct PictureAt {
    int position;
    QTextImageFormat format;
};
// The picture the caret stands on: a selection of just one picture, or, without a selection,
// the picture right before or right after the caret.
std::optional<PictureAt> pictureAt(const QTextCursor &cursor);

} // namespace qv::editing
