// The UI text tables: the studio's own texts in the three languages, the pack texts the main
// window shows, ids the tables lack, and the registered languages.

#include "studio/window/uitexts.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace qv;

namespace {

// One row of the text table: the name becomes the test's name, the id is the lookup key, and the
// three UTF-16 literals are the exact texts expected in English, Russian and Ukrainian.
struct StudioText {
    const char *name;
    int id;
    const char16_t *english;
    const char16_t *russian;
    const char16_t *ukrainian;
};

// Google Test calls this overload to print a parameter, so a failing row is reported by its name
// rather than as a dump of the struct's bytes.
void PrintTo(const StudioText &row, std::ostream *out) { *out << row.name; }

class StudioTextTable : public testing::TestWithParam<StudioText> {};

TEST_P(StudioTextTable, ReadsTheSameInEveryLanguageAsWritten)
{
    // Each language is compared exactly, so punctuation and case are part of the expectation. The
    // English menu text "&Service" keeps its ampersand, and the other two languages have none.
    const StudioText &row = GetParam();
    EXPECT_EQ(uiText(row.id, Language::English), QString::fromUtf16(row.english));
    EXPECT_EQ(uiText(row.id, Language::Russian), QString::fromUtf16(row.russian));
    EXPECT_EQ(uiText(row.id, Language::Ukrainian), QString::fromUtf16(row.ukrainian));
}

// The rows cover ids 1131 to 1151 without a gap, plus the menu ids 15 and 20. The name generator
// turns each row's name into the test name, so every name must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    UiTexts, StudioTextTable,
    testing::Values(
        StudioText{"menu_Razdel", 15, u"Chapter", u"Раздел", u"Розділ"},
        StudioText{"menu_Service", 20, u"&Service", u"Сервис", u"Сервіс"},
        StudioText{"ribg_Move", 1131, u"Move", u"Переместить", u"Перемістити"},
        StudioText{"ribg_Go", 1132, u"Go", u"Перейти", u"Перейти"},
        StudioText{"ribg_Text", 1133, u"Text", u"Выделенный текст", u"Виділений текст"},
        StudioText{"main_newchapter", 1134, u"New chapter", u"Новый раздел", u"Новий розділ"},
        StudioText{"main_renamechapter", 1135, u"rename chapter", u"Переименовать", u"Перейменувати"},
        StudioText{"main_deletechapter", 1136, u"Delete chapter", u"Удалить раздел", u"Видалити розділ"},
        StudioText{"main_newsubchapter", 1137, u"New subchapter", u"Новый подраздел", u"Новий підрозділ"},
        StudioText{"adv_equation", 1138, u"Equation", u"Формула", u"Формула"},
        StudioText{"move_up", 1139, u"Move chapter up", u"Вверх", u"Вверх"},
        StudioText{"move_down", 1140, u"Move chapter down", u"Вниз", u"Вниз"},
        StudioText{"move_left", 1141, u"Move chapter left", u"Влево", u"Вліво"},
        StudioText{"move_right", 1142, u"Move chapter right", u"Вправо", u"Вправо"},
        StudioText{"serv_totitle", 1143, u"Selection to title", u"Выделенный текст в заголовок",
                   u"Виділений текст у заголовок"},
        StudioText{"serv_tonewchapter", 1144, u"Selection to new chapter", u"Выделенный текст в новый раздел",
                   u"Виділений текст у новий розділ"},
        StudioText{"serv_tonewsub", 1145, u"Selection to new subchapter", u"Выделенный текст в новый подраздел",
                   u"Виділений текст в новий підрозділ"},
        StudioText{"help_index", 1146, u"Index", u"Содержание", u"Зміст"},
        StudioText{"help_about", 1147, u"About", u"О программе", u"Про програму"},
        StudioText{"help_web", 1148, u"Quirevane on the WEB", u"Quirevane на WEB", u"Quirevane на WEB"},
        StudioText{"help_mail", 1149, u"E-mail the developers", u"Письмо разработчикам", u"Лист розробникам"},
        StudioText{"menu_pref", 1150, u"Preferences", u"Свойства", u"Властивості"},
        StudioText{"menu_opt", 1151, u"Options", u"Параметры", u"Параметри"}),
    [](const testing::TestParamInfo<StudioText> &info) { return std::string(info.param.name); });

TEST(UiTextIds, EnumerationNamesTheStudiosIds)
{
    // These values pin the enumeration. kUiTextCount is 1152, one past the highest id the table
    // rows use (1151), so the valid ids run from 0 to 1151.
    EXPECT_EQ(rvam_note_TextBox, 1130);
    EXPECT_EQ(rvam_ribg_Move, 1131);
    EXPECT_EQ(rvam_help_about, 1147);
    EXPECT_EQ(rvam_menu_opt, 1151);
    EXPECT_EQ(kUiTextCount, 1152);
}

TEST(UiTextLookup, IdsOutsideTheTableGiveTheEmptyText)
{
    // -1 lies below the table and 1152 is the first id past kUiTextCount. 4000 is well beyond it,
    // and 65535 and 65536 lie on either side of the 16-bit range.
    for (int id : {-1, 1152, 4000, 65535, 65536}) {
        // SCOPED_TRACE adds the id to every failure inside the loop, because the EXPECT line alone
        // does not say which id failed.
        SCOPED_TRACE(id);
        for (Language language : {Language::English, Language::Russian, Language::Ukrainian})
            EXPECT_EQ(uiText(id, language), QString());
    }
}

TEST(UiTextLookup, PackIdsWithoutWordingGiveTheEmptyTextAndIdZeroIsEmpty)
{
    // Id 0 and id 1130 (rvam_note_TextBox) both lie inside the table, yet both read as empty. So
    // being in range does not by itself give a text.
    EXPECT_EQ(uiText(0, Language::Russian), QString());
    EXPECT_EQ(uiText(rvam_note_TextBox, Language::English), QString());
}

TEST(UiTextLookup, PackIdsOfEditingCommandsReadAsTheCommandsCaptions)
{
    for (Language language : {Language::English, Language::Russian, Language::Ukrainian}) {
        // For these ids the lookup is expected to equal the action caption in the same language.
        // The id rvam_act_InsertTable2 is paired with the action named rvActionInsertTable1, so
        // the pairing does not follow the numeral in the names.
        EXPECT_EQ(uiText(rvam_menu_FontSize, language), actionCaption(QStringLiteral("actTextSize"), language));
        EXPECT_EQ(uiText(rvam_act_InsertTable2, language),
                  actionCaption(QStringLiteral("rvActionInsertTable1"), language));
        // This id has no action caption to compare with, so only a non-empty text is required.
        EXPECT_FALSE(uiText(rvam_menu_TableCellRotation, language).isEmpty());
    }
}

TEST(UiTextLookup, EveryPageAndGroupTheWindowCaptionsHasATextInEveryLanguage)
{
    for (int id : {rvam_menu_Help, rvam_menu_Exit, rvam_ribt_MainTab1, rvam_ribt_MainTab2, rvam_ribt_Table,
                   rvam_ribg_Clipboard, rvam_ribg_Font, rvam_ribg_Paragraph, rvam_ribg_Edit, rvam_ribg_Insert,
                   rvam_ribg_Background, rvam_ribg_Links, rvam_ribg_TableBorders, rvam_ribg_Styles,
                   rvam_rib_RecentFiles, rvam_act_Export, rvam_btn_Help, rvam_ip_CellsTab}) {
        // One trace per id, so a failure among the eighteen ids and three languages names the id
        // that has no text.
        SCOPED_TRACE(id);
        for (Language language : {Language::English, Language::Russian, Language::Ukrainian})
            EXPECT_FALSE(uiText(id, language).isEmpty());
    }
}

TEST(UiLanguages, ThreeAreRegisteredInOrder)
{
    const QList<LanguageRecord> &languages = registeredLanguages();
    // ASSERT rather than EXPECT, because the loop below indexes positions 0 to 2 and must not run
    // on a shorter list.
    ASSERT_EQ(languages.size(), 3);
    // The expected registration, in order. English has charset 0, and Russian and Ukrainian share
    // the value 204; the test checks the values only.
    const struct {
        Language index;
        const char16_t *english;
        const char16_t *native;
        int charset;
    } expected[] = {{Language::English, u"English (US)", u"English (US)", 0},
                    {Language::Russian, u"Russian", u"Русский", 204},
                    {Language::Ukrainian, u"Ukrainian", u"Українська", 204}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A language's enum value must equal its position in the list, so the enum value can be
        // used to index registeredLanguages().
        EXPECT_EQ(int(languages[i].index), i);
        EXPECT_EQ(languages[i].index, expected[i].index);
        EXPECT_EQ(languages[i].englishName, QString::fromUtf16(expected[i].english));
        EXPECT_EQ(languages[i].nativeName, QString::fromUtf16(expected[i].native));
        EXPECT_EQ(languages[i].charset, expected[i].charset);
    }
}

TEST(UiLanguages, NamesPickTheirLanguageAndUnknownNamesTheDefault)
{
    // Matching uses the English names only. The native name "Русский" and the empty string both
    // fall back to English.
    EXPECT_EQ(languageNamed(QStringLiteral("Russian")), Language::Russian);
    EXPECT_EQ(languageNamed(QStringLiteral("Ukrainian")), Language::Ukrainian);
    EXPECT_EQ(languageNamed(QStringLiteral("English (US)")), Language::English);
    EXPECT_EQ(languageNamed(QStringLiteral("Русский")), Language::English);
    EXPECT_EQ(languageNamed(QString()), Language::English);
    // A default-constructed RVAControlPanel starts in Russian, which is not the English that
    // languageNamed falls back to.
    EXPECT_EQ(RVAControlPanel().language, Language::Russian);
}

} // namespace
