#pragma once
// The specimen formulas: named rows of every kind of atom and sign, drawn by the golden-image
// test and timed by the formula bench.

#include "formula/objects/exprclass.h"

#include <QImage>
#include <QString>
#include <QVector>
#include <functional>

namespace qv::test {

struct SpecimenRow {
    QString name;
    std::function<TExprClass *()> build; // a new row of objects, owned by the caller
    TColor color;
};

const QVector<SpecimenRow> &SpecimenRows();

// Every row at 10, 20 and 48 points, one under the other, on white, cropped to what was drawn.
QImage RenderSpecimenSheet();

} // namespace qv::test
