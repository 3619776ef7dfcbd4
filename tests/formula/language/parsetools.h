#pragma once
// Parsing a formula text for tests: the dumped tree, or the error's message and position.

#include "formula/language/exprbuilder.h"
#include "formula/objects/exprdump.h"
#include "formula/language/incorrectexpr.h"
#include "formula/objects/numberformat.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace qv::test {

struct Parsed {
    QString dump;    // the tree, when the text parsed
    QString message; // the error's message, when it did not
    int position = 0;
};

inline Parsed Parse(const QString &text, TExprBuilder &builder)
{
    SetDecimalSeparator(u'.');
    Parsed p;
    try {
        std::unique_ptr<TExprClass> tree(builder.BuildExpr(text));
        p.dump = DumpExpr(tree.get());
    } catch (const EIncorrectExpr &e) {
        p.message = e.message();
        p.position = e.Position();
    }
    return p;
}

inline Parsed Parse(const QString &text)
{
    TExprBuilder builder;
    return Parse(text, builder);
}

// One row of a table: a named formula text and either the tree it gives or the error message
// it raises (the message ends with the position, which is also checked on its own).
struct ParseCase {
    const char *name;
    const char *text;
    const char *dump;
    const char *message = "";
    int position = 0;
};

inline std::ostream &operator<<(std::ostream &os, const ParseCase &c)
{
    return os << c.name << ": " << c.text;
}

inline void ExpectParses(const ParseCase &c)
{
    const Parsed p = Parse(QString::fromUtf8(c.text));
    if (*c.message) {
        EXPECT_EQ(p.message.toStdString(), c.message + (c.position ? std::to_string(c.position) : std::string()));
        EXPECT_EQ(p.position, c.position);
        EXPECT_TRUE(p.dump.isEmpty()) << p.dump.toStdString();
    } else {
        EXPECT_EQ(p.dump.toStdString(), c.dump) << p.message.toStdString();
    }
}

inline std::string CaseName(const ::testing::TestParamInfo<ParseCase> &info)
{
    return info.param.name;
}

} // namespace qv::test
