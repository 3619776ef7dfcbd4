#pragma once
// The page editor's double-click, reported as the rich-text editor reports it: the editor first
// selects the double-clicked item (a picture) or word, then tells the double-clicked item's
// text as bytes and its style number. For a word: the word as UTF-16LE and style 0 (every text
// style of the editor is a Unicode one). For a picture: its item name as UTF-16LE, whole as the
// chapter keeps it, and a negative style. Words end at blanks and at the rich-text editor's delimiters, so
// "@_@x^2" is one word.
//
// A double-click on text keeps the editor's own handling (its word selection, a following
// triple click) before the word is selected and reported.

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <optional>

class QTextEdit;

namespace qv {

struct DoubleClickedItem {
    int start = 0;  // document positions of what gets selected
    int end = 0;
    QByteArray clickedWord;
    int style = 0;
};

// What a double-click at `point` (in the editor's viewport) selects and reports; nothing when
// the document is empty there.
std::optional<DoubleClickedItem> doubleClickedItem(const QTextEdit &editor, QPoint point);

class EditorDoubleClick : public QObject {
    Q_OBJECT
public:
    // Watches the editor's double-clicks; the editor owns this object.
    explicit EditorDoubleClick(QTextEdit *editor);

signals:
    void RVDblClick(const QByteArray &ClickedWord, int Style);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *m_editor;
    QObject *m_viewport;
    bool m_forwarding = false;
};

} // namespace qv
