#pragma once
// The one error for a book file whose content makes no sense, saying what was wrong and where.
// Its texts are kept here so tests compare them exactly. Lengths that run past the end of the
// file report the run-time library's "Read beyond end of file" instead (FileError), and settings
// that are not integers its "'%s' is not a valid integer value" (ConvertError).

#include "platform/core/errors.h"

namespace qv {

class CorruptBookError : public Error {
public:
    using Error::Error;
};

namespace text::book {
// "Повреждён заголовок книги: <what>".
inline const QString corruptHeaderFormat = QStringLiteral("Повреждён заголовок книги: %1");
inline const QString headerNotObject = QStringLiteral("заголовок не является объектом JSON");
inline const QString headerNoFormulas = QStringLiteral("нет обязательного элемента «arayInfoFormuls»");
inline const QString headerFormulasNotArray = QStringLiteral("элемент «arayInfoFormuls» не является массивом");
// A JSON syntax error: the parser's message (what and at which character of the header text).
inline const QString headerSyntaxFormat = QStringLiteral("ошибка JSON: %1");
// More chapter records than the chapter table holds: the limit, then the byte offset of the first
// record beyond it.
inline const QString tooManyChaptersFormat = QStringLiteral(
    "Слишком много разделов в файле книги (допускается не больше %1): лишний раздел начинается со смещения %2");
} // namespace text::book

} // namespace qv
