#include "formula/language/formularendering.h"

#include "formula/language/exprbuilder.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/exprvar.h"
#include "formula/language/incorrectexpr.h"
#include "platform/canvas/imagecanvas.h"
#include "platform/core/errors.h"
#include "platform/core/strtoint.h"

#include <QPainter>
#include <algorithm>
#include <memory>

namespace qv {

namespace {

// The parsed text after a blank variable, in a chain that becomes the root of the picture.
std::unique_ptr<TExprChain> buildRoot(const QString &text)
{
    auto blank = std::make_unique<TExprVar>(QStringLiteral(" "));
    TExprBuilder builder;
    blank->AddNext(builder.BuildExpr(text));
    return std::make_unique<TExprChain>(blank.release());
}

// The top-left part of the drawing area at the formula's size plus the margin; whatever lies
// beyond the drawing area is white.
QImage cutToFormula(const QImage &area, int width, int height)
{
    QImage picture(std::clamp(width, 0, kMaxFormulaPictureWidth - 2) + 2,
                   std::clamp(height, 0, kMaxFormulaPictureHeight - 2) + 2, area.format());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, area);
    return picture;
}

} // namespace

FormulaRendering renderFormula(const QString &text, const FormulaLook &look)
{
    FormulaRendering result;
    result.bitmap = QImage(kFormulaAreaWidth, kFormulaAreaHeight, QImage::Format_RGB32);
    result.bitmap.fill(Qt::white);
    try {
        const std::unique_ptr<TExprChain> root = buildRoot(text);
        root->SetColor(look.color);
        TFont font = root->Font();
        font.SetStyle(look.style);
        root->SetFont(font);
        ImageCanvas canvas(&result.bitmap);
        root->SetCanvas(&canvas);
        font.SetSize(StrToInt(look.fontSizeText));
        root->SetFont(font);
        root->Draw(0, 0, ehLeft, evTop);
        const int width = root->Width();
        const int height = root->Height();
        canvas.End();
        result.bitmap = cutToFormula(result.bitmap, width, height);
        result.rendered = true;
    } catch (const EIncorrectExpr &e) {
        result.error = e.message();
        result.errorPosition = e.Position();
    } catch (const Error &e) {
        result.error = e.message();
    } catch (const std::exception &e) {
        result.error = QString::fromLocal8Bit(e.what());
    }
    return result;
}

} // namespace qv
