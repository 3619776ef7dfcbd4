/*
 * Ukrainian captions of the editing actions, kept as a constant array keyed by action name. The
 * array is reached through ukrainianActionTexts, which editingtexts.cpp selects for
 * Language::Ukrainian before it scans the rows.
 */
#include "platform/editing/editingtexts.h"

#include <iterator>

// Ukrainian captions of the editing commands.

namespace qv {

namespace {
// The names must be spelled exactly as in the other tables, because actionCaption compares them
// character for character. Rows follow the English order, and actionTextNames returns them in that
// order. An ampersand sets the mnemonic letter; an apostrophe, as in "Об'єднати", is ordinary
// text. The spacing entries use a decimal comma. The line spacing carrier keeps an empty caption
// here as well. Dropping a row makes actionCaption return a null string for that action in
// Ukrainian alone.
const ActionText kRows[] = {
    {"rvActionUndo1", u"Скасувати"},
    {"rvActionRedo1", u"Повторити"},
    {"rvActionCut1", u"Ви&різати"},
    {"rvActionCopy1", u"&Копіювати"},
    {"rvActionPaste1", u"Вст&авити"},
    {"rvActionPasteSpecial1", u"Вставити як &текст"},
    {"rvActionFontName1", u"Гарнітура"},
    {"actTextSize", u"Розмір шрифту"},
    {"rvActionFonts1", u"&Шрифт..."},
    {"rvActionFontBold1", u"&Напівжирний"},
    {"rvActionFontItalic1", u"&Курсив"},
    {"rvActionFontUnderline1", u"Підкрес&лений"},
    {"rvActionFontStrikeout1", u"&Закреслений"},
    {"rvActionSubscript1", u"Нижній індекс"},
    {"rvActionSuperscript1", u"Верхній індекс"},
    {"rvActionFontColor1", u"&Колір тексту..."},
    {"rvActionFontBackColor1", u"Колір &виділення тексту..."},
    {"rvActionFontGrow1", u"Збільшити розмір"},
    {"rvActionFontShrink1", u"Зменшити розмір"},
    {"rvActionAlignLeft1", u"По &лівому краю"},
    {"rvActionAlignCenter1", u"По &центру"},
    {"rvActionAlignRight1", u"По &правому краю"},
    {"rvActionAlignJustify1", u"По &ширині"},
    {"rvActionParaBullets1", u"&Маркери"},
    {"rvActionParaNumbering1", u"&Нумерація"},
    {"rvActionIndentDec1", u"З&меншити відступ"},
    {"rvActionIndentInc1", u"З&більшити відступ"},
    {"actLineSpacing", u""},
    {"rvActionLineSpacing100", u"1,0"},
    {"rvActionLineSpacing115", u"1,15"},
    {"rvActionLineSpacing150", u"1,5"},
    {"rvActionLineSpacing200", u"2,0"},
    {"rvActionSpaceBefore1", u"Інтервал &перед абзацом"},
    {"rvActionSpaceAfter1", u"Інтервал п&ісля абзацу"},
    {"rvActionParagraph1", u"&Абзац..."},
    {"actTextFlow", u"Положення на сторінці"},
    {"rvActionPageBreakBefore1", u"З &нової сторінки"},
    {"rvActionPageBreakAfter1", u"Нова сторінка &після абзацу"},
    {"rvActionFind1", u"&Знайти..."},
    {"rvActionFindNext1", u"Знайти &далі"},
    {"rvActionReplace1", u"&Замінити..."},
    {"rvActionSelectAll1", u"Виділити &все"},
    {"rvActionStyleTemplates1", u"Стилі"},
    {"rvActionStyleNormal", u"Звичайний текст"},
    {"rvActionStyleHeading1", u"Заголовок 1"},
    {"rvActionStyleHeading2", u"Заголовок 2"},
    {"rvActionStyleHeading3", u"Заголовок 3"},
    {"rvActionClearFormat1", u"&Очистити формат"},
    {"rvActionBackground1", u"Колір &тла..."},
    {"rvActionInsertPicture1", u"&Малюнок..."},
    {"rvActionInsertFile1", u"Посилання на &файл..."},
    {"rvActionInsertTable1", u"&Таблиця..."},
    {"rvActionInsertSymbol1", u"&Символ..."},
    {"rvActionInsertHLine1", u"&Горизонтальна лінія"},
    {"rvActionInsertPageBreak1", u"Розрив &сторінки"},
    {"rvActionTableInsertRowsAbove1", u"Вставити рядок &вище"},
    {"rvActionTableInsertRowsBelow1", u"Вставити рядок &нижче"},
    {"rvActionTableInsertColLeft1", u"Вставити стовпець з&ліва"},
    {"rvActionTableInsertColRight1", u"Вставити стовпець с&права"},
    {"rvActionTableDeleteRows1", u"Видалити &рядки"},
    {"rvActionTableDeleteCols1", u"Видалити с&товпці"},
    {"rvActionTableDeleteTable1", u"Видалити &таблицю"},
    {"rvActionTableMergeCells1", u"&Об'єднати клітинки"},
    {"rvActionTableSplitCells1", u"&Розділити клітинки"},
    {"actSelectInTable", u"Виділити"},
    {"rvActionTableSelectCell1", u"&Клітинку"},
    {"rvActionTableSelectRows1", u"&Рядок"},
    {"rvActionTableSelectCols1", u"С&товпець"},
    {"rvActionTableSelectTable1", u"&Таблицю"},
    {"actAlignCell", u"Вирівнювання в клітинці"},
    {"rvActionTableCellVAlignTop1", u"По &верхньому краю"},
    {"rvActionTableCellVAlignMiddle1", u"По &середині"},
    {"rvActionTableCellVAlignBottom1", u"По &нижньому краю"},
    {"actRotateCell", u"Напрямок тексту"},
    {"rvActionTableCellColor1", u"&Колір клітинок..."},
    {"rvActionTableCellAllBorders1", u"&Усі межі"},
    {"rvActionTableCellNoBorders1", u"&Без меж"},
    {"rvActionTableCellLeftBorder1", u"&Ліва межа"},
    {"rvActionTableCellTopBorder1", u"&Верхня межа"},
    {"rvActionTableCellRightBorder1", u"&Права межа"},
    {"rvActionTableCellBottomBorder1", u"&Нижня межа"},
    {"rvActionTableProperties1", u"&Властивості таблиці..."},
    {"rvActionObjectProperties1", u"Власт&ивості об'єкта..."},
};
} // namespace

// The table is initialised on the first call and returned by reference from then on. It never
// copies the rows; it points at the static kRows array.
const ActionTextTable &ukrainianActionTexts()
{
    // The count is derived from the array length with std::size, so it cannot drift from the rows
    // that are listed. It is cast to int for the count field.
    static const ActionTextTable table{kRows, int(std::size(kRows))};
    return table;
}

} // namespace qv
