#pragma once
// The formula picture: a hot picture in a chapter whose item name is "@_@" followed by the
// formula text, kept whole (the content stream stores names as UTF-16). The name is the only
// copy of the formula's source. The picture's body is the formula window's bitmap as a Windows
// bitmap, made in memory.

#include "platform/editing/pictureinsert.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QTextCursor;

namespace qv {

inline const QString kFormulaNamePrefix = QStringLiteral("@_@");

// "@_@" and the text.
QString formulaItemName(const QString &formulaText);
bool isFormulaItemName(const QString &itemName);
// The formula text a formula picture's name carries.
QString formulaTextOf(const QString &itemName);

// The formula window's bitmap as the picture the editor will own.
editing::PictureFile formulaPicture(const QImage &bitmap);

// Puts the picture in place of the cursor's selection as one undo step: a hot picture with the
// item name, its own size, its middle on the middle of the line. The cursor ends after it.
void insertFormulaPicture(QTextCursor &cursor, const QString &itemName, const editing::PictureFile &picture);

// The text of what the editor reports on a double-click: a word or a picture's name as UTF-16LE.
QString doubleClickedText(const QByteArray &clickedWord);

} // namespace qv
