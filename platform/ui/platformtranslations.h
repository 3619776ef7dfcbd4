#pragma once
// Qt's own texts (standard buttons, the file, colour and font dialogs, edit menus) in the language
// the program speaks, from the translations installed with Qt. Without them, Qt's texts stay
// English and the program's own texts are unaffected.

#include <QLocale>

namespace qv {

// Replaces the Qt translations installed before; true when the language's were found.
bool installPlatformTranslations(const QLocale &locale);

} // namespace qv
