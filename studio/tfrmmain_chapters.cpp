// Chapter tree commands: new, rename, delete, moves, go-to, selection to chapter, expand and
// collapse, and the enabled state of the move and go-to commands.

#include "studio/tfrmmain.h"

#include "platform/ui/treeview.h"

#include <QAction>

namespace qv {

void TfrmMain::rvActionNewRazdelExecute() {}
void TfrmMain::rvActionNewPodrazdelExecute() {}
void TfrmMain::rvActionRenameExecute() {}
void TfrmMain::rvActionDelRazdelExecute() {}
void TfrmMain::rvActionUpExecute() {}
void TfrmMain::rvActionDownExecute() {}
void TfrmMain::rvActionLeftExecute() {}
void TfrmMain::rvActionRightExecute() {}
void TfrmMain::rvActionFirstExecute() {}
void TfrmMain::rvActionBackwardExecute() {}
void TfrmMain::rvActionLastExecute() {}
void TfrmMain::rvActionForwardExecute() {}
void TfrmMain::rvActionToNameExecute() {}
void TfrmMain::rvActionToNewRazdelExecute() {}
void TfrmMain::rvActionToNewPodrazdelExecute() {}
void TfrmMain::N6Click() {}
void TfrmMain::N7Click() {}
void TfrmMain::N9Click() {}
void TfrmMain::N10Click() {}

// Enables the move and go-to actions from where the current item stands in tree order. With no
// current item, every one of the eight is disabled.
void TfrmMain::ReloadButtons()
{
    const QTreeWidgetItem *node = tvContent->currentItem();
    const int index = tvContent->absoluteIndex(node);
    const int count = int(tvContent->itemsInTreeOrder().size());
    const bool first = index == 0;
    // For a lone item both `first` and `last` are true, so up, down and every go-to action are
    // disabled.
    const bool last = index + 1 == count;
    const bool topLevel = node && !node->parent();
    // The item just before it in tree order is its parent only when it is that parent's first
    // child, and then Right is disabled.
    const bool afterParent = index > 0 && tvContent->itemAtAbsoluteIndex(index - 1) == node->parent();
    const auto enable = [this, node](const char *name, bool on) {
        action(QString::fromLatin1(name))->setEnabled(node && on);
    };
    enable("rvActionUp", !first);
    enable("rvActionFirst", !first);
    enable("rvActionBackward", !first);
    enable("rvActionDown", !last);
    enable("rvActionLast", !last);
    enable("rvActionForward", !last);
    // Left is off for top-level items, which have no parent to move out of.
    enable("rvActionLeft", !topLevel);
    enable("rvActionRight", !afterParent);
}

} // namespace qv
