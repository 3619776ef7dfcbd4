#pragma once
// The formula window's token buttons, group by group: each group's name, caption, place and
// kind of button, and each button's token and face. The face is a short text, or a small
// picture given as rows of pixels ('#' ink, '.' background) for the signs no font shows well.

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace qv {

enum class TokenKind {
    Insert,   // the token replaces the selection
    Wrap,     // the token is a bracket pair put around the selection
    Template  // the token names a function whose template replaces the selection
};

struct TokenButton {
    QString token;
    QString face;
    std::vector<const char *> picture;  // rows of pixels; empty: the face text shows
};

struct TokenGroup {
    const char *name;
    QString caption;
    QRect geometry;
    TokenKind kind;
    std::vector<TokenButton> buttons;  // in rows of `perRow`
    int perRow;
};

const std::vector<TokenGroup> &formulaTokenGroups();

// A button picture: the rows' '#' pixels black on a transparent ground.
QImage tokenPicture(const std::vector<const char *> &rows);

} // namespace qv
