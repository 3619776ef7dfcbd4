/*
 * Builds QActions from Commands and keeps them in step with the editor. Each row holds a name, an
 * action and its command. Captions come from the name in the current language, or from the
 * command's text when there is no name. refresh works out enabled and checked states again after
 * every run.
 */
#include "platform/editing/actionset.h"

#include "platform/editing/editingicons.h"
#include "platform/editing/widgetdialogs.h"
#include "platform/ui/handlerguard.h"

#include <QAction>
#include <QMenu>
#include <QTextEdit>

namespace qv::editing {

struct ActionSet::Row {
    QString name;
    QAction *action;
    Command command;
};

ActionSet::ActionSet(QTextEdit *editor, QWidget *dialogParent, QObject *parent)
    : QObject(parent),
      m_editor(editor),
      m_dialogParent(dialogParent),
      m_widgetDialogs(std::make_unique<WidgetEditingDialogs>(dialogParent))
{
}

ActionSet::~ActionSet() = default;

EditingDialogs &ActionSet::dialogs() const
{
    // An injected dialogs object, once set, is used in place of the widget dialogs made at
    // construction.
    return m_dialogs ? *m_dialogs : *m_widgetDialogs;
}

void ActionSet::setDialogs(EditingDialogs *dialogs)
{
    m_dialogs = dialogs;
}

QAction *ActionSet::add(Command command)
{
    auto *action = new QAction(this);
    if (command.name) {
        action->setObjectName(QLatin1String(command.name));
        action->setIcon(editingIcon(action->objectName()));
    }
    action->setCheckable(bool(command.checked));
    action->setShortcut(command.shortcut);
    if (command.run) {
        connect(action, &QAction::triggered, this, [this, run = command.run] { runCommand(run); });
    }
    // The name is read back from the action, so a command without a name leaves it empty, and its
    // caption then comes from its text.
    m_rows.push_back({action->objectName(), action, std::move(command)});
    applyCaption(m_rows.back());
    return action;
}

void ActionSet::runCommand(const std::function<void()> &run)
{
    runHandler(m_dialogParent, run);
    // Refreshes after every run, since a command may change what other commands are enabled for.
    refresh();
}

QAction *ActionSet::addCarrier(Command command, const QList<QAction *> &items)
{
    // A carrier only opens its menu, so a read-only editor never disables it.
    command.changesDocument = false;
    QAction *carrier = add(std::move(command));
    QMenu *menu = createMenu();
    menu->addActions(items);
    carrier->setMenu(menu);
    return carrier;
}

QMenu *ActionSet::createMenu()
{
    // The set owns the menus, because a QAction does not take ownership of the menu it is given.
    m_menus.push_back(std::make_unique<QMenu>());
    return m_menus.back().get();
}

QAction *ActionSet::separator()
{
    auto *action = new QAction(this);
    action->setSeparator(true);
    return action;
}

QAction *ActionSet::action(const QString &name) const
{
    for (const Row &row : m_rows) {
        // Unnamed rows never match, even when an empty name is asked for.
        if (!row.name.isEmpty() && row.name == name)
            return row.action;
    }
    return nullptr;
}

QStringList ActionSet::names() const
{
    QStringList names;
    for (const Row &row : m_rows) {
        if (!row.name.isEmpty())
            names << row.name;
    }
    return names;
}

void ActionSet::setLanguage(Language language)
{
    m_language = language;
    for (Row &row : m_rows)
        applyCaption(row);
}

void ActionSet::applyCaption(Row &row)
{
    const QString caption =
        row.name.isEmpty() ? row.command.text : actionCaption(row.name, m_language);
    row.action->setText(caption);
    if (!row.command.toolTip.isEmpty())
        row.action->setToolTip(row.command.toolTip);
}

void ActionSet::refresh()
{
    const bool readOnly = m_editor->isReadOnly();
    for (Row &row : m_rows) {
        const Command &c = row.command;
        // A command that changes the document is off in a read-only editor; otherwise a missing
        // enabled test counts as enabled.
        row.action->setEnabled(!(c.changesDocument && readOnly) && (!c.enabled || c.enabled()));
        if (c.checked)
            row.action->setChecked(c.checked());
    }
}

} // namespace qv::editing
