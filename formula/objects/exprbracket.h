#pragma once
// The kinds of bracket around a row, the width of a bracket's cell and its outline.
//
// An outline is a closed figure of cubic Bézier segments (a start point, then two control points
// and an end point per segment) for a box of height H whose cell starts at column X. Upper halves
// are listed and the lower half repeats them upside down: the mirror of (x, y) is
// (x, 2Y + H - 1 - y). A right bracket is the left one reflected in the middle of its own cell: a
// left point at X + a stands at X + w - 1 - a, w being the cell width. The curly brace is the one
// exception to plain reflection: on the right, the first control point of the curve from the stem
// into the tip (and its mirror image) sits one WY nearer the middle row than on the left.

#include "platform/canvas/canvas.h"

#include <QPoint>
#include <QVector>

namespace qv {

enum TExprBracket { ebNone, ebRound, ebSquare, ebFigure, ebModule };

// The cell width of one bracket of a box H rows high; 0 for ebNone.
int BracketCellWidth(TExprBracket kind, int H, int WX);

// The outline of a bracket whose cell starts at column X, for a box from row Y, H rows high.
// Empty for ebNone.
QVector<QPoint> BracketOutline(TExprBracket kind, bool rightSide, int X, int Y, int H, int WX, int WY);

// Draws an outline as one closed path, outlined and filled with the canvas's pen and brush.
void FillOutline(TCanvas &canvas, const QVector<QPoint> &outline);

} // namespace qv
