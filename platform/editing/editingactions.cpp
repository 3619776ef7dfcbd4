/*
 * Builds the whole command set over one editor by having each group add its rows to one shared
 * ActionSet. The order of the calls is the creation order that names() reports. Private holds the
 * set and the style inspector by value, and the public methods only forward to them. Editor
 * signals for the caret, the character format, the selection and undo/redo availability all
 * trigger refresh, and one refresh at the end sets the initial states.
 */
#include "platform/editing/editingactions.h"

#include "platform/editing/actionset.h"
#include "platform/editing/editinggroups.h"
#include "platform/editing/styleinspector.h"

#include <QTextEdit>

namespace qv {

class EditingActions::Private {
public:
    // The set has no QObject parent because Private owns it as a member and destroys it with
    // itself.
    Private(QTextEdit *editor, QWidget *dialogParent) : set(editor, dialogParent, nullptr), inspector(dialogParent)
    {
    }

    editing::ActionSet set;
    StyleInspector inspector;
};

EditingActions::EditingActions(QTextEdit *editor, QWidget *dialogParent, QObject *parent)
    : QObject(parent), d(new Private(editor, dialogParent))
{
    editing::ActionSet &set = d->set;
    editing::addHistoryActions(set);
    editing::addClipboardActions(set);
    editing::addFontActions(set);
    editing::addParagraphActions(set);
    editing::addFindActions(set);
    editing::addStyleActions(set);
    // The inspector already exists at this point because it is constructed inside Private, before
    // this body runs.
    editing::addStyleInspectorAction(set, d->inspector);
    editing::addInsertActions(set);
    editing::addTableActions(set);
    editing::addObjectActions(set);
    editing::addHyperlinkActions(set);

    // Each connection uses this as its context, so all of them end when EditingActions is
    // destroyed.
    const auto refresh = [this] { d->set.refresh(); };
    connect(editor, &QTextEdit::cursorPositionChanged, this, refresh);
    connect(editor, &QTextEdit::currentCharFormatChanged, this, refresh);
    connect(editor, &QTextEdit::selectionChanged, this, refresh);
    connect(editor, &QTextEdit::undoAvailable, this, refresh);
    connect(editor, &QTextEdit::redoAvailable, this, refresh);
    // Without this call the states would stay at their defaults until the first caret move.
    refresh();
}

EditingActions::~EditingActions()
{
    // Destroys the set's rows and menus and the inspector together.
    delete d;
}

QAction *EditingActions::action(const QString &name) const
{
    return d->set.action(name);
}

QStringList EditingActions::names() const
{
    return d->set.names();
}

StyleInspector *EditingActions::styleInspector() const
{
    return &d->inspector;
}

void EditingActions::setDialogs(EditingDialogs *dialogs)
{
    d->set.setDialogs(dialogs);
}

void EditingActions::setLanguage(Language language)
{
    d->set.setLanguage(language);
}

void EditingActions::refresh()
{
    d->set.refresh();
}

} // namespace qv
