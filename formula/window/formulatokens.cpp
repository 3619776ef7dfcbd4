/*
 * Holds the table of the formula window's token button groups and turns pixel-row pictures into
 * images. formulaTokenGroups builds its groups on the first call and returns the same vector
 * afterwards. The window lays out each group's buttons in rows of perRow and wires them by the
 * group's kind. The tokens are also the keys that the help catalogue looks up, so a changed token
 * here needs the same change in formulahelp.cpp.
 */
#include "formula/window/formulatokens.h"

#include "formula/window/formulahelp.h"
#include "formula/language/namedsymbols.h"

#include <QColor>
#include <cstring>

namespace qv {

namespace {

// Two dotted boxes, one above the other, with a bar between.
const std::vector<const char *> kFractionPicture = {
    "#.#.#.#", ".......", "#.....#", ".......", "#.....#", ".......", "#.#.#.#", ".......", "#######",
    ".......", "#.#.#.#", ".......", "#.....#", ".......", "#.....#", ".......", "#.#.#.#",
};
// A dotted box with a filled square at its upper right.
const std::vector<const char *> kPowerPicture = {
    "......###", "......###", "......###", "#.#.#.#..", ".........",
    "#.....#..", ".........", "#.....#..", ".........", "#.#.#.#..",
};
// A lambda with a stroke.
const std::vector<const char *> kBarredLambdaPicture = {
    ".#.....", "..#....", "#####..", "...#...", "...#...", "..#.#..", "..#.#..", ".#...#.", ".#...#.", "#.....#",
};
// An h with a stroke.
const std::vector<const char *> kBarredHPicture = {
    ".#.....", "####...", ".#.....", ".#.....", ".#.##..", ".##..#.", ".#...#.", ".#...#.", ".#...#.", ".#...#.",
};

// A button with a text face and no picture. Both strings are decoded as UTF-8, so faces such as ⋅
// or ≤ come out right.
TokenButton text(const char *token, const char *face)
{
    return {QString::fromUtf8(token), QString::fromUtf8(face), {}};
}

// A picture button: its face text is empty and its rows are pointers to the string literals, which
// last for the whole program.
TokenButton picture(const char *token, const std::vector<const char *> &rows)
{
    return {QString::fromUtf8(token), QString(), rows};
}

// Capital letters in the first two rows, small ones in the last two; each face is the letter.
std::vector<TokenButton> greekButtons()
{
    std::vector<TokenButton> buttons;
    for (bool small : {false, true}) {
        for (const QString &name : greekLetterNames()) {
            const QString token = small ? name.toLower() : name;
            // Capitals come first; the face is the one character that GreekCode gives for the
            // token, so the capital and the small face differ though both come from one name.
            buttons.push_back({token, QString(QChar(GreekCode(token))), {}});
        }
    }
    return buttons;
}

} // namespace

const std::vector<TokenGroup> &formulaTokenGroups()
{
    // Each perRow fits its box: the arithmetic group's 11 buttons a row at a 19-pixel step end at
    // 3 + 10 × 19 + 20 = 213 pixels, inside its 218-pixel width.
    static const std::vector<TokenGroup> groups = {
        {"GroupBox4", QStringLiteral("Арифметические операторы"), QRect(2, 59, 218, 46), TokenKind::Insert,
         {text("+", "+"), text("-", "-"), text("*.", "⋅"), text("*+", "×"), text("//", "/"), text("/+", "÷"),
          text("+-", "±"), text("-+", "∓"), picture("/", kFractionPicture), text("!", "!"), text("->", "→")},
         11},
        {"GroupBox1", QStringLiteral("Операторы сравнения"), QRect(0, 111, 239, 42), TokenKind::Insert,
         {text("<", "<"), text(">", ">"), text("<=", "≤"), text(">=", "≥"), text("<<", "≪"), text(">>", "≫"),
          text("=", "="), text("<>", "≠"), text("~", "∼"), text("~~", "≈"), text("=~", "≃"), text("==", "≡")},
         12},
        {"GroupBox3", QStringLiteral("Скобки"), QRect(2, 159, 80, 42), TokenKind::Wrap,
         {text("()", "( )"), text("[]", "[ ]"), text("{}", "{ }"), text("||", "| |")},
         4},
        {"GroupBox2", QStringLiteral("Греческий алфавит"), QRect(2, 207, 239, 98), TokenKind::Insert, greekButtons(),
         12},
        {"GroupBox5", QStringLiteral("Корни, степени и индексы"), QRect(2, 311, 153, 42), TokenKind::Template,
         {picture("Pow", kPowerPicture), text("Sqrt", "√"), text("Log", "log")},
         3},
        {"GroupBox6", QStringLiteral("Символы"), QRect(2, 359, 218, 45), TokenKind::Insert,
         {text("...", "..."), text("`", "`"), text(",", ","), text("Inf", "∞"), text("Parallel", "∥"),
          text("Perpendicular", "⊥"), text("Nabla", "∇"), picture("PLambda", kBarredLambdaPicture),
          picture("Plank", kBarredHPicture)},
         9},
    };
    return groups;
}

QImage tokenPicture(const std::vector<const char *> &rows)
{
    // The width comes from the first row. A shorter row stops at its terminating zero and a longer
    // one is cut at that width. No rows give a null 0×0 image.
    const int width = rows.empty() ? 0 : int(std::strlen(rows.front()));
    QImage image(width, int(rows.size()), QImage::Format_ARGB32);
    // A new QImage's pixels are not initialised, so it is filled first. '.' and any character
    // other than '#' stay ground.
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width && rows[size_t(y)][x]; ++x)
            if (rows[size_t(y)][x] == '#')
                image.setPixelColor(x, y, Qt::black);
    return image;
}

} // namespace qv
