// A selection saved alone and a stream inserted at the caret keep formats and pictures.
#include "platform/content/contentstream.h"
#include "platform/content/documentbackground.h"
#include "platform/content/picture.h"
#include "sampledocument.h"
#include "structuredump.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// "Alpha" bold, then "beta" italic; a centred second paragraph "Gamma" with a picture after it.
class ContentSelection : public ::testing::Test {
protected:
    // Builds a two-paragraph document: positions 0 to 5 hold bold "Alpha ", 6 to 9 italic "beta",
    // 10 the paragraph break, 11 to 15 "Gamma" and 16 the picture, so characterCount() is 18,
    // counting the final paragraph separator. The title and yellow background give the tests
    // document properties to check.
    void SetUp() override
    {
        doc.setMetaInformation(QTextDocument::DocumentTitle, "Source");
        qv::setDocumentBackground(doc, Qt::yellow);
        QTextCursor c(&doc);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.insertText("Alpha ", bold);
        QTextCharFormat italic;
        italic.setFontItalic(true);
        c.insertText("beta", italic);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        c.insertBlock(centred);
        c.insertText("Gamma");
        // The picture is kept in the fixture so tests can compare the body that comes back from a
        // round trip with the one put in.
        picture = {"png", pictureFile("png", {6, 6}, Qt::green)};
        c.insertImage(qv::addPicture(doc, picture));
    }

    // Returns a cursor anchored at from with its position at to, so the selection covers the
    // positions between them; with from equal to to the selection is empty.
    QTextCursor select(int from, int to)
    {
        QTextCursor c(&doc);
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        return c;
    }

    QTextDocument doc;
    qv::PictureBody picture;
};

TEST_F(ContentSelection, SelectionKeepsCharacterFormatsOfItsPart)
{
    QTextDocument part;
    // Positions 3 to 8 take "ha" and the space from the bold run and "be" from the italic one, so
    // the part holds one run of each format.
    ASSERT_TRUE(qv::LoadRVFFromStream(part, qv::SaveRVFSelectionToStream(select(3, 8))));
    EXPECT_EQ(part.toPlainText(), "ha be");
    QTextCursor c(&part);
    // charFormat() reports the character before the cursor: position 1 reads the bold "h" and
    // position 5 the italic "e".
    c.setPosition(1);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    c.setPosition(5);
    EXPECT_TRUE(c.charFormat().fontItalic());
}

TEST_F(ContentSelection, SelectionAcrossParagraphsKeepsParagraphFormatAndPicture)
{
    // characterCount() minus one is the end of the last paragraph, just after the picture, so from
    // 6 the selection spans "beta", the break, "Gamma" and the picture.
    const int end = doc.characterCount() - 1;
    QTextDocument part;
    ASSERT_TRUE(qv::LoadRVFFromStream(part, qv::SaveRVFSelectionToStream(select(6, end))));
    EXPECT_EQ(part.blockCount(), 2);
    EXPECT_EQ(part.lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(part.lastBlock().text(), QStringLiteral("Gamma\uFFFC"));
    // Stepping back from the block's end gives its last fragment, the picture, whose name is then
    // looked up in the loaded part.
    const QTextCharFormat image = (--part.lastBlock().end()).fragment().charFormat();
    EXPECT_EQ(qv::pictureBody(part, image.toImageFormat().name()), picture);
}

TEST_F(ContentSelection, SelectionCarriesTheDocumentProperties)
{
    QTextDocument part;
    ASSERT_TRUE(qv::LoadRVFFromStream(part, qv::SaveRVFSelectionToStream(select(0, 5))));
    EXPECT_EQ(part.metaInformation(QTextDocument::DocumentTitle), "Source");
    EXPECT_EQ(qv::documentBackground(part), QColor(Qt::yellow));
}

TEST_F(ContentSelection, EmptySelectionGivesAnEmptyChapter)
{
    QTextDocument part;
    // Loading replaces what the part held, so this leftover text must be gone afterwards.
    part.setPlainText("left over");
    ASSERT_TRUE(qv::LoadRVFFromStream(part, qv::SaveRVFSelectionToStream(select(4, 4))));
    EXPECT_TRUE(part.isEmpty());
}

TEST_F(ContentSelection, WholeSelectionEqualsWholeDocument)
{
    QTextDocument part;
    ASSERT_TRUE(qv::LoadRVFFromStream(
        part, qv::SaveRVFSelectionToStream(select(0, doc.characterCount() - 1))));
    // Comparing dumps checks formats, frames and picture bodies, not just the text.
    EXPECT_EQ(dumpStructure(part).toStdString(), dumpStructure(doc).toStdString());
}

TEST_F(ContentSelection, InsertedStreamLandsAtTheCaretAsOneUndoStep)
{
    QTextDocument source;
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    QTextCursor(&source).insertText("INSERTED", underlined);
    qv::setDocumentBackground(source, Qt::black);
    const QString before = doc.toPlainText();

    QTextCursor caret(&doc);
    // Position 2 lies inside "Alpha ", so the inserted text splits the bold run.
    caret.setPosition(2);
    ASSERT_TRUE(qv::InsertRVFFromStream(caret, qv::SaveRVFToStream(source)));
    EXPECT_EQ(doc.toPlainText(), QString(before).insert(2, "INSERTED"));
    QTextCursor probe(&doc);
    // Position 5 reads the character at index 4, which lies inside "INSERTED" at 2 to 9.
    probe.setPosition(5);
    EXPECT_TRUE(probe.charFormat().fontUnderline());
    EXPECT_EQ(qv::documentBackground(doc), QColor(Qt::yellow));  // the target's own stays
    // The source has no title, so the target's own title is the one left.
    EXPECT_EQ(doc.metaInformation(QTextDocument::DocumentTitle), "Source");

    // A single undo must take away the whole insertion.
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), before);
}

TEST_F(ContentSelection, InsertingATableKeepsItsCells)
{
    QTextDocument source;
    QTextTable *table = QTextCursor(&source).insertTable(2, 2);
    table->cellAt(1, 1).firstCursorPosition().insertText("cell");
    QTextCursor caret(&doc);
    caret.movePosition(QTextCursor::End);
    ASSERT_TRUE(qv::InsertRVFFromStream(caret, qv::SaveRVFToStream(source)));
    QTextTable *inserted = nullptr;
    // Each child frame of the root overwrites the pointer, so inserted ends as the last child
    // frame cast to a table; the fixture document has no frames of its own.
    for (QTextFrame *frame : doc.rootFrame()->childFrames())
        inserted = qobject_cast<QTextTable *>(frame);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->rows(), 2);
    EXPECT_EQ(inserted->cellAt(1, 1).firstCursorPosition().block().text(), "cell");
}

} // namespace
