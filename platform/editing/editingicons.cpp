/*
 * Draws the editing commands' icons in code. kIcons pairs action names with painting functions,
 * and editingIcon hands that table and a name to drawnIcon. The local helpers (a 3 x 3 table grid,
 * a colour bar, a magnifier, a chain, cell text lines and per-side borders) are combined with
 * glyph, page, lines and sign from the icon drawing header. Many entries reuse the same helper
 * with different arguments, so related commands look alike and differ only in the marked cells,
 * sides or overlay.
 */
#include "platform/editing/editingicons.h"

#include "platform/editing/icondrawing.h"

#include <QPainterPath>
#include <array>

namespace qv::editing {

namespace {

using namespace icon;

// A 3 x 3 grid; `filled` cells (row * 3 + column) are marked.
void grid(QPainter &p, std::initializer_list<int> filled = {}, QRect area = QRect(3, 5, 26, 22))
{
    // With the default 26 x 22 area, a cell is about 8.67 x 7.33. Cell 5 is row 1, column 2, so it
    // starts at x = 3 + 2 * 8.67 = 20.33 and y = 5 + 7.33 = 12.33.
    const double w = area.width() / 3.0, h = area.height() / 3.0;
    // Marked cells are filled first so the grid lines drawn afterwards stay visible over them.
    for (const int cell : filled)
        p.fillRect(QRectF(area.left() + (cell % 3) * w, area.top() + (cell / 3) * h, w, h), kMark.lighter(160));
    p.setPen(QPen(kGrid, 1.5));
    // Without NoBrush, drawRect would fill the frame with the painter's current brush and cover
    // the marked cells.
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    // Two inner lines in each direction split the area into three columns and three rows.
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(area.left() + i * w, area.top()), QPointF(area.left() + i * w, area.bottom()));
        p.drawLine(QPointF(area.left(), area.top() + i * h), QPointF(area.right(), area.top() + i * h));
    }
}

void bar(QPainter &p, const QColor &colour)
{
    // A strip from y 26 to y 31 across the bottom. The colour commands draw their letters in a
    // rectangle 26 high so the strip stays below them.
    p.fillRect(QRect(4, 26, 24, 5), colour);
}

void magnifier(QPainter &p)
{
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    // The lens is centred at (13, 13) with radius 8; the handle runs from (19, 19) down and right
    // to (28, 28).
    p.drawEllipse(QPoint(13, 13), 8, 8);
    p.drawLine(QPoint(19, 19), QPoint(28, 28));
}

// Two links of a chain, across the icon.
void chain(QPainter &p)
{
    p.setPen(QPen(kMark, 3));
    p.setBrush(Qt::NoBrush);
    // The two rounded rectangles overlap between x 13 and x 18, which makes them read as linked.
    p.drawRoundedRect(QRectF(2, 11, 16, 9), 4.5, 4.5);
    p.drawRoundedRect(QRectF(13, 11, 16, 9), 4.5, 4.5);
}

// The cell's text lines at the top, middle or bottom of a box.
void cellAlignment(QPainter &p, int top)
{
    p.setPen(QPen(kGrid, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(3, 3, 26, 26));
    // Two 3-pixel lines five apart. With top 6, 11 and 18 they sit high, central or low inside the
    // box, which runs from y 3 to y 29.
    p.fillRect(QRect(8, top, 16, 3), kInk);
    p.fillRect(QRect(8, top + 5, 16, 3), kInk);
}

// A cell with its sides drawn bold where `sides` says (left, top, right, bottom).
void borders(QPainter &p, std::array<bool, 4> sides)
{
    const QRect r(5, 5, 22, 22);
    // The dotted frame shows all four sides faintly; the 3-pixel ink lines then mark the sides
    // chosen in `sides`, in the order left, top, right, bottom.
    p.setPen(QPen(kGrid, 1, Qt::DotLine));
    p.drawRect(r);
    p.setPen(QPen(kInk, 3));
    if (sides[0])
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (sides[1])
        p.drawLine(r.topLeft(), r.topRight());
    if (sides[2])
        p.drawLine(r.topRight(), r.bottomRight());
    if (sides[3])
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

// Each entry pairs an action name, as registered in the action set, with the function that paints
// its icon.
const NamedDrawing kIcons[] = {
    {"rvActionUndo1", [](QPainter &p) { glyph(p, QStringLiteral("↶"), {.bold = true, .pixelSize = 28}); }},
    {"rvActionRedo1", [](QPainter &p) { glyph(p, QStringLiteral("↷"), {.bold = true, .pixelSize = 28}); }},
    {"rvActionCut1", [](QPainter &p) { glyph(p, QStringLiteral("✂"), {.pixelSize = 26}); }},
    {"rvActionCopy1",
     [](QPainter &p) {
         // Two pages offset by (8, 6), the second drawn over the first.
         page(p, QRect(4, 3, 16, 20));
         page(p, QRect(12, 9, 16, 20));
     }},
    {"rvActionPaste1",
     [](QPainter &p) {
         page(p, QRect(5, 5, 22, 25));
         // A filled tab across the board's top edge. Paste and paste as text share this board and
         // differ only in what is drawn on it.
         p.fillRect(QRect(11, 2, 10, 6), kInk);
         lines(p, {{2, 5}, {2, 4}, {2, 5}}, 12);
     }},
    {"rvActionPasteSpecial1",
     [](QPainter &p) {
         page(p, QRect(5, 5, 22, 25));
         p.fillRect(QRect(11, 2, 10, 6), kInk);
         glyph(p, QStringLiteral("T"), {.bold = true, .pixelSize = 16}, QRect(5, 8, 22, 22));
     }},
    {"rvActionFontName1", [](QPainter &p) { glyph(p, QStringLiteral("Aa")); }},
    {"actTextSize", [](QPainter &p) { glyph(p, QStringLiteral("A↕")); }},
    {"rvActionFonts1", [](QPainter &p) { glyph(p, QStringLiteral("Ff"), {.italic = true}); }},
    {"rvActionFontBold1", [](QPainter &p) { glyph(p, QStringLiteral("Ж"), {.bold = true}); }},
    {"rvActionFontItalic1", [](QPainter &p) { glyph(p, QStringLiteral("К"), {.italic = true}); }},
    {"rvActionFontUnderline1", [](QPainter &p) { glyph(p, QStringLiteral("Ч"), {.underline = true}); }},
    {"rvActionFontStrikeout1", [](QPainter &p) { glyph(p, QStringLiteral("abc"), {.strike = true, .pixelSize = 16}); }},
    {"rvActionSubscript1", [](QPainter &p) { glyph(p, QStringLiteral("x₂")); }},
    {"rvActionSuperscript1", [](QPainter &p) { glyph(p, QStringLiteral("x²")); }},
    {"rvActionFontColor1",
     [](QPainter &p) {
         // The letter is kept to the top 26 pixels so the colour bar below it stays clear.
         glyph(p, QStringLiteral("А"), {.pixelSize = 20}, QRect(0, 0, kSide, 26));
         bar(p, QColor(210, 30, 30));
     }},
    {"rvActionFontBackColor1",
     [](QPainter &p) {
         glyph(p, QStringLiteral("ab"), {.pixelSize = 18}, QRect(0, 0, kSide, 26));
         // Drawn in a different colour from the font colour's bar, so the two commands can be told
         // apart by the strip alone.
         bar(p, QColor(250, 220, 40));
     }},
    {"rvActionFontGrow1", [](QPainter &p) { glyph(p, QStringLiteral("A▴")); }},
    {"rvActionFontShrink1", [](QPainter &p) { glyph(p, QStringLiteral("A▾")); }},
    {"rvActionAlignLeft1", [](QPainter &p) { lines(p, {{0, 8}, {0, 5}, {0, 7}, {0, 4}}); }},
    {"rvActionAlignCenter1", [](QPainter &p) { lines(p, {{0, 8}, {1, 6}, {0, 8}, {2, 4}}); }},
    {"rvActionAlignRight1", [](QPainter &p) { lines(p, {{0, 8}, {3, 5}, {1, 7}, {4, 4}}); }},
    {"rvActionAlignJustify1", [](QPainter &p) { lines(p, {{0, 8}, {0, 8}, {0, 8}, {0, 5}}); }},
    {"rvActionParaBullets1",
     [](QPainter &p) {
         lines(p, {{2, 6}, {2, 6}, {2, 6}}, 7);
         p.setPen(Qt::NoPen);
         p.setBrush(kInk);
         // Dots at x 5, level with the three text lines starting at y 7.
         for (int y : {8, 14, 20})
             p.drawEllipse(QPoint(5, y), 2, 2);
     }},
    {"rvActionParaNumbering1",
     [](QPainter &p) {
         lines(p, {{3, 5}, {3, 5}, {3, 5}}, 7);
         // The digits 1 to 3 go in 8-pixel rectangles at y 4, 10 and 16, beside the lines.
         for (int i = 0; i < 3; ++i)
             glyph(p, QString::number(i + 1), {.pixelSize = 8}, QRect(0, 4 + 6 * i, 10, 8));
     }},
    {"rvActionIndentDec1",
     [](QPainter &p) {
         lines(p, {{0, 8}, {3, 5}, {3, 5}, {0, 8}});
         // Both indent icons draw the same lines and differ only in the arrow's direction.
         glyph(p, QStringLiteral("◂"), {.pixelSize = 14}, QRect(0, 9, 10, 12));
     }},
    {"rvActionIndentInc1",
     [](QPainter &p) {
         lines(p, {{0, 8}, {3, 5}, {3, 5}, {0, 8}});
         glyph(p, QStringLiteral("▸"), {.pixelSize = 14}, QRect(0, 9, 10, 12));
     }},
    {"actLineSpacing",
     [](QPainter &p) {
         lines(p, {{3, 5}, {3, 5}, {3, 5}, {3, 5}});
         glyph(p, QStringLiteral("↕"), {.pixelSize = 18}, QRect(0, 4, 10, 24));
     }},
    {"actTextFlow",
     [](QPainter &p) {
         lines(p, {{0, 8}, {0, 6}}, 4);
         // The dashed line at y 18 separates the text above from the line drawn below it.
         p.setPen(QPen(kMark, 2, Qt::DashLine));
         p.drawLine(QPoint(2, 18), QPoint(30, 18));
         lines(p, {{0, 8}}, 24);
     }},
    {"rvActionParagraph1", [](QPainter &p) { glyph(p, QStringLiteral("¶")); }},
    {"rvActionFind1", magnifier},
    {"rvActionFindNext1",
     [](QPainter &p) {
         magnifier(p);
         // Find next and replace both start from the same magnifier as find, then add a small
         // glyph of their own.
         glyph(p, QStringLiteral("›"), {.bold = true, .pixelSize = 16}, QRect(20, 0, 12, 14));
     }},
    {"rvActionReplace1",
     [](QPainter &p) {
         magnifier(p);
         glyph(p, QStringLiteral("ab"), {.pixelSize = 10}, QRect(5, 6, 16, 14));
     }},
    {"rvActionSelectAll1",
     [](QPainter &p) {
         p.setPen(QPen(kMark, 2, Qt::DashLine));
         p.drawRect(QRect(3, 3, 26, 26));
         lines(p, {{1, 6}, {1, 6}, {1, 4}}, 9);
     }},
    {"rvActionStyleNormal", [](QPainter &p) { glyph(p, QStringLiteral("¶"), {.pixelSize = 18}); }},
    {"rvActionStyleHeading1", [](QPainter &p) { glyph(p, QStringLiteral("H1"), {.bold = true, .pixelSize = 18}); }},
    {"rvActionStyleHeading2", [](QPainter &p) { glyph(p, QStringLiteral("H2"), {.bold = true, .pixelSize = 16}); }},
    {"rvActionStyleHeading3", [](QPainter &p) { glyph(p, QStringLiteral("H3"), {.bold = true, .pixelSize = 14}); }},
    {"rvActionStyleTemplates1", [](QPainter &p) { glyph(p, QStringLiteral("Aa"), {.bold = true, .underline = true}); }},
    {"rvActionClearFormat1",
     [](QPainter &p) {
         // The letter is kept to the left 24 pixels so the cross in the lower right, from x 16 to
         // x 32, overlaps it only a little.
         glyph(p, QStringLiteral("A"), {.italic = true}, QRect(0, 0, 24, 28));
         glyph(p, QStringLiteral("✕"), {.bold = true, .pixelSize = 14}, QRect(16, 14, 16, 16));
     }},
    {"rvActionBackground1",
     [](QPainter &p) {
         p.setPen(QPen(kInk, 1.5));
         p.setBrush(QColor(255, 240, 190));
         p.drawRect(QRect(5, 3, 22, 26));
         lines(p, {{2, 4}, {2, 4}, {2, 3}}, 9);
     }},
    {"rvActionInsertPicture1",
     [](QPainter &p) {
         // A sky rectangle, then a green triangle standing on its bottom edge, then a sun drawn
         // last so it is on top.
         p.fillRect(QRect(3, 5, 26, 22), QColor(150, 195, 240));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(70, 150, 70));
         p.drawPolygon(QPolygon({QPoint(3, 27), QPoint(12, 14), QPoint(20, 27)}));
         p.setBrush(QColor(240, 180, 40));
         p.drawEllipse(QPoint(22, 12), 4, 4);
     }},
    {"rvActionInsertFile1",
     [](QPainter &p) {
         page(p, QRect(6, 3, 20, 26));
         glyph(p, QStringLiteral("↗"), {.bold = true, .pixelSize = 16}, QRect(6, 8, 20, 18));
     }},
    {"rvActionInsertTable1", [](QPainter &p) { grid(p, {0, 1, 2}); }},
    {"rvActionInsertSymbol1", [](QPainter &p) { glyph(p, QStringLiteral("Ω")); }},
    {"rvActionInsertHLine1",
     [](QPainter &p) {
         lines(p, {{0, 8}}, 6);
         p.fillRect(QRect(2, 15, 28, 2), kMark);
         lines(p, {{0, 6}}, 23);
     }},
    {"rvActionInsertPageBreak1",
     [](QPainter &p) {
         // The two pages reach past the icon's top (y -4) and bottom (22 + 14 = 36), so only their
         // meeting edges show, split by the dashed line at y 16.
         page(p, QRect(6, -4, 20, 14));
         page(p, QRect(6, 22, 20, 14));
         p.setPen(QPen(kMark, 2, Qt::DashLine));
         p.drawLine(QPoint(2, 16), QPoint(30, 16));
     }},
    {"rvActionTableInsertRowsAbove1",
     [](QPainter &p) {
         grid(p, {0, 1, 2});
         // Insert commands pass true to sign and mark the row or column being added to. Above and
         // left give sign an explicit point; below and right use its default position.
         sign(p, true, QPoint(24, 7));
     }},
    {"rvActionTableInsertRowsBelow1",
     [](QPainter &p) {
         grid(p, {6, 7, 8});
         sign(p, true);
     }},
    {"rvActionTableInsertColLeft1",
     [](QPainter &p) {
         grid(p, {0, 3, 6});
         sign(p, true, QPoint(8, 25));
     }},
    {"rvActionTableInsertColRight1",
     [](QPainter &p) {
         grid(p, {2, 5, 8});
         sign(p, true);
     }},
    {"rvActionTableDeleteRows1",
     [](QPainter &p) {
         grid(p, {3, 4, 5});
         // Delete commands pass false to sign.
         sign(p, false);
     }},
    {"rvActionTableDeleteCols1",
     [](QPainter &p) {
         grid(p, {1, 4, 7});
         sign(p, false);
     }},
    {"rvActionTableDeleteTable1",
     [](QPainter &p) {
         grid(p);
         sign(p, false);
     }},
    {"rvActionTableMergeCells1",
     [](QPainter &p) {
         grid(p);
         // The strip from x 4 to x 20 covers columns 0 and 1 (column 1 ends at 3 + 2 * 8.67 =
         // 20.33), so it shows the top two cells joined.
         p.fillRect(QRect(4, 6, 16, 6), kMark.lighter(140));
     }},
    {"rvActionTableSplitCells1",
     [](QPainter &p) {
         grid(p, {4});
         p.setPen(QPen(kMark, 2));
         // The centre cell spans y 12.33 to 19.67, so the line from y 13 to y 19 splits it
         // vertically at x 16.
         p.drawLine(QPoint(16, 13), QPoint(16, 19));
     }},
    {"actSelectInTable", [](QPainter &p) { grid(p, {3, 4, 5}); }},
    {"rvActionTableSelectCell1", [](QPainter &p) { grid(p, {4}); }},
    {"rvActionTableSelectRows1", [](QPainter &p) { grid(p, {3, 4, 5}); }},
    {"rvActionTableSelectCols1", [](QPainter &p) { grid(p, {1, 4, 7}); }},
    {"rvActionTableSelectTable1", [](QPainter &p) { grid(p, {0, 1, 2, 3, 4, 5, 6, 7, 8}); }},
    {"actAlignCell", [](QPainter &p) { cellAlignment(p, 11); }},
    {"rvActionTableCellVAlignTop1", [](QPainter &p) { cellAlignment(p, 6); }},
    {"rvActionTableCellVAlignMiddle1", [](QPainter &p) { cellAlignment(p, 11); }},
    {"rvActionTableCellVAlignBottom1", [](QPainter &p) { cellAlignment(p, 18); }},
    {"actRotateCell", [](QPainter &p) { glyph(p, QStringLiteral("A↻"), {.pixelSize = 18}); }},
    {"rvActionTableCellColor1",
     [](QPainter &p) {
         grid(p);
         // The fill covers only part of the centre cell, inside its grid lines.
         p.fillRect(QRect(12, 13, 9, 7), QColor(250, 200, 60));
     }},
    {"rvActionTableCellAllBorders1", [](QPainter &p) { borders(p, {true, true, true, true}); }},
    {"rvActionTableCellNoBorders1", [](QPainter &p) { borders(p, {false, false, false, false}); }},
    {"rvActionTableCellLeftBorder1", [](QPainter &p) { borders(p, {true, false, false, false}); }},
    {"rvActionTableCellTopBorder1", [](QPainter &p) { borders(p, {false, true, false, false}); }},
    {"rvActionTableCellRightBorder1", [](QPainter &p) { borders(p, {false, false, true, false}); }},
    {"rvActionTableCellBottomBorder1", [](QPainter &p) { borders(p, {false, false, false, true}); }},
    {"rvActionTableProperties1",
     [](QPainter &p) {
         grid(p);
         // The gear sits in the lower-right quarter, over the grid.
         glyph(p, QStringLiteral("⚙"), {.pixelSize = 16}, QRect(16, 16, 16, 16));
     }},
    {"rvActionObjectProperties1", [](QPainter &p) { glyph(p, QStringLiteral("⚙"), {.pixelSize = 26}); }},
    {"rvActionInsertHyperlink1", chain},
    {"rvActionRemoveHyperlinks1",
     [](QPainter &p) {
         chain(p);
         // Uses the chain from insert hyperlink plus the delete sign.
         sign(p, false);
     }},
    {"rvActionStyleInspector1",
     [](QPainter &p) {
         lines(p, {{0, 8}, {0, 5}, {0, 7}}, 4);
         // The translate happens after the scale, so it is in scaled units. The magnifier's centre
         // ends at (13 + 20) * 0.6 = 19.8, its radius becomes 4.8, and its handle ends at (28 +
         // 20) * 0.6 = 28.8, in the lower right over the lines.
         p.scale(0.6, 0.6);
         p.translate(20, 20);
         magnifier(p);
     }},
};

} // namespace

// Looks the name up in kIcons through drawnIcon.
QIcon editingIcon(const QString &name) { return drawnIcon(kIcons, name); }

} // namespace qv::editing
