// The page editor's links, view modes and style inspector: the key handler that ends a link,
// following a link with Ctrl and a click, the view-mode buttons and the docked inspector.

#include "studio/window/tfrmmain.h"

#include "platform/editing/ctrljumps.h"
#include "platform/editing/editingactions.h"
#include "platform/editing/hyperlinkedit.h"
#include "platform/editing/styleinspector.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/pageeditor.h"
#include "studio/window/hyperlinktarget.h"
#include "studio/window/viewmodes.h"

#include <QDockWidget>
#include <QKeyEvent>
#include <QTextCursor>

namespace qv {

namespace {
// Formats read from a chapter hold their properties in the stream's order: compare what they hold.
bool sameFormat(const QTextCharFormat &a, const QTextCharFormat &b)
{
    return a.properties() == b.properties();
}
} // namespace

void TfrmMain::createLinksAndViews()
{
    addViewModeButtons(*srvText);
    connect(srvText, &PageEditor::hMenuClickButton, this,
            [this](int index) { runHandler(this, [this, index] { srvTextHMenuClickButton(index); }); });
    auto *jumps = new editing::CtrlJumps(srvText);
    connect(jumps, &editing::CtrlJumps::jump, this,
            [this](int position) { runHandler(this, [this, position] { RichViewEdit1Jump(position); }); });
    connect(editingActions->styleInspector(), &StyleInspector::showing, this,
            [this](QDockWidget *form) { runHandler(this, [this, form] { rvActionStyleInspector1Showing(form); }); });
}

// Every key pressed in the editor counts as a change of the book, also keys that change nothing.
// A tab, paragraph break or blank typed right after a link is no longer part of it.
void TfrmMain::RichViewEdit1KeyDown(QKeyEvent *event)
{
    const int key = event->key();
    const bool separator =
        key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (separator && !srvText->isReadOnly())
        TerminateHyperlink();
    book.setModified(true);
}

// The text typed next at the caret stops being part of the link the caret stands right after.
void TfrmMain::TerminateHyperlink()
{
    const QTextCursor caret = srvText->textCursor();
    if (caret.atBlockStart())
        return;  // the caret stands before its item's first character
    const QTextDocument &doc = *srvText->document();
    const QTextCharFormat current = caret.charFormat();  // what the next characters are typed in
    const QTextCharFormat item = editing::formatAt(doc, caret.position() - 1);
    if (item.isImageFormat() || !sameFormat(current, item))
        return;  // not in a text item, or another format is pending
    if (!editing::isHypertextFormat(current) || caret.hasSelection())
        return;
    if (!caret.atBlockEnd() && sameFormat(editing::formatAt(doc, caret.position()), item))
        return;  // inside the link, before its last character
    srvText->setCurrentCharFormat(GetNonHypertextStyleNo(current));
}

// The document keeps one entry per distinct format, so the plain variant is the existing one
// when the chapter has it, and a new entry only the first time.
QTextCharFormat TfrmMain::GetNonHypertextStyleNo(const QTextCharFormat &style)
{
    return editing::nonHypertextFormat(style);
}

// Ctrl and a click on a link: its target goes to the desktop.
void TfrmMain::RichViewEdit1Jump(int position)
{
    openHyperlinkTarget(editing::hyperlinkTarget(*srvText->document(), position));
}

void TfrmMain::srvTextHMenuClickButton(int index)
{
    if (index < 0)
        return;
    srvText->setCanUpdate(false);
    switch (index) {
    case 0: setViewNormal(*srvText); break;
    case 1: setViewWeb(*srvText); break;
    case 2: setViewBreakPages(*srvText); break;
    default: break;
    }
    srvText->setCanUpdate(true);
}

// The inspector stands at the right edge of the main window, at its own width, as a panel.
void TfrmMain::rvActionStyleInspector1Showing(QDockWidget *form)
{
    const int width = form->width();
    form->setFeatures(QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::RightDockWidgetArea, form);
    form->setFloating(false);
    resizeDocks({form}, {width}, Qt::Horizontal);
}

void TfrmMain::updateInspectorControl()
{
    editingActions->styleInspector()->setControl(srvText);  // the editing commands' editor
}

} // namespace qv
