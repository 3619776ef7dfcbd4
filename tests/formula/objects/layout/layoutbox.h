#pragma once
// Test children and placement for layout tests.
//
// LayoutBox reports exactly the measures a test gives it (box, mid line, script places, accent
// depth and shifts, joining flags), records where and in which font it is painted, and counts its
// own destruction. Place() puts a tree on a canvas at a pixel font height; on the fake canvas
// height -13 gives WX = WY = 1, -24 gives 2 and -36 gives 3.

#include "formula/objects/exprclass.h"

#include <QPoint>
#include <QVector>
#include <optional>

namespace qv::test {

class LayoutBox : public TExprClass {
public:
    LayoutBox(int width, int height) : w(width), h(height) {}
    ~LayoutBox() override
    {
        if (freed)
            ++*freed;
    }

    int w;
    int h;
    std::optional<int> midLineUp;
    std::optional<int> powerX, powerY, indexX, indexY;
    int capDY = 0;
    int capDXLeft = 0;
    int capDXRight = 0;
    int ftType = ftAfterFactor | ftBeforeFactor;
    bool splits = false;
    int *freed = nullptr;

    QVector<QPoint> painted;
    QVector<int> paintedFontHeights;

    int FTType() override { return ftType; }
    bool SplitsArgument() override { return splits; }

protected:
    int CalcWidth() override { return w; }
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
    void Paint(int x, int y) override
    {
        painted.push_back(QPoint(x, y));
        paintedFontHeights.push_back(Font().Height());
    }
};

inline LayoutBox *Box(int width, int height, std::optional<int> midLineUp = std::nullopt)
{
    auto *b = new LayoutBox(width, height);
    b->midLineUp = midLineUp;
    return b;
}

// Links objects (or rows) into one row and returns its first object.
TExprClass *Row(std::initializer_list<TExprClass *> objects);

template <class T>
T &Place(T &object, TCanvas &canvas, int fontHeight = -13)
{
    object.Font().SetHeight(fontHeight);
    object.SetCanvas(&canvas);
    return object;
}

} // namespace qv::test
