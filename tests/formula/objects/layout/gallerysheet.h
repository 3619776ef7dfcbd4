#pragma once
// Renders formulas one under another on a white sheet, each set up the way the formula window
// does it (wrapped in a row, canvas first, then the font size) and drawn on the image canvas.
// Each formula keeps a margin around it, so ink that reaches past its box stays visible.

#include "formula/objects/exprclass.h"

#include <QImage>
#include <QRect>
#include <QVector>

namespace qv::test {

struct Sheet {
    QImage image;
    // The band of the sheet that belongs to each formula, in the order given.
    QVector<QRect> bands;
};

// Takes ownership of the trees.
Sheet RenderSheet(const QVector<TExprClass *> &trees, int points);

} // namespace qv::test
