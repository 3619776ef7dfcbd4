#pragma once
// Hyperlinks in a chapter. A link is either text whose character format is a hypertext format
// (QTextFormat::IsAnchor set: the jump flag), or a hot picture (picture.h) or a picture that
// came inside a link. The link's target, an address or a file path, is the format's AnchorHref;
// both travel with the content stream. Each change here is one undo step.

#include <QColor>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

namespace qv::editing {

// Whether text in this format is a link (the jump flag is set).
bool isHypertextFormat(const QTextCharFormat &format);

// The plain variant of a text format: equal to it in every property but three. Its colour is
// the window text colour (no colour of its own), underline is removed (the other font style
// flags stay) and the jump flag is cleared, with the link's target and anchor names.
QTextCharFormat nonHypertextFormat(const QTextCharFormat &format);

// The format of the character at `position` (a picture's image format for a picture).
QTextCharFormat formatAt(const QTextDocument &doc, int position);

// Whether the character at `position` is a link: hypertext, or a hot or linked picture.
bool isHyperlinkAt(const QTextDocument &doc, int position);

// The target of the link at `position`; empty for a hot picture without one and for anything
// that is not a link.
QString hyperlinkTarget(const QTextDocument &doc, int position);

// Selects the whole link that the caret stands on or right after, within its paragraph: one
// picture, or the run of linked text with the same target. Returns false, leaving the cursor
// alone, when there is no link there.
bool selectHyperlinkAround(QTextCursor &cursor);

// Makes the cursor's selection a link to `target`: a selected picture becomes a hot picture
// with that target; selected text takes the jump flag, the target, `linkColour` and underline,
// keeping its other properties. With `text` differing from the selected text, or with nothing
// selected, `text` is inserted as the link instead (the target itself when `text` is empty),
// and what is typed after it is plain.
void setHyperlink(QTextCursor &cursor, const QString &text, const QString &target, const QColor &linkColour);

// Every link in the selection (each cell of a selection of table cells) stops being one: text
// takes its plain variant, a picture loses its target and stays the picture it is.
void removeHyperlinks(const QTextCursor &selection);

} // namespace qv::editing
