/*
 * Builds bracket outlines as lists of Bézier points. Each kind's function lists offsets for a left
 * bracket, measured from the cell's left column and the box's top row. BracketOutline reflects
 * them for the right side using the cell width from BracketCellWidth, then moves them to absolute
 * coordinates and clamps each to int. FillOutline turns the points into one closed path that is
 * stroked and filled. Offsets are kept in long long so sums such as H - WY - 1 stay exact before
 * clamping.
 */
#include "formula/objects/exprbracket.h"

#include "formula/objects/exprround.h"
#include "formula/objects/layoutmetrics.h"

namespace qv {

using namespace metrics;

namespace {

// A point of a left outline as offsets from the cell's left column and the box's top row.
struct Offset {
    long long dx;
    long long dy;
};

// The listed upper half, then its mirror images in reverse order.
QVector<Offset> WithMirroredHalf(QVector<Offset> half, long long H)
{
    // Walks backwards so the mirrored half continues from the last listed point; with H = 20, a
    // point at dy 3 gets a partner at dy 16.
    for (qsizetype i = half.size() - 1; i >= 0; --i)
        half.push_back(Offset{half[i].dx, H - 1 - half[i].dy});
    return half;
}

QVector<Offset> RoundOffsets(long long H, long long WY)
{
    // Depth and curve reaches scale with the box height, so taller boxes get deeper brackets,
    // while the tips stay WY in from the top and bottom rows.
    const long long r1 = Round(kRoundDepth * H);
    const long long r2 = Round(kRoundInnerDepth * H);
    const long long r3 = Round(kRoundInnerReach * H);
    const long long r4 = Round(kRoundOuterReach * H);
    // Inner edge (1 to 3) facing the content, then the outer edge (4 to 6) back to the top tip.
    return {{r1, WY},
            {r1 - r2, WY + r3},
            {r1 - r2, H - WY - 1 - r3},
            {r1, H - WY - 1},
            {0, H - WY - 1 - r4},
            {0, WY + r4},
            {r1, WY}};
}

// Eleven listed points plus their eleven mirrors make a start point and seven cubic segments; a
// segment whose control points repeat its ends is a straight line.
QVector<Offset> SquareOffsets(long long H, long long WX, long long WY)
{
    // Stem from column WX to 3 WX - 1; arms WY thick reaching to 5 WX - 1; points 7 and 8 round
    // the inner corner.
    return WithMirroredHalf({{WX, WY},
                             {WX, WY},
                             {5 * WX - 1, WY},
                             {5 * WX - 1, WY},
                             {5 * WX - 1, WY},
                             {5 * WX - 1, 2 * WY - 1},
                             {5 * WX - 1, 2 * WY - 1},
                             {3 * WX + 2, 2 * WY - 1},
                             {3 * WX - 1, 2 * WY - 2},
                             {3 * WX - 1, 3 * WY - 1},
                             {3 * WX - 1, 3 * WY - 1}},
                            H);
}

QVector<Offset> FigureOffsets(long long H, long long WX, long long WY, bool rightSide)
{
    // Tip at column WX in the middle; stem from 3 WX to 5 WX - 1; hooks WY thick to 7 WX - 1.
    const long long k = (H - kFigureFixedRows * WY) / 2;
    // Plain reflection moves columns only, so the one row that differs on the right side has to be
    // chosen here.
    const long long corner = rightSide ? k + 4 * WY - 1 : k + 3 * WY - 1;
    return WithMirroredHalf({{WX, k + 5 * WY},
                             {2 * WX - 1, k + 5 * WY},
                             {3 * WX, k + 4 * WY - 1},
                             {3 * WX, k + 3 * WY},
                             {3 * WX, k + 3 * WY},
                             {3 * WX, 3 * WY - 1},
                             {3 * WX, 3 * WY - 1},
                             {3 * WX, WY},
                             {4 * WX, WY},
                             {7 * WX - 1, WY},
                             {7 * WX - 1, WY},
                             {7 * WX - 1, 2 * WY - 1},
                             {7 * WX - 1, 2 * WY - 1},
                             {5 * WX - 1, 2 * WY - 1},
                             {5 * WX - 1, 2 * WY - 1},
                             {5 * WX - 1, 3 * WY - 1},
                             {5 * WX - 1, 3 * WY - 1},
                             {5 * WX - 1, k + 3 * WY},
                             {5 * WX - 1, k + 3 * WY},
                             {5 * WX - 1, corner},
                             {5 * WX - 2, k + 5 * WY},
                             {3 * WX - 1, k + 5 * WY},
                             {3 * WX - 1, k + 5 * WY}},
                            H);
}

QVector<Offset> ModuleOffsets(long long H, long long WX, long long WY)
{
    // A bar WX wide with WX free on both sides.
    return WithMirroredHalf({{WX, WY}, {WX, WY}, {2 * WX - 1, WY}, {2 * WX - 1, WY}, {2 * WX - 1, WY}}, H);
}

} // namespace

// Only a round bracket's cell depends on H; the other kinds are fixed multiples of WX.
int BracketCellWidth(TExprBracket kind, int H, int WX)
{
    switch (kind) {
    case ebRound:
        return SatInt((long long)Round(kRoundDepth * H) + (long long)kRoundGap * WX);
    case ebSquare:
        return SatInt((long long)kSquareWidth * WX);
    case ebFigure:
        return SatInt((long long)kFigureWidth * WX);
    case ebModule:
        return SatInt((long long)kModuleWidth * WX);
    // ebNone leaves the switch and gets 0, as would any value outside the enum.
    case ebNone:
        break;
    }
    return 0;
}

QVector<QPoint> BracketOutline(TExprBracket kind, bool rightSide, int X, int Y, int H, int WX, int WY)
{
    QVector<Offset> offsets;
    switch (kind) {
    case ebRound:
        offsets = RoundOffsets(H, WY);
        break;
    case ebSquare:
        offsets = SquareOffsets(H, WX, WY);
        break;
    case ebFigure:
        offsets = FigureOffsets(H, WX, WY, rightSide);
        break;
    case ebModule:
        offsets = ModuleOffsets(H, WX, WY);
        break;
    case ebNone:
        return {};
    }
    // The cell's last column is the mirror axis: in a cell 10 wide, a left offset of 2 stands at
    // column 7 on the right.
    const long long lastColumn = (long long)BracketCellWidth(kind, H, WX) - 1;
    QVector<QPoint> points;
    points.reserve(offsets.size());
    for (const Offset &o : offsets) {
        const long long dx = rightSide ? lastColumn - o.dx : o.dx;
        points.push_back(QPoint(SatInt(X + dx), SatInt(Y + o.dy)));
    }
    return points;
}

void FillOutline(TCanvas &canvas, const QVector<QPoint> &outline)
{
    // No outline, as for ebNone, draws nothing and opens no path.
    if (outline.isEmpty())
        return;
    // PolyBezier needs a start point plus three points per segment; every offset list here
    // supplies that (7, 22, 46 and 10 points).
    canvas.BeginPath();
    canvas.PolyBezier(outline);
    canvas.CloseFigure();
    canvas.EndPath();
    canvas.StrokeAndFillPath();
}

} // namespace qv
