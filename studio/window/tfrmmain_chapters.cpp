// Chapter tree commands: new, rename, delete, moves, drop, go-to, selection to chapter, expand
// and collapse, and the enabled state of the move and go-to commands. The commands themselves
// live in ChapterTreeCommands; each handler names which one.

#include "studio/window/tfrmmain.h"

#include "platform/ui/pageeditor.h"
#include "studio/chapters/chaptertreecommands.h"

#include <QAction>

namespace qv {

namespace {

// Builds a fresh command set for each handler call from the window's current tree, open book and
// page editor, so every command sees the state at the moment it runs; the returned object is a
// temporary that ends with the handler's statement.
ChapterTreeCommands commandsOf(TfrmMain &frm)
{
    // The callbacks capture the window by reference, which stays valid because the commands object
    // lives only inside one handler of this same window.
    return ChapterTreeCommands(frm.chapterTree(), frm.openBook(), frm.pageEditor(),
                               {[&frm] { frm.StoreRVE(); }, [&frm] { frm.ReloadRVE(); },
                                [&frm] { frm.SwitchRazdel(); }, [&frm] { frm.ReloadButtons(); }});
}

} // namespace

// Each Razdel/Podrazdel pair runs the same command and differs only in ChapterPlace: Sibling for
// the Razdel handler, Child for the Podrazdel one.
void TfrmMain::rvActionNewRazdelExecute() { commandsOf(*this).newChapter(ChapterPlace::Sibling); }
void TfrmMain::rvActionNewPodrazdelExecute() { commandsOf(*this).newChapter(ChapterPlace::Child); }
void TfrmMain::rvActionRenameExecute() { commandsOf(*this).rename(); }
void TfrmMain::rvActionDelRazdelExecute() { commandsOf(*this).deleteChapter(); }
void TfrmMain::rvActionUpExecute() { commandsOf(*this).move(ChapterMove::Up); }
void TfrmMain::rvActionDownExecute() { commandsOf(*this).move(ChapterMove::Down); }
void TfrmMain::rvActionLeftExecute() { commandsOf(*this).move(ChapterMove::Left); }
void TfrmMain::rvActionRightExecute() { commandsOf(*this).move(ChapterMove::Right); }
void TfrmMain::tvContentDragDrop(const QModelIndex &target) { commandsOf(*this).drop(target); }
void TfrmMain::rvActionFirstExecute() { commandsOf(*this).goTo(ChapterGoTo::First); }
void TfrmMain::rvActionBackwardExecute() { commandsOf(*this).goTo(ChapterGoTo::Previous); }
void TfrmMain::rvActionLastExecute() { commandsOf(*this).goTo(ChapterGoTo::Last); }
void TfrmMain::rvActionForwardExecute() { commandsOf(*this).goTo(ChapterGoTo::Next); }
void TfrmMain::rvActionToNameExecute() { commandsOf(*this).selectionToTitle(); }
void TfrmMain::rvActionToNewRazdelExecute() { commandsOf(*this).selectionToNewChapter(ChapterPlace::Sibling); }
void TfrmMain::rvActionToNewPodrazdelExecute() { commandsOf(*this).selectionToNewChapter(ChapterPlace::Child); }
void TfrmMain::chapterTitleEdited() { commandsOf(*this).titleEdited(); }

// N6 and N7 act on the current item alone; N9 and N10 below act on every item of the tree.
void TfrmMain::N6Click() { tvContent->expand(tvContent->currentIndex()); }
void TfrmMain::N7Click() { tvContent->collapse(tvContent->currentIndex()); }

void TfrmMain::N9Click() { tvContent->expandAll(); }
void TfrmMain::N10Click() { tvContent->collapseAll(); }

void TfrmMain::ReloadButtons()
{
    // Asks chapterActionStates which chapter actions should be enabled for the book's outline and
    // the selected position, then looks each action up by its Latin-1 name and applies the flag;
    // this method is also the fourth callback handed to the commands.
    for (const ChapterActionState &state : chapterActionStates(book.outline(), tvContent->selectedPosition()))
        action(QString::fromLatin1(state.action))->setEnabled(state.enabled);
}

} // namespace qv
