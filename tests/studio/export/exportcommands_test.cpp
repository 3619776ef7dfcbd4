// The export commands as the user runs them: what they leave on the shared save dialog, what
// they write, what they hand to the desktop to open, and what a cancel or a failure does.

#include "tests/platform/writers/exportsample.h"

#include "tests/studio/studiotesting.h"
#include "tests/support/pdftext.h"

#include "platform/content/contentstream.h"
#include "platform/ui/filedialogstate.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/shellopen.h"
#include "studio/export/chapterexport.h"
#include "studio/wholebook/assembledbook.h"
#include "studio/wholebook/wholebookassembly.h"
#include "studio/wholebook/wholebookexport.h"
#include "studio/window/wholebookcommand.h"
#include "tests/support/filebytes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

namespace qv::test {
namespace {

// A chapter with a title line, a horizontal line and a closing line.
QByteArray chapterWithRule(const QString &text)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(text);
    QTextBlockFormat rule;
    // The second block carries a full-width horizontal rule and no text, so the rule is a line of
    // its own between the title and the closing line.
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    c.insertBlock(rule);
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("конец"));
    // The same bytes fill the chapter and serve as the exact expected output of the ContentStream
    // chapter export.
    return SaveRVFToStream(doc);
}

class ExportCommandTest : public StudioTest {
protected:
    // Every URL handed to the desktop opener is recorded as a local path in opened, so tests can
    // check what would have been opened and how often.
    ExportCommandTest()
        : m_opener([this](const QUrl &url) { opened << url.toLocalFile(); })
    {
    }

    // The book A, A.1, A.2, B, B.1 ("Текст 0" ... "Текст 4") opened in the studio.
    void openNestedBook(qint32 pageBreakPolicy)
    {
        BookSettings settings;
        settings.numbPageBreak = pageBreakPolicy;
        // The levels {0, 1, 1, 0, 1} give two top-level chapters, A at index 0 and B at index 3,
        // each with children.
        start({writeBook(QStringLiteral("book.qvb"), numberedBook({0, 1, 1, 0, 1}, settings))});
    }
    void run(const char *action) { frm->action(QString::fromLatin1(action))->trigger(); }
    // Lists only files, hidden ones included, in the test folder. Tests compare lists taken before
    // and after a command to prove nothing was written.
    QStringList filesHere() const { return QDir(path(QString())).entryList(QDir::Files | QDir::Hidden); }

    QStringList opened;

private:
    ShellOpenOverride m_opener;
};

// ---- The whole-book exports ----

struct WholeBookCase {
    const char *name;
    const char *action;
    const char *extension;
    const char *filter;
    QByteArray signature;
    // Gives gtest the case name in failure output instead of a byte dump.
    friend void PrintTo(const WholeBookCase &c, std::ostream *os) { *os << c.name; }
};

class WholeBookExportTest : public ExportCommandTest, public testing::WithParamInterface<WholeBookCase> {};

TEST_P(WholeBookExportTest, SetsTheDialogWritesTheBookAndOpensIt)
{
    const WholeBookCase &c = GetParam();
    openNestedBook(NoPageBreaks);
    saveAnswer = path(QStringLiteral("whole"));
    run(c.action);

    ASSERT_EQ(saveAsked.size(), 1);
    EXPECT_EQ(saveAsked[0].defaultExt(), QString::fromLatin1(c.extension));
    // Whatever name the dialog held before, each whole-book command resets it to "default".
    EXPECT_EQ(saveAsked[0].fileName(), QStringLiteral("default"));
    EXPECT_EQ(saveAsked[0].filter(), QString::fromUtf8(c.filter));
    const QString file = path(QStringLiteral("whole.") + QString::fromLatin1(c.extension));
    // Only each format's leading bytes are checked here. The content checks are in the tests
    // below.
    EXPECT_TRUE(fileBytes(file).startsWith(c.signature));
    EXPECT_EQ(opened, QStringList({file}));  // once, PDF included
    EXPECT_TRUE(boxes.isEmpty());
    // The dialog keeps what the command set for whoever uses it next.
    EXPECT_EQ(frm->saveDialog().filter(), QString::fromUtf8(c.filter));
    EXPECT_EQ(frm->saveDialog().defaultExt(), QString::fromLatin1(c.extension));
    EXPECT_FALSE(frm->openBook().isModified());
}

// The filters are compared as given, including the trailing '|' of the PDF one. The Txt signature
// is the same byte prefix that TextIsTheChaptersInTreeOrderInTheAnsiCodePage expects for chapter
// 0.
INSTANTIATE_TEST_SUITE_P(
    Formats, WholeBookExportTest,
    testing::Values(WholeBookCase{"Pdf", "Action3", "pdf", "Adobe PDF Files (*.pdf)|*.pdf|", "%PDF-"},
                    WholeBookCase{"Docx", "rvActionExportDOCX", "docx", "Word documents (*.docx)|*.docx", "PK\x03\x04"},
                    WholeBookCase{"Rtf", "rvActionExportRTF", "rtf", "Файлы RTF (*.rtf)|*.rtf", "{\\rtf1"},
                    WholeBookCase{"Txt", "rvActionExportTXT", "txt", "Текстовые файлы (*.txt)|*.txt", "\xd2\xe5\xea\xf1\xf2 0"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExportCommandTest, CancelWritesAndOpensNothingButTheBookIsAssembled)
{
    openNestedBook(NoPageBreaks);
    const QStringList before = filesHere();
    // An empty answer stands for a cancelled dialog.
    saveAnswer.reset();
    run("rvActionExportDOCX");
    EXPECT_EQ(filesHere(), before);
    EXPECT_TRUE(opened.isEmpty());
    // Even after a cancel the assembled book holds the chapters, first chapter first.
    EXPECT_TRUE(frm->assembledBook().document()->toPlainText().startsWith(QStringLiteral("Текст 0")));

    // Setting another name here shows that the next whole-book command puts "default" back instead
    // of keeping it.
    frm->saveDialog().setFileName(QStringLiteral("something else"));
    run("rvActionExportTXT");
    ASSERT_EQ(saveAsked.size(), 2);
    EXPECT_EQ(saveAsked[1].fileName(), QStringLiteral("default"));
}

// The file routines' failure used to be ignored and the unwritten file opened all the same.
TEST_F(ExportCommandTest, UnwritableTargetShowsTheErrorAndOpensNothing)
{
    openNestedBook(NoPageBreaks);
    const QString target = path(QStringLiteral("locked.rtf"));
    // The read-only target makes the write fail. The expected box names the error with a Critical
    // icon, nothing is opened, and the old bytes stay.
    writeReadOnlyFile(target, "previous");
    saveAnswer = target;
    run("rvActionExportRTF");

    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("File access denied."));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(fileBytes(target), QByteArray("previous"));
}

TEST_F(ExportCommandTest, TextIsTheChaptersInTreeOrderInTheAnsiCodePage)
{
    openNestedBook(BreakBetweenAll);
    saveAnswer = path(QStringLiteral("book.txt"));
    run("rvActionExportTXT");
    QByteArray expected;
    // Each chapter line ends in CR LF, and all but the last get one more empty line. For k = 4
    // only "\r\n" is added, so the file ends without a blank line even though BreakBetweenAll asks
    // for breaks everywhere.
    for (int k = 0; k < 5; ++k)
        expected += "\xd2\xe5\xea\xf1\xf2 " + QByteArray::number(k) + "\r\n" + (k < 4 ? "\r\n" : "");
    EXPECT_EQ(fileBytes(path(QStringLiteral("book.txt"))), expected);
}

TEST_F(ExportCommandTest, RtfHasThePolicysBreaksAndEndsWithTheCheckpoint)
{
    openNestedBook(BreakBeforeTopLevel);
    saveAnswer = path(QStringLiteral("book.rtf"));
    run("rvActionExportRTF");
    const QByteArray rtf = fileBytes(path(QStringLiteral("book.rtf")));
    // Under BreakBeforeTopLevel only B gets a break: A is top-level too, but it opens the
    // document. That gives exactly one \pagebb.
    EXPECT_EQ(rtf.count("\\pagebb"), 1);
    EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart m1}"));
    // The checkpoint bookmark m1 is both written into the RTF and left as the only anchor on the
    // assembled document's last block.
    EXPECT_EQ(frm->assembledBook().document()->lastBlock().charFormat().anchorNames(), QStringList({QStringLiteral("m1")}));
}

TEST_F(ExportCommandTest, DocxHasThePolicysBreaksAndTheBookPage)
{
    BookSettings settings;
    settings.numbPageBreak = BreakBetweenAll;
    settings.numbFormat = 1;  // A5
    settings.mrgLeft = 30;
    start({writeBook(QStringLiteral("book.qvb"), numberedBook({0, 1, 1, 0, 1}, settings))});
    saveAnswer = path(QStringLiteral("book.docx"));
    run("rvActionExportDOCX");
    const auto body = parseXml(unzip(fileBytes(path(QStringLiteral("book.docx")))).value(QStringLiteral("word/document.xml")));
    ASSERT_TRUE(body);
    // BreakBetweenAll on five chapters puts a break before every chapter but the first, which
    // makes 4.
    EXPECT_EQ(body->all(QStringLiteral("w:pageBreakBefore")).size(), 4);
    const XmlNode *section = body->all(QStringLiteral("w:sectPr")).value(0);
    ASSERT_TRUE(section);
    // 8391 twips is the A5 width: 148 mm × 1440 / 25.4 ≈ 8390.6, rounded.
    EXPECT_EQ(section->child(QStringLiteral("w:pgSz"))->attribute(QStringLiteral("w:w")), QStringLiteral("8391"));
    // mrgLeft 30 becomes 1701 twips: 30 × 1440 / 25.4 ≈ 1700.8, rounded.
    EXPECT_EQ(section->child(QStringLiteral("w:pgMar"))->attribute(QStringLiteral("w:left")), QStringLiteral("1701"));
}

TEST_F(ExportCommandTest, PdfShowsTheChaptersInOrder)
{
    openNestedBook(BreakBeforeTopLevel);
    saveAnswer = path(QStringLiteral("book.pdf"));
    run("Action3");
    // The skip comes after the export, so the command still runs and must not fail without the
    // text extractor.
    if (!canReadPdfText())
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList pages = pdfPages(path(QStringLiteral("book.pdf")), {QStringLiteral("-layout")});
    // Joining the pages lets one index search check the order across page boundaries.
    const QString text = pages.join(QLatin1Char('\f'));
    // Starting at -1 lets chapter 0 pass even at position 0. Each later chapter must be found
    // strictly after the previous one, and a missing one (-1) fails.
    qsizetype at = -1;
    for (int k = 0; k < 5; ++k) {
        const qsizetype next = text.indexOf(QStringLiteral("Текст %1").arg(k));
        EXPECT_GT(next, at) << "chapter " << k;
        at = next;
    }
    // A page break before B: its text is on the second page.
    ASSERT_GE(pages.size(), 2);
    // A, A.1 and A.2 share the first page, and B (Текст 3) starts the second.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Текст 2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Текст 3")));
}

TEST_F(ExportCommandTest, PdfPagesCarryNumbersFromTheSecondPageWhenTheBookAsks)
{
    BookSettings settings;
    settings.numbPageBreak = BreakBeforeTopLevel;
    settings.blNumb = true;
    // Numbering starts at 7 on the title page, which prints no number, so the second page shows 8.
    settings.numbStartPage = 7;
    start({writeBook(QStringLiteral("book.qvb"), numberedBook({0, 1, 1, 0, 1}, settings))});
    saveAnswer = path(QStringLiteral("book.pdf"));
    run("Action3");
    if (!canReadPdfText())
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList pages = pdfPages(path(QStringLiteral("book.pdf")));
    ASSERT_GE(pages.size(), 2);
    // Whole lines are compared, so a "7" or "8" inside chapter text does not count as a page
    // number.
    auto lines = [](const QString &page) { return page.split(QLatin1Char('\n'), Qt::SkipEmptyParts); };
    // The first page is the title page: no number, though the numbering counts it.
    EXPECT_FALSE(lines(pages[0]).contains(QStringLiteral("7"))) << pages[0].toStdString();
    EXPECT_TRUE(lines(pages[1]).contains(QStringLiteral("8"))) << pages[1].toStdString();
}

TEST(WholeBookExportWithoutWindowTest, TheBookIsWrittenInTreeOrderWhereTheDialogSays)
{
    const QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("book.txt"));
    FileDialogState sd(FileDialogState::Kind::Save);
    sd.setAnswerer([&target](const FileDialogState &) { return std::optional<QString>(target); });
    QStringList opened;
    const ShellOpenOverride opener([&opened](const QUrl &url) { opened << url.toLocalFile(); });
    AssembledBook assembly;
    OpenBook book;
    // The chapters are stored in an order different from the tree. The expected text of A, A.1 and
    // B proves the export follows the tree.
    fillWithSlotsOutOfTreeOrder(book);

    // No window is involved: the dialog state is answered directly with target, and the parent is
    // null.
    exportWholeBook(book, assembly, sd, nullptr, txtExport());
    EXPECT_EQ(fileBytes(target), QByteArray("A text\r\n\r\nA.1 text\r\n\r\nB text\r\n"));
    EXPECT_EQ(opened, QStringList({target}));
    // The command's filter stays on the dialog for its next user.
    EXPECT_EQ(sd.filter(), text::wholebook::txtFilter);
}

// ---- The one-chapter export ----

struct ChapterCase {
    const char *name;
    int filterIndex;
    const char *fileName;  // as answered: without an extension it gets the chosen type's
    // Path the file is expected at after the chosen type's extension is applied.
    const char *written;
    // Format-specific check of the written bytes.
    std::function<void(const QByteArray &file)> check;
    friend void PrintTo(const ChapterCase &c, std::ostream *os) { *os << c.name; }
};

class ChapterExportTest : public ExportCommandTest, public testing::WithParamInterface<ChapterCase> {
protected:
    void openChapterBook()
    {
        BookData book = numberedBook({0, 0});
        // Only chapter 0, the one shown, gets the rule content.
        book.chapters[0].content = chapterWithRule(QStringLiteral("Начало"));
        start({writeBook(QStringLiteral("book.qvb"), book)});
    }
};

TEST_P(ChapterExportTest, SavesTheShownChapterAsTheChosenType)
{
    const ChapterCase &c = GetParam();
    openChapterBook();
    frm->saveDialog().setFileName(QStringLiteral("left by the last command"));
    // Filter indices here count from 1. The six types are 1 to 6, and the dialog test below shows
    // index 6 as combo entry 5.
    frm->saveDialog().setFilterIndex(c.filterIndex);
    saveAnswer = path(QString::fromLatin1(c.fileName));
    run("rvActionExportRazdel");

    ASSERT_EQ(saveAsked.size(), 1);
    EXPECT_EQ(saveAsked[0].title(), QStringLiteral("Save & Export"));
    EXPECT_EQ(saveAsked[0].filter(), text::exports::chapterExportFilter);
    // The default extension stays "rvf" whatever type is chosen. The written extension comes from
    // the chosen type, so "chapter" with index 2 becomes chapter.docx.
    EXPECT_EQ(saveAsked[0].defaultExt(), QStringLiteral("rvf"));
    EXPECT_EQ(saveAsked[0].fileName(), QStringLiteral("left by the last command"));
    EXPECT_TRUE(boxes.isEmpty());
    // The chapter export never hands its file to the desktop.
    EXPECT_TRUE(opened.isEmpty());
    c.check(fileBytes(path(QString::fromLatin1(c.written))));
}

INSTANTIATE_TEST_SUITE_P(
    Types, ChapterExportTest,
    testing::Values(
        ChapterCase{"ContentStream", 1, "chapter", "chapter.rvf",
                    [](const QByteArray &file) { EXPECT_EQ(file, chapterWithRule(QStringLiteral("Начало"))); }},
        ChapterCase{"Docx", 2, "chapter", "chapter.docx",
                    [](const QByteArray &file) {
                        EXPECT_TRUE(unzip(file).value(QStringLiteral("word/document.xml")).contains("Начало"));
                    }},
        ChapterCase{"Rtf", 3, "chapter", "chapter.rtf",
                    [](const QByteArray &file) { EXPECT_TRUE(file.startsWith("{\\rtf1")); }},
        ChapterCase{"TextWithLinesOf80", 4, "chapter", "chapter.txt",
                    [](const QByteArray &file) {
                        // The rule becomes a line of 80 dashes between the two text lines, and the
                        // last line has no trailing CR LF.
                        EXPECT_EQ(file, "\xcd\xe0\xf7\xe0\xeb\xee\r\n" + QByteArray(80, '-') + "\r\n\xea\xee\xed\xe5\xf6");
                    }},
        ChapterCase{"HtmlWithStyleSheet", 5, "chapter", "chapter.htm",
                    [](const QByteArray &file) {
                        EXPECT_TRUE(file.contains("<title>Глава 0</title>"));
                        EXPECT_TRUE(file.contains("<style"));
                    }},
        ChapterCase{"SimpleHtml", 6, "chapter.html", "chapter.html",
                    [](const QByteArray &file) {
                        // Index 6 gives HTML with font tags and no style sheet. The answered name
                        // already ends in .html, so it is kept as typed.
                        EXPECT_TRUE(file.contains("<title>Глава 0</title>"));
                        EXPECT_FALSE(file.contains("<style"));
                        EXPECT_TRUE(file.contains("<font"));
                    }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ChapterExportTest, ContentStreamFileLoadsBackIntoTheEditorUnchanged)
{
    openChapterBook();
    frm->saveDialog().setFilterIndex(1);
    saveAnswer = path(QStringLiteral("chapter.rvf"));
    run("rvActionExportRazdel");
    // StoreRVE runs before the book's copy of the current chapter is read. That copy is the
    // reference the reloaded file must equal.
    frm->StoreRVE();
    const QByteArray shown = frm->openBook().content(frm->openBook().curRazdel());
    PageEditor editor;
    ASSERT_TRUE(editor.loadContent(fileBytes(path(QStringLiteral("chapter.rvf")))));
    EXPECT_EQ(editor.saveContent(), shown);
}

// Regression: each HTML export of the chapter into the same folder wrote new copies of its
// pictures and left those of the export before behind, unused.
TEST_F(ChapterExportTest, HtmlExportedAgainLeavesNoCopiesOfItsPictures)
{
    BookData book = numberedBook({0});
    QTextDocument withPictures;
    buildExportSample(withPictures);
    book.chapters[0].content = SaveRVFToStream(withPictures);
    start({writeBook(QStringLiteral("book.qvb"), book)});
    // Both HTML types are exported twice under the same name. After the second export the folder
    // must list exactly the files it did after the first.
    for (int filterIndex : {5, 6}) {
        SCOPED_TRACE(filterIndex);
        frm->saveDialog().setFilterIndex(filterIndex);
        saveAnswer = path(QStringLiteral("chapter%1.html").arg(filterIndex));
        run("rvActionExportRazdel");
        const QStringList once = filesHere();
        run("rvActionExportRazdel");
        EXPECT_EQ(filesHere(), once);
    }
    // Two HTML pages with two pictures each leave four files whose names contain img.
    EXPECT_EQ(filesHere().filter(QStringLiteral("img")).size(), 4) << "two pictures for each page";
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ChapterExportTest, FailuresShowTheOneMessage)
{
    struct Case {
        const char *name;
        int filterIndex;
        const char *fileName;
    };
    openChapterBook();
    writeReadOnlyFile(path(QStringLiteral("locked.rtf")), QByteArray());
    // The cases are an index past the six types, a read-only target, and a folder that does not
    // exist. Each must give the same single box.
    for (const Case &c : {Case{"type outside the list", 7, "x.abc"}, Case{"unwritable target", 3, "locked.rtf"},
                          Case{"missing folder", 1, "no/such/folder/x.rvf"}}) {
        SCOPED_TRACE(c.name);
        // Cleared per case so each case is checked for exactly one box of its own.
        boxes.clear();
        frm->saveDialog().setFilterIndex(c.filterIndex);
        saveAnswer = path(QString::fromLatin1(c.fileName));
        run("rvActionExportRazdel");
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Error during saving"));
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
        EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    }
    // Nothing is written for the unknown type, and the read-only file stays empty.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.abc"))));
    EXPECT_EQ(fileBytes(path(QStringLiteral("locked.rtf"))), QByteArray());
}

TEST_F(ChapterExportTest, CancelSavesNothing)
{
    openChapterBook();
    const QStringList before = filesHere();
    saveAnswer.reset();
    run("rvActionExportRazdel");
    EXPECT_EQ(filesHere(), before);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ChapterExportTest, TheDialogTitleStaysForTheBookSaveDialog)
{
    openChapterBook();
    saveAnswer.reset();
    run("rvActionExportRazdel");
    // The chapter export was cancelled, yet its title remains on the shared dialog for Save As,
    // which sets only its own filter.
    run("rvActionSaveAs1");
    ASSERT_EQ(saveAsked.size(), 2);
    EXPECT_EQ(saveAsked[1].title(), QStringLiteral("Save & Export"));
    EXPECT_EQ(saveAsked[1].filter(), QStringLiteral("Quirevane Format Files (*.qvb)|*.qvb"));
}

// The two HTML entries carry the same label; the dialog still knows which one was chosen, and
// a name typed without an extension gets the chosen type's.
TEST(ChapterExportDialogTest, TheDialogTellsEntriesOfTheSameLabelApart)
{
    QTemporaryDir dir;
    FileDialogState sd(FileDialogState::Kind::Save);
    sd.setFilter(text::exports::chapterExportFilter);
    sd.setDefaultExt(text::exports::chapterExportExtension);
    // Entry 6 is the second of the two HTML entries with the same label.
    sd.setFilterIndex(6);
    sd.setFileName(dir.filePath(QStringLiteral("default")));
    int shownIndex = -1;
    // The zero timer fires once the modal dialog's event loop runs. It reads the shown type, types
    // a name without an extension, and accepts.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;  // nothing shown: execute has returned already
        const auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        // The combo counts from 0, so filter index 6 is expected to show as 5.
        shownIndex = types ? types->currentIndex() : -1;
        dialog->selectFile(dir.filePath(QStringLiteral("page")));
        static_cast<QDialog *>(dialog)->accept();  // as the Save button does
    });
    ASSERT_TRUE(sd.execute(nullptr));
    EXPECT_EQ(shownIndex, 5);
    EXPECT_EQ(sd.filterIndex(), 6);
    // The typed "page" gets .htm from the chosen HTML entry, even though its label is shared.
    EXPECT_EQ(sd.fileName(), dir.filePath(QStringLiteral("page.htm")));
}

} // namespace
} // namespace qv::test
