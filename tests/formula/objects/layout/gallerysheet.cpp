/*
 * Wraps each tree in a row, measures every row on a 1x1 placeholder image and stacks their bands
 * top to bottom, each 2 * kMargin taller than its row. It then replaces the image with one as wide
 * as the widest band and as high as all bands together, and draws each row inside its band. The
 * canvas holds the address of sheet.image, so the new image receives the drawing.
 */
#include "gallerysheet.h"

#include "formula/objects/exprchain.h"
#include "platform/canvas/imagecanvas.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qv::test {

namespace {
constexpr int kMargin = 8;
} // namespace

Sheet RenderSheet(const QVector<TExprClass *> &trees, int points)
{
    Sheet sheet;
    sheet.image = QImage(1, 1, QImage::Format_RGB32);
    ImageCanvas canvas(&sheet.image);

    std::vector<std::unique_ptr<TExprChain>> roots;
    int width = 0;
    int height = 0;
    for (TExprClass *tree : trees) {
        auto root = std::make_unique<TExprChain>(tree);
        root->SetCanvas(&canvas);
        root->Font().SetSize(points);
        width = std::max(width, root->Width() + 2 * kMargin);
        sheet.bands.push_back(QRect(0, height, 0, root->Height() + 2 * kMargin));
        height += root->Height() + 2 * kMargin;
        roots.push_back(std::move(root));
    }

    // Closes the canvas on the placeholder before the image it paints is replaced.
    canvas.End();
    sheet.image = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    sheet.image.fill(Qt::white);
    for (size_t i = 0; i < roots.size(); ++i) {
        QRect &band = sheet.bands[(qsizetype)i];
        band.setWidth(width);
        roots[i]->Draw(kMargin, band.top() + kMargin, ehLeft, evTop);
    }
    canvas.End();
    return sheet;
}

} // namespace qv::test
