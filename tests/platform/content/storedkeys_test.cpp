// A stored chapter names each format property, and each enumerated value, by a number. Those
// numbers are what every book on disk means, so they keep their meaning whatever the toolkit
// calls its own: each one the editor stores is pinned here, and a chapter stored when the stream
// was made must still load to the same document.
#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "sampledocument.h"
#include "structuredump.h"
#include "tests/support/filebytes.h"

#include <QFile>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

using qv::test::fileBytes;

namespace {

// Pairs a number as stored chapters hold it with the toolkit's constant for the same meaning; the
// test below fails when the two no longer agree.
struct StoredNumber {
    int stored;      // the number as a stored chapter holds it
    int toolkit;     // what the toolkit calls that meaning today
    // Printed with a failing comparison, so the entry at fault is named without counting table
    // rows.
    const char *meaning;
};

// Property keys the stream writes. The last two are the editor's own properties from qv; the rest
// are QTextFormat::Property values. A property the stream starts to write needs a row here, or
// EveryStoredPropertyIsPinned fails.
const StoredNumber kPropertyKeys[] = {
    {0x0800, QTextFormat::CssFloat, "float"},
    {0x0801, QTextFormat::LayoutDirection, "layout direction"},
    {0x0810, QTextFormat::OutlinePen, "outline pen"},
    {0x0820, QTextFormat::BackgroundBrush, "background"},
    {0x0821, QTextFormat::ForegroundBrush, "foreground"},
    {0x0823, QTextFormat::BackgroundImageUrl, "background image"},
    {0x1010, QTextFormat::BlockAlignment, "paragraph alignment"},
    {0x1030, QTextFormat::BlockTopMargin, "space before"},
    {0x1031, QTextFormat::BlockBottomMargin, "space after"},
    {0x1032, QTextFormat::BlockLeftMargin, "left indent"},
    {0x1033, QTextFormat::BlockRightMargin, "right indent"},
    {0x1034, QTextFormat::TextIndent, "first line indent"},
    {0x1035, QTextFormat::TabPositions, "tab stops"},
    {0x1040, QTextFormat::BlockIndent, "indent level"},
    {0x1048, QTextFormat::LineHeight, "line height"},
    {0x1049, QTextFormat::LineHeightType, "line height kind"},
    {0x1050, QTextFormat::BlockNonBreakableLines, "keep lines together"},
    {0x1060, QTextFormat::BlockTrailingHorizontalRulerWidth, "horizontal line"},
    {0x1070, QTextFormat::HeadingLevel, "heading level"},
    {0x1fe0, QTextFormat::FontCapitalization, "capitalisation"},
    {0x1fe1, QTextFormat::FontLetterSpacing, "letter spacing"},
    {0x1fe2, QTextFormat::FontWordSpacing, "word spacing"},
    {0x1fe3, QTextFormat::FontStyleHint, "font style hint"},
    {0x1fe4, QTextFormat::FontStyleStrategy, "font style strategy"},
    {0x1fe5, QTextFormat::FontKerning, "kerning"},
    {0x1fe6, QTextFormat::FontHintingPreference, "hinting"},
    {0x1fe7, QTextFormat::FontFamilies, "font families"},
    {0x1fe8, QTextFormat::FontStyleName, "font style name"},
    {0x1fe9, QTextFormat::FontLetterSpacingType, "letter spacing kind"},
    {0x1fea, QTextFormat::FontStretch, "stretch"},
    {0x2001, QTextFormat::FontPointSize, "point size"},
    {0x2002, QTextFormat::FontSizeAdjustment, "size adjustment"},
    {0x2003, QTextFormat::FontWeight, "weight"},
    {0x2004, QTextFormat::FontItalic, "italic"},
    {0x2005, QTextFormat::FontUnderline, "underline"},
    {0x2006, QTextFormat::FontOverline, "overline"},
    {0x2007, QTextFormat::FontStrikeOut, "strike-out"},
    {0x2008, QTextFormat::FontFixedPitch, "fixed pitch"},
    {0x2009, QTextFormat::FontPixelSize, "pixel size"},
    {0x2020, QTextFormat::TextUnderlineColor, "underline colour"},
    {0x2021, QTextFormat::TextVerticalAlignment, "superscript, subscript"},
    {0x2022, QTextFormat::TextOutline, "text outline"},
    {0x2023, QTextFormat::TextUnderlineStyle, "underline style"},
    {0x2024, QTextFormat::TextToolTip, "tool tip"},
    {0x2030, QTextFormat::IsAnchor, "is a link"},
    {0x2031, QTextFormat::AnchorHref, "link target"},
    {0x2032, QTextFormat::AnchorName, "bookmark names"},
    {0x2f00, QTextFormat::ObjectType, "object type"},
    {0x3000, QTextFormat::ListStyle, "list style"},
    {0x3001, QTextFormat::ListIndent, "list level"},
    {0x3002, QTextFormat::ListNumberPrefix, "number prefix"},
    {0x3003, QTextFormat::ListNumberSuffix, "number suffix"},
    {0x4000, QTextFormat::FrameBorder, "border width"},
    {0x4001, QTextFormat::FrameMargin, "frame margin"},
    {0x4002, QTextFormat::FramePadding, "frame padding"},
    {0x4003, QTextFormat::FrameWidth, "frame width"},
    {0x4004, QTextFormat::FrameHeight, "frame height"},
    {0x4005, QTextFormat::FrameTopMargin, "frame top margin"},
    {0x4006, QTextFormat::FrameBottomMargin, "frame bottom margin"},
    {0x4007, QTextFormat::FrameLeftMargin, "frame left margin"},
    {0x4008, QTextFormat::FrameRightMargin, "frame right margin"},
    {0x4009, QTextFormat::FrameBorderBrush, "border colour"},
    {0x4010, QTextFormat::FrameBorderStyle, "border style"},
    {0x4100, QTextFormat::TableColumns, "columns"},
    {0x4101, QTextFormat::TableColumnWidthConstraints, "column widths"},
    {0x4102, QTextFormat::TableCellSpacing, "cell spacing"},
    {0x4103, QTextFormat::TableCellPadding, "cell padding"},
    {0x4104, QTextFormat::TableHeaderRowCount, "header rows"},
    {0x4105, QTextFormat::TableBorderCollapse, "collapsed borders"},
    {0x4812, QTextFormat::TableCellTopPadding, "cell top padding"},
    {0x4813, QTextFormat::TableCellBottomPadding, "cell bottom padding"},
    {0x4814, QTextFormat::TableCellLeftPadding, "cell left padding"},
    {0x4815, QTextFormat::TableCellRightPadding, "cell right padding"},
    {0x4816, QTextFormat::TableCellTopBorder, "cell top border"},
    {0x4817, QTextFormat::TableCellBottomBorder, "cell bottom border"},
    {0x4818, QTextFormat::TableCellLeftBorder, "cell left border"},
    {0x4819, QTextFormat::TableCellRightBorder, "cell right border"},
    {0x481a, QTextFormat::TableCellTopBorderStyle, "cell top border style"},
    {0x481b, QTextFormat::TableCellBottomBorderStyle, "cell bottom border style"},
    {0x481c, QTextFormat::TableCellLeftBorderStyle, "cell left border style"},
    {0x481d, QTextFormat::TableCellRightBorderStyle, "cell right border style"},
    {0x481e, QTextFormat::TableCellTopBorderBrush, "cell top border colour"},
    {0x481f, QTextFormat::TableCellBottomBorderBrush, "cell bottom border colour"},
    {0x4820, QTextFormat::TableCellLeftBorderBrush, "cell left border colour"},
    {0x4821, QTextFormat::TableCellRightBorderBrush, "cell right border colour"},
    {0x5000, QTextFormat::ImageName, "picture name"},
    {0x5001, QTextFormat::ImageTitle, "picture title"},
    {0x5002, QTextFormat::ImageAltText, "picture alternative text"},
    {0x5010, QTextFormat::ImageWidth, "picture width"},
    {0x5011, QTextFormat::ImageHeight, "picture height"},
    {0x5014, QTextFormat::ImageQuality, "picture quality"},
    {0x7000, QTextFormat::PageBreakPolicy, "page break"},
    {0x105100, qv::kPictureItemNameProperty, "picture item name"},
    {0x105101, qv::kHotPictureProperty, "hot picture"},
};

// Values stored for properties whose numbers name a choice.
const StoredNumber kEnumeratedValues[] = {
    {1, Qt::AlignLeft, "aligned left"},
    {2, Qt::AlignRight, "aligned right"},
    {4, Qt::AlignHCenter, "centred"},
    {8, Qt::AlignJustify, "justified"},
    {0x10, Qt::AlignAbsolute, "absolute alignment"},
    {1, QTextFormat::BlockFormat, "paragraph format"},
    {2, QTextFormat::CharFormat, "character format"},
    {3, QTextFormat::ListFormat, "list format"},
    {5, QTextFormat::FrameFormat, "frame format"},
    {1, QTextFormat::ImageObject, "picture object"},
    {2, QTextFormat::TableObject, "table object"},
    {3, QTextFormat::TableCellObject, "table cell object"},
    {1, QTextFormat::PageBreak_AlwaysBefore, "page break before"},
    {0x10, QTextFormat::PageBreak_AlwaysAfter, "page break after"},
    {-1, QTextListFormat::ListDisc, "bullet: disc"},
    {-2, QTextListFormat::ListCircle, "bullet: circle"},
    {-3, QTextListFormat::ListSquare, "bullet: square"},
    {-4, QTextListFormat::ListDecimal, "numbered 1, 2, 3"},
    {-5, QTextListFormat::ListLowerAlpha, "numbered a, b, c"},
    {-6, QTextListFormat::ListUpperAlpha, "numbered A, B, C"},
    {-7, QTextListFormat::ListLowerRoman, "numbered i, ii, iii"},
    {-8, QTextListFormat::ListUpperRoman, "numbered I, II, III"},
    {0, QTextCharFormat::NoUnderline, "no underline"},
    {1, QTextCharFormat::SingleUnderline, "single underline"},
    {2, QTextCharFormat::DashUnderline, "dashed underline"},
    {3, QTextCharFormat::DotLine, "dotted underline"},
    {6, QTextCharFormat::WaveUnderline, "wavy underline"},
    {0, QTextCharFormat::AlignNormal, "on the baseline"},
    {1, QTextCharFormat::AlignSuperScript, "superscript"},
    {2, QTextCharFormat::AlignSubScript, "subscript"},
    {3, QTextCharFormat::AlignMiddle, "centred on the line"},
    {0, QTextFrameFormat::BorderStyle_None, "no border"},
    {1, QTextFrameFormat::BorderStyle_Dotted, "dotted border"},
    {2, QTextFrameFormat::BorderStyle_Dashed, "dashed border"},
    {3, QTextFrameFormat::BorderStyle_Solid, "solid border"},
    {4, QTextFrameFormat::BorderStyle_Double, "double border"},
    {0, QTextLength::VariableLength, "width: as the content needs"},
    {1, QTextLength::FixedLength, "width: fixed"},
    {2, QTextLength::PercentageLength, "width: a share of the page"},
    {0, QTextBlockFormat::SingleHeight, "single line height"},
    {1, QTextBlockFormat::ProportionalHeight, "proportional line height"},
    {0, QFont::MixedCase, "mixed case"},
    {3, QFont::SmallCaps, "small capitals"},
    {700, QFont::Bold, "bold"},
    {400, QFont::Normal, "normal weight"},
};

// A failure here means the toolkit now gives a meaning a different number from the one stored
// chapters hold, so reading those chapters through the toolkit's constants would yield the wrong
// property or choice.
TEST(StoredNumbers, KeepTheirMeaning)
{
    for (const StoredNumber &n : kPropertyKeys)
        EXPECT_EQ(n.toolkit, n.stored) << n.meaning;
    // Enumerated values repeat across kinds (1 is left alignment, a paragraph format, a picture
    // object and a page break before), so each is only compared with its own constant and never
    // gathered into a set as the keys are.
    for (const StoredNumber &n : kEnumeratedValues)
        EXPECT_EQ(n.toolkit, n.stored) << n.meaning;
}

// Collects the stored property numbers for lookup; enumerated values stay out because they are
// values, not keys.
QSet<int> pinnedKeys()
{
    QSet<int> keys;
    for (const StoredNumber &n : kPropertyKeys)
        keys.insert(n.stored);
    return keys;
}

// A property the editor starts to store gets its number pinned above.
TEST(StoredNumbers, EveryStoredPropertyIsPinned)
{
    QTextDocument doc;
    // buildEveryFeature puts in every feature the editor can produce, so the formats after its
    // round trip show the properties the stream actually writes.
    buildEveryFeature(doc);
    QTextDocument loaded;
    // Checking the loaded copy, not doc itself, limits the check to properties that came back
    // through the stream.
    ASSERT_TRUE(qv::LoadRVFFromStream(loaded, qv::SaveRVFToStream(doc)));
    const QSet<int> pinned = pinnedKeys();
    // allFormats() returns every format the loaded document holds, and each property key of each
    // one is inspected.
    for (const QTextFormat &format : loaded.allFormats()) {
        const QMap<int, QVariant> properties = format.properties();
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            // Object indices and cell spans are document structure rather than format numbers a
            // chapter means, so they are exempt from pinning.
            const bool structure = it.key() == QTextFormat::ObjectIndex || it.key() == QTextFormat::TableCellRowSpan
                || it.key() == QTextFormat::TableCellColumnSpan;
            // The key is printed in hex so it can be matched against the entries of kPropertyKeys.
            EXPECT_TRUE(structure || pinned.contains(it.key())) << "0x" << std::hex << it.key();
        }
    }
}


// Walks the blocks from the first and returns the first whose text begins with the given text, or
// an invalid block when none does.
QTextBlock blockStartingWith(const QTextDocument &doc, const QString &text)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.text().startsWith(text))
            return b;
    }
    return {};
}

// Returns the character format of the first character of text: indexOf finds where it starts and
// the cursor sits one past it, because charFormat() reports the character before the cursor. For
// text found at 40 the cursor goes to 41 and reads the character at 40; absent text gives -1, and
// the cursor goes to position 0.
QTextCharFormat formatOf(const QTextDocument &doc, const QString &text)
{
    const int at = doc.toPlainText().indexOf(text);
    // QTextCursor needs a non-const document; here the cursor only moves and reads.
    QTextCursor cursor(const_cast<QTextDocument *>(&doc));
    cursor.setPosition(at + 1);
    return cursor.charFormat();
}

// A chapter stored with every feature loads to the document it was: its whole structure as
// recorded then, and what its formats mean read through the toolkit's own accessors.
TEST(StoredChapter, LoadsToTheSameDocument)
{
    QTextDocument doc;
    // The stored chapter and the dump beside it are read from the test data directory; the chapter
    // must load before anything else is checked.
    ASSERT_TRUE(qv::LoadRVFFromStream(doc, fileBytes(QStringLiteral(QV_TEST_DATA "/stored/every-feature.qvcs"))));
    // The dump compares every format property by its number, while the accessor checks below read
    // the same document by meaning.
    EXPECT_EQ(dumpStructure(doc).toStdString(), QString::fromUtf8(fileBytes(QStringLiteral(QV_TEST_DATA "/stored/every-feature.txt"))).toStdString());

    // Each accessor reads through the toolkit's property keys, so these checks fail if a stored
    // number now maps to another meaning.
    const QTextCharFormat bold = formatOf(doc, QStringLiteral("bold italic serif"));
    EXPECT_EQ(bold.fontWeight(), QFont::Bold);
    EXPECT_TRUE(bold.fontItalic());
    // 14.5 is exactly representable as a double, so an exact comparison of the point size holds.
    EXPECT_EQ(bold.fontPointSize(), 14.5);
    const QTextCharFormat wavy = formatOf(doc, QStringLiteral("struck wavy"));
    EXPECT_EQ(wavy.underlineStyle(), QTextCharFormat::WaveUnderline);
    EXPECT_TRUE(wavy.fontStrikeOut());
    const QTextCharFormat link = formatOf(doc, QStringLiteral("a link"));
    // The link target keeps its query string, "&" included, as a plain string.
    EXPECT_EQ(link.anchorHref(), QStringLiteral("https://example.org/book?a=1&b=2"));
    // anchorNames() is a list; the stored chapter gives this link one bookmark name.
    EXPECT_EQ(link.anchorNames(), QStringList{QStringLiteral("target")});

    EXPECT_EQ(blockStartingWith(doc, QStringLiteral("Centred")).blockFormat().alignment(), Qt::AlignHCenter);
    const QTextBlockFormat afterBreak = blockStartingWith(doc, QStringLiteral("After a page break")).blockFormat();
    // The paragraph after the break carries the break as a policy of its own, alongside its right
    // alignment.
    EXPECT_EQ(afterBreak.pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(afterBreak.alignment(), Qt::AlignRight);
}

} // namespace
