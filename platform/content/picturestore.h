#pragma once
// Where picture bodies and their decoded images live in a document's resources (see picture.h),
// and the bounded decoding of a body. QTextDocument keys resources by address alone, so the body
// and the shown image need two addresses: the picture's name "qvpicture:<n>" for the image, and
// the body address made from it.

#include "platform/content/picture.h"

#include <QImage>
#include <QUrl>

class QTextDocument;

namespace qv::content {

inline constexpr int kPictureBodyResource = 100 + 0x5100;  // QTextDocument::UserResource range

QUrl pictureBodyUrl(const QString &name);

// Whether `name` is one of the names this store hands out.
bool isStoredPictureName(const QString &name);

// Whether the document holds a body or an image under `name`.
bool pictureNameTaken(const QTextDocument &doc, const QString &name);

// The first free name "qvpicture:<n>" with n >= *next; *next moves past it.
QString newPictureName(const QTextDocument &doc, int *next);

// "jpg" becomes "jpeg", everything lower case.
QByteArray normalizedImageFormat(const QByteArray &format);

// The body's image for display, or a null image when the body does not decode, its format is
// not one we show (png, jpeg, bmp, gif) or it has more than `maxPixels` pixels. Only the image
// header is read before the size is checked.
QImage decodePicture(const PictureBody &body, qint64 maxPixels);

// Keeps the body and, when it is not null, the decoded image under `name`.
void storePicture(QTextDocument &doc, const QString &name, const PictureBody &body,
                  const QImage &image);

// The body stored under `name`, or a null body.
PictureBody storedPictureBody(const QTextDocument &doc, const QString &name);

} // namespace qv::content
