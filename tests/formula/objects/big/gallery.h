#pragma once
// The gallery of columns, matrices, cases and big operators: named formulas built directly from
// objects, in their colours, for the golden-image test.

#include "formula/objects/exprclass.h"

#include <QString>
#include <QVector>
#include <functional>

namespace qv::test {

struct GalleryItem {
    QString name;
    std::function<TExprClass *()> build; // a new object, owned by the caller
    TColor color;
};

const QVector<GalleryItem> &GalleryItems();

} // namespace qv::test
