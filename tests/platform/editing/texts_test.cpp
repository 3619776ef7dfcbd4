// Captions: every action has one in each of the studio's three languages, and switching the
// language switches them.

#include "editingfixture.h"

#include "platform/editing/editingtexts.h"

using namespace qv;
using namespace qv::test;

namespace {

using TextsTest = EditingTest;

// One language: `label` names the test instance; `cut` and `size` are the captions expected for
// cut and for the size carrier.
struct LanguageCase {
    const char *label;
    Language language;
    QString cut;
    QString size;
};

// Prints only the label when GoogleTest reports a failing parameter.
void PrintTo(const LanguageCase &c, std::ostream *os)
{
    *os << c.label;
}

class Languages : public TextsTest, public ::testing::WithParamInterface<LanguageCase> {};

// Both lists are sorted before comparing, so the caption table and the created actions must hold
// the same names the same number of times, in any order.
TEST_P(Languages, TableNamesEveryActionWithACaption)
{
    const Language language = GetParam().language;
    QStringList inTable = actionTextNames(language);
    QStringList created = actions.names();
    inTable.sort();
    created.sort();
    EXPECT_EQ(inTable, created);
    for (const QString &name : actions.names()) {
        if (name != QStringLiteral("actLineSpacing")) { // shows its icon only
            EXPECT_FALSE(actionCaption(name, language).isEmpty()) << name.toStdString();
        }
    }
}

TEST_P(Languages, SwitchingTheLanguageSwitchesTheCaptions)
{
    actions.setLanguage(GetParam().language);
    // The ampersand in each expected caption marks the mnemonic letter.
    EXPECT_EQ(act(QStringLiteral("rvActionCut1"))->text(), GetParam().cut);
    EXPECT_EQ(act(QStringLiteral("actTextSize"))->text(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Editing, Languages,
    ::testing::Values(LanguageCase{"English", Language::English, "Cu&t", "Font Size"},
                      LanguageCase{"Russian", Language::Russian, "Вы&резать", "Размер шрифта"},
                      LanguageCase{"Ukrainian", Language::Ukrainian, "Ви&різати", "Розмір шрифту"}),
    [](const ::testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.label); });

// No language is set here, so these are the captions the fixture starts with.
TEST_F(TextsTest, StudioRunsInRussian)
{
    EXPECT_EQ(act(QStringLiteral("rvActionInsertTable1"))->text(), QStringLiteral("&Таблица..."));
    EXPECT_EQ(act(QStringLiteral("rvActionUndo1"))->text(), QStringLiteral("Отменить"));
}

TEST_F(TextsTest, UnknownNameHasNoAction)
{
    EXPECT_EQ(actions.action(QStringLiteral("rvActionNoSuchThing")), nullptr);
    // An unknown name gives a null string, not just an empty one.
    EXPECT_TRUE(actionCaption(QStringLiteral("rvActionNoSuchThing"), Language::Russian).isNull());
}

TEST_F(TextsTest, NamesAreUniqueAndEachActionCarriesItsName)
{
    const QStringList names = actions.names();
    // A set drops duplicates, so equal sizes prove every name is distinct.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const QString &name : names)
        EXPECT_EQ(actions.action(name)->objectName(), name);
}

} // namespace
