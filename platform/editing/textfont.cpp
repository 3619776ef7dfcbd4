/*
 * Gives the font text uses when it sets none of its own: the page editor's base font, otherwise
 * the document's default font. The caret's font is completed from it.
 */
#include "platform/editing/textfont.h"

#include "platform/ui/pageeditor.h"

namespace qv::editing {

QFont defaultTextFont(const QTextEdit *editor)
{
    if (const auto *page = qobject_cast<const PageEditor *>(editor))
        return page->baseFont();
    return editor->document()->defaultFont();
}

QFont caretFont(const QTextEdit *editor)
{
    return editor->currentCharFormat().font().resolve(defaultTextFont(editor));
}

} // namespace qv::editing
