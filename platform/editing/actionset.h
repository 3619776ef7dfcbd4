#pragma once
// The registry behind EditingActions: every command is one row (name, handler, when it is
// enabled, when it is checked, shortcut), created here with its caption from the text tables.
// After every handler and every caret or selection change the rows' states are worked out
// again from the editor, so a button always shows what the caret stands on.

#include "platform/editing/editingtexts.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QTextEdit;
class QWidget;

namespace qv {

class EditingDialogs;

namespace editing {

struct Command {
    // Registered under this name with the caption of the text tables; an unnamed item (a font
    // size in a drop-down) shows `text` instead.
    const char *name = nullptr;
    std::function<void()> run;     // empty for a drop-down carrier
    std::function<bool()> enabled; // empty: always
    std::function<bool()> checked; // set: the action is checkable and shows this state
    QKeySequence shortcut;
    bool changesDocument = true;   // disabled while the editor is read-only
    QString text;
    QString toolTip;               // empty: the caption
};

class ActionSet : public QObject {
    Q_OBJECT
public:
    ActionSet(QTextEdit *editor, QWidget *dialogParent, QObject *parent);
    ~ActionSet() override;

    QTextEdit *editor() const { return m_editor; }
    QWidget *dialogParent() const { return m_dialogParent; }
    EditingDialogs &dialogs() const;
    void setDialogs(EditingDialogs *dialogs);

    QAction *add(Command command);
    // Runs a handler as every command runs: an error is shown, then the states are refreshed.
    void runCommand(const std::function<void()> &run);
    // A drop-down carrier: a named action whose menu holds `items`.
    QAction *addCarrier(Command command, const QList<QAction *> &items);
    QMenu *createMenu();
    // A separator line for a carrier's menu.
    QAction *separator();

    QAction *action(const QString &name) const;
    QStringList names() const;

    void setLanguage(Language language);
    void refresh();

private:
    struct Row;
    void applyCaption(Row &row);

    QTextEdit *m_editor;
    QWidget *m_dialogParent;
    EditingDialogs *m_dialogs = nullptr;
    std::unique_ptr<EditingDialogs> m_widgetDialogs;
    Language m_language = Language::Russian;
    std::vector<Row> m_rows;
    std::vector<std::unique_ptr<QMenu>> m_menus;
};

} // namespace editing
} // namespace qv
