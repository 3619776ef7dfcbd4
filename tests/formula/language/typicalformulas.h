#pragma once
// The named list of typical formulas that the pipeline test, the fuzz target's seeds and the
// parser bench all use: what authors write in school and university texts, from a single
// variable to systems, matrices and nested big operators, plus families that grow one step at
// a time (polynomials, continued fractions, nested roots, matrices).

#include <QString>
#include <vector>

namespace qv::test {

struct NamedFormula {
    QString name;
    QString text;
};

const std::vector<NamedFormula> &TypicalFormulas();

} // namespace qv::test
