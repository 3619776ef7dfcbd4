#pragma once
// Qt's own texts (standard buttons, the file, colour and font dialogs, edit menus) and its
// numbers and dates in the language the program speaks, from the translations installed with
// Qt and the locale's forms. Without the translations, Qt's texts stay English and the
// program's own texts are unaffected.

#include <QLocale>

namespace qv {

// Makes `locale` the default for numbers and dates and replaces the Qt translations installed
// before with its language's; true when the language's translations were found.
bool setPlatformLanguage(const QLocale &locale);

} // namespace qv
