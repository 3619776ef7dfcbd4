#pragma once
// The style inspector: a window listing the formats at the caret of the editor it inspects (its
// control): the text format (font, size, style, colours, position, link target) and the
// paragraph format (alignment, indents, spacing), kept up to date as the caret moves. The
// rvActionStyleInspector1 command shows it; just before the window shows, showing() lets
// its owner place it (dock it into a main window). Left alone it floats as a tool window.

#include <QDockWidget>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextEdit>
#include <QTreeWidget>

class QTextCursor;

namespace qv {

inline const QString kStyleInspectorTitle = QStringLiteral("Инспектор стилей");

// One line of the inspector: a property of the text or of the paragraph, as the author reads it.
struct InspectedProperty {
    QString section;  // "Текст" or "Абзац"
    QString name;
    QString value;

    friend bool operator==(const InspectedProperty &, const InspectedProperty &) = default;
};

// The properties of the formats at the caret, text first; text without a font or size of its
// own shows the document's.
QList<InspectedProperty> inspectCaret(const QTextCursor &caret);

class StyleInspector : public QObject {
    Q_OBJECT
public:
    // The window, once made, is a child of `windowParent`.
    explicit StyleInspector(QWidget *windowParent, QObject *parent = nullptr);

    QTextEdit *control() const { return m_control; }
    void setControl(QTextEdit *control);

    // The window; nullptr until first shown.
    QDockWidget *window() const { return m_window; }
    // Makes the window when needed and shows it in front.
    void show();
    // Lists the formats at the control's caret again.
    void updateInfo();

signals:
    void showing(QDockWidget *window);

private:
    QWidget *m_windowParent;
    QPointer<QTextEdit> m_control;
    QList<QMetaObject::Connection> m_watch;
    QPointer<QDockWidget> m_window;
    QPointer<QTreeWidget> m_list;
};

namespace editing {
class ActionSet;
// The command that shows the inspector.
void addStyleInspectorAction(ActionSet &set, StyleInspector &inspector);
} // namespace editing

} // namespace qv
