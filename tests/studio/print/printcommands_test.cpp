// The four print commands of the main window, run from their actions, with a printer that
// answers its dialog and prints into PDF files: what is printed, under which title, after which
// dialog, and the preview window in between.

#include "printtesting.h"
#include "tests/studio/studiotesting.h"

#include "book/openbook.h"
#include "studio/print/bookprinting.h"
#include "studio/print/printtexts.h"
#include "studio/print/tfrmpreview.h"
#include "studio/wholebook/assembledbook.h"
#include "studio/wholebook/pagerenderer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPrintPreviewWidget>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace qv;
using namespace qv::test;

namespace {

// The title every job is checked against; the chapter commands print under it too, not under a
// chapter's own name.
const QString kTitle = QStringLiteral("Моя книга");

// The printer member is built with the fixture, so it answers every dialog and takes every job of
// a test, and with an empty answers queue each dialog is confirmed. Commands are reached by action
// object name, and each test opens its own window through start.
class PrintCommandsTest : public StudioTest {
protected:
    // Members are built before this body runs, so printer already holds the jobs path; the folder
    // only has to exist before the first job is written, because each default job file is placed
    // inside it.
    PrintCommandsTest() { QDir().mkpath(path(QStringLiteral("jobs"))); }

    // Opens a book of chapters at the given levels, "Текст k" in chapter k.
    void startWithBook(const QList<qint32> &levels, qint32 pageBreakPolicy = 0)
    {
        // Only the title and the page-break policy are set; the other settings keep the values of
        // a default-built BookSettings.
        BookSettings settings;
        settings.infTitle = kTitle;
        settings.numbPageBreak = pageBreakPolicy;
        start({writeBook(QStringLiteral("book.qvb"), numberedBook(levels, settings))});
    }

    // trigger runs the command at once, and a preview or dialog it opens blocks here until closed,
    // so checks inside such a window have to be queued before this call with inNextModal.
    void run(const char *action) { frm->action(QString::fromLatin1(action))->trigger(); }

    // The text of each sheet of a job, sheets parted by " | ".
    std::string sheetTexts(const PrintJob &job) const
    {
        // This needs the external text reader, so callers check canReadPdfText first; a two-sheet
        // job gives, for example, "Текст 0 | Текст 1".
        QStringList texts;
        for (const PdfPage &page : readPdf(job.file))
            texts << page.text();
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    FakePrinter printer{path(QStringLiteral("jobs"))};
};

TEST_F(PrintCommandsTest, ChapterPrintPrintsTheSelectedChapterUnderTheBookTitle)
{
    // Three chapters, the third at level 1; clickChapter(2) loads that third one into the editor.
    startWithBook({0, 0, 1});
    clickChapter(2);
    // The typed words are not in the chapter's original text, so finding them in the job shows
    // what is printed: "Ещё Текст 2".
    type(QStringLiteral("Ещё "));
    const QString shown = shownText();

    run("rvActionPrintRazdel");
    // Exactly one dialog is asked for, and the job gets one copy without collating.
    EXPECT_EQ(printer.dialogsShown, 1);
    ASSERT_EQ(printer.jobs.size(), 1);
    const PrintJob &job = printer.jobs[0];
    EXPECT_EQ(job.title, kTitle);  // the book's title, not the chapter's
    EXPECT_EQ(job.copies, 1);
    EXPECT_FALSE(job.collate);
    EXPECT_EQ(job.sheets(), 1);
    EXPECT_EQ(frm->assembledBook().document()->toPlainText(), QStringLiteral("Ещё Текст 2"));
    if (canReadPdfText())
        EXPECT_EQ(sheetTexts(job), "Ещё Текст 2");
    // Printing changes nothing of the book.
    EXPECT_EQ(shownText(), shown);
    EXPECT_EQ(plainText(frm->openBook().content(2)), QStringLiteral("Ещё Текст 2"));
}

// The chapter commands take the selected chapter, also when the selection moved without a
// click and the editor still shows another one.
TEST_F(PrintCommandsTest, ChapterPrintTakesTheSelectedNotTheShownChapter)
{
    startWithBook({0, 0});
    // Setting the tree's index moves the selection without the click that loads a chapter, so the
    // editor keeps showing chapter 0.
    frm->chapterTree().setCurrentIndex(treeNodes(frm->chapterTree()).value(1));
    run("rvActionPrintRazdel");
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_EQ(frm->assembledBook().document()->toPlainText(), QStringLiteral("Текст 1"));
    EXPECT_EQ(shownText(), QStringLiteral("Текст 0"));
}

TEST_F(PrintCommandsTest, CancellingThePrintDialogPrintsNothing)
{
    startWithBook({0, 1});
    for (const char *action : {"rvActionPrint1", "rvActionPrintRazdel"}) {
        // Each command gets a single false answer, so the second command's dialog is not confirmed
        // by an emptied queue.
        printer.answers = {false};
        run(action);
        EXPECT_TRUE(printer.jobs.isEmpty()) << action;
    }
    EXPECT_EQ(printer.dialogsShown, 2);
    // A cancelled dialog is not reported with a message box.
    EXPECT_TRUE(boxes.isEmpty());
}

// Whatever the book's page-break policy, a printed book starts every chapter on a sheet of its
// own, and nothing is put between the chapters.
TEST_F(PrintCommandsTest, BookPrintStartsEveryChapterOnANewSheet)
{
    // Jobs pile up in the one printer across the loop, hence jobs.last(); frm.reset() closes the
    // window so the next start opens a fresh one.
    for (const qint32 policy : {0, 1, 2}) {
        startWithBook({0, 1, 1, 0}, policy);
        run("rvActionPrint1");
        ASSERT_FALSE(printer.jobs.isEmpty()) << "policy " << policy;
        const PrintJob &job = printer.jobs.last();
        EXPECT_EQ(job.title, kTitle);
        // Four chapters give four sheets whatever their levels.
        EXPECT_EQ(job.sheets(), 4) << "policy " << policy;
        if (canReadPdfText())
            EXPECT_EQ(sheetTexts(job), "Текст 0 | Текст 1 | Текст 2 | Текст 3") << "policy " << policy;
        // An empty block in the assembled document would be a paragraph put between chapters.
        for (QTextBlock block = frm->assembledBook().document()->begin(); block.isValid(); block = block.next())
            EXPECT_FALSE(block.text().isEmpty()) << "policy " << policy << ": an empty paragraph between chapters";
        frm.reset();
    }
}

// The book's page settings reach the printed sheets: format, orientation, margins, numbers.
TEST_F(PrintCommandsTest, BookPrintUsesTheBooksPageSettings)
{
    if (!canReadPdfText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    BookSettings settings;
    settings.numbFormat = 1;        // A5
    settings.numbOrientation = 1;   // landscape
    settings.mrgLeft = 35;
    settings.mrgTop = 25;
    settings.blNumb = true;
    settings.numbStartPage = 3;
    settings.numbValign = 1;        // bottom
    settings.numbAlign = 2;         // right
    start({writeBook(QStringLiteral("book.qvb"), numberedBook({0, 0}, settings))});
    run("rvActionPrint1");
    ASSERT_EQ(printer.jobs.size(), 1);
    const QList<PdfPage> sheets = readPdf(printer.jobs[0].file);
    ASSERT_EQ(sheets.size(), 2);
    for (int k = 0; k < 2; ++k) {
        const PdfPage &sheet = sheets[k];
        // Landscape A5 is 210 by 148 mm: points(210) is about 595.3 and points(148) about 419.5.
        EXPECT_NEAR(sheet.size.width(), points(210), 1.0);
        EXPECT_NEAR(sheet.size.height(), points(148), 1.0);
        // The first sheet is the title page: no number, though the numbering counts it.
        ASSERT_EQ(sheet.words.size(), k == 0 ? 2 : 3) << sheet.text().toStdString();
        EXPECT_EQ(sheet.words[0].text, QStringLiteral("Текст"));
        EXPECT_NEAR(sheet.words[0].box.left(), points(35), 2.0);
        EXPECT_NEAR(sheet.words[0].box.top(), points(25), 2.0);
        if (k == 0)
            continue;
        const PdfWord &number = sheet.words[2];
        // Numbering starts at 3 on the title sheet, so the second sheet (k = 1) shows 4.
        EXPECT_EQ(number.text, QString::number(3 + k));
        // The number is expected to end 20 mm from the right edge and to start within the last 20
        // mm of the sheet.
        EXPECT_NEAR(number.box.right(), sheet.size.width() - points(20), 2.0);
        EXPECT_GT(number.box.top(), sheet.size.height() - points(20));
    }
}

TEST_F(PrintCommandsTest, PreviewOfAOneSheetChapterShowsOneOfOneWithNavigationOff)
{
    startWithBook({0, 0});
    clickChapter(1);
    bool checked = false;
    // Queued before the command, because the preview's modal loop keeps run from returning.
    inNextModal([&](QWidget *modal) {
        auto *preview = qobject_cast<TfrmPreview *>(modal);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("frmPreview"));
        EXPECT_EQ(preview->count, 1);
        EXPECT_EQ(preview->rvpp->pageCount(), 1);
        EXPECT_EQ(preview->Label1->text(), QStringLiteral("1 of 1"));
        // With a single sheet, first, previous, next and last are all disabled.
        for (QToolButton *b : {preview->ToolButton1, preview->ToolButton2, preview->ToolButton3, preview->ToolButton4})
            EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(preview->cmb->currentText(), QStringLiteral("Full page"));
        checked = true;
        preview->close();  // the window's close box
    });
    run("rvActionPrintPreviewRazdel");
    EXPECT_TRUE(checked);
    // No dialog means that closing the preview printed nothing.
    EXPECT_EQ(printer.dialogsShown, 0);  // closing the preview never prints
    EXPECT_EQ(frm->assembledBook().document()->toPlainText(), QStringLiteral("Текст 1"));
}

TEST_F(PrintCommandsTest, BookPreviewPagesThroughTheChapters)
{
    startWithBook({0, 1, 0});
    QStringList labels;
    QList<QList<bool>> enabled;
    inNextModal([&](QWidget *modal) {
        auto *preview = qobject_cast<TfrmPreview *>(modal);
        ASSERT_NE(preview, nullptr);
        // Each note settles first so the label and buttons show the effect of the last click.
        const auto note = [&] {
            settle();
            labels << preview->Label1->text();
            enabled << QList<bool>{preview->ToolButton1->isEnabled(), preview->ToolButton2->isEnabled(),
                                   preview->ToolButton3->isEnabled(), preview->ToolButton4->isEnabled()};
        };
        EXPECT_EQ(preview->count, 3);
        note();
        QTest::mouseClick(preview->ToolButton3, Qt::LeftButton);  // next
        note();
        QTest::mouseClick(preview->ToolButton4, Qt::LeftButton);  // last
        note();
        QTest::mouseClick(preview->ToolButton2, Qt::LeftButton);  // previous
        note();
        QTest::mouseClick(preview->ToolButton1, Qt::LeftButton);  // first
        note();
        preview->close();
    });
    run("rvActionPrintPreview1");
    EXPECT_EQ(labels.join(QStringLiteral(", ")).toStdString(), "1 of 3, 2 of 3, 3 of 3, 2 of 3, 1 of 3");
    // Each row is first, previous, next, last: the first pair is off on sheet 1 and the last pair
    // on sheet 3.
    const QList<QList<bool>> expected = {{false, false, true, true}, {true, true, true, true},
                                         {true, true, false, false}, {true, true, true, true},
                                         {false, false, true, true}};
    EXPECT_EQ(enabled, expected);
}

// The print button closes the preview first; the print dialog comes after it.
TEST_F(PrintCommandsTest, PrintingFromThePreviewClosesItThenAsks)
{
    startWithBook({0, 0});
    // First pass cancels the print dialog, second confirms it; both start from the preview's print
    // button.
    for (const bool confirm : {false, true}) {
        printer.answers = {confirm};
        inNextModal([](QWidget *modal) {
            QTest::mouseClick(qobject_cast<TfrmPreview *>(modal)->ToolButton6, Qt::LeftButton);
        });
        run("rvActionPrintPreview1");
    }
    // An empty entry at each dialog means no modal window was open, so the preview had closed
    // before the dialog was asked for.
    EXPECT_EQ(printer.modalAtDialog, QStringList({QString(), QString()}));
    ASSERT_EQ(printer.jobs.size(), 1);  // the cancelled dialog printed nothing
    EXPECT_EQ(printer.jobs[0].sheets(), 2);
    EXPECT_EQ(printer.jobs[0].title, kTitle);
}

// A job the printer cannot take is reported, not passed over as printed.
TEST_F(PrintCommandsTest, APrinterThatCannotPrintIsReported)
{
    startWithBook({0});
    // A file in a folder that does not exist makes the job's writer fail.
    printer.nextJobFile = path(QStringLiteral("no such folder/job.pdf"));
    run("rvActionPrintRazdel");
    ASSERT_EQ(boxes.size(), 1);
    // One critical box whose text is the printer message followed by a period.
    EXPECT_EQ(boxes[0].text, text::wholebook::printerNotValid + QLatin1Char('.'));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
}

TEST(PrintWithoutWindowTest, TheBookPrintsAChapterASheetAndAChapterOnlyWhenItsSlotWasHandedOut)
{
    const QTemporaryDir dir;
    // This printer stands in for the system one until the end of the test.
    FakePrinter printer(dir.path());
    OpenBook book;
    fillWithSlotsOutOfTreeOrder(book);
    book.settings.infTitle = kTitle;
    AssembledBook assembly;

    // No window: the book and the assembly are passed directly, with a null parent.
    printBook(book, assembly, nullptr);
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_EQ(printer.jobs[0].title, kTitle);
    EXPECT_EQ(printer.jobs[0].sheets(), 3);
    // The book starts with "A text" while slot 0 holds "B text", so book order is not slot order.
    EXPECT_EQ(assembly.document()->firstBlock().text(), QStringLiteral("A text"));

    printChapter(book, 0, assembly, nullptr);
    ASSERT_EQ(printer.jobs.size(), 2);
    EXPECT_EQ(printer.jobs[1].sheets(), 1);
    EXPECT_EQ(assembly.document()->toPlainText(), QStringLiteral("B text"));

    // Slots -1 and 3 were never handed out, so neither command shows anything and the dialog count
    // stays at two.
    for (const qint32 slot : {-1, 3}) {
        printChapter(book, slot, assembly, nullptr);
        previewChapter(book, slot, assembly, nullptr);
    }
    EXPECT_EQ(printer.dialogsShown, 2);
}

TEST_F(PrintCommandsTest, ChapterCommandsDoNothingWithoutASelectedChapter)
{
    startWithBook({0, 0});
    frm->chapterTree().setCurrentIndex({});
    bool previewShown = false;
    // Any modal window would block run; this timer closes it and records it, so the test cannot
    // hang.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            previewShown = true;
            modal->close();
        }
    });
    run("rvActionPrintPreviewRazdel");
    run("rvActionPrintRazdel");
    // Gives the queued timer a chance to fire even when no modal loop ran.
    settle();
    EXPECT_FALSE(previewShown);
    EXPECT_EQ(printer.dialogsShown, 0);
    EXPECT_TRUE(boxes.isEmpty());
}

} // namespace
