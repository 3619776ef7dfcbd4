/*
 * Builds a copy of a fragment whose lists keep their format but track no items, so building one
 * never costs the square of a list's length.
 */
#include "platform/content/fragmentoutline.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>

namespace qv::content {

namespace {

// A list that knows its format but not its items.
class OutlineList : public QTextList {
public:
    using QTextList::QTextList;

protected:
    // Blocks still point to their list, but the list records no items as they come and go.
    void blockInserted(const QTextBlock &) override {}
    void blockRemoved(const QTextBlock &) override {}
};

} // namespace

FragmentOutline::FragmentOutline(const QTextDocumentFragment &fragment)
{
    // With undo off, inserting the fragment keeps no history.
    setUndoRedoEnabled(false);
    QTextCursor(this).insertFragment(fragment);
}

QTextObject *FragmentOutline::createObject(const QTextFormat &format)
{
    if (format.isListFormat())
        return new OutlineList(this);
    return QTextDocument::createObject(format);
}

} // namespace qv::content
