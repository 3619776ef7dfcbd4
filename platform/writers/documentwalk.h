#pragma once
// Walking a document the way the document writers see it: paragraphs and tables in document
// order (frames that are not tables are looked through), each paragraph as runs of one format
// grouped by the hyperlink they belong to, and each table as a grid in which a merged cell
// covers the places of the cells it spans. The empty paragraph the editor keeps, unseen, before
// a table is not visited.

#include <QList>
#include <QString>
#include <QTextCharFormat>

class QTextBlock;
class QTextDocument;
class QTextFrame;
class QTextTable;
class QTextTableCell;

namespace qv::writers {

class DocumentVisitor {
public:
    virtual ~DocumentVisitor() = default;
    virtual void paragraph(const QTextBlock &block) = 0;
    virtual void table(const QTextTable &table) = 0;
};

// The frame's content in document order; `frame` is usually the document's root frame.
void visitFrame(const QTextFrame &frame, DocumentVisitor &visitor);
// The content of one table cell.
void visitCell(const QTextTableCell &cell, DocumentVisitor &visitor);

// Text of one character format; a picture is a run of one object replacement character whose
// format is an image format.
struct Run {
    QString text;
    QTextCharFormat format;
    bool isPicture() const { return format.isImageFormat(); }
};

// Runs in a row that share a hyperlink target; `href` is empty for runs outside any link.
struct RunGroup {
    QString href;
    QList<Run> runs;
};

QList<RunGroup> runGroups(const QTextBlock &block);

// The anchor names (bookmarks) an empty paragraph carries in its character format; in other
// paragraphs they sit on the runs.
QStringList emptyParagraphAnchors(const QTextBlock &block);

// The bookmarks of a document, table cells included, and the bookmarks its links go to (links
// whose target is "#" and a bookmark's name), each in document order.
struct Bookmarks {
    QStringList names;
    QStringList linked;
};
Bookmarks bookmarksOf(const QTextDocument &doc);

// How the cell found at a place of the table grid relates to that place.
enum class GridPlace {
    Origin,       // the cell starts here
    BelowOrigin,  // a row below the start of a cell merged downwards, in its first column
    Covered,      // any other place a merged cell spans
};
GridPlace gridPlace(const QTextTableCell &cell, int row, int column);

// The marker a list paragraph shows: its number with the list's prefix and suffix ("3.", "c)"),
// or the bullet of a bullet list; empty outside a list.
QString listMarker(const QTextBlock &block);
bool isNumberedList(int style);

// Whether the paragraph is a horizontal line across the page.
bool isHorizontalLine(const QTextBlock &block);

} // namespace qv::writers
