#pragma once
// The function keywords of the formula language, one row each: the name, the arguments it
// reads and the builder that makes its objects. The parser reads the arguments a row lists and
// hands them to the builder; it never looks at a keyword's name.
//
// Arguments are separated by a comma that must be there, with any blanks after it; an optional
// argument is read only when a comma introduces it, and once one is left out the rest are too.
// A repeated argument is one or more of its kind, each further one after a comma.

#include "formula/objects/exprbracket.h"
#include "formula/objects/exprrow.h"

#include <QString>
#include <vector>

namespace qv {

enum class ArgRead {
    List,        // an expression: ParseList(Kind, no commas)
    Count,       // an integer; none there is 0, no error
    Integer,     // an integer that must be there: "Ожидается число"
    Number,      // a real that must be there: "Ожидается число"
    Text,        // a quoted or unquoted text up to ")"
    BracketPair, // two characters naming the left and the right bracket
};

struct ArgSpec {
    ArgRead read = ArgRead::List;
    int kind = 0;            // list kind of an ArgRead::List
    bool optional = false;
    bool repeated = false;
    bool readTwice = false;  // read a second time from the same place, as a separate tree
    int byDefault = 0;       // the value of a left-out optional integer
};

// One argument as read. An optional argument that was left out has present == false and its
// default in `count`.
struct Arg {
    bool present = false;
    ExprRow obj;
    ExprRow second; // the second reading of a readTwice argument
    qint32 count = 0;
    long double number = 0;
    QString text;
    TExprBracket left = ebNone;
    TExprBracket right = ebNone;
};

struct KeywordCall {
    QString name;  // as typed
    bool forced = false; // opened with "!("
    std::vector<Arg> args;

    ExprRow Take(size_t i) { return i < args.size() ? std::move(args[i].obj) : nullptr; }
    ExprRow TakeSecond(size_t i) { return i < args.size() ? std::move(args[i].second) : nullptr; }
    qint32 Count(size_t i) const { return args[i].count; }
    // The objects of the repeated arguments from `from` on, as one row.
    ExprRow TakeRow(size_t from);
};

struct KeywordRow {
    QLatin1StringView name;
    std::vector<ArgSpec> args;
    // The result counts as compound (a power, a factorial): as the single object of a base it
    // gets round brackets.
    bool compound;
    ExprRow (*build)(KeywordCall &call);
};

// The row of a keyword given in upper case, or nullptr for a name that is none.
const KeywordRow *FindKeyword(const QString &UpperName);

// Every row, in the order the language lists them.
const std::vector<KeywordRow> &KeywordTable();

} // namespace qv
