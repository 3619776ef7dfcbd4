/*
 * Builds sample content for the content stream tests. pictureFile paints a small image and returns
 * the bytes produced by qv::encodePicture. buildEveryFeature sets the title, custom properties and
 * background, then appends character formats, paragraph formats, lists, tables with a frame, and
 * pictures, in that order, through one cursor. Each helper leaves the cursor at the end of the
 * document so the next appends after it; addTables moves it to End itself. Pictures go through
 * qv::addPicture so the document keeps their bodies.
 */
#include "sampledocument.h"

#include "platform/content/documentbackground.h"
#include "platform/content/picture.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

QByteArray pictureFile(const char *format, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The image is white with its top-left quarter in `colour`. For example, 4 x 4 red gives a 2 x
    // 2 red block, so pixel (0, 0) always carries the colour. The black line runs from bottom-left
    // to top-right and misses that corner.
    painter.fillRect(QRect(QPoint(0, 0), size / 2), colour);
    painter.drawLine(0, size.height() - 1, size.width() - 1, 0);
    painter.end();
    return qv::encodePicture(image, format).bytes;
}

namespace {

void addCharacterFormats(QTextCursor &c)
{
    QTextCharFormat plain;
    c.insertText("Plain text, then ", plain);

    QTextCharFormat font;
    font.setFontFamilies({"Liberation Serif", "DejaVu Serif"});
    font.setFontPointSize(14.5);
    font.setFontWeight(QFont::Bold);
    font.setFontItalic(true);
    c.insertText("bold italic serif", font);

    QTextCharFormat lines;
    lines.setFontUnderline(true);
    lines.setUnderlineColor(QColor(200, 0, 0));
    lines.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    lines.setFontStrikeOut(true);
    lines.setForeground(QColor(0, 90, 200));
    lines.setBackground(QColor(255, 255, 180));
    c.insertText(" struck wavy", lines);

    QTextCharFormat outlined;
    QPen outline(QColor(120, 0, 60), 1.5, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin);
    outlined.setTextOutline(outline);
    outlined.setForeground(QBrush(QColor(0, 120, 0), Qt::Dense4Pattern));
    outlined.setBackground(QBrush(QColor(250, 200, 0), Qt::DiagCrossPattern));
    c.insertText(" outlined", outlined);
    QTextCharFormat squareCapped;
    // A square cap and miter join, with a patterned brush, differ from the outline above, so a
    // second pen combination is saved too.
    squareCapped.setTextOutline(QPen(QBrush(Qt::darkBlue, Qt::Dense6Pattern), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    c.insertText(" square", squareCapped);

    QTextCharFormat superscript;
    superscript.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText("2", superscript);
    QTextCharFormat subscript;
    subscript.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    c.insertText("i", subscript);

    QTextCharFormat link;
    link.setAnchor(true);
    // The href contains `&`, which must be escaped in HTML, so the HTML comparison checks that it
    // is written correctly.
    link.setAnchorHref("https://example.org/book?a=1&b=2");
    link.setAnchorNames({"target"});
    link.setForeground(Qt::blue);
    link.setFontUnderline(true);
    link.setToolTip("Откроется в браузере");
    c.insertText(" a link", link);

    QTextCharFormat spaced;
    spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    spaced.setFontLetterSpacing(1.5);
    spaced.setFontCapitalization(QFont::SmallCaps);
    // U+2028 is a line separator, which QTextDocument keeps as a soft break inside the block
    // rather than starting a new paragraph.
    c.insertText(" and a soft\u2028break", spaced);
}

void addParagraphFormats(QTextCursor &c)
{
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTopMargin(6);
    centred.setBottomMargin(12.5);
    centred.setLeftMargin(20);
    centred.setRightMargin(10);
    centred.setBackground(QColor(230, 240, 255));
    c.insertBlock(centred);
    c.insertText("Centred paragraph with margins and a background.");

    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    justified.setIndent(2);
    justified.setTextIndent(15);
    justified.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    justified.setNonBreakableLines(true);
    c.insertBlock(justified);
    c.insertText("Justified, indented, one and a half lines high.");

    QTextBlockFormat rule;
    // The trailing horizontal ruler property turns the block into a full-width rule. The block
    // holds no text, so the 8 pt character format passed to insertBlock is the only character
    // format it carries.
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
        QTextLength(QTextLength::PercentageLength, 100));
    QTextCharFormat empty;
    empty.setFontPointSize(8);
    c.insertBlock(rule, empty);

    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pageBreak.setAlignment(Qt::AlignRight);
    c.insertBlock(pageBreak);
    c.insertText("After a page break, right aligned.");
}

void addLists(QTextCursor &c)
{
    QTextBlockFormat item;
    // A fresh block is inserted before createList so the list starts there rather than turning the
    // previous paragraph into a bullet.
    c.insertBlock(item);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    QTextList *list = c.createList(bullets);
    c.insertText("First bullet");
    c.insertBlock();
    c.insertText("Second bullet");

    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListUpperRoman);
    numbers.setIndent(2);
    numbers.setNumberPrefix("(");
    numbers.setNumberSuffix(")");
    c.insertBlock();
    // createList on a new block starts a second list nested inside the first. add() then puts the
    // following block back into the bullet list, so one list is split around the other.
    c.createList(numbers);
    c.insertText("Nested numbered");

    c.insertBlock();
    list->add(c.block());
    c.insertText("Back to the bullets");

    QTextBlockFormat plain;
    // Inserting a block with a default block format leaves the list, so the closing paragraph is
    // not a bullet.
    c.insertBlock(plain);
    c.insertText("After the lists.");
}

void addTables(QTextCursor &c)
{
    QTextTableFormat format;
    format.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 120), QTextLength(QTextLength::PercentageLength, 30),
            QTextLength(QTextLength::VariableLength, 0)});
    format.setCellPadding(4);
    format.setCellSpacing(0);
    format.setBorder(1.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(40, 40, 40));
    format.setHeaderRowCount(1);
    format.setAlignment(Qt::AlignHCenter);
    format.setBorderCollapse(true);
    QTextTable *table = c.insertTable(3, 3, format);
    // Column 0 of rows 1 and 2 becomes one tall cell, and row 0 of columns 1 and 2 becomes one
    // wide cell. cellAt(0, 1) and cellAt(1, 0) then address those spans, while cellAt(2, 2) stays
    // a single cell.
    table->mergeCells(1, 0, 2, 1);
    table->mergeCells(0, 1, 1, 2);

    QTextTableCellFormat head;
    head.setBackground(QColor(220, 220, 220));
    head.setTopPadding(6);
    head.setBottomBorder(2);
    head.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Double);
    head.setBottomBorderBrush(Qt::red);
    table->cellAt(0, 0).setFormat(head);
    table->cellAt(0, 0).firstCursorPosition().insertText("Head");
    table->cellAt(0, 1).firstCursorPosition().insertText("Merged across");

    QTextCursor tall = table->cellAt(1, 0).firstCursorPosition();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    tall.insertText("Merged down", bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    tall.insertBlock(centred);
    tall.insertText("second paragraph");

    QTextCursor nestedAt = table->cellAt(1, 1).firstCursorPosition();
    nestedAt.insertText("Nested:");
    QTextTableFormat inner;
    inner.setBorder(1);
    // A 2 x 2 table is placed inside cell (1, 1) after its text, giving a second level of table
    // nesting.
    QTextTable *nested = nestedAt.insertTable(2, 2, inner);
    nested->cellAt(0, 0).firstCursorPosition().insertText("a");
    nested->cellAt(1, 1).firstCursorPosition().insertText("d");
    table->cellAt(2, 2).firstCursorPosition().insertText("corner");

    // insertTable left `c` in the first cell, so it moves to End to write after the table.
    // insertFrame likewise leaves the cursor inside the frame, hence the second move.
    c.movePosition(QTextCursor::End);
    c.insertText("Between the table and the frame.");
    QTextFrameFormat boxed;
    boxed.setBorder(2);
    boxed.setPadding(5);
    boxed.setBackground(QColor(250, 250, 240));
    QTextFrame *frame = c.insertFrame(boxed);
    frame->firstCursorPosition().insertText("Inside a frame.");
    c.movePosition(QTextCursor::End);
}

void addPictures(QTextCursor &c)
{
    QTextDocument &doc = *c.document();
    // A new paragraph is started so the pictures follow the frame instead of going into its last
    // block.
    c.insertBlock();
    c.insertText("Pictures: ");
    QTextImageFormat png = qv::addPicture(doc, {"png", pictureFile("png", {40, 30}, Qt::green)});
    png.setWidth(80);
    png.setHeight(60);
    c.insertImage(png);
    c.insertText(" and twice the same ");
    QTextImageFormat jpeg = qv::addPicture(doc, {"jpeg", pictureFile("jpeg", {64, 48}, Qt::red)});
    c.insertImage(jpeg);
    // The same format is inserted twice, so two pictures share one name and one stored body.
    c.insertImage(jpeg);

    QTextImageFormat formula
        = qv::addPicture(doc, {"bmp", pictureFile("bmp", {22, 12}, Qt::black)});
    qv::setPictureItemName(formula, QStringLiteral("@_@x^2"));
    qv::setHotPicture(formula, true);
    formula.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    c.insertText(" formula ");
    c.insertImage(formula);
}

} // namespace

void buildEveryFeature(QTextDocument &doc)
{
    // The title is in non-ASCII text, and the properties mix a string and an int, so both value
    // types and Unicode metadata are saved.
    doc.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Глава первая"));
    doc.setProperty("qvChapterNote", QStringLiteral("note"));
    doc.setProperty("qvChapterRevision", 7);
    qv::setDocumentBackground(doc, QColor(255, 250, 240));

    QTextCursor c(&doc);
    addCharacterFormats(c);
    addParagraphFormats(c);
    addLists(c);
    addTables(c);
    addPictures(c);
}
