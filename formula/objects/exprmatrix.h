#pragma once
// A matrix of uniform cells filled row by row from the son chain. Every cell is as wide as the
// widest member and as high as the tallest reach above plus below the mid line of any member;
// each member is centred in its cell with its mid line on the cell's middle row. Cells after
// the last member stay empty; members beyond the cells are measured but not shown.
// The column and row counts come from formula text: they are held to 0..kMaxMatrixSide when the
// matrix is built, and a matrix without columns or rows is an empty box.

#include "formula/objects/exprparent.h"

namespace qv {

class TExprMatrix : public TExprParent {
public:
    TExprMatrix(TExprClass *ASon, int HorSize, int VertSize);

    int HS; // columns
    int VS; // rows

    // The cell size, cached under the descendants' bit tcOwnCache1.
    void CalcCellSize(int &CX, int &CY);
    int CellWidth();
    int CellHeight();
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;

private:
    void UpdateCellSize();

    int FCX = 0;
    int FCY = 0;
};

} // namespace qv
