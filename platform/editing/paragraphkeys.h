#pragma once
// Keys that work on paragraphs outside tables, as word processors have them:
// - Enter in a paragraph that starts a page (or ends one) makes a new paragraph that does not;
//   the page break stays with the paragraph it was set on. Everything else of the paragraph's
//   format carries over as the editor carries it.
// - Shift+Tab in a list item moves it one level up (the outdent command); elsewhere it does
//   nothing, so the keyboard stays in the page and the text as it is.
// Tab and Shift+Tab in tables are the table keys' (tablekeys.h).

#include <QObject>

class QAction;
class QKeyEvent;
class QTextEdit;

namespace qv::editing {

class ParagraphKeys : public QObject {
    Q_OBJECT
public:
    // `outdent` is the command Shift+Tab runs in a list.
    ParagraphKeys(QTextEdit *editor, QAction *outdent, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool splitKeepingPageBreak(QKeyEvent *key);

    QTextEdit *m_editor;
    QAction *m_outdent;
    bool m_passing = false;  // the editor is handling a key this filter handed back to it
};

} // namespace qv::editing
