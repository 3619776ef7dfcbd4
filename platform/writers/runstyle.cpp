/*
 * Turns a run's character format into a RunStyle. Family, size, weight and italics come from the
 * format where it sets them and from the base font where it does not; underline, strike-out,
 * colour and position come from the format alone.
 */
#include "platform/writers/runstyle.h"

#include <QTextCharFormat>

namespace qv::writers {

namespace {
constexpr double kFallbackPointSize = 10;
}

double pointSizeOf(const QFont &font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    if (font.pixelSize() > 0)
        return font.pixelSize() * 72.0 / 96.0;
    return kFallbackPointSize;
}

RunStyle runStyle(const QTextCharFormat &format, const QFont &baseFont)
{
    RunStyle style;
    const QStringList families = format.fontFamilies().toStringList();
    style.family = families.isEmpty() ? baseFont.family() : families.constFirst();
    style.pointSize = format.fontPointSize() > 0 ? format.fontPointSize() : pointSizeOf(baseFont);
    // Any weight from DemiBold up counts as bold, so a semi-bold run is written as bold.
    style.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold
                                                             : baseFont.weight() >= QFont::DemiBold;
    style.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : baseFont.italic();
    style.underline = format.fontUnderline();
    style.strikeOut = format.fontStrikeOut();
    // Without a brush the colour stays invalid, so the run takes the reader's automatic colour.
    if (format.foreground().style() != Qt::NoBrush)
        style.colour = format.foreground().color();
    switch (format.verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript:
        style.position = RunStyle::Position::Superscript;
        break;
    case QTextCharFormat::AlignSubScript:
        style.position = RunStyle::Position::Subscript;
        break;
    default:
        break;
    }
    return style;
}

} // namespace qv::writers
