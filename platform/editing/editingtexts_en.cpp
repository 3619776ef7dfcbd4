/*
 * English captions of the editing actions, held as a fixed array of name and caption pairs. A
 * static ActionTextTable wraps the array and is handed to the lookup functions in
 * editingtexts.cpp.
 */
#include "platform/editing/editingtexts.h"

#include <iterator>

// English captions of the editing commands.

namespace qv {

namespace {
// An ampersand marks the letter after it as the mnemonic, and "..." marks a command that opens a
// dialog. Names must match the names the actions are added under, such as "rvActionFind1" in
// findactions.cpp. A name that is missing here makes actionCaption return a null string in English
// only. Row order is the order that actionTextNames reports. The line spacing captions use a
// decimal point, whereas the Russian and Ukrainian tables write a decimal comma.
const ActionText kRows[] = {
    {"rvActionUndo1", u"Undo"},
    {"rvActionRedo1", u"Redo"},
    {"rvActionCut1", u"Cu&t"},
    {"rvActionCopy1", u"&Copy"},
    {"rvActionPaste1", u"&Paste"},
    {"rvActionPasteSpecial1", u"Paste as &Text"},
    {"rvActionFontName1", u"Font Family"},
    {"actTextSize", u"Font Size"},
    {"rvActionFonts1", u"&Font..."},
    {"rvActionFontBold1", u"&Bold"},
    {"rvActionFontItalic1", u"&Italic"},
    {"rvActionFontUnderline1", u"&Underline"},
    {"rvActionFontStrikeout1", u"&Strikeout"},
    {"rvActionSubscript1", u"Subscript"},
    {"rvActionSuperscript1", u"Superscript"},
    {"rvActionFontColor1", u"Text &Color..."},
    {"rvActionFontBackColor1", u"Text &Highlight Color..."},
    {"rvActionFontGrow1", u"Grow Font"},
    {"rvActionFontShrink1", u"Shrink Font"},
    {"rvActionAlignLeft1", u"Align &Left"},
    {"rvActionAlignCenter1", u"&Center"},
    {"rvActionAlignRight1", u"Align &Right"},
    {"rvActionAlignJustify1", u"&Justify"},
    {"rvActionParaBullets1", u"&Bullets"},
    {"rvActionParaNumbering1", u"&Numbering"},
    {"rvActionIndentDec1", u"&Decrease Indent"},
    {"rvActionIndentInc1", u"&Increase Indent"},
    {"actLineSpacing", u""},
    {"rvActionLineSpacing100", u"1.0"},
    {"rvActionLineSpacing115", u"1.15"},
    {"rvActionLineSpacing150", u"1.5"},
    {"rvActionLineSpacing200", u"2.0"},
    {"rvActionSpaceBefore1", u"Space &Before Paragraph"},
    {"rvActionSpaceAfter1", u"Space &After Paragraph"},
    {"rvActionParagraph1", u"&Paragraph..."},
    {"actTextFlow", u"Text Flow"},
    {"rvActionPageBreakBefore1", u"Page Break &Before"},
    {"rvActionPageBreakAfter1", u"Page Break &After"},
    {"rvActionFind1", u"&Find..."},
    {"rvActionFindNext1", u"Find &Next"},
    {"rvActionReplace1", u"&Replace..."},
    {"rvActionSelectAll1", u"Select &All"},
    {"rvActionStyleTemplates1", u"Styles"},
    {"rvActionStyleNormal", u"Normal Text"},
    {"rvActionStyleHeading1", u"Heading 1"},
    {"rvActionStyleHeading2", u"Heading 2"},
    {"rvActionStyleHeading3", u"Heading 3"},
    {"rvActionClearFormat1", u"&Clear Formatting"},
    {"rvActionBackground1", u"&Background Color..."},
    {"rvActionInsertPicture1", u"&Picture..."},
    {"rvActionInsertFile1", u"Link to &File..."},
    {"rvActionInsertTable1", u"&Table..."},
    {"rvActionInsertSymbol1", u"&Symbol..."},
    {"rvActionInsertHLine1", u"&Horizontal Line"},
    {"rvActionInsertPageBreak1", u"Page &Break"},
    {"rvActionTableInsertRowsAbove1", u"Insert Row &Above"},
    {"rvActionTableInsertRowsBelow1", u"Insert Row &Below"},
    {"rvActionTableInsertColLeft1", u"Insert Column &Left"},
    {"rvActionTableInsertColRight1", u"Insert Column &Right"},
    {"rvActionTableDeleteRows1", u"Delete &Rows"},
    {"rvActionTableDeleteCols1", u"Delete &Columns"},
    {"rvActionTableDeleteTable1", u"Delete &Table"},
    {"rvActionTableMergeCells1", u"&Merge Cells"},
    {"rvActionTableSplitCells1", u"&Split Cells"},
    {"actSelectInTable", u"Select"},
    {"rvActionTableSelectCell1", u"&Cell"},
    {"rvActionTableSelectRows1", u"&Row"},
    {"rvActionTableSelectCols1", u"C&olumn"},
    {"rvActionTableSelectTable1", u"&Table"},
    {"actAlignCell", u"Cell Alignment"},
    {"rvActionTableCellVAlignTop1", u"Align &Top"},
    {"rvActionTableCellVAlignMiddle1", u"Align &Middle"},
    {"rvActionTableCellVAlignBottom1", u"Align &Bottom"},
    {"actRotateCell", u"Text Direction"},
    {"rvActionTableCellColor1", u"Cell &Color..."},
    {"rvActionTableCellAllBorders1", u"&All Borders"},
    {"rvActionTableCellNoBorders1", u"&No Border"},
    {"rvActionTableCellLeftBorder1", u"&Left Border"},
    {"rvActionTableCellTopBorder1", u"&Top Border"},
    {"rvActionTableCellRightBorder1", u"&Right Border"},
    {"rvActionTableCellBottomBorder1", u"&Bottom Border"},
    {"rvActionTableProperties1", u"Table &Properties..."},
    {"rvActionObjectProperties1", u"&Object Properties..."},
};
} // namespace

// The table is built once, on the first call. It points into kRows, which has static storage, so
// the reference returned stays valid for the life of the program.
const ActionTextTable &englishActionTexts()
{
    // std::size counts the rows when the code is compiled, so adding or removing a row needs no
    // other edit. The cast to int matches ActionTextTable::count.
    static const ActionTextTable table{kRows, int(std::size(kRows))};
    return table;
}

} // namespace qv
