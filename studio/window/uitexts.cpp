/*
 * Answers UI-text lookups by id and language from built-in tables, and maps each language to its
 * locale and its registration record. uiText searches the studio's rows, then the pack's written
 * rows, picking the column for the language; failing both, it asks actionCaption for the caption
 * of the action named in the action table. The first matching row wins, and an id found nowhere
 * gives the empty string.
 */
#include "studio/window/uitexts.h"

#include <span>

// The UI text tables. The studio's own rows are its wording; the pack rows give the pack ids the
// main window shows, either from the editing commands' caption tables (by action name) or, for
// captions of pages, groups and menus that no editing command carries, as written here.

namespace qv {

namespace {

// One id with its text in each of the three languages, as UTF-16 literals; pick chooses the
// column.
struct TextRow {
    quint16 id;
    const char16_t *english;
    const char16_t *russian;
    const char16_t *ukrainian;
};

// Looked up by linear search, so row order is free; an id placed both here and in kPackTexts would
// take this table's wording, because this table is searched first.
const TextRow kStudioTexts[] = {
    {rvam_menu_Razdel, u"Chapter", u"Раздел", u"Розділ"},
    {rvam_menu_Service, u"&Service", u"Сервис", u"Сервіс"},
    {rvam_ribg_Move, u"Move", u"Переместить", u"Перемістити"},
    {rvam_ribg_Go, u"Go", u"Перейти", u"Перейти"},
    {rvam_ribg_Text, u"Text", u"Выделенный текст", u"Виділений текст"},
    {rvam_main_newchapter, u"New chapter", u"Новый раздел", u"Новий розділ"},
    {rvam_main_renamechapter, u"rename chapter", u"Переименовать", u"Перейменувати"},
    {rvam_main_deletechapter, u"Delete chapter", u"Удалить раздел", u"Видалити розділ"},
    {rvam_main_newsubchapter, u"New subchapter", u"Новый подраздел", u"Новий підрозділ"},
    {rvam_adv_equation, u"Equation", u"Формула", u"Формула"},
    {rvam_move_up, u"Move chapter up", u"Вверх", u"Вверх"},
    {rvam_move_down, u"Move chapter down", u"Вниз", u"Вниз"},
    {rvam_move_left, u"Move chapter left", u"Влево", u"Вліво"},
    {rvam_move_right, u"Move chapter right", u"Вправо", u"Вправо"},
    {rvam_serv_totitle, u"Selection to title", u"Выделенный текст в заголовок", u"Виділений текст у заголовок"},
    {rvam_serv_tonewchapter, u"Selection to new chapter", u"Выделенный текст в новый раздел",
     u"Виділений текст у новий розділ"},
    {rvam_serv_tonewsub, u"Selection to new subchapter", u"Выделенный текст в новый подраздел",
     u"Виділений текст в новий підрозділ"},
    {rvam_help_index, u"Index", u"Содержание", u"Зміст"},
    {rvam_help_about, u"About", u"О программе", u"Про програму"},
    {rvam_help_web, u"Quirevane on the WEB", u"Quirevane на WEB", u"Quirevane на WEB"},
    {rvam_help_mail, u"E-mail the developers", u"Письмо разработчикам", u"Лист розробникам"},
    {rvam_menu_pref, u"Preferences", u"Свойства", u"Властивості"},
    {rvam_menu_opt, u"Options", u"Параметры", u"Параметри"},
};

// Pack ids whose text is an editing command's caption.
struct ActionTextRow {
    quint16 id;
    // The action's object name in Latin-1, handed to actionCaption together with the language.
    const char *action;
};

// Example: id 179, rvam_act_InsertTable2, gives the caption of the action "rvActionInsertTable1"
// in the chosen language.
const ActionTextRow kPackActionTexts[] = {
    {rvam_menu_FontSize, "actTextSize"},
    {rvam_menu_TableSelect, "actSelectInTable"},
    {rvam_menu_TableCellAlign, "actAlignCell"},
    {rvam_menu_TableCellRotation, "actRotateCell"},
    {rvam_menu_TextFlow, "actTextFlow"},
    {rvam_act_InsertTable2, "rvActionInsertTable1"},
};

// The other pack ids the main window shows. A tab text's "&" marks its key tip.
const TextRow kPackTexts[] = {
    {rvam_menu_Help, u"Help", u"Справка", u"Довідка"},
    {rvam_menu_Exit, u"E&xit", u"Выход", u"Вихід"},
    {rvam_ribt_MainTab1, u"&Home", u"&Главная", u"&Головна"},
    {rvam_ribt_MainTab2, u"&Insert", u"&Вставка", u"&Вставка"},
    {rvam_ribt_Table, u"Table", u"Таблица", u"Таблиця"},
    {rvam_ribg_Clipboard, u"Clipboard", u"Буфер обмена", u"Буфер обміну"},
    {rvam_ribg_Font, u"Font", u"Шрифт", u"Шрифт"},
    {rvam_ribg_Paragraph, u"Paragraph", u"Абзац", u"Абзац"},
    {rvam_ribg_Edit, u"Editing", u"Правка", u"Редагування"},
    {rvam_ribg_Insert, u"Insert", u"Вставка", u"Вставка"},
    {rvam_ribg_Background, u"Format", u"Формат", u"Формат"},
    {rvam_ribg_Links, u"Links", u"Связи", u"Зв'язки"},
    {rvam_ribg_TableBorders, u"Borders", u"Границы", u"Межі"},
    {rvam_ribg_Styles, u"Styles", u"Стили", u"Стилі"},
    {rvam_rib_ScreenTipFooter, u"", u"", u""},
    {rvam_rib_RecentFiles, u"Recent Documents", u"Последние документы", u"Останні документи"},
    {rvam_act_Export, u"&Export", u"&Экспорт", u"&Експорт"},
    {rvam_btn_Help, u"Help", u"Справка", u"Довідка"},
    {rvam_ip_CellsTab, u"Cells", u"Ячейки", u"Клітинки"},
};

// English and Ukrainian pick their own columns; Russian, and any value the switch does not name,
// falls through to the Russian column.
QString pick(const TextRow &row, Language language)
{
    switch (language) {
    case Language::English:
        return QString::fromUtf16(row.english);
    case Language::Ukrainian:
        return QString::fromUtf16(row.ukrainian);
    case Language::Russian:
        break;
    }
    return QString::fromUtf16(row.russian);
}

} // namespace

// Same fallback as pick: Russian and any unnamed value give Russian (Russia).
QLocale localeOf(Language language)
{
    switch (language) {
    case Language::English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case Language::Ukrainian:
        return QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    case Language::Russian:
        break;
    }
    return QLocale(QLocale::Russian, QLocale::Russia);
}

const QList<LanguageRecord> &registeredLanguages()
{
    // Built once, on the first call, and returned by reference for the rest of the run.
    static const QList<LanguageRecord> languages = {
        {Language::English, QStringLiteral("English (US)"), QStringLiteral("English (US)"), 0},
        {Language::Russian, QStringLiteral("Russian"), QStringLiteral("Русский"), 204},
        {Language::Ukrainian, QStringLiteral("Ukrainian"), QStringLiteral("Українська"), 204},
    };
    return languages;
}

// Compares the name exactly, case included: "Russian" gives Russian, while "russian" or the native
// "Русский" fall back to English.
Language languageNamed(const QString &englishName)
{
    for (const LanguageRecord &record : registeredLanguages()) {
        if (record.englishName == englishName)
            return record.index;
    }
    return Language::English;
}

QString uiText(int id, Language language)
{
    // The two written tables are searched studio first; an id with a row there returns at once
    // even when its text is empty, as for rvam_rib_ScreenTipFooter.
    for (std::span<const TextRow> table : {std::span<const TextRow>(kStudioTexts), std::span<const TextRow>(kPackTexts)}) {
        for (const TextRow &row : table) {
            if (row.id == id)
                return pick(row, language);
        }
    }
    for (const ActionTextRow &row : kPackActionTexts) {
        if (row.id == id)
            return actionCaption(QString::fromLatin1(row.action), language);
    }
    // Ids with no row anywhere, such as rvam_act_QuickPrint2 (76) or rvam_note_TextBox (1130), end
    // here.
    return {};
}

} // namespace qv
