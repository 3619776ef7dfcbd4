#pragma once
// The ready-made editing commands of the studio's ribbon and pop-up menu, over one text editor:
// clipboard, font, paragraph, find and replace, styles, background, insert, table, undo and redo.
// Each command changes the document through the editor, so the editor's change notification
// follows every one of them.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QTextEdit;
class QWidget;

namespace qv {

class EditingActions : public QObject {
    Q_OBJECT
public:
    // `dialogParent` owns the dialogs the commands show (font, paragraph, find, table size...).
    EditingActions(QTextEdit *editor, QWidget *dialogParent, QObject *parent = nullptr);
    ~EditingActions() override;

    // The action with the given name (e.g. "rvActionCut", "actTextSize"), or nullptr.
    QAction *action(const QString &name) const;
    // Every action's name, in creation order.
    QStringList names() const;

private:
    class Private;
    Private *d;
};

} // namespace qv
