#pragma once
// A formula object for layout tests that reports exactly the measures a test gives it: box, mid
// line, script places, accent depth and shifts, joining flags. It counts how often it is
// measured and told of font changes, records where, in which colour and in which font it is
// painted, and counts its own destruction.

#include "formula/objects/exprclass.h"

#include <QPoint>
#include <QVector>
#include <optional>

namespace qv::test {

class FixedBox : public TExprClass {
public:
    FixedBox(int width, int height, std::optional<int> midLineUp = std::nullopt, int *freed = nullptr)
        : w(width), h(height), midLineUp(midLineUp), freed(freed)
    {
    }
    ~FixedBox() override
    {
        if (freed)
            ++*freed;
    }

    int w;
    int h;
    std::optional<int> midLineUp;
    int *freed;
    std::optional<int> powerX, powerY, indexX, indexY;
    int capDY = 0;
    int capDXLeft = 0;
    int capDXRight = 0;
    int ftType = ftAfterFactor | ftBeforeFactor;
    bool splits = false;

    int widthCalcs = 0;
    int fontChanges = 0;
    QVector<QPoint> painted;
    QVector<TColor> paintedColors;
    QVector<int> paintedFontHeights;

    int FTType() override { return ftType; }
    bool SplitsArgument() override { return splits; }

protected:
    int CalcWidth() override
    {
        ++widthCalcs;
        return w;
    }
    int CalcHeight() override { return h; }
    int CalcMidLine(bool down) override
    {
        if (!midLineUp)
            return TExprClass::CalcMidLine(down);
        return down ? -(h - *midLineUp - 1) : *midLineUp;
    }
    int CalcPowerXPos() override { return powerX ? *powerX : TExprClass::CalcPowerXPos(); }
    int CalcPowerYPos() override { return powerY ? *powerY : TExprClass::CalcPowerYPos(); }
    int CalcIndexXPos() override { return indexX ? *indexX : TExprClass::CalcIndexXPos(); }
    int CalcIndexYPos() override { return indexY ? *indexY : TExprClass::CalcIndexYPos(); }
    int CalcCapDY() override { return capDY; }
    void CalcCapDX(int &left, int &right) override
    {
        left = capDXLeft;
        right = capDXRight;
    }
    void FontChanged() override
    {
        ++fontChanges;
        TExprClass::FontChanged();
    }
    void Paint(int x, int y) override
    {
        painted.push_back(QPoint(x, y));
        paintedColors.push_back(Color());
        paintedFontHeights.push_back(Font().Height());
    }
};

} // namespace qv::test
