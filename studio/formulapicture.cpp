/*
 * Encodes a formula as a picture's item name and turns a formula bitmap into a picture in a
 * chapter. The name is the prefix followed by the text taken through the ANSI code page, and
 * formulaTextOf strips the prefix off again. The bitmap goes to a file in the temporary folder and
 * is read back as a picture file, which insertFormulaPicture puts in place of the cursor's
 * selection.
 */
#include "studio/formulapicture.h"

#include "platform/core/ansicodepage.h"
#include "platform/core/safefilewriter.h"
#include "platform/content/picture.h"

#include <QBuffer>
#include <QDir>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

namespace qv {

QString formulaItemName(const QString &formulaText)
{
    // The round trip through ANSI makes the name hold exactly what the ANSI code page can keep.
    return kFormulaNamePrefix + fromAnsi(toAnsi(formulaText));
}

bool isFormulaItemName(const QString &itemName)
{
    return itemName.startsWith(kFormulaNamePrefix);
}

QString formulaTextOf(const QString &itemName)
{
    // The prefix's length is dropped without checking that the prefix is there, so test with
    // isFormulaItemName first.
    return itemName.mid(kFormulaNamePrefix.size());
}

QString formulaBitmapPath()
{
    return QDir(QDir::tempPath()).filePath(kFormulaBitmapFileName);
}

editing::PictureFile formulaBitmapFile(const QImage &bitmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The bitmap is encoded in memory first, so the file is written in one call.
    bitmap.save(&buffer, "BMP");
    writeFileSafely(formulaBitmapPath(), [&bytes](ByteSink &sink) { sink.write(bytes.constData(), bytes.size()); });
    // Reading back the path just written gives the picture the file's bytes and format.
    return editing::readPictureFile(formulaBitmapPath());
}

void insertFormulaPicture(QTextCursor &cursor, const QString &itemName, const editing::PictureFile &picture)
{
    QTextImageFormat format = addPicture(*cursor.document(), {picture.format, picture.body});
    format.setWidth(picture.size.width());
    format.setHeight(picture.size.height());
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    setPictureItemName(format, itemName);
    setHotPicture(format, true);
    // The edit block makes removing the selection and inserting the image one undo step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertImage(format);
    cursor.endEditBlock();
}

QString doubleClickedText(const QByteArray &clickedWord, int style)
{
    if (style < 0)
        return fromAnsi(clickedWord);
    // A style of 0 or more means the bytes are UTF-16LE; they are decoded, then passed through
    // ANSI as the editor's Unicode styles are.
    QStringDecoder utf16(QStringDecoder::Utf16LE);
    return fromAnsi(toAnsi(utf16(clickedWord)));
}

} // namespace qv
