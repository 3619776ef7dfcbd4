/*
 * Draws the nabla by writing the Δ symbol text in a turned copy of the object's font, then puts
 * back the canvas font and colour it found.
 */
#include "formula/objects/exprnabla.h"

#include "platform/canvas/muldiv.h"

namespace qv {

void TExprNabla::Paint(int X, int Y)
{
    const LogFont previousFont = FCanvas->SelectedFont();
    const TColor previousColor = FCanvas->TextColor();

    LogFont turned = FFont.ToLogFont();
    // A negative height asks for a character height in pixels, from points at the canvas
    // resolution. For example, 12 points at 96 pixels per inch gives -16.
    turned.height = -MulDiv(FCanvas->LogPixelsY(), FFont.Size(), 72);
    // Escapement is in tenths of a degree, so 1800 turns the text by 180 degrees.
    turned.escapement = 1800;
    FCanvas->SelectFont(turned, Color());
    const QString delta = SymbolText();
    const QSize extent = FCanvas->TextExtent(delta);
    // Turned text hangs from its reference corner, which is now the bottom-right one.
    FCanvas->TextOut(SatInt((long long)X + extent.width()), SatInt((long long)Y + extent.height()), delta);

    // Restoring the saved font and colour leaves the canvas as it was before this object drew.
    FCanvas->SelectFont(previousFont, previousColor);
}

QString TExprNabla::Dump()
{
    return QStringLiteral("Nabla");
}

} // namespace qv
