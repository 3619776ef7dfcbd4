#pragma once
// The editor's own copy, cut and paste keys (Ctrl+C, Shift+Delete, Ctrl+V...) run the clipboard
// commands instead of the editor's built-in ones. The built-in copy carries only HTML, whose
// pictures name resources of the document they came from: pasted into another chapter they
// would show that chapter's picture of the same name, or none, and be saved so. The commands
// carry the content stream, pictures and all.

#include <QObject>

class QAction;
class QTextEdit;

namespace qv::editing {

class ClipboardKeys : public QObject {
    Q_OBJECT
public:
    ClipboardKeys(QTextEdit *editor, QAction *cut, QAction *copy, QAction *paste, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *m_editor;
    QAction *m_cut;
    QAction *m_copy;
    QAction *m_paste;
};

} // namespace qv::editing
