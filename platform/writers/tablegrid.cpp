#include "platform/writers/tablegrid.h"

#include "platform/writers/pageunits.h"

#include <QTextTable>
#include <algorithm>

namespace qv::writers {

namespace {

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

} // namespace

QList<int> columnTwips(const QTextTable &table, int available)
{
    const QTextTableFormat format = table.format();
    const int columns = std::max(1, table.columns());
    int width = lengthTwips(format.width(), available);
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
    const int share = unset > 0 ? std::max(0, width - given) / unset : 0;
    for (int &w : widths)
        w = std::max(kTwipsPerPixel, w < 0 ? share : w);
    return widths;
}

} // namespace qv::writers
