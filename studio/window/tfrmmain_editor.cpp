// The page editor's own events, the formula command and the studio's own insert-table command.

#include "studio/window/tfrmmain.h"

#include "formula/window/formulaimage.h"
#include "formula/window/tfrmformuls.h"
#include "platform/editing/tableedit.h"
#include "platform/editing/tablesizedialog.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/pageeditor.h"
#include "studio/window/actioncomponent.h"
#include "studio/window/editordoubleclick.h"
#include "studio/window/formulapicture.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QTextCursor>

namespace qv {

void TfrmMain::connectEditorCommands()
{
    auto *doubleClick = new EditorDoubleClick(srvText);
    connect(doubleClick, &EditorDoubleClick::RVDblClick, this, [this](const QByteArray &word, int style) {
        runHandler(this, [&] { srvTextRVDblClick(word, style); });
    });
    // The studio opens the table-size picker itself, in place of the editing command's own run.
    QAction *insertTable = action(QStringLiteral("rvActionInsertTable1"));
    disconnect(insertTable, &QAction::triggered, insertTable->parent(), nullptr);
    connectHandler(insertTable, this, &TfrmMain::rvActionInsertTable1Execute);
}

void TfrmMain::rvActionOLEExecute()
{
    FormulaEditMode = 0;
    saveFormula();
}

// Words and picture names both come as UTF-16LE: the style number tells nothing more.
void TfrmMain::srvTextRVDblClick(const QByteArray &ClickedWord, int)
{
    const QString clicked = doubleClickedText(ClickedWord);
    if (!isFormulaItemName(clicked))
        return;
    FormulaEditMode = 1;
    // The window shows the clicked formula, not whichever formula it held last.
    frmFormuls->editInsert->setText(formulaTextOf(clicked));
    saveFormula();
}

// The accepted formula takes the place of the selection: after a double-click, the formula
// picture or word that was double-clicked.
void TfrmMain::saveFormula()
{
    if (frmFormuls->exec() != QDialog::Accepted)
        return;
    const editing::PictureFile picture = formulaPicture(frmFormuls->Image->Picture());
    QTextCursor cursor = srvText->textCursor();
    insertFormulaPicture(cursor, formulaItemName(frmFormuls->editInsert->text()), picture);
    srvText->setTextCursor(cursor);
}

// The picker opens under the pressed ribbon button, or at the mouse pointer.
void TfrmMain::rvActionInsertTable1Execute()
{
    editing::TableSizeDialog picker(TableSize{}, this);
    const QWidget *control = actionComponent(*action(QStringLiteral("rvActionInsertTable1")));
    picker.move(control ? control->mapToGlobal(QPoint(0, control->height())) : QCursor::pos());
    if (picker.exec() != QDialog::Accepted)
        return;
    QTextCursor cursor = srvText->textCursor();
    editing::insertTable(cursor, picker.size());
    srvText->setTextCursor(cursor);
}

} // namespace qv
