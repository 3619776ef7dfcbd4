// The document writers on a small document that uses every feature they write: what each file
// holds, read back the way a reader of the format would.

#include "exportsample.h"
#include "tests/support/pdftext.h"

#include "platform/content/contentstream.h"
#include "platform/core/errors.h"
#include "platform/writers/docxwriter.h"
#include "platform/writers/htmlwriter.h"
#include "platform/writers/pdfwriter.h"
#include "platform/writers/rtfwriter.h"
#include "platform/writers/rvfwriter.h"
#include "platform/writers/textwriter.h"
#include "tests/support/filebytes.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Fixture shared by most writer tests: gtest builds a new one for each test, so every test starts
// from a fresh temporary folder and a freshly built sample document, and tests may change `page`
// without affecting one another.
class WriterTest : public testing::Test {
protected:
    // The sample is built once per test before SetUp runs, so derived fixtures can write it
    // straight away in their SetUp.
    WriterTest() { buildExportSample(doc); }

    // Every file a test writes goes into the temporary folder, which is removed with the fixture.
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QTextDocument doc;
    PageProperties page;  // A4 portrait, 2 cm margins
    // The base font the writers are given as the document default; several expectations below
    // follow from it, such as DOCX and RTF sizes of 20 half-points for its 10 points.
    const QFont baseFont{QStringLiteral("Arial"), 10};
};

// ---- DOCX ----

class DocxTest : public WriterTest {
protected:
    // Writes the sample once to DOCX bytes, unpacks the package into a map from part name to
    // bytes, and parses the main part, so each test only reads the result.
    void SetUp() override
    {
        entries = unzip(DocxWriter(page, baseFont).bytes(doc));
        body = parseXml(entries.value(QStringLiteral("word/document.xml")));
        // A fatal failure in SetUp makes gtest skip the test body, so no test dereferences a null
        // `body`.
        ASSERT_TRUE(body) << "document.xml is not well-formed XML";
        // all() searches descendants, since w:p lies below w:body, so this list also holds
        // paragraphs inside table cells, in document order.
        paragraphs = body->all(QStringLiteral("w:p"));
    }

    // The run whose text is exactly `text`.
    const XmlNode *run(const QString &text) const
    {
        for (const XmlNode *r : body->all(QStringLiteral("w:r"))) {
            if (r->allText() == text)
                return r;
        }
        // Callers ASSERT on the result before they use it, except where the sample is known to
        // hold the text.
        return nullptr;
    }
    // Same exact-text search over paragraphs; a paragraph split into several runs still matches,
    // because allText() joins them all.
    const XmlNode *paragraph(const QString &text) const
    {
        for (const XmlNode *p : paragraphs) {
            if (p->allText() == text)
                return p;
        }
        return nullptr;
    }
    // Resolves a relationship id, as written on hyperlinks (r:id) and pictures (r:embed), to its
    // target by parsing the relationships part again on each call; an unknown id gives an empty
    // string.
    QString relationshipTarget(const QString &id) const
    {
        const auto rels = parseXml(entries.value(QStringLiteral("word/_rels/document.xml.rels")));
        for (const XmlNode *r : rels->all(QStringLiteral("Relationship"))) {
            if (r->attribute(QStringLiteral("Id")) == id)
                return r->attribute(QStringLiteral("Target"));
        }
        return QString();
    }

    QMap<QString, QByteArray> entries;
    std::shared_ptr<XmlNode> body;
    QList<const XmlNode *> paragraphs;
};

// The package must hold the parts that Word needs, and the picture parts must be the exact bytes
// stored in the document, not re-encoded ones.
TEST_F(DocxTest, PackageHoldsItsPartsAndThePicturesStoredBytes)
{
    for (const char *part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels",
                             "word/styles.xml", "word/numbering.xml"})
        EXPECT_TRUE(entries.contains(QString::fromLatin1(part))) << part;
    EXPECT_EQ(entries.value(QStringLiteral("word/media/image1.png")), samplePng());
    EXPECT_EQ(entries.value(QStringLiteral("word/media/image2.jpg")), sampleJpeg());
    // Every XML and relationships part must parse, not only the ones the other tests read.
    for (const auto &[name, bytes] : entries.asKeyValueRange()) {
        if (name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels")))
            EXPECT_TRUE(parseXml(bytes)) << qPrintable(name) << " is not well-formed";
    }
    // Picture parts need Default content types for their extensions, or a reader cannot open them.
    const auto types = parseXml(entries.value(QStringLiteral("[Content_Types].xml")));
    QStringList extensions;
    for (const XmlNode *d : types->all(QStringLiteral("Default")))
        extensions << d->attribute(QStringLiteral("Extension"));
    EXPECT_TRUE(extensions.contains(QStringLiteral("png")) && extensions.contains(QStringLiteral("jpg")));
}

// Each case names a run by its text and a property that its w:rPr must hold; a null attribute
// means only the element's presence is checked, as with on/off toggles like w:b.
TEST_F(DocxTest, RunsCarryTheirFormats)
{
    struct Case {
        const char *text;
        const char *property;
        const char *attribute;
        const char *value;
    };
    // Sizes are in half-points: "big" at 14 pt gives 28 and the 10 pt base font gives 20. "Plain "
    // appears twice to check that runs without their own font still state the base size and face.
    const Case cases[] = {
        {"bold", "w:b", nullptr, nullptr},
        {"italic", "w:i", nullptr, nullptr},
        {"under", "w:u", "w:val", "single"},
        {"strike", "w:strike", nullptr, nullptr},
        {"red", "w:color", "w:val", "FF0000"},
        {"big", "w:sz", "w:val", "28"},
        {"Plain ", "w:sz", "w:val", "20"},
        {"mono", "w:rFonts", "w:ascii", "Courier New"},
        {"Plain ", "w:rFonts", "w:ascii", "Arial"},
        {"2", "w:vertAlign", "w:val", "superscript"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const XmlNode *r = run(QString::fromUtf8(c.text));
        ASSERT_TRUE(r);
        // A run with no w:rPr would make this a null dereference; every run in the sample is
        // expected to carry one.
        const XmlNode *property = r->child(QStringLiteral("w:rPr"))->child(QString::fromLatin1(c.property));
        ASSERT_TRUE(property);
        if (c.attribute)
            EXPECT_EQ(property->attribute(QString::fromLatin1(c.attribute)), QString::fromUtf8(c.value));
    }
    // The unformatted run must not inherit bold from the run after it.
    EXPECT_FALSE(run(QStringLiteral("Plain "))->child(QStringLiteral("w:rPr"))->has(QStringLiteral("w:b")));
}

TEST_F(DocxTest, ParagraphsKeepAlignmentPageBreakAndLink)
{
    // The sample's first paragraph is centred.
    const XmlNode *first = paragraphs.value(0);
    EXPECT_EQ(first->child(QStringLiteral("w:pPr"))->child(QStringLiteral("w:jc"))->attribute(QStringLiteral("w:val")),
              QStringLiteral("center"));
    // One paragraph carries three features at once: a page break before it, right alignment, and a
    // hyperlink over the word "site".
    const XmlNode *linked = paragraph(QStringLiteral("See site"));
    ASSERT_TRUE(linked);
    const XmlNode *properties = linked->child(QStringLiteral("w:pPr"));
    EXPECT_TRUE(properties->has(QStringLiteral("w:pageBreakBefore")));
    EXPECT_EQ(properties->child(QStringLiteral("w:jc"))->attribute(QStringLiteral("w:val")), QStringLiteral("right"));
    const XmlNode *link = linked->child(QStringLiteral("w:hyperlink"));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->allText(), QStringLiteral("site"));
    // The ampersands in the URL come back unescaped, because the XML parser decodes the &amp; that
    // the part must hold.
    EXPECT_EQ(relationshipTarget(link->attribute(QStringLiteral("r:id"))), QStringLiteral("https://example.org/a?b=1&c=2"));
}

TEST_F(DocxTest, ListParagraphsAreNumberedOrBulleted)
{
    // Gives a paragraph's numId, or an empty string when it is not in a list; equal ids mean one
    // shared list, so "one" and "two" count on together.
    auto numId = [&](const char *text) {
        const XmlNode *numPr = paragraph(QString::fromLatin1(text))->child(QStringLiteral("w:pPr"))->child(QStringLiteral("w:numPr"));
        return numPr ? numPr->child(QStringLiteral("w:numId"))->attribute(QStringLiteral("w:val")) : QString();
    };
    const QString numbers = numId("one");
    EXPECT_FALSE(numbers.isEmpty());
    EXPECT_EQ(numId("two"), numbers);
    const QString bullets = numId("dot");
    EXPECT_FALSE(bullets.isEmpty());
    EXPECT_NE(bullets, numbers);
    // A paragraph outside any list must carry no w:numPr at all.
    EXPECT_EQ(numId("See site"), QString());

    const auto numbering = parseXml(entries.value(QStringLiteral("word/numbering.xml")));
    // Follows the numbering chain, w:num by numId, then its w:abstractNum by abstractNumId, to
    // that definition's first w:lvl; nullptr when no abstract definition matches.
    auto level = [&](const QString &id) -> const XmlNode * {
        QString abstractId;
        for (const XmlNode *num : numbering->all(QStringLiteral("w:num"))) {
            if (num->attribute(QStringLiteral("w:numId")) == id)
                abstractId = num->child(QStringLiteral("w:abstractNumId"))->attribute(QStringLiteral("w:val"));
        }
        for (const XmlNode *a : numbering->all(QStringLiteral("w:abstractNum"))) {
            if (a->attribute(QStringLiteral("w:abstractNumId")) == abstractId)
                return a->child(QStringLiteral("w:lvl"));
        }
        return nullptr;
    };
    ASSERT_TRUE(level(numbers) && level(bullets));
    EXPECT_EQ(level(numbers)->child(QStringLiteral("w:numFmt"))->attribute(QStringLiteral("w:val")), QStringLiteral("decimal"));
    // "%1." is the level's marker template: the item's number at level 1 followed by a dot, so
    // items read "1.", "2.".
    EXPECT_EQ(level(numbers)->child(QStringLiteral("w:lvlText"))->attribute(QStringLiteral("w:val")), QStringLiteral("%1."));
    EXPECT_EQ(level(bullets)->child(QStringLiteral("w:numFmt"))->attribute(QStringLiteral("w:val")), QStringLiteral("bullet"));
}

TEST_F(DocxTest, TabsLineBreaksAndCyrillicText)
{
    // allText() joins only text, so a tab and a line break inside the paragraph vanish from this
    // string while still being separate elements in the run.
    const XmlNode *p = paragraph(QStringLiteral("Приветмир\u2713end"));
    ASSERT_TRUE(p);
    QStringList pieces;
    // Reads the first run's children in order, recording w:t by its text and anything else (w:tab,
    // w:br) by element name, so the expected list shows where the tab and the break fall.
    for (const auto &child : p->child(QStringLiteral("w:r"))->children) {
        if (child->name != QLatin1String("w:rPr"))
            pieces << (child->name == QLatin1String("w:t") ? child->text : child->name);
    }
    EXPECT_EQ(pieces, QStringList({"Привет", "w:tab", "мир\u2713", "w:br", "end"}));
}

// The sample table has 3 columns and 3 rows: A1 spans two columns in row 1, and C2 spans rows 2
// and 3 in column 3.
TEST_F(DocxTest, TableKeepsMergedCellsAndBorders)
{
    const QList<const XmlNode *> tables = body->all(QStringLiteral("w:tbl"));
    ASSERT_EQ(tables.size(), 1);
    const XmlNode *table = tables.first();
    EXPECT_EQ(table->child(QStringLiteral("w:tblGrid"))->all(QStringLiteral("w:gridCol")).size(), 3);
    EXPECT_TRUE(table->child(QStringLiteral("w:tblPr"))->has(QStringLiteral("w:tblBorders")));
    const QList<const XmlNode *> rows = table->all(QStringLiteral("w:tr"));
    ASSERT_EQ(rows.size(), 3);
    auto cells = [](const XmlNode *row) { return row->all(QStringLiteral("w:tc")); };
    // Row 1 has only 2 w:tc elements because A1 covers two grid columns through w:gridSpan.
    ASSERT_EQ(cells(rows[0]).size(), 2);
    EXPECT_EQ(cells(rows[0])[0]->allText(), QStringLiteral("A1"));
    EXPECT_EQ(cells(rows[0])[0]->child(QStringLiteral("w:tcPr"))->child(QStringLiteral("w:gridSpan"))->attribute(QStringLiteral("w:val")),
              QStringLiteral("2"));
    ASSERT_EQ(cells(rows[1]).size(), 3);
    // C2 opens the vertical merge with w:val="restart"; the cell below carries w:vMerge with no
    // value, meaning it continues the merge.
    const XmlNode *mergedStart = cells(rows[1])[2]->child(QStringLiteral("w:tcPr"))->child(QStringLiteral("w:vMerge"));
    ASSERT_TRUE(mergedStart);
    EXPECT_EQ(mergedStart->attribute(QStringLiteral("w:val")), QStringLiteral("restart"));
    EXPECT_EQ(cells(rows[1])[2]->allText(), QStringLiteral("C2"));
    ASSERT_EQ(cells(rows[2]).size(), 3);
    const XmlNode *continued = cells(rows[2])[2];
    EXPECT_TRUE(continued->child(QStringLiteral("w:tcPr"))->has(QStringLiteral("w:vMerge")));
    EXPECT_EQ(continued->child(QStringLiteral("w:tcPr"))->child(QStringLiteral("w:vMerge"))->attribute(QStringLiteral("w:val")), QString());
    EXPECT_TRUE(continued->has(QStringLiteral("w:p")));  // every cell ends with a paragraph
}

// Inline extents are in EMUs, 9525 per pixel at 96 dpi: the 4 x 3 pixel PNG gives 38100 x 28575,
// and the 20 x 10 JPEG gives 190500 x 95250.
TEST_F(DocxTest, PicturesAreInlineDrawingsOfTheirShownSize)
{
    const QList<const XmlNode *> drawings = body->all(QStringLiteral("wp:inline"));
    ASSERT_EQ(drawings.size(), 2);
    auto extent = [](const XmlNode *d) {
        const XmlNode *e = d->child(QStringLiteral("wp:extent"));
        return std::pair(e->attribute(QStringLiteral("cx")).toLongLong(), e->attribute(QStringLiteral("cy")).toLongLong());
    };
    EXPECT_EQ(extent(drawings[0]), std::pair(4 * 9525LL, 3 * 9525LL));
    EXPECT_EQ(extent(drawings[1]), std::pair(20 * 9525LL, 10 * 9525LL));
    // The second drawing's picture reference must resolve to the JPEG part under media/.
    const XmlNode *blip = drawings[1]->all(QStringLiteral("a:blip")).value(0);
    ASSERT_TRUE(blip);
    EXPECT_EQ(relationshipTarget(blip->attribute(QStringLiteral("r:embed"))), QStringLiteral("media/image2.jpg"));
}

// The bookmark sits in the sample's last paragraph, which has no text, so start and end must both
// still be written into it.
TEST_F(DocxTest, BookmarkInTheEmptyLastParagraph)
{
    const XmlNode *last = paragraphs.last();
    const XmlNode *bookmark = last->child(QStringLiteral("w:bookmarkStart"));
    ASSERT_TRUE(bookmark);
    EXPECT_EQ(bookmark->attribute(QStringLiteral("w:name")), QStringLiteral("m1"));
    EXPECT_TRUE(last->has(QStringLiteral("w:bookmarkEnd")));
}

// The base font goes into the document defaults of styles.xml: face Arial, and size 20 half-points
// for 10 pt.
TEST_F(DocxTest, BaseFontIsTheDocumentDefault)
{
    const auto styles = parseXml(entries.value(QStringLiteral("word/styles.xml")));
    const XmlNode *defaults = styles->all(QStringLiteral("w:rPrDefault")).value(0);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->all(QStringLiteral("w:rFonts")).value(0)->attribute(QStringLiteral("w:ascii")), QStringLiteral("Arial"));
    EXPECT_EQ(defaults->all(QStringLiteral("w:sz")).value(0)->attribute(QStringLiteral("w:val")), QStringLiteral("20"));
}

// Sizes and margins are in twips, 1440 per inch: A4 is 11906 x 16838; a 2 cm margin is 2 / 2.54 *
// 1440 = 1133.9, so 1134; 2.5 cm gives 1417; 1 cm gives 567.
TEST_F(WriterTest, DocxPageSizeAndMarginsFollowThePageProperties)
{
    struct Case {
        const char *name;
        PageProperties::Format format;
        PageProperties::Orientation orientation;
        double margin;
        const char *width, *height, *marginTwips;
        bool landscape;
    };
    const Case cases[] = {
        {"A4 portrait, 2 cm", PageProperties::Format::A4, PageProperties::Orientation::Portrait, 2.0, "11906", "16838", "1134", false},
        {"A5 landscape, 2.5 cm", PageProperties::Format::A5, PageProperties::Orientation::Landscape, 2.5, "11906", "8391", "1417", true},
        {"Letter portrait, 1 cm", PageProperties::Format::Letter, PageProperties::Orientation::Portrait, 1.0, "12240", "15840", "567", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PageProperties p;
        p.pageFormat = c.format;
        p.orientation = c.orientation;
        p.leftMargin = p.rightMargin = p.topMargin = p.bottomMargin = c.margin;
        const auto xml = parseXml(unzip(DocxWriter(p, baseFont).bytes(doc)).value(QStringLiteral("word/document.xml")));
        const XmlNode *section = xml->all(QStringLiteral("w:sectPr")).value(0);
        ASSERT_TRUE(section);
        const XmlNode *size = section->child(QStringLiteral("w:pgSz"));
        EXPECT_EQ(size->attribute(QStringLiteral("w:w")), QString::fromLatin1(c.width));
        EXPECT_EQ(size->attribute(QStringLiteral("w:h")), QString::fromLatin1(c.height));
        EXPECT_EQ(size->attribute(QStringLiteral("w:orient")) == QLatin1String("landscape"), c.landscape);
        for (const char *side : {"w:top", "w:left", "w:bottom", "w:right"})
            EXPECT_EQ(section->child(QStringLiteral("w:pgMar"))->attribute(QString::fromLatin1(side)), QString::fromLatin1(c.marginTwips));
    }
}

// Regression: tables the editor shows as wide as their text spanned the whole text width.
TEST(WriterTableTest, TablesAreAsWideAsTheEditorLaysThemOut)
{
    // The expected table width is a fraction of the text width: an automatic-width table must stay
    // between 2% and 30%, and a 100% table between 97% and 100%.
    struct Case {
        const char *name;
        QTextLength width;
        double least, most;  // of the text width
    };
    const Case cases[] = {
        {"as wide as its text", QTextLength(), 0.02, 0.3},
        {"the whole width", QTextLength(QTextLength::PercentageLength, 100), 0.97, 1.0},
    };
    const PageProperties page;  // A4, 2 cm margins: 9638 twips of text width
    // A4 width less both margins in twips; the HTML part below divides it by 15 to get pixels,
    // about 642.5.
    const double textWidth = 11906 - 2 * 1134;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextTableFormat format;
        format.setWidth(c.width);
        format.setCellPadding(4);
        QTextTable *table = cursor.insertTable(1, 2, format);
        table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("one"));
        table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("two words"));

        // A fresh writer is given the same page and font as the fixture uses, since this test has
        // no fixture.
        const auto xml = parseXml(unzip(DocxWriter(page, QFont(QStringLiteral("Arial"), 10)).bytes(doc))
                                      .value(QStringLiteral("word/document.xml")));
        // The DOCX table width is taken as the sum of its grid columns.
        int docxWidth = 0;
        for (const XmlNode *column : xml->all(QStringLiteral("w:gridCol")))
            docxWidth += column->attribute(QStringLiteral("w:w")).toInt();
        EXPECT_GE(docxWidth, c.least * textWidth);
        EXPECT_LE(docxWidth, c.most * textWidth);

        const QByteArray rtf = RtfWriter(page, QFont(QStringLiteral("Arial"), 10)).bytes(doc);
        // \cellx gives a cell's right edge, so the last one in the output is the right edge of the
        // row, i.e. the table's width.
        const qsizetype lastEdge = rtf.lastIndexOf("\\cellx");
        // Skips the 6 characters of "\cellx" and reads digits up to the next control word; for
        // "\cellx4000\pard" this reads 4000.
        const int rtfWidth = rtf.mid(lastEdge + 6, rtf.indexOf('\\', lastEdge + 1) - lastEdge - 6).toInt();
        EXPECT_EQ(rtfWidth, docxWidth);

        // HTML laid out as a browser would, at the text width (regression: the width was lost,
        // and a table across the page became as narrow as its text).
        for (HtmlWriter::Kind kind : {HtmlWriter::Kind::StyleSheet, HtmlWriter::Kind::Simple}) {
            QTextDocument shown;
            shown.setHtml(QString::fromUtf8(
                HtmlWriter(kind, QStringLiteral("t"), QFont(QStringLiteral("Arial"), 10)).page(doc, [](const QString &) { return false; }).html));
            const double textWidthPixels = textWidth / 15;  // 15 twips a pixel
            shown.setTextWidth(textWidthPixels);
            QTextTable *read = nullptr;
            // Keeps the first child frame that is a table; other frames are skipped.
            for (QTextFrame *frame : shown.rootFrame()->childFrames())
                read = read ? read : qobject_cast<QTextTable *>(frame);
            ASSERT_TRUE(read);
            const double htmlWidth = shown.documentLayout()->frameBoundingRect(read).width();
            EXPECT_GE(htmlWidth, c.least * textWidthPixels);
            EXPECT_LE(htmlWidth, c.most * textWidthPixels);
        }
    }
}

// ---- RTF ----

class RtfTest : public WriterTest {
protected:
    // The sample is written once per test with the fixture's A4 page and base font.
    void SetUp() override { rtf = RtfWriter(page, baseFont).bytes(doc); }
    // Counts overlapping prefixes too: "\cell" also matches every "\cellx", which the table test
    // subtracts out.
    int count(const QByteArray &what) const { return int(rtf.count(what)); }
    QByteArray rtf;
};

// Besides brace balance, the output must start with the RTF header that declares ANSI text in
// Windows code page 1251.
TEST_F(RtfTest, GroupsBalanceInOneDocumentGroup)
{
    ASSERT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
    int depth = 0;
    int closedToZero = 0;
    // Counts brace depth, skipping the byte after each backslash so escaped "\{" and "\}" in text
    // are not counted; skipping a control word's first letter does no harm.
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;  // an escaped character or the first letter of a control word
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        // Counts each time the depth falls back to zero; exactly one means the whole file is a
        // single top-level group with nothing after it.
        if (rtf[i] == '}' && --depth == 0)
            ++closedToZero;
        ASSERT_GE(depth, 0) << "at byte " << i;
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(closedToZero, 1);
    // Any byte of 0x80 or above would have to be written as an escape.
    for (char ch : rtf)
        EXPECT_LT(uchar(ch), 0x80) << "RTF is 7-bit text";
}

TEST_F(RtfTest, PicturesAreBlipsOfTheirStoredBytes)
{
    EXPECT_EQ(count("\\pict\\pngblip"), 1);
    EXPECT_EQ(count("\\pict\\jpegblip"), 1);
    // Picture data is written as hex that may be wrapped over lines, so newlines are removed
    // before searching for the full hex of each stored picture.
    QByteArray hex = rtf;
    hex.replace('\n', "");
    EXPECT_TRUE(hex.contains(samplePng().toHex()));
    EXPECT_TRUE(hex.contains(sampleJpeg().toHex()));
    EXPECT_TRUE(rtf.contains("\\picwgoal300\\pichgoal150"));  // 20 x 10 pixels in twips
}

// Each case is a literal fragment the output must contain; a failure prints its name and the
// fragment itself.
TEST_F(RtfTest, HoldsWhatTheDocumentSays)
{
    struct Case {
        const char *name;
        QByteArray fragment;
    };
    const Case cases[] = {
        {"base font first in the font table", "{\\f0\\fnil\\fcharset204 Arial;}"},
        {"a run's own font in the table", " Courier New;}"},
        {"colour table", "{\\colortbl;\\red255\\green0\\blue0;"},
        {"coloured run", "\\cf1 red}"},
        {"font size in half points", "\\fs28 big}"},
        {"bold", "\\fs20\\b bold}"},
        {"italic", "\\fs20\\i italic}"},
        {"underline", "\\fs20\\ul under}"},
        {"strike-out", "\\fs20\\strike strike}"},
        {"superscript", "\\fs20\\super 2}"},
        {"centred paragraph", "\\pard\\plain\\qc "},
        {"page break before a right-aligned paragraph", "\\pard\\plain\\qr\\pagebb "},
        {"hyperlink field", "{\\field{\\*\\fldinst{HYPERLINK \"https://example.org/a?b=1&c=2\"}}{\\fldrslt{"},
        {"numbered list marker", " 1.\\tab }"},
        {"bullet with its code page byte", " \\u8226\\'95\\tab }"},
        {"Cyrillic with its code page byte", "\\u1055\\'cf"},  // "П": U+041F, 0xCF
        {"tab before Cyrillic", "\\tab \\u1084\\'ec"},
        {"character the code page lacks, then a line break", "\\u10003?\\line end"},
        {"horizontal line as a bottom border", "\\brdrb\\brdrs"},
        {"bookmark", "{\\*\\bkmkstart m1}{\\*\\bkmkend m1}"},
        {"paper and margins in twips", "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134"},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(rtf.contains(c.fragment)) << c.name << ": " << c.fragment.constData();
}

TEST_F(RtfTest, TableRowsWithMergedCells)
{
    // One \trowd and one \row for each of the 3 rows.
    EXPECT_EQ(count("\\trowd"), 3);
    EXPECT_EQ(count("\\row"), 3);
    EXPECT_EQ(count("\\cell") - count("\\cellx"), 8);  // 2 + 3 + 3 places
    // \clvmgf opens the vertical merge in C2 and \clvmrg continues it in the cell below, the same
    // pair as w:vMerge restart and continue in DOCX.
    EXPECT_EQ(count("\\clvmgf"), 1);
    EXPECT_EQ(count("\\clvmrg"), 1);
    EXPECT_TRUE(rtf.contains("\\intbl\\ql {\\f0\\fs20 A1}\\cell"));
}

// The group that opens with `start` ("{\header\", ...), braces balanced; empty when none does.
QByteArray rtfGroup(const QByteArray &rtf, const QByteArray &start)
{
    const qsizetype from = rtf.indexOf(start);
    if (from < 0)
        return {};
    int depth = 0;
    for (qsizetype i = from; i < rtf.size(); ++i) {
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth == 0)
            return rtf.mid(from, i + 1 - from);
    }
    return {};
}

// Each case places the page number and gives the group that must hold the PAGE field, the group
// that must be absent, and the paragraph alignment; the distance is half the 1134 twip margin,
// 567.
TEST_F(WriterTest, RtfPageNumberIsInTheHeaderOrFooterThePageSays)
{
    using V = PageProperties::VAlign;
    using H = PageProperties::HAlign;
    struct Case {
        const char *name;
        V place;
        H alignment;
        bool titlePage;
        const char *numbered;  // the group holding the PAGE field
        const char *other;     // the group there must not be
        const char *align;
        const char *distance;  // from the paper's edge: half the margin
    };
    const Case cases[] = {
        {"top left", V::Up, H::Left, false, "{\\header\\", "{\\footer", "\\ql", "\\headery567"},
        {"top right", V::Up, H::Right, false, "{\\header\\", "{\\footer", "\\qr", "\\headery567"},
        {"bottom centre", V::Down, H::Center, false, "{\\footer\\", "{\\header", "\\qc", "\\footery567"},
        {"bottom, title page", V::Down, H::Right, true, "{\\footer\\", "{\\header", "\\qr", "\\footery567"},
        {"top, title page", V::Up, H::Center, true, "{\\header\\", "{\\footer", "\\qc", "\\headery567"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's page is changed in place for each case; each field the cases vary is set
        // every time, so no case leaks into the next.
        page.pageNoVisible = true;
        page.pageNoFirst = 5;
        page.pageNoVAlign = c.place;
        page.pageNoHAlign = c.alignment;
        page.titlePage = c.titlePage;
        const QByteArray rtf = RtfWriter(page, baseFont).bytes(doc);
        const QByteArray numbered = rtfGroup(rtf, c.numbered);
        // The field shows 5 as its last computed result, because numbering starts at 5.
        EXPECT_TRUE(numbered.contains("{\\field{\\*\\fldinst PAGE }{\\fldrslt 5}}")) << numbered.constData();
        EXPECT_TRUE(numbered.contains(QByteArray("\\pard\\plain") + c.align + "{")) << numbered.constData();
        EXPECT_FALSE(rtf.contains(c.other));
        EXPECT_TRUE(rtf.contains(c.distance));
        EXPECT_TRUE(rtf.contains("\\pgnrestart\\pgnstarts5"));
        // The title page's own header or footer, in the same place, is empty.
        const QByteArray title = rtfGroup(rtf, QByteArray(c.numbered).chopped(1) + "f\\");
        EXPECT_EQ(title.isEmpty(), !c.titlePage);
        EXPECT_FALSE(title.contains("PAGE"));
        EXPECT_EQ(rtf.contains("\\titlepg"), c.titlePage);
    }
    // With the page number hidden, neither header nor footer is written at all.
    page.pageNoVisible = false;
    const QByteArray unnumbered = RtfWriter(page, baseFont).bytes(doc);
    EXPECT_FALSE(unnumbered.contains("{\\header"));
    EXPECT_FALSE(unnumbered.contains("{\\footer"));
    EXPECT_FALSE(unnumbered.contains("PAGE"));
}

// ---- Plain text ----

TEST(TextWriterTest, WritesTheTextInTheAnsiCodePage)
{
    // Each case builds its own document and gives the line width that horizontal lines are drawn
    // at; expected bytes are in the ANSI code page, with CRLF line ends.
    struct Case {
        const char *name;
        std::function<void(QTextCursor &)> build;
        int lineWidth;
        QByteArray expected;
    };
    const Case cases[] = {
        {"paragraphs and a line break", [](QTextCursor &c) {
             // U+2028 is Qt's line separator inside a paragraph; it comes out as CRLF like a
             // paragraph break.
             c.insertText(QStringLiteral("a\u2028b"));
             c.insertBlock();
             c.insertText(QStringLiteral("c"));
         }, 0, "a\r\nb\r\nc"},
        {"characters outside the code page", [](QTextCursor &c) { c.insertText(QStringLiteral("Ёж € \u2713中")); }, 0,
         "\xa8\xe6 \x88 ??"},
        {"an empty last paragraph", [](QTextCursor &c) {
             c.insertText(QStringLiteral("x"));
             // An empty last paragraph still gets its own line end, so the output ends in CRLF.
             c.insertBlock();
         }, 0, "x\r\n"},
        {"list markers", [](QTextCursor &c) {
             c.createList(QTextListFormat::ListDecimal);
             c.insertText(QStringLiteral("one"));
             c.insertBlock();
             c.insertText(QStringLiteral("two"));
             // Inserting a block with a plain format ends the decimal list, so "dot" goes into a
             // new square-bullet list instead of numbering on.
             c.insertBlock(QTextBlockFormat());
             c.createList(QTextListFormat::ListSquare);
             c.insertText(QStringLiteral("dot"));
         }, 0, "1. one\r\n2. two\r\n\x95 dot"},
        {"a horizontal line of the line width", [](QTextCursor &c) {
             QTextBlockFormat rule;
             rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
             c.setBlockFormat(rule);
         }, 5, "-----"},
        {"no horizontal line for width 0", [](QTextCursor &c) {
             QTextBlockFormat rule;
             rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
             c.setBlockFormat(rule);
         }, 0, ""},
        {"table cells row by row, a merged cell once", [](QTextCursor &c) {
             QTextTable *t = c.insertTable(2, 2);
             // Merges the first row across both columns, so the writer must print "top" once, not
             // once per spanned cell.
             t->mergeCells(0, 0, 1, 2);
             t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("top"));
             t->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("l"));
             t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("r"));
         }, 0, "top\r\nl\r\nr\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        QTextCursor cursor(&doc);
        c.build(cursor);
        EXPECT_EQ(TextWriter(c.lineWidth).bytes(doc), c.expected);
    }
}

TEST_F(WriterTest, TextOfTheSampleLeavesPicturesOut)
{
    // A line width of 80 gives a line of 80 dashes; the pictures contribute no bytes, and table
    // cells follow one per line, with C2 once despite its merge.
    const QByteArray expected = "Plain bolditalicunderstrikeredbigmonox2\r\nSee site\r\n1. one\r\n2. two\r\n\x95 dot\r\n"
                                "\xcf\xf0\xe8\xe2\xe5\xf2\t\xec\xe8\xf0?\r\nend\r\n"
                                "--------------------------------------------------------------------------------\r\n"
                                "A1\r\nC1\r\nA2\r\nB2\r\nC2\r\nA3\r\nB3\r\n\r\n\r\n";
    TextWriter(80).save(doc, path(QStringLiteral("a.txt")));
    EXPECT_EQ(fileBytes(path(QStringLiteral("a.txt"))), expected);
}

// ---- HTML ----

TEST_F(WriterTest, HtmlWithAStyleSheet)
{
    // The title includes "<", which must come out escaped inside <title>.
    const auto page = HtmlWriter(HtmlWriter::Kind::StyleSheet, QStringLiteral("Глава <1>"), baseFont)
                          .page(doc, [](const QString &) { return false; });
    const QString html = QString::fromUtf8(page.html);
    // Only "<" is escaped in the title; ">" is left as it is.
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Глава &lt;1></title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<style type=\"text/css\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight: bold;")));
    EXPECT_TRUE(html.contains(QStringLiteral("page-break-before: always;")));
    // In HTML the URL's ampersands must be written as &amp;.
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"https://example.org/a?b=1&amp;c=2\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<ol>\n<li>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<ul type=\"disc\">\n<li>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td colspan=\"2\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td rowspan=\"2\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<hr>")));
    // Pictures are named img1, img2 in document order, with their stored format's extension and
    // their shown size in pixels.
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"img1.png\" width=\"4\" height=\"3\" alt=\"\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"img2.jpg\" width=\"20\" height=\"10\" alt=\"\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"m1\"></a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("мир\u2713<br>")));
    // The page result also carries the pictures' bytes, so the caller can write them beside the
    // page unchanged.
    ASSERT_EQ(page.pictures.size(), 2);
    EXPECT_EQ(page.pictures[0].bytes, samplePng());
    EXPECT_EQ(page.pictures[1].bytes, sampleJpeg());
}

// Simple HTML carries formatting in attributes and <font> tags only: no style sheet and no class
// attributes.
TEST_F(WriterTest, SimpleHtmlUsesAttributesAndFontTags)
{
    const QString html = QString::fromUtf8(
        HtmlWriter(HtmlWriter::Kind::Simple, QStringLiteral("t"), baseFont).page(doc, [](const QString &) { return false; }).html);
    EXPECT_FALSE(html.contains(QStringLiteral("<style")));
    EXPECT_FALSE(html.contains(QStringLiteral("class=")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p align=\"center\">")));
    // Every run states the face and size again, with the base font for runs that have none of
    // their own.
    EXPECT_TRUE(html.contains(QStringLiteral("<font face=\"Arial\" style=\"font-size: 10pt\"><b>bold</b></font>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<font face=\"Arial\" style=\"font-size: 10pt\" color=\"#ff0000\">red</font>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<font face=\"Arial\" style=\"font-size: 14pt\">big</font>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"img1.png\"")));
}

// The first paragraph of each heading level and normal text, as the style list sets them.
void buildHeadings(QTextDocument &doc)
{
    // Heading paragraphs get bold and their own point size as run formats, and normal text gets no
    // format, so its size must come from the writer's base font.
    QTextCursor c(&doc);
    const struct {
        int level;
        double points;
        const char *text;
    } paragraphs[] = {{1, 20, "Heading one"}, {2, 16, "Heading two"}, {3, 13, "Heading three"}, {0, 0, "text"}};
    for (const auto &p : paragraphs) {
        QTextBlockFormat block;
        block.setHeadingLevel(p.level);
        QTextCharFormat run;
        if (p.level > 0) {
            run.setFontWeight(QFont::Bold);
            run.setFontPointSize(p.points);
        }
        // The first paragraph reuses the block the document already has, rather than leaving an
        // empty first block before "Heading one".
        if (c.position() > 0)
            c.insertBlock(block);
        else
            c.setBlockFormat(block);
        c.insertText(QString::fromLatin1(p.text), run);
    }
}

// Regression: in simple HTML first and second level headings came out at one size.
TEST(HtmlHeadingTest, EachHeadingLevelKeepsItsSize)
{
    // Writes the headings in each kind and reads the HTML back with QTextDocument, recording the
    // point size of each fragment by its text.
    QTextDocument doc;
    buildHeadings(doc);
    const QFont baseFont(QStringLiteral("Arial"), 10);
    for (HtmlWriter::Kind kind : {HtmlWriter::Kind::StyleSheet, HtmlWriter::Kind::Simple}) {
        SCOPED_TRACE(kind == HtmlWriter::Kind::Simple ? "simple" : "style sheet");
        QTextDocument read;
        read.setHtml(QString::fromUtf8(HtmlWriter(kind, QStringLiteral("t"), baseFont).page(doc, [](const QString &) { return false; }).html));
        QMap<QString, double> sizes;
        for (QTextBlock block = read.begin(); block.isValid(); block = block.next()) {
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
                sizes[it.fragment().text()] = it.fragment().charFormat().font().pointSizeF();
        }
        EXPECT_EQ(sizes.value(QStringLiteral("Heading one")), 20);
        EXPECT_EQ(sizes.value(QStringLiteral("Heading two")), 16);
        EXPECT_EQ(sizes.value(QStringLiteral("Heading three")), 13);
        // Normal text must read back at the 10 pt base font given to the writer.
        EXPECT_EQ(sizes.value(QStringLiteral("text")), 10);
    }
}

// Numbered "one", "two", then under "two" a list of its own, indented one step further and
// lettered "a1", "a2", then "three" in the first list again, as the editor numbers them.
void buildNestedList(QTextDocument &doc)
{
    QTextCursor c(&doc);
    QTextListFormat outer;
    outer.setStyle(QTextListFormat::ListDecimal);
    outer.setIndent(1);
    // The outer list is kept so "three" can be added to it again later.
    QTextList *numbered = c.createList(outer);
    c.insertText(QStringLiteral("one"));
    c.insertBlock();
    c.insertText(QStringLiteral("two"));
    c.insertBlock();
    QTextListFormat inner;
    inner.setStyle(QTextListFormat::ListLowerAlpha);
    inner.setIndent(2);
    // Starting a new list on the block after "two" puts "a1" and "a2" in a list of their own, one
    // indent step further in.
    c.createList(inner);
    c.insertText(QStringLiteral("a1"));
    c.insertBlock();
    c.insertText(QStringLiteral("a2"));
    c.insertBlock();
    // Takes the fifth block out of the lettered list, clears its format, and adds it to the
    // numbered list, so "three" counts on from "two".
    c.currentList()->remove(c.block());
    c.setBlockFormat(QTextBlockFormat());
    numbered->add(c.block());
    c.insertText(QStringLiteral("three"));
}

// Regression: the lists were written one after the other, so a browser started "three" at 1
// and put the lettered items level with the numbered ones.
TEST(HtmlListTest, AListIndentedUnderAnItemIsInsideItAndTheOuterListCountsOn)
{
    QTextDocument doc;
    buildNestedList(doc);
    // Block 4, counting from 0, is "three"; the editor numbers it "3.", which is the premise for
    // what the HTML must keep.
    ASSERT_EQ(doc.findBlockByNumber(4).textList()->itemText(doc.findBlockByNumber(4)), QStringLiteral("3."));
    for (HtmlWriter::Kind kind : {HtmlWriter::Kind::StyleSheet, HtmlWriter::Kind::Simple}) {
        SCOPED_TRACE(kind == HtmlWriter::Kind::Simple ? "simple" : "style sheet");
        QTextDocument read;
        read.setHtml(QString::fromUtf8(
            HtmlWriter(kind, QStringLiteral("t"), QFont()).page(doc, [](const QString &) { return false; }).html));
        QStringList items;
        for (QTextBlock block = read.begin(); block.isValid(); block = block.next()) {
            if (const QTextList *list = block.textList())
                items << QStringLiteral("%1 %2 %3").arg(list->format().indent()).arg(list->itemText(block), block.text().trimmed());
        }
        EXPECT_EQ(items, QStringList({"1 1. one", "1 2. two", "2 a. a1", "2 b. a2", "1 3. three"}));
    }
}

TEST_F(WriterTest, HtmlPicturesGoBesideThePageWithoutOverwritingFiles)
{
    // A file named like the writer's first picture already exists in the folder and is not the
    // writer's own.
    QFile other(path(QStringLiteral("img1.png")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone else's picture");
    other.close();

    HtmlWriter(HtmlWriter::Kind::StyleSheet, QStringLiteral("t"), baseFont).save(doc, path(QStringLiteral("page.htm")));
    // The existing file is left untouched; the writer takes the next free numbers, img2.png and
    // img3.jpg, and the page refers to those.
    EXPECT_EQ(fileBytes(path(QStringLiteral("img1.png"))), QByteArray("someone else's picture"));
    EXPECT_EQ(fileBytes(path(QStringLiteral("img2.png"))), samplePng());
    EXPECT_EQ(fileBytes(path(QStringLiteral("img3.jpg"))), sampleJpeg());
    EXPECT_TRUE(fileBytes(path(QStringLiteral("page.htm"))).contains("<img src=\"img2.png\""));
}

// Regression: every export of a page into the same folder wrote new copies of its pictures and
// left those of the export before it behind, unused.
TEST_F(WriterTest, HtmlPageExportedAgainReplacesItsOwnPicturesOnly)
{
    const HtmlWriter writer(HtmlWriter::Kind::Simple, QStringLiteral("t"), baseFont);
    // The first save writes img1.png and img2.jpg; the second page finds those taken and writes
    // img2.png and img3.jpg.
    writer.save(doc, path(QStringLiteral("page.htm")));
    writer.save(doc, path(QStringLiteral("other.htm")));  // beside it, with pictures of its own
    const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files, QStringList({"img1.png", "img2.jpg", "img2.png", "img3.jpg", "other.htm", "page.htm"}));

    // Saving the first page again reuses its own two pictures, so the folder holds the same six
    // files and the other page's pictures survive.
    writer.save(doc, path(QStringLiteral("page.htm")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), files);
    EXPECT_TRUE(fileBytes(path(QStringLiteral("page.htm"))).contains("<img src=\"img1.png\""));
    EXPECT_TRUE(fileBytes(path(QStringLiteral("other.htm"))).contains("<img src=\"img2.png\""));
}

TEST_F(WriterTest, HtmlPageWrittenOverKeepsThePicturesItShowedUnlessThisWriterWroteIt)
{
    // Writes a file with the given bytes into the temporary folder; the ASSERT only leaves the
    // lambda, not the test.
    auto write = [this](const char *name, const QByteArray &bytes) {
        QFile file(path(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("img1.png", "someone else's picture");
    // An existing page shows img1.png, a picture that this writer did not write.
    write("page.htm", "<html><body><img src=\"img1.png\"></body></html>");

    HtmlWriter(HtmlWriter::Kind::Simple, QStringLiteral("t"), baseFont).save(doc, path(QStringLiteral("page.htm")));
    // The picture shown by the page being replaced is kept as it was, and the new page's PNG goes
    // to img2.png instead.
    EXPECT_EQ(fileBytes(path(QStringLiteral("img1.png"))), QByteArray("someone else's picture"));
    EXPECT_TRUE(fileBytes(path(QStringLiteral("page.htm"))).contains("<img src=\"img2.png\""));
}

// ---- Content stream, PDF, failures ----

TEST_F(WriterTest, ContentStreamFileLoadsBackUnchanged)
{
    // A file saved by the writer must load back; both documents are serialized again and compared,
    // so the check covers everything the format holds.
    RvfWriter().save(doc, path(QStringLiteral("c.rvf")));
    QTextDocument loaded;
    ASSERT_TRUE(LoadRVFFromStream(loaded, fileBytes(path(QStringLiteral("c.rvf")))));
    EXPECT_EQ(SaveRVFToStream(loaded), SaveRVFToStream(doc));
}

TEST_F(WriterTest, PdfHoldsWhatWasPainted)
{
    // savePdf hands a paged device to the callback; the two pieces of text are painted on separate
    // pages.
    savePdf(path(QStringLiteral("a.pdf")), QStringLiteral("Книга"), [](QPagedPaintDevice &device) {
        QPainter painter(&device);
        painter.drawText(QPointF(100, 100), QStringLiteral("Hello pages"));
        device.newPage();
        painter.drawText(QPointF(100, 100), QStringLiteral("Second page"));
    });
    ASSERT_TRUE(fileBytes(path(QStringLiteral("a.pdf"))).startsWith("%PDF-"));
    // Reading the text back needs an external pdftotext tool; without it, only the file header is
    // checked.
    if (!canReadPdfText())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = pdfText(path(QStringLiteral("a.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Hello pages")));
    // The first page's text must come before the second's in the extracted text.
    EXPECT_LT(text.indexOf(QStringLiteral("Hello pages")), text.indexOf(QStringLiteral("Second page")));
}

TEST_F(WriterTest, PdfOfNothingPaintedIsStillAPdf)
{
    // Nothing is painted at all, yet the file must still start with a PDF header.
    savePdf(path(QStringLiteral("empty.pdf")), QString(), [](QPagedPaintDevice &) {});
    EXPECT_TRUE(fileBytes(path(QStringLiteral("empty.pdf"))).startsWith("%PDF-"));
}

TEST_F(WriterTest, FailedSaveLeavesThePreviousFileAndSaysWhy)
{
    const QString target = path(QStringLiteral("locked.docx"));
    // The target already exists and is read-only, so saving over it must fail.
    writeReadOnlyFile(target, "previous");
    try {
        DocxWriter(page, baseFont).save(doc, target);
        FAIL() << "a read-only target was written";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("File access denied"));
    }
    EXPECT_EQ(fileBytes(target), QByteArray("previous"));
    // Hidden files are listed too, so any temporary file left behind by the failed save would
    // raise the count above 1.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary file left
}

} // namespace
} // namespace qv::test
