#pragma once
// The gallery of columns, matrices, cases and big operators: named formulas built directly from
// objects, drawn with the painter canvas for the golden-image test.

#include "formula/exprclass.h"

#include <QImage>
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

// Every item at the given size on white, left to right and wrapped into lines, cropped to what
// was drawn.
QImage RenderGallery(int points);

} // namespace qv::test
