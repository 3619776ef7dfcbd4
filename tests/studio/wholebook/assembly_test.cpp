// The whole book assembled into one document: order, breaks and empty paragraphs for each user
// of the assembly, and chapters that keep their own formats and pictures.

#include "tests/platform/writers/exportsample.h"

#include "tests/studio/studiotesting.h"

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "studio/wholebook/assembledbook.h"
#include "studio/wholebook/wholebookassembly.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace qv::test {
namespace {

// The document as one line per paragraph, "^" marking a page break before it.
QStringList layout(const QTextDocument &doc)
{
    // Each block becomes one string, prefixed with "^" when its format asks for a page break
    // before it. A block "B" with PageBreak_AlwaysBefore reads as "^B", and an empty block without
    // a break reads as "".
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The policy is a set of flags, so the break is tested as a bit with & rather than by
        // comparing the whole value.
        const bool pageBreak = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        lines << (pageBreak ? QStringLiteral("^") : QString()) + b.text();
    }
    return lines;
}

QList<ChapterRecord> chapters(const QList<std::pair<qint32, QString>> &levelsAndTexts)
{
    QList<ChapterRecord> records;
    // Each pair becomes a record with its level, 0 in the second field, and the text both as the
    // third field and as the source of its content through chapterContent().
    for (const auto &[level, text] : levelsAndTexts)
        records.append({level, 0, text, chapterContent(text)});
    return records;
}

// The tree A, A.1, A.2, B, B.1.
const QList<ChapterRecord> &nestedBook()
{
    // The book is built once, on first use, and shared by every test that asks for it. It is
    // returned by const reference so that no test can change what the others assemble.
    static const QList<ChapterRecord> book
        = chapters({{0, "A"}, {1, "A.1"}, {1, "A.2"}, {0, "B"}, {1, "B.1"}});
    return book;
}

struct AssemblyCase {
    const char *name;
    AssemblyOptions options;
    // The policy is a plain qint32 rather than an enumerator, so the cases can pass a value that
    // names no policy, such as 7.
    qint32 policy;
    QStringList expected;
    friend void PrintTo(const AssemblyCase &c, std::ostream *os) { *os << c.name; }
};

class AssemblyTest : public testing::TestWithParam<AssemblyCase> {
protected:
    // Each parameterised run gets a fresh editor from the fixture, so runs do not see each other's
    // documents.
    AssembledBook editor;
};

TEST_P(AssemblyTest, ChaptersInOrderWithTheirBreaks)
{
    assembleBook(editor, nestedBook(), GetParam().policy, GetParam().options);
    EXPECT_EQ(layout(*editor.document()), GetParam().expected);
}

// The document and RTF assemblies put an empty paragraph after every chapter. BreakBeforeTopLevel
// breaks only before level 0 chapters after the first (B, not A), and BreakBetweenAll breaks
// before every chapter after the first. The print assembly adds no empty paragraphs and breaks
// before each later chapter even under NoPageBreaks.
INSTANTIATE_TEST_SUITE_P(
    Variants, AssemblyTest,
    testing::Values(
        AssemblyCase{"ExportNoBreaks", kDocumentAssembly, NoPageBreaks,
                     {"A", "", "A.1", "", "A.2", "", "B", "", "B.1", ""}},
        AssemblyCase{"ExportUnknownPolicyActsAsNone", kDocumentAssembly, 7,
                     {"A", "", "A.1", "", "A.2", "", "B", "", "B.1", ""}},
        AssemblyCase{"ExportBreakBeforeTopLevel", kDocumentAssembly, BreakBeforeTopLevel,
                     {"A", "", "A.1", "", "A.2", "", "^B", "", "B.1", ""}},
        AssemblyCase{"ExportBreakBetweenAll", kDocumentAssembly, BreakBetweenAll,
                     {"A", "", "^A.1", "", "^A.2", "", "^B", "", "^B.1", ""}},
        AssemblyCase{"RtfBreakBeforeTopLevel", kRtfAssembly, BreakBeforeTopLevel,
                     {"A", "", "A.1", "", "A.2", "", "^B", "", "B.1", ""}},
        AssemblyCase{"PrintBreaksAlwaysWithoutLineBreaks", kPrintAssembly, NoPageBreaks,
                     {"A", "^A.1", "^A.2", "^B", "^B.1"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AssemblyEdgeTest, OneChapterEndsWithAnEmptyParagraphAndNoBreak)
{
    // With a single chapter no policy adds a break, because breaks go only before chapters that
    // follow another. The trailing empty paragraph stays in every case.
    for (qint32 policy : {NoPageBreaks, BreakBeforeTopLevel, BreakBetweenAll}) {
        AssembledBook editor;
        assembleBook(editor, chapters({{0, "only"}}), policy, kDocumentAssembly);
        EXPECT_EQ(layout(*editor.document()), QStringList({"only", ""})) << "policy " << policy;
    }
}

TEST(AssemblyEdgeTest, EmptyChaptersKeepTheirPlace)
{
    AssembledBook editor;
    QList<ChapterRecord> book = chapters({{0, ""}, {0, "second"}, {0, ""}});
    // Clearing the content makes this record stand for a chapter whose content was never written.
    book[0].content.clear();  // a slot never written
    assembleBook(editor, book, BreakBetweenAll, kPrintAssembly);
    // Both empty chapters still take a paragraph. The print assembly's break before every later
    // chapter gives the last one "^" with no text.
    EXPECT_EQ(layout(*editor.document()), QStringList({"", "^second", "^"}));
}

TEST(AssemblyEdgeTest, RtfVariantEndsWithTheCheckpoint)
{
    AssembledBook editor;
    // The same editor is reused for both assemblies. The RTF assembly must leave
    // kAssemblyCheckpoint as the only anchor name on its empty last block, and the document
    // assembly afterwards must leave no anchor there.
    assembleBook(editor, nestedBook(), NoPageBreaks, kRtfAssembly);
    const QTextBlock last = editor.document()->lastBlock();
    EXPECT_EQ(last.text(), QString());
    EXPECT_EQ(last.charFormat().anchorNames(), QStringList({kAssemblyCheckpoint}));
    assembleBook(editor, nestedBook(), NoPageBreaks, kDocumentAssembly);
    EXPECT_TRUE(editor.document()->lastBlock().charFormat().anchorNames().isEmpty());
}

TEST(AssemblyEdgeTest, NothingOfTheLastAssemblySurvives)
{
    AssembledBook editor;
    assembleBook(editor, nestedBook(), BreakBetweenAll, kDocumentAssembly);
    // The second assembly replaces every block of the first, including its breaks, and leaves no
    // undo step that could bring the old text back.
    assembleBook(editor, chapters({{0, "new"}}), NoPageBreaks, kRtfAssembly);
    EXPECT_EQ(layout(*editor.document()), QStringList({"new", ""}));
    EXPECT_FALSE(editor.document()->isUndoAvailable());
}

TEST(AssemblyEdgeTest, AssemblingRaisesNoChangeNotice)
{
    AssembledBook editor;
    assembleBook(editor, nestedBook(), BreakBetweenAll, kDocumentAssembly);
    // The assembled document counts as unmodified, so assembling alone is not reported as an edit.
    EXPECT_FALSE(editor.document()->isModified());
}

// Regression: inserted after other text, a chapter's first paragraph took the format of the
// paragraph it went into, so a centred title came out left aligned and a list lost its first
// item's numbering.
TEST(AssemblyEdgeTest, ChaptersKeepTheFormatOfTheirFirstParagraph)
{
    QTextDocument centredDoc;
    QTextCursor c(&centredDoc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText(QStringLiteral("Title"));
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("body"));

    QTextDocument listDoc;
    QTextCursor l(&listDoc);
    l.createList(QTextListFormat::ListDecimal);
    l.insertText(QStringLiteral("first item"));
    l.insertBlock();
    l.insertText(QStringLiteral("second item"));

    QList<ChapterRecord> book = chapters({{0, "intro"}, {0, ""}, {0, ""}});
    // SaveRVFToStream turns each prepared document into the bytes a chapter keeps as its content.
    // This replaces the one-line content built by chapters().
    book[1].content = SaveRVFToStream(centredDoc);
    book[2].content = SaveRVFToStream(listDoc);
    AssembledBook editor;
    assembleBook(editor, book, BreakBetweenAll, kDocumentAssembly);

    const QTextDocument &doc = *editor.document();
    // Block numbers: intro 0, its empty paragraph 1, ^Title 2, body 3, empty 4, ^first item 5,
    // second item 6 and the final empty 7. Blocks 2, 5 and 6 are checked below.
    EXPECT_EQ(layout(doc), QStringList({"intro", "", "^Title", "body", "", "^first item", "second item", ""}));
    const QTextBlock title = doc.findBlockByNumber(2);
    EXPECT_TRUE(title.blockFormat().alignment() & Qt::AlignHCenter);
    const QTextBlock first = doc.findBlockByNumber(5), second = doc.findBlockByNumber(6);
    ASSERT_TRUE(first.textList());
    // Both items must sit in one list object, otherwise the second item would start its own
    // numbering.
    EXPECT_EQ(first.textList(), second.textList());
    // "1." shows that the decimal numbering of the chapter's list starts again at one inside the
    // assembled book.
    EXPECT_EQ(first.textList()->itemText(first), QStringLiteral("1."));
}

TEST(AssemblyEdgeTest, PicturesOfEveryChapterStay)
{
    // Both chapters' pictures carry the same name inside their own chapter.
    QList<ChapterRecord> book;
    for (const QByteArray &bytes : {samplePng(), sampleJpeg()}) {
        QTextDocument chapter;
        // addPicture is given an empty first field together with the picture bytes, and the image
        // is inserted under the name it returns.
        QTextCursor(&chapter).insertImage(addPicture(chapter, {QByteArray(), bytes}));
        book.append({0, 0, QString(), SaveRVFToStream(chapter)});
    }
    AssembledBook editor;
    assembleBook(editor, book, NoPageBreaks, kDocumentAssembly);
    QList<QByteArray> bodies;
    // Every image fragment in the assembled document is looked up by its own name. Getting the PNG
    // and the JPEG back in order shows that the two pictures stayed apart.
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                bodies << pictureBody(*editor.document(), it.fragment().charFormat().toImageFormat().name()).bytes;
        }
    }
    EXPECT_EQ(bodies, QList<QByteArray>({samplePng(), sampleJpeg()}));
}

TEST(OpenBookAssemblyTest, SubchaptersFollowTheirParentWhateverTheirSlots)
{
    OpenBook book;
    // The helper fills the book so that its content slots do not follow the order of its chapter
    // tree.
    fillWithSlotsOutOfTreeOrder(book);
    book.settings.numbPageBreak = BreakBeforeTopLevel;

    AssembledBook editor;
    assembleBook(editor, book, kDocumentAssembly);
    // The output follows the tree, A, A.1 and then B, with a break only before the top-level B.
    EXPECT_EQ(layout(*editor.document()), QStringList({"A text", "", "A.1 text", "", "^B text", ""}));
    // Assembling only reads the open book. It stays unmodified, and slot 0 still holds B's text
    // even though B comes last in the output.
    EXPECT_FALSE(book.isModified());
    EXPECT_EQ(book.content(0), chapterContent(QStringLiteral("B text")));
}

} // namespace
} // namespace qv::test
