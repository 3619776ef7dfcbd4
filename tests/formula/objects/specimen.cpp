/*
 * Builds rows of formula atoms separated by small spaces and paints them all onto one image. Each
 * row function creates new objects through RowBuilder and hands the head of the row to the caller.
 * SpecimenRows keeps the row table in a function-level static. RenderSpecimenSheet wraps each
 * built row in a TExprChain, sets its colour, canvas and font size, draws it and moves down. The
 * whole table is drawn three times, at 10, 20 and 48 points, and the image is then cropped to the
 * area used.
 */
#include "specimen.h"

#include "formula/objects/exprasterix.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprempty.h"
#include "formula/objects/exprexpnumber.h"
#include "formula/objects/exprfuncname.h"
#include "formula/objects/exprlambda.h"
#include "formula/objects/exprnabla.h"
#include "formula/objects/exprplank.h"
#include "formula/objects/exprsign.h"
#include "formula/objects/exprspace.h"
#include "formula/objects/exprstrokes.h"
#include "formula/objects/exprvar.h"
#include "formula/objects/numberformat.h"
#include "platform/canvas/imagecanvas.h"

#include <memory>

namespace qv::test {

namespace {

// Appends each object with a small space after it.
class RowBuilder {
public:
    // The first object becomes the head, and each later one is passed to the head's AddNext. A
    // TExprSpace(3) follows every object, the last one included.
    RowBuilder &operator<<(TExprClass *o)
    {
        if (!m_first)
            m_first = o;
        else
            m_first->AddNext(o);
        m_first->AddNext(new TExprSpace(3));
        return *this;
    }
    // Returns nullptr if nothing was added. The builder never deletes anything, so the caller owns
    // the returned row.
    TExprClass *Take() { return m_first; }

private:
    TExprClass *m_first = nullptr;
};

TExprClass *Signs()
{
    RowBuilder row;
    for (char16_t c : {signMuchLess, signMuchGreater, signLessSim, signGreaterSim, signPlusMinus, signMinusPlus,
                       signSimEqual, signParallel, signPerpendicular, signAngle})
        row << new TExprSign(c);
    // The range loop also visits the literal's terminating zero, and the check drops it.
    for (char16_t c : u"+\u2212=<>\u2260\u2264\u2265\u2192\u2248\u2261\u00F7\u00D7\u00B7/~")
        if (c)
            row << new TExprSign(c);
    return row.Take();
}

TExprClass *Greek(char16_t from, char16_t to)
{
    RowBuilder row;
    // Skips code 930, which the accent tests list as gap_930 with all-zero shifts.
    for (char16_t c = from; c <= to; ++c)
        if (c != 930)
            row << new TExprExtSymbol(c);
    return row.Take();
}

TExprClass *Symbols()
{
    RowBuilder row;
    row << new TExprPlank << new TExprLambda << new TExprNabla << new TExprComma
        << new TExprExtSymbol(0x2026) << new TExprExtSymbol(0x221E) << new TExprExtSymbol(0x2202)
        << new TExprAsterix;
    return row.Take();
}

TExprClass *Numbers()
{
    RowBuilder row;
    row << new TExprNumber(2.5L, false) << new TExprNumber(1234.5L, true) << new TExprNumber(1E20L, false)
        << new TExprNumber(0.00001L, false) << new TExprNumber(-1, true)
        << new TExprExpNumber(0.001234L, 4, 4, 2) << new TExprExpNumber(123456, 4, 4, 2);
    return row.Take();
}

TExprClass *TextAndStrokes()
{
    RowBuilder row;
    row << new TExprVar("x") << new TExprVar("f") << new TExprStrokes(1) << new TExprVar("g")
        << new TExprStrokes(2) << new TExprVar("y") << new TExprStrokes(3) << new TExprFuncName("sin")
        << new TExprSimple(QStringLiteral("Ёлка")) << new TExprEmpty << new TExprVar("W");
    return row.Take();
}

} // namespace

const QVector<SpecimenRow> &SpecimenRows()
{
    static const QVector<SpecimenRow> rows = {
        {QStringLiteral("signs"), Signs, clBlack},
        {QStringLiteral("greek capitals"), [] { return Greek(913, 937); }, clBlack},
        {QStringLiteral("greek small"), [] { return Greek(945, 969); }, clBlack},
        {QStringLiteral("symbols"), Symbols, 0x00A00000},
        {QStringLiteral("numbers"), Numbers, clBlack},
        {QStringLiteral("text and strokes"), TextAndStrokes, 0x000000C0},
    };
    return rows;
}

QImage RenderSpecimenSheet()
{
    // Sets the separator to a dot so the numbers row does not depend on the current separator
    // setting, which the golden-image comparison relies on.
    SetDecimalSeparator(QLatin1Char('.'));
    QImage image(2000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    int bottom = 0;
    int right = 0;
    {
        // The canvas lives only in this block, so it is gone before the image is copied and
        // returned.
        ImageCanvas canvas(&image);
        int y = 4;
        for (int points : {10, 20, 48}) {
            for (const SpecimenRow &row : SpecimenRows()) {
                // The chain takes the new row, and the unique_ptr deletes the chain when this
                // iteration ends.
                std::unique_ptr<TExprChain> root(new TExprChain(row.build()));
                root->SetColor(row.color);
                root->SetCanvas(&canvas);
                root->Font().SetSize(points);
                root->Draw(4, y, ehLeft, evTop);
                // Rows start at x 4, so the widest row plus a 4-pixel margin sets the crop width.
                right = std::max(right, 4 + root->Width());
                // Leaves 6 pixels between rows, for 18 rows in all (3 sizes by 6 rows).
                y += root->Height() + 6;
            }
        }
        bottom = y;
    }
    // The crop is clamped to the 2000 by 1000 image, so anything drawn beyond it is lost. bottom
    // already includes the 6-pixel gap after the last row.
    return image.copy(0, 0, std::min(right + 4, image.width()), std::min(bottom, image.height()));
}

} // namespace qv::test
