#pragma once
// Pictures in a chapter. A picture is an image character whose QTextImageFormat name points into
// the document's resources, where two things are kept for it:
//  - its body: the picture file's bytes exactly as they were given, and their image format
//    ("png", "jpeg", "bmp", "gif"...). The content stream saves the body and exports write it
//    out; nothing re-encodes it.
//  - the image decoded from the body, for display only, when the layout first asks for it.
//    The document's resource provider does that decoding (picturestore.h): leave it in place.
// Besides Qt's own image properties (name, width and height of the shown picture, vertical
// alignment, hyperlink target), the image format carries the picture's item name (a formula
// picture's is "@_@" followed by its formula text) and its hot flag (a hot picture is a picture
// that works as a hyperlink). All of it travels with the content stream.
//
// Insert a picture:
//     QTextImageFormat image = qv::addPicture(*cursor.document(), {"png", fileBytes});
//     qv::setPictureItemName(image, "@_@" + formulaText);
//     qv::setHotPicture(image, true);
//     cursor.insertImage(image);

#include <QByteArray>
#include <QHashFunctions>
#include <QMetaType>
#include <QString>
#include <QTextFormat>

class QImage;
class QTextDocument;

namespace qv {

struct PictureBody {
    QByteArray format;  // lower case, as QImageReader names it: "png", "jpeg", "bmp", "gif"
    QByteArray bytes;

    bool isNull() const { return bytes.isEmpty(); }
    friend bool operator==(const PictureBody &, const PictureBody &) = default;
    friend size_t qHash(const PictureBody &body, size_t seed = 0) { return qHashMulti(seed, body.format, body.bytes); }
};

// Image format properties of our own (QTextFormat::UserProperty range).
inline constexpr int kPictureItemNameProperty = QTextFormat::UserProperty + 0x5100;  // QString
inline constexpr int kHotPictureProperty = QTextFormat::UserProperty + 0x5101;       // bool

// Keeps the body in the document under a new name and returns an image format that shows it at
// its own size; insert that with QTextCursor::insertImage. An empty `body.format` is found from
// the bytes. A body that does not decode (a format we do not show) is kept and saved all the
// same and shows as a broken picture.
QTextImageFormat addPicture(QTextDocument &doc, const PictureBody &body);

// A new picture file in `format` ("png", "bmp"...) made from an image that exists only as an
// image, such as a rendered formula; a null body when the image cannot be written so.
PictureBody encodePicture(const QImage &image, const QByteArray &format);

// The body of the picture named `name`. For an image that came into the document without a body
// (pasted or read from HTML), its bytes when they are a picture file, otherwise the shown image
// as PNG; a null body when the document has no picture under that name.
PictureBody pictureBody(const QTextDocument &doc, const QString &name);

QString pictureItemName(const QTextImageFormat &format);
void setPictureItemName(QTextImageFormat &format, const QString &itemName);
bool isHotPicture(const QTextImageFormat &format);
void setHotPicture(QTextImageFormat &format, bool hot);

} // namespace qv

Q_DECLARE_METATYPE(qv::PictureBody)
