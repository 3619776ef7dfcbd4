#pragma once
// Renders a formula text as the formula window does: the parsed formula after a blank
// variable, in a chain that gets the colour, the canvas and then the font size, drawn with its
// top-left corner at (0, 0), or only measured. Parse errors propagate.

#include "formula/language/exprbuilder.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/exprvar.h"
#include "platform/canvas/canvas.h"

#include <QString>

namespace qv::test {

struct RenderedSize {
    int width = 0;
    int height = 0;
};

inline RenderedSize RenderFormula(const QString &text, TCanvas &canvas, int points, bool draw = true)
{
    TExprBuilder builder;
    TExprClass *row = new TExprVar(QStringLiteral(" "));
    TExprChain root(row);
    row->AddNext(builder.BuildExpr(text));
    root.SetColor(clBlack);
    root.SetCanvas(&canvas);
    root.Font().SetSize(points);
    if (draw)
        root.Draw(0, 0, ehLeft, evTop);
    return {root.Width(), root.Height()};
}

} // namespace qv::test
