#include "platform/editing/hyperlinkedit.h"

#include "platform/content/picture.h"
#include "platform/editing/formatmerge.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qv::editing {

namespace {

bool isPicture(const QTextCharFormat &format)
{
    return format.isImageFormat();
}

// A picture links when it is hot, or when it came in inside a link (pasted HTML).
bool isLinkFormat(const QTextCharFormat &format)
{
    if (isPicture(format))
        return isHotPicture(format.toImageFormat()) || format.isAnchor();
    return isHypertextFormat(format);
}

// Takes away the jump flag, the target and the anchor names; the look stays.
void clearTarget(QTextCharFormat &format)
{
    format.clearProperty(QTextFormat::IsAnchor);
    format.clearProperty(QTextFormat::AnchorHref);
    format.clearProperty(QTextFormat::AnchorName);
}

QTextCharFormat linkProperties(const QTextCharFormat &current, const QString &target, const QColor &linkColour)
{
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(target);
    if (isPicture(current)) {
        link.setProperty(kHotPictureProperty, true);
    } else {
        link.setForeground(linkColour);
        link.setFontUnderline(true);
    }
    return link;
}

// The format text inserted at the cursor starts from: the caret's own, or the paragraph's when
// the caret stands after a picture.
QTextCharFormat typingFormat(const QTextCursor &cursor)
{
    const QTextCharFormat format = cursor.charFormat();
    return isPicture(format) ? cursor.block().charFormat() : format;
}

bool isSinglePicture(const QTextCursor &cursor)
{
    return cursor.selectionEnd() - cursor.selectionStart() == 1
        && isPicture(formatAt(*cursor.document(), cursor.selectionStart()));
}

} // namespace

bool isHypertextFormat(const QTextCharFormat &format)
{
    return format.isAnchor();
}

QTextCharFormat nonHypertextFormat(const QTextCharFormat &format)
{
    QTextCharFormat plain = format;
    plain.clearForeground();
    plain.clearProperty(QTextFormat::FontUnderline);
    plain.clearProperty(QTextFormat::TextUnderlineStyle);
    clearTarget(plain);
    return plain;
}

QTextCharFormat formatAt(const QTextDocument &doc, int position)
{
    const QTextBlock block = doc.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position))
            return it.fragment().charFormat();
    }
    return {};  // a paragraph's end, or outside the document
}

bool isHyperlinkAt(const QTextDocument &doc, int position)
{
    return isLinkFormat(formatAt(doc, position));
}

QString hyperlinkTarget(const QTextDocument &doc, int position)
{
    const QTextCharFormat format = formatAt(doc, position);
    return isLinkFormat(format) ? format.anchorHref() : QString();
}

bool selectHyperlinkAround(QTextCursor &cursor)
{
    const QTextDocument &doc = *cursor.document();
    const QTextBlock block = cursor.block();
    const int caret = cursor.position();
    int at = caret;
    if (!isHyperlinkAt(doc, at) && caret > block.position() && isHyperlinkAt(doc, caret - 1))
        at = caret - 1;
    const QTextCharFormat link = formatAt(doc, at);
    if (!isLinkFormat(link))
        return false;
    int first = at;
    int last = at + 1;
    if (!isPicture(link)) {
        // One link may be partly bold or coloured: it runs as far as its target does.
        const auto sameLink = [&](int position) {
            const QTextCharFormat format = formatAt(doc, position);
            return !isPicture(format) && isHypertextFormat(format) && format.anchorHref() == link.anchorHref();
        };
        while (first > block.position() && sameLink(first - 1))
            --first;
        while (last < block.position() + block.length() - 1 && sameLink(last))
            ++last;
    }
    cursor.setPosition(first);
    cursor.setPosition(last, QTextCursor::KeepAnchor);
    return true;
}

void setHyperlink(QTextCursor &cursor, const QString &text, const QString &target, const QColor &linkColour)
{
    const bool applyToSelection =
        cursor.hasSelection() && (isSinglePicture(cursor) || text.isEmpty() || text == cursor.selectedText());
    if (applyToSelection) {
        changeCharFormat(cursor, [&](const QTextCharFormat &current) {
            return linkProperties(current, target, linkColour);
        });
        return;
    }
    QTextCharFormat base = typingFormat(cursor);
    if (cursor.hasSelection())
        base = formatAt(*cursor.document(), cursor.selectionStart());
    const QTextCharFormat plain = isHypertextFormat(base) ? nonHypertextFormat(base) : base;
    QTextCharFormat link = plain;
    link.merge(linkProperties(plain, target, linkColour));
    cursor.beginEditBlock();
    cursor.insertText(text.isEmpty() ? target : text, link);
    cursor.endEditBlock();
    cursor.setCharFormat(plain);
}

void removeHyperlinks(const QTextCursor &selection)
{
    QTextDocument *doc = selection.document();
    QList<Run> links = runsIn(doc, selectedRanges(selection));
    links.removeIf([](const Run &run) {
        return !run.format.isAnchor() && !run.format.hasProperty(QTextFormat::AnchorHref);
    });
    if (links.isEmpty())
        return;  // an empty undo step would still count as a change of the chapter
    QTextCursor edit(doc);
    edit.beginEditBlock();
    for (const Run &run : links) {
        QTextCharFormat format = run.format;
        if (isPicture(format))
            clearTarget(format);  // a formula picture stays hot: that is what makes it one
        else
            format = nonHypertextFormat(format);
        QTextCursor part(doc);
        part.setPosition(run.from);
        part.setPosition(run.to, QTextCursor::KeepAnchor);
        part.setCharFormat(format);
    }
    edit.endEditBlock();
}

} // namespace qv::editing
