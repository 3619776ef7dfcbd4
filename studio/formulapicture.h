#pragma once
// The formula picture: a hot picture in a chapter whose item name is "@_@" followed by the
// formula text in the system ANSI code page. The name is the only copy of the formula's source.
// The picture's body is the formula window's bitmap as a Windows bitmap file, made by writing
// the bitmap to "rt.bmp" in the temporary folder and reading it back.

#include "platform/editing/pictureinsert.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QTextCursor;

namespace qv {

inline const QString kFormulaNamePrefix = QStringLiteral("@_@");
inline const QString kFormulaBitmapFileName = QStringLiteral("rt.bmp");

// "@_@" and the text; characters the ANSI code page lacks become "?".
QString formulaItemName(const QString &formulaText);
bool isFormulaItemName(const QString &itemName);
// The formula text a formula picture's name carries.
QString formulaTextOf(const QString &itemName);

// The temporary bitmap file's path; it stays after use and the next formula overwrites it.
QString formulaBitmapPath();
// Writes the bitmap to the temporary bitmap file and reads it back as a picture; throws
// FileError when the file cannot be written, qv::Error when it cannot be read back.
editing::PictureFile formulaBitmapFile(const QImage &bitmap);

// Puts the picture in place of the cursor's selection as one undo step: a hot picture with the
// item name, its own size, its middle on the middle of the line. The cursor ends after it.
void insertFormulaPicture(QTextCursor &cursor, const QString &itemName, const editing::PictureFile &picture);

// The text of what the editor reports on a double-click: for a text item (style 0 or more) the
// word as UTF-16LE, taken through the ANSI code page as the editor's Unicode styles are; for any
// other item (negative style) its name as ANSI bytes.
QString doubleClickedText(const QByteArray &clickedWord, int style);

} // namespace qv
