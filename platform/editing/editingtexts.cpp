/*
 * Looks up captions by action name, with a linear scan of the table chosen for the language.
 */
#include "platform/editing/editingtexts.h"

namespace qv {

namespace {
// Russian, and any value outside the enum, falls through to the Russian table.
const ActionTextTable &tableFor(Language language)
{
    switch (language) {
    case Language::English:
        return englishActionTexts();
    case Language::Ukrainian:
        return ukrainianActionTexts();
    case Language::Russian:
        break;
    }
    return russianActionTexts();
}
} // namespace

QString actionCaption(const QString &name, Language language)
{
    const ActionTextTable &table = tableFor(language);
    for (int i = 0; i < table.count; ++i) {
        // The match is exact and case-sensitive, and the first matching row wins.
        if (name == QLatin1String(table.rows[i].name))
            return QString::fromUtf16(table.rows[i].caption);
    }
    return {};
}

QStringList actionTextNames(Language language)
{
    const ActionTextTable &table = tableFor(language);
    QStringList names;
    for (int i = 0; i < table.count; ++i)
        names << QLatin1String(table.rows[i].name);
    return names;
}

} // namespace qv
