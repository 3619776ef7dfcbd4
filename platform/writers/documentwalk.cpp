/*
 * Walks a QTextDocument's frames in order and hands each paragraph and table to a DocumentVisitor,
 * leaving out the untyped paragraph before a table. Tables are passed whole, so a visitor descends
 * into their cells itself through visitCell, which reuses the same walk. The rest are helpers
 * writers share: splitting a paragraph into runs grouped by link target, collecting bookmark names
 * and internal link targets, telling where a grid position lies within a spanned cell, and giving
 * a paragraph's list marker.
 */
#include "platform/writers/documentwalk.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace qv::writers {

namespace {

bool isTable(const QTextFrame::iterator &it)
{
    // At the end there is no current frame, hence the atEnd check first.
    return !it.atEnd() && qobject_cast<QTextTable *>(it.currentFrame());
}

// A table always has a paragraph before it, which the editor lays out without a line of its
// own. When it is empty and carries nothing (no list item, bookmark, page break or line), the
// author never typed it, and the file leaves it out. After another table it stays, keeping the
// two tables apart.
bool isHiddenBeforeTable(const QTextBlock &block, const QTextFrame::iterator &next, bool afterTable)
{
    // A length of 1 is just the paragraph separator, that is, no text.
    if (afterTable || !isTable(next) || block.length() > 1 || block.textList() || isHorizontalLine(block))
        return false;
    return block.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto
           && emptyParagraphAnchors(block).isEmpty();
}

void visitChildren(QTextFrame::iterator it, DocumentVisitor &visitor)
{
    bool afterTable = false;
    for (; !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            if (auto *table = qobject_cast<QTextTable *>(child))
                visitor.table(*table);
            else
                visitFrame(*child, visitor);
            // A nested frame that is not a table resets this, so a later empty paragraph is not
            // taken as separating two tables.
            afterTable = isTable(it);
        } else if (const QTextBlock block = it.currentBlock(); block.isValid()) {
            // Advancing a copy leaves the loop's own iterator where it is.
            QTextFrame::iterator next = it;
            if (!isHiddenBeforeTable(block, ++next, afterTable))
                visitor.paragraph(block);
            afterTable = false;
        }
    }
}

} // namespace

void visitFrame(const QTextFrame &frame, DocumentVisitor &visitor)
{
    visitChildren(frame.begin(), visitor);
}

void visitCell(const QTextTableCell &cell, DocumentVisitor &visitor)
{
    visitChildren(cell.begin(), visitor);
}

// Neighbouring fragments with the same link target share a group, with an empty target outside
// links: plain "a", "b" and "c" both linked to X, then plain "d" give three groups, the middle one
// with two runs.
QList<RunGroup> runGroups(const QTextBlock &block)
{
    QList<RunGroup> groups;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat format = fragment.charFormat();
        const QString href = format.isAnchor() ? format.anchorHref() : QString();
        if (groups.isEmpty() || groups.last().href != href)
            groups.append({href, {}});
        QList<Run> &runs = groups.last().runs;
        if (format.isImageFormat()) {
            // One run per picture: a fragment may hold several of the same picture.
            for (int i = 0; i < fragment.length(); ++i)
                runs.append({QString(QChar::ObjectReplacementCharacter), format});
        } else {
            runs.append({fragment.text(), format});
        }
    }
    return groups;
}

QStringList emptyParagraphAnchors(const QTextBlock &block)
{
    // Only an empty paragraph reports the anchors on its block's character format; a paragraph
    // with text carries them on its fragments, which bookmarksOf reads separately.
    return block.length() <= 1 ? block.charFormat().anchorNames() : QStringList();
}

Bookmarks bookmarksOf(const QTextDocument &doc)
{
    Bookmarks bookmarks;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Names may repeat; linked keeps each internal target without its '#', so "#intro" gives
        // "intro".
        bookmarks.names += emptyParagraphAnchors(block);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            bookmarks.names += format.anchorNames();
            if (format.isAnchor() && format.anchorHref().startsWith(QLatin1Char('#')))
                bookmarks.linked << format.anchorHref().mid(1);
        }
    }
    return bookmarks;
}

// `cell` is the one covering (row, column). Outside its first column the position is Covered; in
// its first column it is the Origin on its first row and BelowOrigin further down. A cell over
// rows 2 to 3 and columns 1 to 2 gives Origin at (2,1), BelowOrigin at (3,1), and Covered at (2,2)
// and (3,2).
GridPlace gridPlace(const QTextTableCell &cell, int row, int column)
{
    if (cell.column() != column)
        return GridPlace::Covered;
    return cell.row() == row ? GridPlace::Origin : GridPlace::BelowOrigin;
}

bool isNumberedList(int style)
{
    switch (style) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        return true;
    default:
        return false;
    }
}

QString listMarker(const QTextBlock &block)
{
    const QTextList *list = block.textList();
    if (!list)
        return QString();
    const int style = list->format().style();
    // Numbered styles take the list's own item text for this paragraph; the others get a fixed
    // character per style, and every remaining style takes the default.
    if (isNumberedList(style))
        return list->itemText(block);
    switch (style) {
    case QTextListFormat::ListCircle:
        return QStringLiteral("\u25E6");
    case QTextListFormat::ListSquare:
        return QStringLiteral("\u25AA");
    default:
        return QStringLiteral("\u2022");
    }
}

bool isHorizontalLine(const QTextBlock &block)
{
    // Only the property's presence counts, whatever width it holds.
    return block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

} // namespace qv::writers
