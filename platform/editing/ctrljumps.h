#pragma once
// Following links in an editor while it is being edited: a click with Ctrl held on a link
// (hypertext or a hot picture, hyperlinkedit.h) raises jump() with the link's position in the
// document instead of placing the caret; a plain click places the caret as usual. While Ctrl is
// held, the pointer over a link is the jump cursor.

#include <QObject>
#include <QPoint>

class QTextEdit;

namespace qv::editing {

class CtrlJumps : public QObject {
    Q_OBJECT
public:
    static constexpr Qt::CursorShape kJumpCursor = Qt::CrossCursor;

    // Watches the editor's mouse and Ctrl key; owned by the editor.
    explicit CtrlJumps(QTextEdit *editor);

    // The document position of the link under a point of the editor's viewport, or -1.
    int linkAt(const QPoint &viewportPoint) const;

signals:
    void jump(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCursor(bool ctrl);

    QTextEdit *m_editor;
    QPoint m_pointer{-1, -1};        // the mouse's last place over the viewport
    bool m_swallowRelease = false;   // the click was a jump: the editor sees none of it
};

} // namespace qv::editing
