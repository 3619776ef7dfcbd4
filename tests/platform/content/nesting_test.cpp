// The nesting allowance the editor keeps to (nestingload.h) is exactly what the reader reads back
// whole: a document within it comes back unchanged, one beyond it would be cut.
#include "platform/content/contentrecords.h"
#include "platform/content/contentstream.h"
#include "platform/content/nestingload.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

using namespace qv::content;

// A table of `rows` x `columns` inside `around` tables of one cell, each cell with a word, at the
// end of the document.
void buildNested(QTextDocument &doc, int around, int rows, int columns)
{
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    for (int level = 0; level < around; ++level) {
        cursor = cursor.insertTable(1, 1)->cellAt(0, 0).firstCursorPosition();
        cursor.insertText(QStringLiteral("level %1").arg(level + 1));
    }
    cursor.insertTable(rows, columns)->cellAt(rows - 1, columns - 1).firstCursorPosition().insertText("last");
}

TEST(ContentNesting, AllowanceIsWhatTheReaderKeepsWhole)
{
    struct Case {
        const char *name;
        int around, rows, columns;
        bool fits;
    } cases[] = {
        {"twelve deep", 11, 2, 3, true},
        {"deepest allowed", kMaxDepth - 1, 1, 1, true},
        {"one level too deep", kMaxDepth, 1, 1, false},
        // 1 for the table around, then 2 for each cell of the inner table.
        {"inner table at the work allowance", 1, 200, 249, true},
        {"inner table one row of work beyond", 1, 200, 250, false},
        // 1023 for the ten around, 1024 for each cell.
        {"deep table at the work allowance", 10, 8, 12, true},
        {"deep table one cell beyond", 10, 97, 1, false},
    };
    for (const Case &c : cases) {
        QTextDocument doc;
        buildNested(doc, c.around, c.rows, c.columns);
        EXPECT_EQ(nestingLoad(doc).depth, c.around + 1) << c.name;
        EXPECT_EQ(nestingLoad(doc).fitsContentStream(), c.fits) << c.name;

        const QByteArray saved = qv::SaveRVFToStream(doc);
        QTextDocument loaded;
        const bool complete = qv::LoadRVFFromStream(loaded, saved);
        const bool whole = complete && loaded.toHtml() == doc.toHtml();
        EXPECT_EQ(whole, c.fits) << c.name;
        EXPECT_EQ(streamNestingLoad(saved).fitsContentStream(), true) << c.name << ": what is read fits";
    }
}

TEST(ContentNesting, LoadPlacedDeeperCountsLikeTheReader)
{
    QTextDocument piece;
    buildNested(piece, 2, 3, 4);  // work 1 + 2 + 12 * 4
    const NestingLoad load = nestingLoad(piece);
    EXPECT_EQ(load.cellWork, 51);
    EXPECT_EQ(load.placedAt(3).depth, 6);
    EXPECT_EQ(load.placedAt(3).cellWork, 51 * 8);
    EXPECT_FALSE(load.placedAt(kMaxDepth).fitsContentStream());
    // Far deeper than any shift could count still says "beyond", never wraps round to fitting.
    EXPECT_FALSE(load.placedAt(1000).fitsContentStream());
    EXPECT_EQ(NestingLoad{}.placedAt(1000).depth, 0) << "text nests nothing wherever it goes";
}

TEST(ContentNesting, CopyOfAWholeBookKeepsTablesBeyondOneChaptersAllowance)
{
    // Two chapters, each at the allowance, assembled into one document for its pages.
    QTextDocument book;
    buildNested(book, 10, 8, 12);
    buildNested(book, 10, 8, 12);
    ASSERT_FALSE(nestingLoad(book).fitsContentStream());
    QTextDocument viaStream;
    EXPECT_FALSE(qv::LoadRVFFromStream(viaStream, qv::SaveRVFToStream(book))) << "a stream cuts it";

    QTextDocument copy;
    copy.setPlainText("what was there before");
    qv::copyDocumentContent(book, copy);
    EXPECT_EQ(copy.toHtml(), book.toHtml());
}

} // namespace
