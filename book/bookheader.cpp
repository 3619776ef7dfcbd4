/*
 * Converts between BookSettings and the header's JSON text through one table of keys, each tied to
 * a setting by a member pointer tagged as integer, boolean or text. Writing walks the table in
 * order, turning every setting into a JSON string, and then adds the empty formulas array. The
 * studio's reading starts from the previous settings and applies each member whose key matches a
 * row, in the order of the text; it then requires the formulas member to be an array. The reader's
 * reading copies only the five texts, through a second table. Both readings go through
 * parseHeaderObject, which turns a syntax error or a non-object into CorruptBookError.
 */
#include "book/bookheader.h"

#include "book/bookfileerror.h"
#include "platform/core/json.h"
#include "platform/core/jsonparser.h"
#include "platform/core/strtoint.h"

#include <variant>

namespace qv {

namespace {

// One row per setting, in the order the header holds them.
struct IntField { qint32 BookSettings::*field; };
struct BoolField { bool BookSettings::*field; };
struct TextField { QString BookSettings::*field; };
// The variant's alternative decides how the member's text is converted when read and how the value
// is spelt when written.
struct SettingKey {
    const char16_t *key;
    std::variant<IntField, BoolField, TextField> field;
};

const SettingKey kSettings[] = {
    {u"mrgTop", IntField{&BookSettings::mrgTop}},
    {u"mrgLeft", IntField{&BookSettings::mrgLeft}},
    {u"mrgRight", IntField{&BookSettings::mrgRight}},
    {u"mrgBottom", IntField{&BookSettings::mrgBottom}},
    {u"numbOrientation", IntField{&BookSettings::numbOrientation}},
    {u"infTitle", TextField{&BookSettings::infTitle}},
    {u"infAuthor", TextField{&BookSettings::infAuthor}},
    {u"infOpis", TextField{&BookSettings::infOpis}},
    {u"blNumb", BoolField{&BookSettings::blNumb}},
    {u"blMirror", BoolField{&BookSettings::blMirror}},
    {u"numbStartPage", IntField{&BookSettings::numbStartPage}},
    {u"numbValign", IntField{&BookSettings::numbValign}},
    {u"numbAlign", IntField{&BookSettings::numbAlign}},
    {u"infTheme", TextField{&BookSettings::infTheme}},
    {u"infKeyWord", TextField{&BookSettings::infKeyWord}},
    {u"numbPageBreak", IntField{&BookSettings::numbPageBreak}},
    {u"numbFormat", IntField{&BookSettings::numbFormat}},
};

const QString kFormulasKey = QStringLiteral("arayInfoFormuls");

// The five texts the reader takes, by key.
struct ReaderKey {
    const char16_t *key;
    QString ReaderBook::*field;
};
const ReaderKey kReaderTexts[] = {
    {u"infTitle", &ReaderBook::title},
    {u"infAuthor", &ReaderBook::author},
    {u"infOpis", &ReaderBook::description},
    {u"infTheme", &ReaderBook::subject},
    {u"infKeyWord", &ReaderBook::keyWords},
};

// Always throws, so callers need nothing after it; in parseHeaderObject control never reaches the
// object check with an unparsed header.
[[noreturn]] void corrupt(const QString &what)
{
    throw CorruptBookError(text::book::corruptHeaderFormat.arg(what));
}

JsonValue parseHeaderObject(const QString &headerText)
{
    JsonValue header;
    try {
        header = parseJson(headerText);
    } catch (const JsonParseError &e) {
        corrupt(text::book::headerSyntaxFormat.arg(e.message()));
    }
    if (!header.isObject())
        corrupt(text::book::headerNotObject);
    return header;
}

// Integer settings go through StrToInt. A boolean is true only for the integer 1: "1" gives true,
// "2" gives false, and a non-integer throws just as it does for an integer setting.
void setSetting(BookSettings &settings, const SettingKey &row, const QString &value)
{
    std::visit(
        [&](const auto &f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, IntField>)
                settings.*f.field = StrToInt(value);
            else if constexpr (std::is_same_v<F, BoolField>)
                settings.*f.field = StrToInt(value) == 1;
            else
                settings.*f.field = value;
        },
        row.field);
}

// Every value becomes text, so numbers are stored as JSON strings: a margin of 20 gives "20" and a
// true flag gives "1".
QString settingText(const BookSettings &settings, const SettingKey &row)
{
    return std::visit(
        [&](const auto &f) -> QString {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, IntField>)
                return QString::number(settings.*f.field);
            else if constexpr (std::is_same_v<F, BoolField>)
                return settings.*f.field ? QStringLiteral("1") : QStringLiteral("0");
            else
                return settings.*f.field;
        },
        row.field);
}

} // namespace

QString bookHeaderText(const BookSettings &settings)
{
    JsonValue header = JsonValue::object();
    for (const SettingKey &row : kSettings)
        header.members.push_back({QString::fromUtf16(row.key), JsonValue::string(settingText(settings, row))});
    header.members.push_back({kFormulasKey, JsonValue::array()});
    return toJson(header);
}

BookSettings settingsFromHeader(const QString &headerText, const BookSettings &previous)
{
    const JsonValue header = parseHeaderObject(headerText);
    BookSettings settings = previous;
    // Points into header.members, which lives until the function returns; a second formulas member
    // replaces the first.
    const JsonValue *formulas = nullptr;
    for (const JsonMember &member : header.members) {
        if (member.key == kFormulasKey)
            formulas = &member.value;
        // Every row is compared with each member, so a key that matches no row is ignored.
        for (const SettingKey &row : kSettings) {
            if (member.key == QStringView(row.key))
                setSetting(settings, row, member.value.valueText());
        }
    }
    // Checked only after all members are applied, but a throw discards `settings`, so the caller's
    // previous settings stay as they were.
    if (!formulas)
        corrupt(text::book::headerNoFormulas);
    if (!formulas->isArray())
        corrupt(text::book::headerFormulasNotArray);
    return settings;
}

// Unlike settingsFromHeader, this does no conversion and no formulas check; it takes the valueText
// of whatever value the key holds. Parsing comes first, so a bad header throws before `book` is
// touched.
void readerTextsFromHeader(const QString &headerText, ReaderBook &book)
{
    const JsonValue header = parseHeaderObject(headerText);
    for (const JsonMember &member : header.members) {
        for (const ReaderKey &row : kReaderTexts) {
            if (member.key == QStringView(row.key))
                book.*row.field = member.value.valueText();
        }
    }
}

} // namespace qv
