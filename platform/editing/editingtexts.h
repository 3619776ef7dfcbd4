#pragma once
// Captions of the editing commands in the three languages the studio registers, one table per
// language keyed by action name. Every table names every action; an empty caption is meant
// (the line spacing carrier shows its icon only).

#include <QString>
#include <QStringList>

namespace qv {

// In the order the studio registers its languages, so the value is the language index.
enum class Language { English = 0, Russian = 1, Ukrainian = 2 };

struct ActionText {
    const char *name;
    const char16_t *caption;
};

struct ActionTextTable {
    const ActionText *rows;
    int count;
};

const ActionTextTable &englishActionTexts();
const ActionTextTable &russianActionTexts();
const ActionTextTable &ukrainianActionTexts();

// The caption of the named action in the language; a null string for a name the table lacks.
QString actionCaption(const QString &name, Language language);
// The names the language's table holds, in table order.
QStringList actionTextNames(Language language);

} // namespace qv
