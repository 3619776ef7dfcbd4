#pragma once
// A number, shown as its mantissa text and, when it has one, "·10" with a raised exponent in the
// reduced font ("10" alone when the mantissa is exactly "1").
// SM and SE are derived from the value by the Number setter and nothing else.

#include "formula/objects/exprclass.h"

#include <QString>

namespace qv {

class TExprNumber : public TExprClass {
public:
    // ExpForm: always in exponent form, with 14 significant digits.
    TExprNumber(long double A, bool ExpForm);

    long double Number() const { return FNumber; }
    // Formats the value again when it differs; marks width, height and accent depth stale.
    void SetNumber(long double value);

    int FTType() override;

    const QString &Mantissa() const { return SM; }
    const QString &Exponent() const { return SE; }
    QString Dump() override;

protected:
    // For descendants whose format depends on their own fields: constructs without formatting;
    // the descendant sets its fields and then calls Start(A).
    struct Deferred {};
    TExprNumber(Deferred, bool ExpForm) : ExpVal(ExpForm) {}
    void Start(long double A);

    virtual QString NumberToText();
    // The kind, then the mantissa and exponent texts quoted.
    QString DumpNumber(const QString &kind) const;

    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;
    int CalcCapDY() override;

    long double FNumber = 0;
    QString SM;
    QString SE;
    bool ExpVal = false;

private:
    // The text drawn at normal size: "10" for a mantissa of "1", else mantissa + "·10".
    QString MantissaText() const;
    int MantissaHeight();
    void SelectExponentFont();
};

} // namespace qv
