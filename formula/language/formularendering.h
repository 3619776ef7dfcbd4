#pragma once
// A formula text made into the picture the formula window shows and the studio inserts: the
// parsed formula after a blank variable, drawn on white from the top-left corner of the drawing
// area, then cut to the formula's size with a margin of 2 pixels on the right and at the bottom.
// No window is needed, so tests call it directly.
//
// A text that does not parse or draw, or a font size that is not an integer, renders nothing:
// the result then holds the drawing area as the failure left it (all white when the failure
// came before drawing) and the failure's message.

#include "platform/canvas/color.h"
#include "platform/canvas/tfont.h"

#include <QImage>
#include <QString>

namespace qv {

// How the whole formula looks: the window's size, colour and style controls.
struct FormulaLook {
    QString fontSizeText = QStringLiteral("10");  // points, converted as an integer
    TColor color = clBlack;
    TFontStyles style = 0;  // fsBold, fsItalic, fsUnderline
};

struct FormulaRendering {
    QImage bitmap;
    bool rendered = false;
    QString error;  // why nothing was rendered
    int errorPosition = 0;  // where in the folded text a syntax error lies (1-based), 0: nowhere
};

// Formulas are drawn into an area of this size, or of the formula's own size when it is larger.
inline constexpr int kFormulaAreaWidth = 2000;
inline constexpr int kFormulaAreaHeight = 1000;
// A formula whose picture would be larger than this does not render and says so, rather than
// take hundreds of megabytes (a side of 32767 pixels holds some 500 characters at 72 points).
inline constexpr long long kMaxFormulaPictureSide = 32767;
inline constexpr long long kMaxFormulaPicturePixels = 32LL * 1024 * 1024;
inline const QString kFormulaTooLarge = QStringLiteral("Формула слишком велика для рисунка");

FormulaRendering renderFormula(const QString &text, const FormulaLook &look);

} // namespace qv
