// Page rendering: how many pages a document takes, the sheet, the margins (mirrored on facing
// pages), the page numbers with their first number, position and alignment, and pictures, read
// back from PDF files and images.

#include "tests/studio/print/printtesting.h"

#include "platform/content/picture.h"
#include "studio/wholebook/pagerenderer.h"
#include "tests/support/artifacts.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

using Props = PageProperties;
// Tolerance in PDF points for positions read from pdftotext's word boxes, which include glyph side
// bearings and ascent.
constexpr double kTolerance = 2.0;  // points: glyph side bearings and ascent boxes

// Every renderer in this file gets this font, so page counts and positions are measured with the
// same metrics.
const QFont kFont(QStringLiteral("Arial"), 10);

// Paragraphs; each text of `pages` after the first starts on a new page. No digits, so that the
// page numbers are the only numbers on a page.
void fillPages(QTextDocument &doc, const QStringList &pages)
{
    // For {"a", "b", "c"} this gives three blocks, the second and third marked
    // PageBreak_AlwaysBefore. An empty list leaves the document's single empty block untouched.
    QTextCursor cursor(&doc);
    for (int k = 0; k < pages.size(); ++k) {
        if (k > 0) {
            QTextBlockFormat breakBefore;
            breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(breakBefore);
        }
        cursor.insertText(pages[k]);
    }
}

QStringList chapterTexts(int count)
{
    // Five names are used in a cycle by k % 5, so texts six and seven repeat "один" and "два". No
    // digits appear, as fillPages requires.
    static const QStringList names = {QStringLiteral("один"), QStringLiteral("два"), QStringLiteral("три"),
                                      QStringLiteral("четыре"), QStringLiteral("пять")};
    QStringList texts;
    for (int k = 0; k < count; ++k)
        texts << QStringLiteral("Глава ") + names[k % names.size()];
    return texts;
}

QString longText(int words)
{
    // The words are joined with spaces, so the text wraps into many lines. A count of 0 gives the
    // empty string.
    QStringList all;
    for (int k = 0; k < words; ++k)
        all << QStringLiteral("слово");
    return all.join(QLatin1Char(' '));
}

class PageRendererTest : public testing::Test {
protected:
    // Each render goes to a file numbered by a running counter, pages-1.pdf, pages-2.pdf and so
    // on. Several renders in one test therefore never overwrite each other, and all of them go
    // into m_dir.
    QString renderPdf(const QTextDocument &doc, const Props &page)
    {
        const QString file = m_dir.filePath(QStringLiteral("pages-%1.pdf").arg(++m_files));
        QPdfWriter writer(file);
        PageRenderer(doc, page, kFont).render(writer);
        return file;
    }

    QList<PdfPage> pdfPages(const QTextDocument &doc, const Props &page)
    {
        return readPdf(renderPdf(doc, page));
    }

    void SetUp() override
    {
        // GTEST_SKIP in SetUp skips the whole test body, since every fixture test reads its PDF
        // text through pdftotext.
        if (!canReadPdfText())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

// Page counts need no PDF reader.
TEST(PageCountTest, CountsPagesAndBreaks)
{
    struct Case {
        const char *name;
        QStringList pages;
        int expected;
    };
    // An empty document still takes one page. Four chapter texts give three breaks and four pages,
    // and a break before an empty paragraph still opens a second page.
    const Case cases[] = {
        {"empty document", {}, 1},
        {"one line", {QStringLiteral("Строка")}, 1},
        {"three page breaks", chapterTexts(4), 4},
        {"a break before an empty paragraph", {QStringLiteral("Текст"), QString()}, 2},
    };
    for (const Case &c : cases) {
        QTextDocument doc;
        fillPages(doc, c.pages);
        EXPECT_EQ(PageRenderer(doc, Props(), kFont).pageCount(), c.expected) << c.name;
    }
}

TEST(PageCountTest, SmallerPaperAndWiderMarginsTakeMorePages)
{
    QTextDocument doc;
    // 6000 words fill several A4 pages. Margins are set in centimetres, so 6.0 leaves 60 mm on
    // each side.
    fillPages(doc, {longText(6000)});
    Props a4;
    Props a5;
    a5.pageFormat = Props::Format::A5;
    Props wide;
    wide.leftMargin = wide.rightMargin = 6.0;
    const int onA4 = PageRenderer(doc, a4, kFont).pageCount();
    EXPECT_GT(onA4, 1);
    EXPECT_GT(PageRenderer(doc, a5, kFont).pageCount(), onA4);
    EXPECT_GT(PageRenderer(doc, wide, kFont).pageCount(), onA4);
    // A turned sheet holds as much wrapped text, but fewer lines: one-line paragraphs take more pages.
    QTextDocument lines;
    QTextCursor cursor(&lines);
    // QTextCursor turns each "\n" into a paragraph separator, so this builds 300 one-word
    // paragraphs.
    for (int k = 0; k < 300; ++k)
        cursor.insertText(QStringLiteral("строка\n"));
    Props landscape;
    landscape.orientation = Props::Orientation::Landscape;
    EXPECT_GT(PageRenderer(lines, landscape, kFont).pageCount(), PageRenderer(lines, a4, kFont).pageCount());
}

// Margins of any size end in finitely many pages: the text keeps at least 1 cm each way.
TEST(PageCountTest, MarginsWiderThanThePaperStillEnd)
{
    QTextDocument doc;
    fillPages(doc, {longText(300)});
    Props page;
    // 40 cm side margins and 50 cm top and bottom margins are wider than any sheet. The count must
    // be more than one page but stay below 1000, as the comment above requires.
    page.leftMargin = page.rightMargin = 40.0;
    page.topMargin = page.bottomMargin = 50.0;
    const int count = PageRenderer(doc, page, kFont).pageCount();
    EXPECT_GT(count, 1);
    EXPECT_LT(count, 1000);
}

TEST_F(PageRendererTest, SheetsHaveThePageFormatAndOrientation)
{
    struct Case {
        const char *name;
        Props::Format format;
        Props::Orientation orientation;
        QSizeF points;
    };
    // Expected sheet sizes in points. A4 is 595.28 × 841.89, and landscape swaps width and height.
    // Each page is compared within 1 point.
    const Case cases[] = {
        {"A4 portrait", Props::Format::A4, Props::Orientation::Portrait, {595.28, 841.89}},
        {"A4 landscape", Props::Format::A4, Props::Orientation::Landscape, {841.89, 595.28}},
        {"A5 portrait", Props::Format::A5, Props::Orientation::Portrait, {419.53, 595.28}},
        {"Letter portrait", Props::Format::Letter, Props::Orientation::Portrait, {612.0, 792.0}},
    };
    QTextDocument doc;
    // Two chapter texts give two pages, so every case has to produce both sheets with the same
    // size.
    fillPages(doc, chapterTexts(2));
    for (const Case &c : cases) {
        Props page;
        page.pageFormat = c.format;
        page.orientation = c.orientation;
        const QList<PdfPage> pages = pdfPages(doc, page);
        ASSERT_EQ(pages.size(), 2) << c.name;
        for (const PdfPage &p : pages) {
            EXPECT_NEAR(p.size.width(), c.points.width(), 1.0) << c.name;
            EXPECT_NEAR(p.size.height(), c.points.height(), 1.0) << c.name;
        }
    }
}

// A left-aligned and a right-aligned line on each page show where the text column stands.
TEST_F(PageRendererTest, TextStandsInsideTheMarginsMirroredOnFacingPages)
{
    struct Case {
        const char *name;
        double left, right, top;  // millimetres
        bool mirror;
        int sheet;
        double expectLeft, expectRight, expectTop;  // millimetres from the paper's edges
    };
    // With mirror margins, sheet index 1 (the second sheet) swaps left and right, so 30/10 becomes
    // 10/30 while index 0 and index 2 keep 30/10. Negative margins are expected to put the text at
    // the paper's edge, 0 mm.
    const Case cases[] = {
        {"default margins", 20, 20, 20, false, 0, 20, 20, 20},
        {"margins of their own", 35, 12, 15, false, 1, 35, 12, 15},
        {"mirror margins, first sheet", 30, 10, 20, true, 0, 30, 10, 20},
        {"mirror margins, second sheet", 30, 10, 20, true, 1, 10, 30, 20},
        {"mirror margins, third sheet", 30, 10, 20, true, 2, 30, 10, 20},
        {"negative margins are the paper's edge", -5, -8, -3, false, 0, 0, 0, 0},
    };
    QTextDocument doc;
    QTextCursor cursor(&doc);
    // Each of the three pages holds two words: "Слева" aligned left and "Справа" aligned right.
    // Their boxes mark the left and right edges of the text column.
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            QTextBlockFormat breakBefore;
            breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(breakBefore);
        }
        cursor.insertText(QStringLiteral("Слева"));
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        cursor.insertBlock(right);
        cursor.insertText(QStringLiteral("Справа"));
    }

    for (const Case &c : cases) {
        Props page;
        // The case values are millimetres, and PageProperties takes centimetres, hence the
        // division by ten.
        page.leftMargin = c.left / 10;
        page.rightMargin = c.right / 10;
        page.topMargin = c.top / 10;
        page.mirrorMargins = c.mirror;
        const QList<PdfPage> pages = pdfPages(doc, page);
        ASSERT_EQ(pages.size(), 3) << c.name;
        const PdfPage &p = pages[c.sheet];
        // The page text is printed on failure, because stray words would shift the indices used
        // below.
        ASSERT_EQ(p.words.size(), 2) << c.name << ": " << p.text().toStdString();
        EXPECT_EQ(p.words[0].text, QStringLiteral("Слева"));
        // points() turns the millimetres into PDF points. Left and top are measured from the
        // paper's left and top edges.
        EXPECT_NEAR(p.words[0].box.left(), points(c.expectLeft), kTolerance) << c.name;
        EXPECT_NEAR(p.words[0].box.top(), points(c.expectTop), kTolerance) << c.name;
        // The right margin is measured from the paper's right edge, so the expected right edge is
        // the sheet width minus that margin.
        EXPECT_NEAR(p.words[1].box.right(), p.size.width() - points(c.expectRight), kTolerance) << c.name;
    }
}

// Rows of a page painted at four pixels a millimetre that carry ink: the first and the last.
std::pair<int, int> inkedRows(const PageRenderer &pages, int index)
{
    // An A4 sheet at four pixels per millimetre is 840 × 1188 pixels, so a row index divided by
    // four gives millimetres from the top.
    QImage sheet(210 * 4, 297 * 4, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    pages.paintPage(painter, index, sheet.rect());
    painter.end();
    int first = -1, last = -1;
    for (int y = 0; y < sheet.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
        // A row counts as inked if any pixel has a grey value below 128. If the page has no ink at
        // all, both values stay -1.
        if (std::any_of(row, row + sheet.width(), [](QRgb p) { return qGray(p) < 128; })) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

// Measured on images: the ink shows where the text ends, whatever a PDF file carries.
TEST(PageMarginTest, TextEndsAboveTheBottomMarginAndGoesOnOnTheNextPage)
{
    QTextDocument doc;
    fillPages(doc, {longText(1500).toUpper()});
    Props page;
    page.bottomMargin = 6.0;
    page.topMargin = 1.0;
    const PageRenderer pages(doc, page, kFont);
    ASSERT_GE(pages.pageCount(), 2);
    // The bottom margin of 6 cm leaves text down to 297 - 60 = 237 mm, which is row 948 at four
    // pixels per millimetre.
    const int textBottom = (297 - 60) * 4;
    const auto [firstTop, firstBottom] = inkedRows(pages, 0);
    EXPECT_LE(firstBottom, textBottom);
    // 7 mm is 28 rows. Ink ending between rows 920 and 948 shows the page was filled up to its
    // last line.
    EXPECT_GT(firstBottom, textBottom - 7 * 4);  // the page is full: less than a line stays free
    const auto [nextTop, nextBottom] = inkedRows(pages, 1);
    // The top margin of 1 cm is row 40. The second page's ink must start between 10 and 12 mm,
    // which is 40 to 48 rows.
    EXPECT_GE(nextTop, 10 * 4);
    EXPECT_LE(nextTop, 12 * 4);
    // The first and second pages must start at the same row, so continued text gets no extra
    // offset.
    EXPECT_EQ(firstTop, nextTop);
}

// Distinct words without digits: "ба", "бб", ... "бя", "вa", ...
QStringList distinctWords(int count)
{
    // The alphabet string holds 28 letters.
    const QString letters = QStringLiteral("абвгдежзиклмнопрстуфхцчшщэюя");
    QStringList words;
    for (int k = 0; k < count; ++k)
        words << QString(letters[1 + k / letters.size() % (letters.size() - 1)]) + letters[k % letters.size()]
                     + letters[k / (letters.size() * (letters.size() - 1)) % letters.size()];
    return words;
}

// A paragraph that goes on over page breaks: the file's text holds each of its lines once, on
// the page that shows it, also in a table cell and on a background of its own.
TEST_F(PageRendererTest, ParagraphOverPageBreaksHoldsEachLineOnce)
{
    // 4000 distinct words in one paragraph fill at least three pages. Because no word repeats, a
    // line that appears twice, or one that goes missing, can be spotted.
    const QStringList words = distinctWords(4000);
    const QString paragraph = words.join(QLatin1Char(' '));
    struct Case {
        const char *name;
        // Each case builds the same paragraph in its own way: plain, on a shaded block background,
        // or inside a 1 × 1 table cell.
        std::function<void(QTextCursor &)> fill;
    };
    const Case cases[] = {
        {"plain paragraph", [&](QTextCursor &c) { c.insertText(paragraph); }},
        {"paragraph on a background",
         [&](QTextCursor &c) {
             QTextBlockFormat shaded;
             shaded.setBackground(QColor(230, 230, 250));
             c.setBlockFormat(shaded);
             c.insertText(paragraph);
         }},
        {"paragraph in a table cell", [&](QTextCursor &c) { c.insertTable(1, 1)->cellAt(0, 0).firstCursorPosition().insertText(paragraph); }},
    };
    for (const Case &c : cases) {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        c.fill(cursor);
        const QList<PdfPage> pages = pdfPages(doc, Props());
        ASSERT_GE(pages.size(), 3) << c.name;
        QStringList read;
        QHash<QString, int> times;
        QStringList twice;
        for (const PdfPage &page : pages) {
            for (const PdfWord &word : page.words) {
                read << word.text;
                // A word enters "twice" only when it is counted the second time, so a word that
                // repeats many times is listed once.
                if (++times[word.text] == 2)
                    twice << word.text;
            }
        }
        EXPECT_TRUE(twice.isEmpty()) << c.name << ", read twice: " << twice.join(QLatin1Char(' ')).toStdString();
        // Comparing whole lists checks the order as well as completeness. Only the count is
        // printed on failure, because 4000 words would flood the output.
        EXPECT_TRUE(read == words) << c.name << ": " << read.size() << " words read of " << words.size();
    }
}

// A link to a bookmark jumps to the top left corner of the line carrying it, on its page; one
// jump for each bookmark, in the order the links first name them. Web links keep their own way.
TEST_F(PageRendererTest, LinksToBookmarksJumpWhereTheBookmarkStands)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    // The plain-formatted space after the link keeps the anchor format from running on into the
    // text inserted next.
    const auto link = [&c](const QString &text, const QString &href) {
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(href);
        c.insertText(text, format);
        c.insertText(QStringLiteral(" "), QTextCharFormat());
    };
    const auto bookmark = [&c](const QString &text, const QString &name) {
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({name});
        c.insertText(text, format);
    };
    // "#дальняя" is named twice, the web link comes between the bookmark links, and "#нет" names
    // no bookmark in the document.
    link(QStringLiteral("туда"), QStringLiteral("#дальняя"));
    link(QStringLiteral("сайт"), QStringLiteral("https://example.org/"));
    link(QStringLiteral("сюда"), QStringLiteral("#ближняя"));
    link(QStringLiteral("снова"), QStringLiteral("#дальняя"));
    link(QStringLiteral("никуда"), QStringLiteral("#нет"));
    c.insertText(QStringLiteral("\nстрока\nстрока "));
    bookmark(QStringLiteral("Ближняя"), QStringLiteral("ближняя"));
    // 1500 words come between the two bookmarks, so "Дальняя" lands on a later sheet than
    // "Ближняя".
    c.insertText(QStringLiteral("\n") + longText(1500) + QStringLiteral("\nотступ "));
    bookmark(QStringLiteral("Дальняя"), QStringLiteral("дальняя"));
    Props page;
    page.mirrorMargins = true;
    // With mirror margins, 3.5 cm is the left margin on even sheet indices. The right margin keeps
    // its default of 20 mm, which becomes the left margin on odd sheets.
    page.leftMargin = 3.5;

    QStringList painted;
    // The first callback receives web hrefs and the second receives jump numbers. Both record what
    // they were given, so the order of the calls can be checked.
    const PageRenderer::LinkAddresses addresses{[&painted](const QString &href) {
                                                    painted << href;
                                                    return QStringLiteral("web");
                                                },
                                                [&painted](int jump) {
                                                    painted << QString::number(jump);
                                                    return QStringLiteral("jump");
                                                }};
    const PageRenderer pages(doc, page, kFont, addresses);
    // The callbacks have already run by the time construction finishes. "#дальняя" gets jump 0 as
    // the first bookmark named, "#ближняя" gets 1, and the second "#дальняя" reuses 0. "#нет"
    // calls neither callback.
    EXPECT_EQ(painted, QStringList({QStringLiteral("0"), QStringLiteral("https://example.org/"), QStringLiteral("1"),
                                    QStringLiteral("0")}));
    const QList<SheetPlace> places = pages.jumpPlaces();
    // There is one place per bookmark that some link names, indexed by jump number: place 0 is
    // "Дальняя" and place 1 is "Ближняя".
    ASSERT_EQ(places.size(), 2);

    const QString file = m_dir.filePath(QStringLiteral("jumps.pdf"));
    QPdfWriter writer(file);
    pages.render(writer);
    const QList<PdfPage> sheets = readPdf(file);
    const QString targets[] = {QStringLiteral("Дальняя"), QStringLiteral("Ближняя")};
    for (int k = 0; k < 2; ++k) {
        ASSERT_GE(places[k].sheet, 0);
        ASSERT_LT(places[k].sheet, sheets.size());
        const QList<PdfWord> &words = sheets[places[k].sheet].words;
        const auto word = std::find_if(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == targets[k]; });
        ASSERT_NE(word, words.end()) << targets[k].toStdString() << " is not on sheet " << places[k].sheet;
        const bool facing = places[k].sheet % 2 == 1;  // mirror margins: 35 mm left, 20 mm on facing pages
        EXPECT_NEAR(places[k].point.x(), points(facing ? 20 : 35), kTolerance) << targets[k].toStdString();
        // The jump points at the left margin of the line, not at the word, while its height
        // matches the top of the word's box.
        EXPECT_NEAR(places[k].point.y(), word->box.top(), kTolerance) << targets[k].toStdString();
    }
    // The long text moves jump 0 past the first sheet, while jump 1 stays on sheet 0.
    EXPECT_GT(places[0].sheet, 0);
    EXPECT_EQ(places[1].sheet, 0);
}

struct NumberCase {
    const char *name;
    qint32 first;
    Props::VAlign vertical;
    Props::HAlign horizontal;
    bool mirror;
    // The default lets the earlier rows leave titlePage out.
    bool titlePage = false;
};

TEST_F(PageRendererTest, PageNumbersStandWhereTheSettingsSay)
{
    // The margins below are 30 mm left, 15 mm right, 25 mm top and 35 mm bottom. The case starting
    // at 999 checks that a number growing to four digits keeps its alignment.
    const NumberCase cases[] = {
        {"top left from 1", 1, Props::VAlign::Up, Props::HAlign::Left, false},
        {"bottom centre from 5", 5, Props::VAlign::Down, Props::HAlign::Center, false},
        {"bottom right from 0", 0, Props::VAlign::Down, Props::HAlign::Right, false},
        {"top right with mirror margins", 1, Props::VAlign::Up, Props::HAlign::Right, true},
        {"first number far on", 999, Props::VAlign::Up, Props::HAlign::Center, false},
        {"title page from 5", 5, Props::VAlign::Down, Props::HAlign::Left, false, true},
    };
    QTextDocument doc;
    fillPages(doc, chapterTexts(3));
    for (const NumberCase &c : cases) {
        Props page;
        page.pageNoVisible = true;
        page.pageNoFirst = c.first;
        page.pageNoVAlign = c.vertical;
        page.pageNoHAlign = c.horizontal;
        page.leftMargin = 3.0;
        page.rightMargin = 1.5;
        page.topMargin = 2.5;
        page.bottomMargin = 3.5;
        page.mirrorMargins = c.mirror;
        page.titlePage = c.titlePage;
        const QList<PdfPage> pages = pdfPages(doc, page);
        ASSERT_EQ(pages.size(), 3) << c.name;
        for (int sheet = 0; sheet < 3; ++sheet) {
            const PdfPage &p = pages[sheet];
            // The chapter texts contain no digits, so the first word starting with a digit can
            // only be the page number.
            const auto number = std::find_if(p.words.begin(), p.words.end(),
                                             [](const PdfWord &w) { return w.text.front().isDigit(); });
            if (c.titlePage && sheet == 0) {
                EXPECT_EQ(number, p.words.end()) << c.name << ": the title page has no number";
                continue;
            }
            ASSERT_NE(number, p.words.end()) << c.name << ", sheet " << sheet;
            // The number is the first number plus the sheet index, even after a title page. In
            // "title page from 5", sheet 0 has no number and sheet 1 shows 6.
            EXPECT_EQ(number->text, QString::number(c.first + sheet)) << c.name;
            // Only odd sheets under mirror margins swap the 30 mm and 15 mm sides.
            const bool facing = c.mirror && sheet % 2 == 1;
            const double left = points(facing ? 15 : 30);
            const double right = p.size.width() - points(facing ? 30 : 15);
            const QRectF box = number->box;
            switch (c.horizontal) {
            case Props::HAlign::Left: EXPECT_NEAR(box.left(), left, kTolerance) << c.name; break;
            // A centred number must sit midway between the two margins, not at the middle of the
            // sheet.
            case Props::HAlign::Center: EXPECT_NEAR(box.center().x(), (left + right) / 2, kTolerance) << c.name; break;
            case Props::HAlign::Right: EXPECT_NEAR(box.right(), right, kTolerance) << c.name; break;
            }
            if (c.vertical == Props::VAlign::Up) {
                // A number at the top must lie inside the 25 mm top margin, and one at the bottom
                // inside the 35 mm bottom margin.
                EXPECT_GT(box.top(), 0) << c.name;
                EXPECT_LT(box.bottom(), points(25)) << c.name;
            } else {
                EXPECT_GT(box.top(), p.size.height() - points(35)) << c.name;
                EXPECT_LT(box.bottom(), p.size.height()) << c.name;
            }
        }
    }
}

TEST_F(PageRendererTest, NoPageNumbersWhenTheyAreNotShown)
{
    QTextDocument doc;
    fillPages(doc, chapterTexts(2));
    Props page;
    // pageNoVisible keeps its default here. A first number of 7 alone must not make any digit
    // appear.
    page.pageNoFirst = 7;
    for (const PdfPage &p : pdfPages(doc, page))
        for (const PdfWord &w : p.words)
            EXPECT_FALSE(w.text.front().isDigit()) << w.text.toStdString();
}

// Pictures live in the document's resources; the pages are laid out on a copy of the document,
// which must show them too.
TEST(PagePictureTest, PicturesArePrinted)
{
    QImage red(300, 150, QImage::Format_RGB32);
    red.fill(Qt::red);
    QTextDocument doc;
    QTextCursor cursor(&doc);
    // addPicture stores the encoded PNG in the document's resources and returns the name the image
    // is inserted under.
    cursor.insertImage(addPicture(doc, encodePicture(red, "png")));

    const PageRenderer pages(doc, Props(), kFont);
    // At one pixel per millimetre, the pixel coordinates below are millimetres on the sheet.
    QImage sheet(210, 297, QImage::Format_RGB32);  // one pixel a millimetre
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    pages.paintPage(painter, 0, sheet.rect());
    painter.end();
    // 300 × 150 pixels at 96 dpi is 79 × 40 mm, from the 20 mm margins on.
    EXPECT_EQ(sheet.pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(sheet.pixelColor(95, 55), QColor(Qt::red));
    EXPECT_EQ(sheet.pixelColor(15, 25), QColor(Qt::white));
    EXPECT_EQ(sheet.pixelColor(25, 65), QColor(Qt::white));
}

} // namespace

namespace {

// A page of a book as it prints, kept as a picture in the build tree for a person to look at.
TEST(PagePictureTest, BookPagesRenderToPictures)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat heading;
    heading.setFontPointSize(18);
    heading.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Глава первая"), heading);
    cursor.insertBlock();
    cursor.setCharFormat(QTextCharFormat());
    cursor.insertText(longText(1100));
    cursor.insertBlock();
    QImage picture(240, 120, QImage::Format_RGB32);
    picture.fill(QColor(60, 110, 190));
    cursor.insertImage(addPicture(doc, encodePicture(picture, "png")));
    cursor.insertBlock();
    cursor.insertTable(3, 3);

    Props page;
    page.pageNoVisible = true;
    page.pageNoVAlign = Props::VAlign::Down;
    page.pageNoHAlign = Props::HAlign::Center;
    page.mirrorMargins = true;
    page.leftMargin = 3.0;
    const PageRenderer pages(doc, page, kFont);
    ASSERT_GE(pages.pageCount(), 2);

    for (int index = 0; index < pages.pageCount(); ++index) {
        // 827 × 1169 pixels is A4 at 100 dpi, which is larger than the image inkedRows uses, so
        // the saved pictures are sharper.
        QImage sheet(827, 1169, QImage::Format_RGB32);  // A4 at 100 dpi
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        pages.paintPage(painter, index, sheet.rect());
        painter.end();
        // Each page is saved as page-N.png, numbered from 1, where a person can look at it after
        // the run.
        const QString file = artifactPath(QStringLiteral("page-%1.png").arg(index + 1));
        ASSERT_TRUE(sheet.save(file));
        const QImage saved(file);
        EXPECT_EQ(saved.size(), sheet.size());
        // inkedRows paints the page again at four pixels per millimetre. A last inked row greater
        // than the first rules out both a blank page (-1, -1) and a page with a single inked row.
        EXPECT_GT(inkedRows(pages, index).second, inkedRows(pages, index).first);
    }
}

} // namespace
