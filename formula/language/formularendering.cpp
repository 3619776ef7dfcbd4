#include "formula/language/formularendering.h"

#include "formula/language/exprbuilder.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/exprvar.h"
#include "formula/language/incorrectexpr.h"
#include "platform/canvas/imagecanvas.h"
#include "platform/core/errors.h"
#include "platform/core/strtoint.h"

#include <algorithm>
#include <memory>

namespace qv {

namespace {

// The blank before the formula: it draws no line under or through itself, so an underlined
// formula's line starts at the formula.
class LeadingBlank final : public TExprVar {
public:
    LeadingBlank() : TExprVar(QStringLiteral(" ")) {}

protected:
    void SetCanvasFont() override
    {
        LogFont font = FFont.ToLogFont();
        font.underline = false;
        font.strikeOut = false;
        FCanvas->SelectFont(font, Color());
    }
};

// The parsed text after a blank variable, in a chain that becomes the root of the picture.
std::unique_ptr<TExprChain> buildRoot(const QString &text)
{
    auto blank = std::make_unique<LeadingBlank>();
    TExprBuilder builder;
    blank->AddNext(builder.BuildExpr(text));
    return std::make_unique<TExprChain>(blank.release());
}

// A formula larger than the drawing area gets an area of its size, so none of it is cut off.
void growToHold(QImage &area, long long width, long long height)
{
    if (width <= area.width() && height <= area.height())
        return;
    if (width > kMaxFormulaPictureSide || height > kMaxFormulaPictureSide
        || width * height > kMaxFormulaPicturePixels)
        throw Error(kFormulaTooLarge);
    QImage larger(std::max<int>(area.width(), width), std::max<int>(area.height(), height), area.format());
    if (larger.isNull())
        throw Error(kFormulaTooLarge);
    larger.fill(Qt::white);
    area = larger;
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
        const long long width = std::max(root->Width(), 0) + 2LL;
        const long long height = std::max(root->Height(), 0) + 2LL;
        canvas.End();
        growToHold(result.bitmap, width, height);
        root->Draw(0, 0, ehLeft, evTop);
        canvas.End();
        result.bitmap = result.bitmap.copy(0, 0, int(width), int(height));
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
