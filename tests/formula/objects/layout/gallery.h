#pragma once
// The named formulas of the layout gallery, built directly from formula objects: brackets of
// every kind around nested fractions and radicals, scripts, function applications with and
// without visible brackets, limits, values at a point and the five accents. Each entry builds a
// fresh tree (a row of objects) that the caller owns.

#include "formula/objects/exprclass.h"

#include <QString>
#include <QVector>
#include <functional>

namespace qv::test {

struct GalleryFormula {
    QString name;
    std::function<TExprClass *()> build;
};

const QVector<GalleryFormula> &GalleryFormulas();

} // namespace qv::test
