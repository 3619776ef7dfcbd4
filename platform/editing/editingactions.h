#pragma once
// The ready-made editing commands of the studio's ribbon and pop-up menu, over one text editor:
// clipboard, font, paragraph, find and replace, styles, background, insert, table, undo and redo.
// Each command changes the document through the editor, so the editor's change notification
// follows every one of them; the commands' enabled and checked states follow the caret.
//
// The actions by name, in creation order:
//   undo, redo          rvActionUndo1 (Ctrl+Z), rvActionRedo1 (Ctrl+Y)
//   clipboard           rvActionCut1, rvActionCopy1, rvActionPaste1, rvActionPasteSpecial1 (as text)
//   font                rvActionFontName1 (drop-down of families), rvActionFontGrow1,
//                       rvActionFontShrink1, actTextSize (drop-down of sizes, grow, shrink),
//                       rvActionFonts1 (dialog), rvActionFontBold1, rvActionFontItalic1,
//                       rvActionFontUnderline1, rvActionFontStrikeout1, rvActionSubscript1,
//                       rvActionSuperscript1, rvActionFontColor1, rvActionFontBackColor1
//   paragraph           rvActionAlignLeft1, rvActionAlignCenter1, rvActionAlignRight1,
//                       rvActionAlignJustify1, rvActionParaBullets1, rvActionParaNumbering1,
//                       rvActionIndentDec1, rvActionIndentInc1, rvActionLineSpacing100,
//                       rvActionLineSpacing115, rvActionLineSpacing150, rvActionLineSpacing200,
//                       rvActionSpaceBefore1, rvActionSpaceAfter1, rvActionParagraph1 (dialog),
//                       actLineSpacing (drop-down of the seven before),
//                       rvActionPageBreakBefore1, rvActionPageBreakAfter1, actTextFlow (their
//                       drop-down)
//   find                rvActionFind1, rvActionFindNext1 (F3), rvActionReplace1, rvActionSelectAll1
//   styles              rvActionStyleNormal, rvActionStyleHeading1..3, rvActionStyleTemplates1
//                       (their drop-down), rvActionClearFormat1, rvActionBackground1,
//                       rvActionStyleInspector1 (shows the style inspector, styleinspector.h)
//   insert              rvActionInsertPicture1, rvActionInsertFile1 (a link to a file),
//                       rvActionInsertTable1, rvActionInsertSymbol1, rvActionInsertHLine1,
//                       rvActionInsertPageBreak1 (Ctrl+Enter)
//   table               rvActionTableInsertRowsAbove1, rvActionTableInsertRowsBelow1,
//                       rvActionTableInsertColLeft1, rvActionTableInsertColRight1,
//                       rvActionTableDeleteRows1, rvActionTableDeleteCols1,
//                       rvActionTableDeleteTable1, rvActionTableMergeCells1,
//                       rvActionTableSplitCells1, rvActionTableSelectCell1,
//                       rvActionTableSelectRows1, rvActionTableSelectCols1,
//                       rvActionTableSelectTable1, actSelectInTable (their drop-down),
//                       rvActionTableCellVAlignTop1, rvActionTableCellVAlignMiddle1,
//                       rvActionTableCellVAlignBottom1, actAlignCell (their drop-down),
//                       actRotateCell (always disabled: cell text cannot be turned; its tool
//                       tip says so), rvActionTableCellColor1, rvActionTableCellAllBorders1,
//                       rvActionTableCellNoBorders1, rvActionTableCellLeftBorder1,
//                       rvActionTableCellTopBorder1, rvActionTableCellRightBorder1,
//                       rvActionTableCellBottomBorder1, rvActionTableProperties1
//   pop-up              rvActionObjectProperties1 (picture size, or table properties)
//   links               rvActionInsertHyperlink1 (the link dialog: a new link, or the one at
//                       the caret or selected), rvActionRemoveHyperlinks1 (the selection's
//                       links, or the one at the caret)
// A drop-down carrier's QAction::menu() holds its items; carriers have no handler and stay
// enabled, except actRotateCell. The editor's own copy, cut and paste keys run the clipboard
// commands too (see clipboardkeys.h).

#include "platform/editing/editingtexts.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QTextEdit;
class QWidget;

namespace qv {

class EditingDialogs;
class StyleInspector;

class EditingActions : public QObject {
    Q_OBJECT
public:
    // `dialogParent` owns the dialogs the commands show (font, paragraph, find, table size...).
    EditingActions(QTextEdit *editor, QWidget *dialogParent, QObject *parent = nullptr);
    ~EditingActions() override;

    // The action with the given name (e.g. "rvActionCut1", "actTextSize"), or nullptr.
    QAction *action(const QString &name) const;
    // Every action's name, in creation order.
    QStringList names() const;

    // The style inspector that rvActionStyleInspector1 shows; owned by this object.
    StyleInspector *styleInspector() const;

    // Answers the commands' questions instead of dialogs (tests); nullptr brings the dialogs
    // back. Not owned.
    void setDialogs(EditingDialogs *dialogs);

    // Captions in another of the studio's languages; Russian until told otherwise.
    void setLanguage(Language language);

    // Works the enabled and checked states out again (done after every command and whenever
    // the caret, the selection or the undo history changes).
    void refresh();

private:
    class Private;
    Private *d;
};

} // namespace qv
