// Captions the main window takes from the UI texts at start-up, in Russian, and again in the
// other registered languages.

#include "tests/studio/studiotesting.h"

#include "platform/editing/editingactions.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/ribbon.h"
#include "platform/ui/ribbonkeytips.h"
#include "studio/window/localizemainform.h"
#include "studio/window/uitexts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <ostream>

using namespace qv;
using namespace qv::test;

namespace {

// The helpers look things up by object name after start(). group returns "<no group>" when
// findChild finds nothing, so a missing group fails the comparison with a readable value instead
// of dereferencing null.
class LocalizeTest : public StudioTest {
protected:
    QString group(const char *name) const
    {
        auto *g = frm->ribbon().findChild<RibbonGroup *>(QString::fromLatin1(name));
        return g ? g->caption() : QStringLiteral("<no group>");
    }
    QString page(const char *name) const { return frm->ribbon().tabCaption(QString::fromLatin1(name)); }
    QString keyTip(const char *name) const
    {
        const QChar key = frm->ribbon().tabKeyTip(QString::fromLatin1(name));
        // A null key tip becomes an empty QString, so both cases compare as strings.
        return key.isNull() ? QString() : QString(key);
    }
    QString caption(const char *action) const { return frm->action(QString::fromLatin1(action))->text(); }
    QString menuEntry(int index) const { return frm->ribbon().applicationMenu()->actions().at(index)->text(); }
    // switchTo changes the control panel's language and runs LocalizeMainForm again on the running
    // window, without restarting it.
    void switchTo(Language language)
    {
        frm->controlPanel().language = language;
        LocalizeMainForm(*frm);
    }
};

// Without switchTo the panel stays Russian. "ribgChapter", "ribgChapter1" and the page "ribRazdel"
// all read "Раздел", actLineSpacing has an empty caption, and entry 7 of the application menu is
// "Свойства".
TEST_F(LocalizeTest, StartUpCaptionsTheWindowInRussian)
{
    start();
    EXPECT_EQ(frm->controlPanel().language, Language::Russian);
    EXPECT_EQ(page("ribRazdel"), QStringLiteral("Раздел"));
    EXPECT_EQ(page("ribService"), QStringLiteral("Сервис"));
    EXPECT_EQ(page("ribHelp"), QStringLiteral("Справка"));
    EXPECT_EQ(group("ribgChapter"), QStringLiteral("Раздел"));
    EXPECT_EQ(group("ribgChapter1"), QStringLiteral("Раздел"));
    EXPECT_EQ(group("ribgMove"), QStringLiteral("Переместить"));
    EXPECT_EQ(group("ribgGo"), QStringLiteral("Перейти"));
    EXPECT_EQ(group("ribgText"), QStringLiteral("Выделенный текст"));
    EXPECT_EQ(caption("rvActionUp"), QStringLiteral("Вверх"));
    EXPECT_EQ(caption("rvActionNewRazdel"), QStringLiteral("Новый раздел"));
    EXPECT_EQ(caption("rvActionToNewPodrazdel"), QStringLiteral("Выделенный текст в новый подраздел"));
    EXPECT_EQ(caption("rvActionAbout"), QStringLiteral("О программе"));
    EXPECT_EQ(caption("rvActionOLE"), QStringLiteral("Формула"));
    EXPECT_EQ(caption("actLineSpacing"), QString());
    EXPECT_EQ(menuEntry(7), QStringLiteral("Свойства"));
}

TEST_F(LocalizeTest, EveryPageAndGroupGetsItsTextInEachLanguage)
{
    start();
    // Russian is switched to last, after English and Ukrainian, so the loop also shows that
    // switching back restores every text.
    for (Language language : {Language::English, Language::Ukrainian, Language::Russian}) {
        SCOPED_TRACE(int(language));
        switchTo(language);
        const struct {
            const char *name;
            int id;
        } groups[] = {{"ribgClipboard", rvam_ribg_Clipboard}, {"ribgFont", rvam_ribg_Font},
                      {"ribgParagraph", rvam_ribg_Paragraph}, {"ribgStyles", rvam_ribg_Styles},
                      {"ribgEditing", rvam_ribg_Edit},        {"ribgInsert", rvam_ribg_Insert},
                      {"ribgBack", rvam_ribg_Background},     {"ribgLinks", rvam_ribg_Links},
                      {"ribgTable", rvam_ribt_Table},         {"ribgBorders", rvam_ribg_TableBorders},
                      {"ribgCells", rvam_ip_CellsTab},        {"ribgHelp", rvam_btn_Help}};
        // The expected text comes from uiText with the matching id, so the loop checks which id
        // each group name takes, not the wording.
        for (const auto &g : groups)
            EXPECT_EQ(group(g.name), uiText(g.id, language)) << g.name;
        EXPECT_EQ(page("ribHelp"), uiText(rvam_menu_Help, language));
        EXPECT_EQ(caption("actExit"), uiText(rvam_menu_Exit, language));
        EXPECT_EQ(caption("actTextSize"), uiText(rvam_menu_FontSize, language));
        // The application menu's title is the recent-files text, not a menu caption.
        EXPECT_EQ(frm->ribbon().applicationMenu()->title(), uiText(rvam_rib_RecentFiles, language));
        // The editing commands follow the same language.
        EXPECT_EQ(caption("rvActionCut1"), actionCaption(QStringLiteral("rvActionCut1"), language));
    }
}

// "Главная" and "Вставка" carry the tips Г and В, and "Таблица" has none. After switching to
// English, the Home page's tip follows its new text, "H".
TEST_F(LocalizeTest, PagesWithAKeyTipLoseItsAmpersand)
{
    start();
    EXPECT_EQ(page("ribHome"), QStringLiteral("Главная"));
    EXPECT_EQ(keyTip("ribHome"), QStringLiteral("Г"));
    EXPECT_EQ(page("ribAdvanced"), QStringLiteral("Вставка"));
    EXPECT_EQ(keyTip("ribAdvanced"), QStringLiteral("В"));
    EXPECT_EQ(page("ribTable"), QStringLiteral("Таблица"));
    EXPECT_EQ(keyTip("ribTable"), QString());
    switchTo(Language::English);
    EXPECT_EQ(page("ribHome"), QStringLiteral("Home"));
    EXPECT_EQ(keyTip("ribHome"), QStringLiteral("H"));
}

TEST_F(LocalizeTest, AltAndAPageKeyTipBringsThePageForward)
{
    start();
    QTabWidget *tabs = frm->ribbon().tabs();
    // The last page is made current first, so "Вставка" can only come forward through the key.
    tabs->setCurrentIndex(tabs->count() - 1);
    QApplication::setActiveWindow(frm.get());
    // The Cyrillic letter's code is used as the Qt key value, with Alt held. The tab's tooltip
    // then names the shortcut as "Alt+В".
    QTest::sendKeyEvent(QTest::Click, frm.get(), Qt::Key(QChar(u'В').unicode()), QStringLiteral("В"),
                        Qt::AltModifier);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Вставка"));
    EXPECT_EQ(tabs->tabToolTip(tabs->currentIndex()), QStringLiteral("Alt+В"));
}

// Alt pressed and released alone, or F10, shows the pages' key tips over the page the author
// types in; a page's key then brings it forward, Escape takes the tips away.
TEST_F(LocalizeTest, AltAloneOrF10ShowsThePagesKeyTips)
{
    start();
    QApplication::setActiveWindow(frm.get());
    QWidget *page = &frm->pageEditor();
    page->setFocus();
    // Only the two pages that carry a tip are listed, matching the Russian pages of the previous
    // test.
    const QStringList tips{QStringLiteral("Г"), QStringLiteral("В")};
    const struct {
        const char *name;
        std::function<void()> press;
    } ways[] = {{"Alt", [page] { QTest::keyPress(page, Qt::Key_Alt, Qt::AltModifier);
                                 QTest::keyRelease(page, Qt::Key_Alt); }},
                {"F10", [page] { QTest::keyClick(page, Qt::Key_F10); }}};
    RibbonKeyTips &keyTips = frm->ribbon().keyTips();
    QTabWidget *tabs = frm->ribbon().tabs();
    // Each way is used twice: first the tips show and Escape hides them, then the tips show again
    // and "в" brings "Вставка" forward and hides them.
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        tabs->setCurrentIndex(tabs->count() - 1);
        way.press();
        EXPECT_EQ(keyTips.shownKeys(), tips);
        QTest::keyClick(page, Qt::Key_Escape);
        EXPECT_FALSE(keyTips.shown());
        way.press();
        QTest::sendKeyEvent(QTest::Click, page, Qt::Key(QChar(u'В').unicode()), QStringLiteral("в"), Qt::NoModifier);
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Вставка"));
        EXPECT_FALSE(keyTips.shown());
    }
    // storedText stores the editor first, so any of these keys that reached the editor would show
    // up. An empty text shows that Escape and "в" were taken by the tips.
    EXPECT_EQ(storedText(), QString()) << "the keys meant for the tips typed nothing";
}

// Alt with a letter no page claims types nothing, whether the tips are shown or not; the
// letter alone still types.
TEST_F(LocalizeTest, ALetterNoKeyTipClaimsTypesNothingWithAltOrWhileTheTipsShow)
{
    start();
    QApplication::setActiveWindow(frm.get());
    QWidget *page = &frm->pageEditor();
    page->setFocus();
    // No page claims X, so Alt+X types nothing. F10 then shows the tips, and Q, which no tip
    // claims, is swallowed while the tips stay shown.
    QTest::keyClick(page, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(page, Qt::Key_F10);
    QTest::keyClick(page, Qt::Key_Q);
    EXPECT_TRUE(frm->ribbon().keyTips().shown());
    EXPECT_EQ(storedText(), QString());
    // Once Escape has hidden the tips, X on its own types "x" as usual.
    QTest::keyClick(page, Qt::Key_Escape);
    QTest::keyClick(page, Qt::Key_X);
    EXPECT_EQ(storedText(), QStringLiteral("x"));
}

// Each row holds the texts expected in one language: the chapter page and group, the Move and Go
// groups, and rvActionUp.
struct LanguageCase {
    const char *name;
    Language language;
    const char16_t *chapter;
    const char16_t *move;
    const char16_t *go;
    const char16_t *up;
};

void PrintTo(const LanguageCase &row, std::ostream *out) { *out << row.name; }

class LanguageSwitch : public LocalizeTest, public testing::WithParamInterface<LanguageCase> {};

// rvActionUp's tooltip equals its caption in every language, for example "Move chapter up" in
// English, where Russian and Ukrainian both use "Вверх".
TEST_P(LanguageSwitch, ChapterPageReadsInThePanelsLanguage)
{
    const LanguageCase &row = GetParam();
    start();
    switchTo(row.language);
    EXPECT_EQ(group("ribgChapter1"), QString::fromUtf16(row.chapter));
    EXPECT_EQ(page("ribRazdel"), QString::fromUtf16(row.chapter));
    EXPECT_EQ(group("ribgMove"), QString::fromUtf16(row.move));
    EXPECT_EQ(group("ribgGo"), QString::fromUtf16(row.go));
    EXPECT_EQ(caption("rvActionUp"), QString::fromUtf16(row.up));
    // The tip of the studio's own command follows its caption.
    EXPECT_EQ(frm->action(QStringLiteral("rvActionUp"))->toolTip(), QString::fromUtf16(row.up));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageSwitch,
    testing::Values(LanguageCase{"Russian", Language::Russian, u"Раздел", u"Переместить", u"Перейти", u"Вверх"},
                    LanguageCase{"Ukrainian", Language::Ukrainian, u"Розділ", u"Перемістити", u"Перейти", u"Вверх"},
                    LanguageCase{"English", Language::English, u"Chapter", u"Move", u"Go", u"Move chapter up"}),
    [](const testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.name); });

// Both actions' texts are changed before the switch, yet entries 2 and 7 show the Ukrainian UI
// texts. The menu entries therefore do not copy the texts the actions carry.
TEST_F(LocalizeTest, ApplicationMenuEntriesKeepTheirOwnTextsWhateverTheActionsSay)
{
    start();
    frm->action(QStringLiteral("rvActionProperties"))->setText(QStringLiteral("Book properties..."));
    frm->action(QStringLiteral("rvActionExport"))->setText(QStringLiteral("Save elsewhere"));
    switchTo(Language::Ukrainian);
    EXPECT_EQ(menuEntry(2), uiText(rvam_act_Export, Language::Ukrainian));
    EXPECT_EQ(menuEntry(7), QStringLiteral("Властивості"));
}

// findChildren collects every tool button in the group, wherever it sits, and the joined texts
// appear in a failure message. The action's caption "Print Preview..." shows as "Print Preview" on
// its button, while menu entry 1 keeps "Сохранить как...".
TEST_F(LocalizeTest, TopLevelRibbonButtonsDropTrailingDotsTheMenuKeepsThem)
{
    start();
    auto *group = frm->ribbon().findChild<RibbonGroup *>(QStringLiteral("ribgChapter1"));
    ASSERT_NE(group, nullptr);
    QStringList buttons;
    for (QToolButton *button : group->findChildren<QToolButton *>())
        buttons << button->text();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Print Preview"))) << buttons.join(u'|').toStdString();
    EXPECT_EQ(caption("rvActionPrintPreviewRazdel"), QStringLiteral("Print Preview..."));
    EXPECT_EQ(menuEntry(1), QStringLiteral("Сохранить как..."));
}

} // namespace
