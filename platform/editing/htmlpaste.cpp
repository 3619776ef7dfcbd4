#include "platform/editing/htmlpaste.h"

#include "platform/editing/listedit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <set>

namespace qv::editing {

namespace {

// Gives the block the paragraph format and list membership `source` has in its own document;
// a list item joins the pasted list that follows it when that list is of its kind.
void giveKindOf(const QTextBlock &source, const QTextBlock &block)
{
    QTextBlockFormat format = source.blockFormat();
    format.setObjectIndex(-1);
    QTextCursor(block).setBlockFormat(format);
    const QTextList *sourceList = source.textList();
    if (!sourceList)
        return;
    QTextList *next = block.next().isValid() ? block.next().textList() : nullptr;
    if (next && source.next().textList() == sourceList)
        next->add(block);
    else
        QTextCursor(block).createList(sourceList->format());
}

// Nested lists that came with the default numbering or bullet take that of their level.
void numberNestedListsByLevel(QTextDocument &document, int from, int to)
{
    std::set<QTextList *> lists;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        if (QTextList *list = block.textList())
            lists.insert(list);
    }
    for (QTextList *list : lists) {
        QTextListFormat format = list->format();
        if (format.indent() > 1 && format.style() == levelStyle(format.style(), 1)) {
            format.setStyle(levelStyle(format.style(), format.indent()));
            list->setFormat(format);
        }
    }
}

} // namespace

void insertHtml(QTextCursor &cursor, const QString &html)
{
    QTextDocument &document = *cursor.document();
    const QTextDocumentFragment fragment = QTextDocumentFragment::fromHtml(html, &document);
    // Pasted into an empty document, the fragment shows each block as it came.
    QTextDocument pasted;
    QTextCursor(&pasted).insertFragment(fragment);
    // A plain first paragraph is left to join the paragraph it lands in (words pasted into a
    // new list item become that item's text); a heading, or a list item pasted outside a list,
    // keeps its kind.
    const QTextBlock first = pasted.firstBlock();
    const bool firstStandsAlone = cursor.atBlockStart()
                                  && (cursor.block().length() == 1 || pasted.blockCount() > 1)
                                  && (first.blockFormat().headingLevel() > 0
                                      || (first.textList() && !cursor.block().textList()));
    const int start = cursor.position();
    cursor.beginEditBlock();
    cursor.insertFragment(fragment);
    if (firstStandsAlone)
        giveKindOf(first, document.findBlock(start));
    numberNestedListsByLevel(document, start, cursor.position());
    cursor.endEditBlock();
}

} // namespace qv::editing
