/*
 * Builds and reads formula item names by putting kFormulaNamePrefix before the formula text, turns
 * the formula window's bitmap into a picture file and puts that picture at the cursor as a hot
 * picture named after its formula.
 */
#include "studio/window/formulapicture.h"

#include "platform/content/picture.h"

#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

namespace qv {

QString formulaItemName(const QString &formulaText)
{
    return kFormulaNamePrefix + formulaText;
}

bool isFormulaItemName(const QString &itemName)
{
    return itemName.startsWith(kFormulaNamePrefix);
}

QString formulaTextOf(const QString &itemName)
{
    // Drops as many leading characters as the prefix has without checking them, so it gives the
    // formula text only for names that pass isFormulaItemName.
    return itemName.mid(kFormulaNamePrefix.size());
}

editing::PictureFile formulaPicture(const QImage &bitmap)
{
    return editing::pictureFromImage(bitmap, "bmp");
}

void insertFormulaPicture(QTextCursor &cursor, const QString &itemName, const editing::PictureFile &picture)
{
    QTextImageFormat format = addPicture(*cursor.document(), {picture.format, picture.body});
    format.setWidth(picture.size.width());
    format.setHeight(picture.size.height());
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    setPictureItemName(format, itemName);
    setHotPicture(format, true);
    // The edit block makes removing the selection and inserting the picture one undo step, so a
    // single undo brings the selection back.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertImage(format);
    cursor.endEditBlock();
}

QString doubleClickedText(const QByteArray &clickedWord)
{
    QStringDecoder utf16(QStringDecoder::Utf16LE);
    return utf16(clickedWord);
}

} // namespace qv
