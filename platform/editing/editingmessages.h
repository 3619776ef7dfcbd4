/*
 * Fixed message and dialog-title strings for the editing commands, in Russian. Callers fill the %1
 * and %2 placeholders with QString::arg, in number order.
 */
#pragma once
// What the editing commands tell the author, in the studio's language; tests compare them
// exactly.

#include <QString>

namespace qv::editing::message {

// %1 is the file name and %2 the reason reading failed.
inline const QString fileUnreadable = QStringLiteral("Не удаётся прочитать файл «%1»: %2");
inline const QString notAPicture = QStringLiteral("Файл «%1» не является рисунком PNG, JPEG, BMP или GIF");
// %2 is the size limit, in megabytes.
inline const QString pictureTooLarge = QStringLiteral("Рисунок «%1» больше %2 МБ");
inline const QString textNotFound = QStringLiteral("Текст «%1» не найден");
// findactions fills %1 with the replacement count, and shows this only when the count is above
// zero.
inline const QString replacements = QStringLiteral("Сделано замен: %1");
// %1 is the row limit and %2 the column limit; the lower bound of 1 is part of the text.
inline const QString tableSizeOutOfRange =
    QStringLiteral("В таблице может быть от 1 до %1 строк и от 1 до %2 столбцов");
// The caller supplies the digits that follow "U+".
inline const QString notASymbol = QStringLiteral("U+%1 не является печатным символом");
inline const QString rotationUnsupported =
    QStringLiteral("Текст в ячейках таблицы всегда идёт слева направо: повернуть его нельзя");

inline const QString textColourTitle = QStringLiteral("Цвет текста");
inline const QString highlightTitle = QStringLiteral("Цвет выделения текста");
inline const QString backgroundTitle = QStringLiteral("Цвет фона");
inline const QString cellColourTitle = QStringLiteral("Цвет ячеек");
inline const QString pictureFileTitle = QStringLiteral("Вставить рисунок");
inline const QString linkFileTitle = QStringLiteral("Ссылка на файл");
// Filters use Qt file-dialog syntax: a caption, then space-separated patterns in parentheses.
inline const QString pictureFilter = QStringLiteral("Рисунки (*.png *.jpg *.jpeg *.bmp *.gif)");
inline const QString anyFileFilter = QStringLiteral("Все файлы (*)");

} // namespace qv::editing::message
