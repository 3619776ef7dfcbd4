#pragma once
// Where picture bodies live in a document (see picture.h), and how they are decoded for display.
//
// A body is an ImageResource-free resource of its own: QTextDocument keys resources by address
// alone, so it sits under an address made from the picture's name "qvpicture:<n>". The shown
// image is decoded only when the layout first asks for it, by the document's resource provider,
// which keeps its own table of the bodies it may decode and of what it decoded. A copy of the
// document (QTextDocument::clone, as printing makes) shares that table, so it keeps showing its
// own pictures whatever the document it was copied from loads next. All pictures decoded through one table stay
// within a fixed number of pixels, so no stream can make the editor decode without bound.
// What the GUI thread decodes is also kept across documents, by the picture's bytes, within a
// fixed amount of memory: a chapter shown again does not decode its pictures again.

#include "platform/content/picture.h"

#include <QImage>
#include <QUrl>

class QTextDocument;

namespace qv::content {

inline constexpr int kPictureBodyResource = 100 + 0x5100;  // QTextDocument::UserResource range

// The most memory the pictures decoded on the GUI thread keep across documents.
inline constexpr qint64 kDecodedPictureCacheKilobytes = 64 * 1024;

QUrl pictureBodyUrl(const QString &name);

// Rich text names pictures, style sheets and backgrounds by address, and Qt, asked for one a
// document does not hold, reads the file or Qt resource the address names: a picture named
// "/dev/zero" is read without end, "file:///etc/shadow" opened, a FIFO waited for. This is the
// answer to give in its place (from QTextEdit::loadResource or QTextDocument::loadResource):
// nothing, so a picture shows as broken. Our own addresses and data: addresses get a null
// variant, which lets Qt go on to what it resolves without reading anything: the picture table,
// the bytes a data: address carries.
QVariant unreadResource(const QUrl &address);

// The name as Qt compares resource addresses ("QVPICTURE:1" is "qvpicture:1"); a name that is
// no valid address stays as it is.
QString canonicalPictureName(const QString &name);

// Whether `name` is one of the names this store hands out.
bool isStoredPictureName(const QString &name);

// Whether the document holds a body or an image under `name`.
bool pictureNameTaken(const QTextDocument &doc, const QString &name);

// The first free name "qvpicture:<n>" with n >= *next; *next moves past it.
QString newPictureName(const QTextDocument &doc, int *next);

// "jpg" becomes "jpeg", everything lower case.
QByteArray normalizedImageFormat(const QByteArray &format);

// The image format the bytes begin with, as normalizedImageFormat names it; empty when unknown.
QByteArray sniffedImageFormat(const QByteArray &bytes);
// Whether pictures of this format are shown: png, jpeg, bmp and gif.
bool isShownImageFormat(const QByteArray &format);

// The body's image, or a null image when the body does not decode, its format is not one we
// show (png, jpeg, bmp, gif) or it has more than `maxPixels` pixels. Only the image header is
// read before the size is checked.
QImage decodePicture(const PictureBody &body, qint64 maxPixels);

// Keeps the body under `name`, to be decoded when first shown.
void storePicture(QTextDocument &doc, const QString &name, const PictureBody &body);

// The body stored under `name`, or a null body.
PictureBody storedPictureBody(const QTextDocument &doc, const QString &name);

// Gives the document a fresh table of pictures to decode, with the whole pixel allowance; for a
// document whose content is replaced.
void startPictureTable(QTextDocument &doc);

} // namespace qv::content
