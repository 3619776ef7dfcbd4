/*
 * Builds the formula window's help catalogue from constant tables and answers lookups by token.
 * fill turns the Greek, symbol, function and bracket tables into QString entries in three vectors.
 * symbolHelp and bracketHelp collect every matching description by a linear scan, and function
 * returns a pointer into arrFunct. greekLetterNames reads the same Greek table once and keeps the
 * list for the program's life, so the help entries and the Greek buttons come from one list of
 * names.
 */
#include "formula/window/formulahelp.h"

namespace qv {

namespace {

// One Greek letter: its Latin name, which is also the capital letter's token, and its Russian
// name, which follows the fixed prefix in the description.
struct GreekRow {
    const char *name;
    const char *russian;  // UTF-8
};

// Kept in alphabet order, which greekLetterNames passes on. Its 24 rows, at the Greek group's 12
// buttons a row, fill two rows for each case.
const GreekRow kGreek[] = {
    {"Alpha", "альфа"},     {"Beta", "бета"},   {"Gamma", "гамма"},     {"Delta", "дельта"},
    {"Epsilon", "эпсилон"}, {"Zeta", "зета"},   {"Eta", "ета"},         {"Theta", "тета"},
    {"Iota", "йота"},       {"Kappa", "каппа"}, {"Lambda", "лямбда"},   {"Mu", "мю"},
    {"Nu", "ню"},           {"Xi", "кси"},      {"Omicron", "омикрон"}, {"Pi", "пи"},
    {"Rho", "ро"},          {"Sigma", "сигма"}, {"Tau", "тау"},         {"Upsilon", "упсилон"},
    {"Phi", "фи"},          {"Chi", "хи"},      {"Psi", "пси"},         {"Omega", "омега"},
};

struct SymbolRow {
    const char *token;
    const char *description;  // UTF-8
};

// Tokens are compared exactly, so an entry helps only when it is spelt as the button's token in
// formulatokens.cpp. Two entries with one token would both show.
const SymbolRow kSymbols[] = {
    {"<", "Знак операции \"меньше\""},
    {">", "Знак операции \"больше\""},
    {"<=", "Знак операции \"меньше или равно\""},
    {">=", "Знак операции \"больше или равно\""},
    {"<<", "Знак операции \"много меньше\""},
    {">>", "Знак операции \"много больше\""},
    {"=", "Знак операции \"равно\""},
    {"<>", "Знак операции \"не равно\""},
    {"~", "Знак операции \"порядка\""},
    {"~~", "Знак операции \"примерно равно\""},
    {"=~", "Знак операции \"равно или порядка\""},
    {"==", "Знак операции \"тождественно\""},
    {"+", "Символ \"плюс\", использующийя обычно для обозначения сложения"},
    {"-", "Символ \"минус\", использующийся обычно для обозначения вычитания"},
    {"*.", "Операция умножения. Сомножители перемножаются с помощью знака точки. Перестановка множителей не "
           "производится."},
    {"*+", "Операция умножения. Сомножители перемножаются с помощью знака косого креста. Перестановка множителей "
           "не производится."},
    {"//", "Знак операции деления. Используется косая черта. В некотогрых случаях неправильно убирает скобки "
           "(пример 2). В этом случае рекомендуется пользоваться скобками !() (пример 3)"},
    {"/+", "Знак операции деления."},
    {"+-", "Знак операции \"плюс-минус\""},
    {"-+", "Знак операции \"минус-плюс\""},
    {"/", "Знак операции деления. Всегда используется деление в виде простой дроби. В сложных выражениях, "
          "использующих различные символы умножения и деления в произвольном порядке \"интеллектуально\" "
          "распределяет множители между числителем и знаменателем (пример 2). Чтобы вынести множитель за пределы "
          "дроби, нужно дробь заключить в скобки (примеры 3, 4 и 5)"},
    {"!", "Символ факториала. Использование символа \"!\" для обозначения факториала возможно только если "
          "TExprBuilder.PostSymbols=True (по умолчанию)"},
    {"->", "Знак операции \"стремится к\""},
    {"...", "Многоточие."},
    {"`", "Используется для обозначения производной. Допустимо использование нескольких знаков подряд для "
          "обозначения производных высших степеней. В некоторых случаях возможна неправильная расстоновка "
          "скобок. В таких случаях вместо символа рекомендуется использовать функцию Strokes. Использование "
          "символа \"`\" возможно только если TExprBuilder.PostSymbols=True (по умолчанию)"},
    {",", "Запятая, отделяющая несколько подряд идущих выражений. После запятой может быть произвольное число "
          "пробелов, однако это не влияет на расстояние между выражениями, которое составляет семь единиц "
          "толщины. Перед запятой пробелов быть не должно."},
    {"Inf", "Символ бесконечности"},
    {"Parallel", "Знак параллельности."},
    {"Perpendicular", "Знак перпендикулярности."},
    {"Nabla", "Символ \"набла\"."},
    {"PLambda", "Лямбда с чертой (используется в квантвой механике)."},
    {"Plank", "Постоянная Планка с чертой"},
};

// The template is the text that insertTemplate puts in place of the selection when the button
// whose token is the name is clicked.
struct FunctionRow {
    const char *name;
    const char *functionTemplate;
};

// The names match the Template group's tokens. A button whose name has no entry here leaves the
// text unchanged when clicked.
const FunctionRow kFunctions[] = {
    {"Sqrt", "Sqrt(x)"},
    {"Log", "Log(x,y)"},
    {"Pow", "Pow(x,y)"},
};

struct BracketRow {
    const char *opening;
    const char *closing;
    const char *description;  // UTF-8
};

// Looked up with the opening and closing tokens joined, so "(" and ")" answer the Wrap button
// token "()".
const BracketRow kBrackets[] = {
    {"(", ")", "Круглые скобки, служат для изменения порядка выполнения действий. Могут быть убраны, если в это "
               "не приведёт к искажению смысла выражения. Для принудительной установки скобок используйте скобки "
               "!()."},
    {"[", "]", "Квадратные скобки. Никогда не убираются построителем."},
    {"{", "}", "Фигурные скобки. Никогда не убираются построителем."},
    {"|", "|", "Прямые скобки. Никогда не убираются построителем."},
};

} // namespace

// Appends without looking for an existing token, so a repeated token gets a second entry and a
// second help line.
void FormulaHelp::AddSymb(const QString &token, const QString &description)
{
    arrSymb.push_back({token, description});
}

void FormulaHelp::AddScob(const QString &opening, const QString &closing, const QString &description)
{
    arrScob.push_back({opening, closing, description});
}

void FormulaHelp::AddFunct(const QString &name, const QString &functionTemplate)
{
    arrFunct.push_back({name, functionTemplate});
}

// fill appends, so calling it on a filled catalogue repeats every entry; FormCreate assigns an
// empty catalogue before calling it.
void FormulaHelp::fill()
{
    const QString greekLetter = QStringLiteral("Греческая буква ");
    for (const GreekRow &row : kGreek) {
        // fromLatin1 serves for names, tokens and templates because they are ASCII; the Russian
        // texts are UTF-8 and need fromUtf8.
        const QString name = QString::fromLatin1(row.name);
        const QString description = greekLetter + QString::fromUtf8(row.russian);
        AddSymb(name, description);
        // Each letter is added twice with one description, because the small letter's token is the
        // capital's name in lower case.
        AddSymb(name.toLower(), description);
    }
    for (const SymbolRow &row : kSymbols)
        AddSymb(QString::fromLatin1(row.token), QString::fromUtf8(row.description));
    for (const FunctionRow &row : kFunctions)
        AddFunct(QString::fromLatin1(row.name), QString::fromLatin1(row.functionTemplate));
    for (const BracketRow &row : kBrackets)
        AddScob(QString::fromLatin1(row.opening), QString::fromLatin1(row.closing), QString::fromUtf8(row.description));
}

// Gathers every description whose token equals the argument, in insertion order. An unknown token
// gives an empty list, and setHelpLines then empties the help strip.
QStringList FormulaHelp::symbolHelp(const QString &token) const
{
    QStringList lines;
    for (const SymbEntry &entry : arrSymb) {
        if (entry.token == token)
            lines << entry.description;
    }
    return lines;
}

QStringList FormulaHelp::bracketHelp(const QString &pair) const
{
    QStringList lines;
    for (const ScobEntry &entry : arrScob) {
        if (entry.opening + entry.closing == pair)
            lines << entry.description;
    }
    return lines;
}

// Returns the first match. The pointer points into arrFunct and stays valid only while that vector
// is not changed.
const FunctEntry *FormulaHelp::function(const QString &name) const
{
    for (const FunctEntry &entry : arrFunct) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// A function-local static, built on the first call and then shared by every caller.
const QStringList &greekLetterNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const GreekRow &row : kGreek)
            list << QString::fromLatin1(row.name);
        return list;
    }();
    return names;
}

} // namespace qv
