/*
 * Inserts a file link, a single character, a horizontal rule or a page break at a cursor. The link
 * and the symbol are inserted in a format derived from the caret's. The plain or original format
 * is then put back on the cursor, so text typed next neither continues the link nor keeps the
 * symbol's font. The rule and the page break wrap their several steps in one edit block.
 */
#include "platform/editing/insertedit.h"

#include "platform/core/errors.h"
#include "platform/editing/editingdialogs.h"
#include "platform/editing/editingmessages.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>

namespace qv::editing {

namespace {

bool isPrintable(char32_t code)
{
    // Rejects codes beyond the Unicode range, lone surrogate halves and nonprinting characters.
    return code <= 0x10FFFF && !QChar::isSurrogate(code) && QChar::isPrint(code);
}

// The caret's format without what makes it a link, for the text typed after an insertion.
QTextCharFormat typingFormat(const QTextCursor &cursor)
{
    QTextCharFormat format = cursor.charFormat();
    format.clearProperty(QTextFormat::IsAnchor);
    format.clearProperty(QTextFormat::AnchorHref);
    format.clearProperty(QTextFormat::AnchorName);
    return format;
}

} // namespace

void insertFileLink(QTextCursor &cursor, const QString &path, const QColor &linkColour)
{
    const QTextCharFormat plain = typingFormat(cursor);
    QTextCharFormat link = plain;
    link.setAnchor(true);
    link.setAnchorHref(QDir::toNativeSeparators(path));
    link.setForeground(linkColour);
    link.setFontUnderline(true);
    cursor.insertText(QFileInfo(path).fileName(), link);
    cursor.setCharFormat(plain);
}

void insertSymbol(QTextCursor &cursor, const SymbolChoice &symbol)
{
    if (!isPrintable(symbol.code))
        throw Error(message::notASymbol.arg(QString::number(uint(symbol.code), 16).toUpper().rightJustified(4, u'0')));
    const QTextCharFormat typing = cursor.charFormat();
    QTextCharFormat format = typing;
    if (!symbol.family.isEmpty())
        format.setFontFamilies({symbol.family});
    cursor.insertText(QString::fromUcs4(&symbol.code, 1), format);
    cursor.setCharFormat(typing);
}

void insertHorizontalLine(QTextCursor &cursor)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QTextBlockFormat below = cursor.blockFormat();
    below.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    // At the start of a paragraph, that paragraph itself becomes the ruler's line. Anywhere else
    // it is split first, so the text before the caret stays above the rule.
    if (!cursor.atBlockStart())
        cursor.insertBlock(below);
    const QTextBlock line = cursor.block();
    cursor.insertBlock(below);
    QTextBlockFormat ruler = below;
    ruler.setObjectIndex(-1); // not a list item
    ruler.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                      QTextLength(QTextLength::PercentageLength, 100));
    // Only the paragraph above the caret gets the ruler. The caret stays in the new paragraph
    // below, whose format has no ruler.
    QTextCursor(line).setBlockFormat(ruler);
    cursor.endEditBlock();
}

void insertPageBreak(QTextCursor &cursor)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertBlock();
    QTextBlockFormat format;
    // The existing policy is kept, so a paragraph that already breaks after itself keeps that flag
    // too.
    format.setPageBreakPolicy(cursor.blockFormat().pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    cursor.mergeBlockFormat(format);
    cursor.endEditBlock();
}

} // namespace qv::editing
