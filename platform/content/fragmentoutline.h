#pragma once
// A copy of a piece of rich text to look at before it goes in: its paragraphs and their formats,
// its lists, tables and frames, as they would come into an empty document. Its lists don't keep
// their items: Qt's list marks every item changed each time one is added, so a real copy of a
// list costs the square of its length, where this one costs no more than its size. Ask a block
// for its list and the list for its format; the list's items, count and numbers are not kept.

#include <QTextDocument>

class QTextDocumentFragment;

namespace qv::content {

class FragmentOutline : public QTextDocument {
public:
    explicit FragmentOutline(const QTextDocumentFragment &fragment);

protected:
    QTextObject *createObject(const QTextFormat &format) override;
};

} // namespace qv::content
