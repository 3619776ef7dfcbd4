#pragma once
// The formula window's help catalogue: what each token button's token means (symbols and
// operators, bracket pairs) and the template each function button inserts. The window fills it
// once, when it is created, and only looks it up afterwards.

#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

struct SymbEntry {
    QString token;
    QString description;
};

struct ScobEntry {
    QString opening;
    QString closing;
    QString description;
};

struct FunctEntry {
    QString name;
    QString functionTemplate;
};

class FormulaHelp {
public:
    void AddSymb(const QString &token, const QString &description);
    void AddScob(const QString &opening, const QString &closing, const QString &description);
    void AddFunct(const QString &name, const QString &functionTemplate);

    // Adds the window's entries: the symbols, then the functions, then the brackets.
    void fill();

    // The help lines for an insert button's token (case-sensitive) and for a wrap button's
    // token, which is a bracket pair's opening and closing tokens joined.
    QStringList symbolHelp(const QString &token) const;
    QStringList bracketHelp(const QString &pair) const;
    // The entry of a template button's function name (case-sensitive), or nullptr.
    const FunctEntry *function(const QString &name) const;

    std::vector<SymbEntry> arrSymb;
    std::vector<ScobEntry> arrScob;
    std::vector<FunctEntry> arrFunct;
};

// The 24 Greek letter names as their capital token is spelt ("Alpha" ... "Omega"), in the order
// of the Greek alphabet; the small letter's token is the same name in lower case.
const QStringList &greekLetterNames();

} // namespace qv
