/*
 * Russian captions of the editing actions. They sit in a static array of name and caption pairs,
 * which a function-local ActionTextTable exposes to actionCaption and actionTextNames. Russian is
 * also the table used for any language value the switch in editingtexts.cpp does not name.
 */
#include "platform/editing/editingtexts.h"

#include <iterator>

// Russian captions of the editing commands.

namespace qv {

namespace {
// kRows sits in an anonymous namespace, so each language file's array of the same name stays local
// to its own translation unit. Rows follow the English table's order of names. The mnemonic letter
// after "&" is chosen per language, so the Alt key for a command differs by language. The line
// spacing captions write a decimal comma, as in "1,15". A name left out here gives a null caption
// in Russian only.
const ActionText kRows[] = {
    {"rvActionUndo1", u"Отменить"},
    {"rvActionRedo1", u"Повторить"},
    {"rvActionCut1", u"Вы&резать"},
    {"rvActionCopy1", u"&Копировать"},
    {"rvActionPaste1", u"Вст&авить"},
    {"rvActionPasteSpecial1", u"Вставить как &текст"},
    {"rvActionFontName1", u"Гарнитура"},
    {"actTextSize", u"Размер шрифта"},
    {"rvActionFonts1", u"&Шрифт..."},
    {"rvActionFontBold1", u"&Полужирный"},
    {"rvActionFontItalic1", u"&Курсив"},
    {"rvActionFontUnderline1", u"Подчёр&кнутый"},
    {"rvActionFontStrikeout1", u"&Зачёркнутый"},
    {"rvActionSubscript1", u"Подстрочный"},
    {"rvActionSuperscript1", u"Надстрочный"},
    {"rvActionFontColor1", u"&Цвет текста..."},
    {"rvActionFontBackColor1", u"Цвет &выделения текста..."},
    {"rvActionFontGrow1", u"Увеличить размер"},
    {"rvActionFontShrink1", u"Уменьшить размер"},
    {"rvActionAlignLeft1", u"По &левому краю"},
    {"rvActionAlignCenter1", u"По &центру"},
    {"rvActionAlignRight1", u"По &правому краю"},
    {"rvActionAlignJustify1", u"По &ширине"},
    {"rvActionParaBullets1", u"&Маркеры"},
    {"rvActionParaNumbering1", u"&Нумерация"},
    {"rvActionIndentDec1", u"&Уменьшить отступ"},
    {"rvActionIndentInc1", u"У&величить отступ"},
    {"actLineSpacing", u""},
    {"rvActionLineSpacing100", u"1,0"},
    {"rvActionLineSpacing115", u"1,15"},
    {"rvActionLineSpacing150", u"1,5"},
    {"rvActionLineSpacing200", u"2,0"},
    {"rvActionSpaceBefore1", u"Интервал &перед абзацем"},
    {"rvActionSpaceAfter1", u"Интервал п&осле абзаца"},
    {"rvActionParagraph1", u"&Абзац..."},
    {"actTextFlow", u"Положение на странице"},
    {"rvActionPageBreakBefore1", u"С &новой страницы"},
    {"rvActionPageBreakAfter1", u"Новая страница &после абзаца"},
    {"rvActionFind1", u"&Найти..."},
    {"rvActionFindNext1", u"Найти &далее"},
    {"rvActionReplace1", u"&Заменить..."},
    {"rvActionSelectAll1", u"Выделить &всё"},
    {"rvActionStyleTemplates1", u"Стили"},
    {"rvActionStyleNormal", u"Обычный текст"},
    {"rvActionStyleHeading1", u"Заголовок 1"},
    {"rvActionStyleHeading2", u"Заголовок 2"},
    {"rvActionStyleHeading3", u"Заголовок 3"},
    {"rvActionClearFormat1", u"&Очистить формат"},
    {"rvActionBackground1", u"Цвет &фона..."},
    {"rvActionInsertPicture1", u"&Рисунок..."},
    {"rvActionInsertFile1", u"Ссылка на &файл..."},
    {"rvActionInsertTable1", u"&Таблица..."},
    {"rvActionInsertSymbol1", u"&Символ..."},
    {"rvActionInsertHLine1", u"&Горизонтальная линия"},
    {"rvActionInsertPageBreak1", u"Разрыв &страницы"},
    {"rvActionTableInsertRowsAbove1", u"Вставить строку &выше"},
    {"rvActionTableInsertRowsBelow1", u"Вставить строку &ниже"},
    {"rvActionTableInsertColLeft1", u"Вставить столбец с&лева"},
    {"rvActionTableInsertColRight1", u"Вставить столбец с&права"},
    {"rvActionTableDeleteRows1", u"Удалить с&троки"},
    {"rvActionTableDeleteCols1", u"Удалить с&толбцы"},
    {"rvActionTableDeleteTable1", u"Удалить &таблицу"},
    {"rvActionTableMergeCells1", u"&Объединить ячейки"},
    {"rvActionTableSplitCells1", u"&Разделить ячейки"},
    {"actSelectInTable", u"Выделить"},
    {"rvActionTableSelectCell1", u"&Ячейку"},
    {"rvActionTableSelectRows1", u"&Строку"},
    {"rvActionTableSelectCols1", u"С&толбец"},
    {"rvActionTableSelectTable1", u"&Таблицу"},
    {"actAlignCell", u"Выравнивание в ячейке"},
    {"rvActionTableCellVAlignTop1", u"По &верхнему краю"},
    {"rvActionTableCellVAlignMiddle1", u"По &середине"},
    {"rvActionTableCellVAlignBottom1", u"По &нижнему краю"},
    {"actRotateCell", u"Направление текста"},
    {"rvActionTableCellColor1", u"&Цвет ячеек..."},
    {"rvActionTableCellAllBorders1", u"&Все границы"},
    {"rvActionTableCellNoBorders1", u"&Без границ"},
    {"rvActionTableCellLeftBorder1", u"&Левая граница"},
    {"rvActionTableCellTopBorder1", u"&Верхняя граница"},
    {"rvActionTableCellRightBorder1", u"&Правая граница"},
    {"rvActionTableCellBottomBorder1", u"&Нижняя граница"},
    {"rvActionTableProperties1", u"&Свойства таблицы..."},
    {"rvActionObjectProperties1", u"Сво&йства объекта..."},
};
} // namespace

// The static wrapper is created on the first call and returned by reference from then on. Its rows
// pointer refers to kRows, which lives for the whole program.
const ActionTextTable &russianActionTexts()
{
    // The count comes from std::size of the array, so it follows any rows that are added or
    // removed. It is cast to int to fit the count field.
    static const ActionTextTable table{kRows, int(std::size(kRows))};
    return table;
}

} // namespace qv
