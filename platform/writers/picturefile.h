#pragma once
// A picture of a document as a writer puts it into a file: its stored bytes, the file name
// extension of their format and the size it is shown at.

#include "platform/content/picture.h"

#include <QSize>
#include <QString>
#include <optional>

class QTextDocument;
class QTextImageFormat;

namespace qv::writers {

struct PictureFile {
    PictureBody body;
    QString extension;  // "png", "jpg", "gif", "bmp"
    QSize size;         // shown size in pixels (96 an inch); never empty
};

// The picture the format shows; nothing when the document holds no body for it or the body is
// in a format that no document file takes.
std::optional<PictureFile> pictureFile(const QTextDocument &doc, const QTextImageFormat &format);

} // namespace qv::writers
