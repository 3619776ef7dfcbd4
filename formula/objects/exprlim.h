#pragma once
// The word "lim" with its condition (the son) written under it at 0.7 of the font height, the
// narrower of the two centred on the wider. The mid line runs through the word, so a function
// application aligns its argument with the word, not with the condition.

#include "formula/objects/exprparent.h"

#include <QSize>

namespace qv {

class TExprLim : public TExprParent {
public:
    explicit TExprLim(TExprClass *ASon);

    // Its argument follows without brackets of its own.
    bool ArgNeedBrackets() override { return false; }
    QString Dump() override;

protected:
    void SonFontChanged() override;
    void SonCanvasChanged() override;
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;

private:
    // Width and height of the word in this object's font.
    QSize Word();
};

} // namespace qv
