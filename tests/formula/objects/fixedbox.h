#pragma once
// A formula object with a box of fixed size for layout tests: it reports the measures it is
// given, counts how often it is measured and told of font changes, records where it is painted
// and counts its own destruction.

#include "formula/objects/exprclass.h"

#include <QPoint>
#include <QVector>
#include <optional>

namespace qv::test {

class FixedBox : public TExprClass {
public:
    FixedBox(int width, int height, std::optional<int> midLineUp = std::nullopt, int *freed = nullptr)
        : w(width), h(height), mid(midLineUp), freedCounter(freed)
    {
    }
    ~FixedBox() override
    {
        if (freedCounter)
            ++*freedCounter;
    }

    int w;
    int h;
    std::optional<int> mid;
    int *freedCounter;
    int widthCalcs = 0;
    int fontChanges = 0;
    QVector<QPoint> painted;
    QVector<TColor> paintedColors;

protected:
    int CalcWidth() override
    {
        ++widthCalcs;
        return w;
    }
    int CalcHeight() override { return h; }
    int CalcMidLine(bool down) override
    {
        if (!mid)
            return TExprClass::CalcMidLine(down);
        return down ? -(h - *mid - 1) : *mid;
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
    }
};

} // namespace qv::test
