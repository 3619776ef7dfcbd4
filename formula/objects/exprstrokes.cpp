/*
 * Measures and paints prime strokes as triangular wedges at a fixed pitch after a leading gap. The
 * width grows with N and the height is a share of the text height. Paint limits the loop to the
 * wedge indexes whose span meets the clip box, so a huge N costs only the visible wedges.
 */
#include "formula/objects/exprstrokes.h"

#include "formula/objects/exprmetrics.h"

#include <algorithm>

namespace qv {

using namespace metrics;

namespace {
// Rounds toward minus infinity: FloorDiv(-7, 2) is -4, where a / b gives -3.
long long FloorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
} // namespace

int TExprStrokes::CalcWidth()
{
    return SatInt(((long long)kStrokePitch * N + kStrokeLeading) * WX);
}

int TExprStrokes::CalcHeight()
{
    return Round(kStrokeBoxHeight * TextHeightOfA());
}

void TExprStrokes::Paint(int X, int Y)
{
    if (N <= 0)
        return;
    SetPenAndBrush();
    const long long y0 = (long long)Y + Round(kStrokeDrop * RWY);
    const long long first = (long long)X + (long long)kStrokeLeading * WX;
    const long long pitch = (long long)kStrokePitch * WX;
    const long long wedge = (long long)kStrokeWedgeWidth * WX;
    // Only the wedges that reach into the clip box; with no width they all coincide.
    long long kFrom = 0;
    // With no positive pitch every wedge would land in the same place, so only k = 0 is drawn.
    long long kTo = pitch > 0 ? N - 1 : 0;
    if (pitch > 0) {
        const QRect clip = FCanvas->ClipBox();
        // This is the lowest k whose last column, first + pitch*k + wedge - 1, is at or right of
        // clip.left(), written as a ceiling through FloorDiv.
        kFrom = std::max(kFrom, -FloorDiv(first + wedge - 1 - (long long)clip.left(), pitch));
        // This is the highest k whose wedge starts at or left of clip.right(); when kFrom > kTo
        // nothing is drawn.
        kTo = std::min(kTo, FloorDiv((long long)clip.right() - first, pitch));
    }
    for (long long k = kFrom; k <= kTo; ++k) {
        const long long x = first + pitch * k;
        FCanvas->Polygon({QPoint(SatInt(x), SatInt(y0)), QPoint(SatInt(x + wedge - 1), SatInt(y0)),
                          QPoint(SatInt(x), SatInt(y0 + (long long)kStrokeWedgeHeight * WY - 1))});
    }
}

QString TExprStrokes::Dump()
{
    return QStringLiteral("Strokes ") + QString::number(N);
}

} // namespace qv
