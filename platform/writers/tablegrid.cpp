/*
 * Finds each table's column widths in twips. It lays out a clone of the document at the text width
 * on a 96-dpi image and measures where each column's cells start. The widths are stored under the
 * table's first position. For a table the layout could not measure, widths() falls back to
 * columnTwips(), which reads the widths from the table's format through lengthTwips().
 */
#include "platform/writers/tablegrid.h"

#include "platform/writers/pageunits.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

namespace qv::writers {

namespace {

constexpr double kPixelsPerInch = 96.0;  // the editor's pixels, as twips count them
constexpr double kInchesPerMetre = 1000.0 / 25.4;
// A table without a width of its own is as wide as its text; another program measures the same
// text a little wider, so each of its columns gets this much more room, lest its lines wrap.
constexpr double kTextWidthSlack = 0.06;

// A result of -1 marks a length that sets no width. A percentage is clamped to 0–100 of `whole`,
// so 50 % of 9000 twips gives 4500.
int lengthTwips(const QTextLength &length, int whole)
{
    switch (length.type()) {
    case QTextLength::FixedLength:
        return qRound(length.rawValue() * kTwipsPerPixel);
    case QTextLength::PercentageLength:
        return qRound(whole * std::clamp(length.rawValue(), 0.0, 100.0) / 100.0);
    default:
        return -1;
    }
}

// Depth-first: each table comes before the tables nested in its cells.
QList<const QTextTable *> tablesIn(const QTextFrame &frame)
{
    QList<const QTextTable *> tables;
    for (const QTextFrame *child : frame.childFrames()) {
        if (const auto *table = qobject_cast<const QTextTable *>(child))
            tables.append(table);
        tables += tablesIn(*child);
    }
    return tables;
}

// The columns' widths in pixels as laid out: where the cells that start in each column begin,
// up to the table's right edge. Nothing when some column has no cell of its own to measure.
std::optional<QList<double>> laidOutPixels(const QTextTable &table, QAbstractTextDocumentLayout &layout)
{
    QList<double> starts(table.columns(), -1.0);
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // A cell spanning several columns is seen only at its top-left slot. A column covered
            // only by spans therefore stays at -1, and the table goes unmeasured.
            if (cell.row() != row || cell.column() != column)
                continue;
            // The left edge of the cell's first block is its start; the smallest start over all
            // rows is the column's start.
            const double x = layout.blockBoundingRect(cell.firstCursorPosition().block()).left();
            starts[column] = starts[column] < 0 ? x : std::min(starts[column], x);
        }
    }
    if (std::any_of(starts.begin(), starts.end(), [](double x) { return x < 0; }))
        return std::nullopt;
    // The frame's right edge closes the last column, so the widths add up to the table's span.
    starts.append(layout.frameBoundingRect(const_cast<QTextTable *>(&table)).right());
    QList<double> widths;
    for (int column = 0; column < table.columns(); ++column)
        widths.append(starts[column + 1] - starts[column]);
    return widths;
}

} // namespace

TableColumns::TableColumns(const QTextDocument &doc, const QFont &baseFont, int available)
{
    // A document without tables is neither cloned nor laid out.
    if (tablesIn(*doc.rootFrame()).isEmpty())
        return;
    const std::unique_ptr<QTextDocument> copy(doc.clone());
    // A 1×1 image at 96 dots per inch is the paint device, so the layout measures in the pixels
    // kTwipsPerPixel converts, not at the screen's resolution.
    QImage screen(1, 1, QImage::Format_ARGB32);
    screen.setDotsPerMeterX(qRound(kPixelsPerInch * kInchesPerMetre));
    screen.setDotsPerMeterY(qRound(kPixelsPerInch * kInchesPerMetre));
    copy->documentLayout()->setPaintDevice(&screen);
    copy->setDefaultFont(baseFont);
    // With no margin and a text width of `available` converted to pixels, the layout's root frame
    // matches the page's text area.
    copy->setDocumentMargin(0);
    copy->setTextWidth(double(available) / kTwipsPerPixel);
    QAbstractTextDocumentLayout &layout = *copy->documentLayout();
    layout.documentSize();  // lays the copy out
    for (const QTextTable *table : tablesIn(*copy->rootFrame())) {
        const std::optional<QList<double>> pixels = laidOutPixels(*table, layout);
        if (!pixels)
            continue;
        const bool asWideAsItsText = table->format().width().type() == QTextLength::VariableLength;
        // A table of variable width gets 6 % more per column: a 100-pixel column becomes 106
        // pixels' worth of twips before fitting.
        const double scale = kTwipsPerPixel * (asWideAsItsText ? 1.0 + kTextWidthSlack : 1.0);
        const double total = std::accumulate(pixels->begin(), pixels->end(), 0.0) * scale;
        // For example, if the scaled total is 12000 twips and 9000 are available, every column is
        // multiplied by 0.75.
        const double fit = total > available ? available / total : 1.0;  // never wider than the text
        QList<int> twips;
        for (double width : *pixels)
            twips.append(std::max(kTwipsPerPixel, qRound(width * scale * fit)));
        // Positions in the clone are those of the original document, so widths() finds the same
        // table under the same key.
        m_laidOut.insert(table->firstPosition(), twips);
    }
}

QList<int> TableColumns::widths(const QTextTable &table, int available) const
{
    // `available` is used only by the fallback; a measured table keeps its laid-out widths.
    return m_laidOut.value(table.firstPosition(), columnTwips(table, available));
}

int cellPaddingTwips(const QTextTable &table)
{
    // A negative padding is written as 0.
    return std::max(0, qRound(table.format().cellPadding() * kTwipsPerPixel));
}

QList<int> columnTwips(const QTextTable &table, int available)
{
    const QTextTableFormat format = table.format();
    // A table reporting no columns is still given one width.
    const int columns = std::max(1, table.columns());
    int width = lengthTwips(format.width(), available);
    // A variable or zero width takes the whole of `available`.
    if (width <= 0)
        width = available;
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    QList<int> widths(columns, -1);
    int given = 0, unset = 0;
    for (int c = 0; c < columns; ++c) {
        if (c < constraints.size())
            widths[c] = lengthTwips(constraints[c], width);
        if (widths[c] >= 0)
            given += widths[c];
        else
            ++unset;
    }
    // With a table 9000 twips wide, one column fixed at 3000 and two unset, each unset column gets
    // (9000 − 3000) / 2 = 3000. When the given widths exceed the table, unset columns get 0, then
    // the one-pixel minimum.
    const int share = unset > 0 ? std::max(0, width - given) / unset : 0;
    for (int &w : widths)
        w = std::max(kTwipsPerPixel, w < 0 ? share : w);
    return widths;
}

} // namespace qv::writers
