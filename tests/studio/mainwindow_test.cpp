// The main window's commands: each exists under its name with its caption, and stands where the
// user looks for it (application menu, quick access toolbar, ribbon tabs and groups, pop-ups).

#include "studiotesting.h"

#include "platform/ui/pageeditor.h"
#include "platform/ui/ribbon.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace qv;
using namespace qv::test;

namespace {

using MainWindowTest = StudioTest;

// Pairs an action's object name with the caption it must show.
struct Caption {
    const char *action;
    const char *caption;
};

// The object names are the ones the window registers, generic ones such as Action3 or N6 included.
// The captions are compared as UTF-8.
const Caption kCaptions[] = {
    {"rvActionExportHTML", "Создать HTML..."},
    {"Action3", "Создать PDF..."},
    {"rvActionExportEXE", "Компиляция..."},
    {"Action4", "Создать CHM..."},
    {"rvActionExportDOCX", "Создать DOCX..."},
    {"rvActionExportRTF", "Создать RTF..."},
    {"rvActionExportTXT", "Создать TXT..."},
    {"Action5", "Открыть в Quirelume"},
    {"rvActionProperties", "Свойства"},
    {"rvActionNewRazdel", "Новый раздел"},
    {"rvActionDelRazdel", "Удалить раздел"},
    {"rvActionNewPodrazdel", "Новый подраздел"},
    {"rvActionRename", "Переименовать"},
    {"rvActionOLE", "Формула"},
    {"rvActionExportRazdel", "Экспорт"},
    {"rvActionPrintPreviewRazdel", "Print Preview..."},
    {"rvActionPrintRazdel", "Print..."},
    {"rvActionUp", "Вверх"},
    {"rvActionDown", "Вниз"},
    {"rvActionLeft", "Влево"},
    {"rvActionRight", "Вправо"},
    {"rvActionFirst", "Перший"},
    {"rvActionBackward", "Попередній"},
    {"rvActionLast", "Останній"},
    {"rvActionForward", "Слідуючий"},
    {"rvActionToName", "Выделенный текст в заголовок"},
    {"rvActionToNewRazdel", "Выделенный текст в новый раздел"},
    {"rvActionToNewPodrazdel", "Выделенный текст в новый подраздел"},
    {"rvActionHelp", "Справка"},
    {"rvActionMail", "Письмо разработчикам"},
    {"rvActionWeb", "Quirevane на WEB"},
    {"rvActionAbout", "О программе"},
    {"N6", "Развернуть"},
    {"N7", "Свернуть"},
    {"N9", "Развернуть все"},
    {"N10", "Свернуть все"},
};

TEST_F(MainWindowTest, EveryCommandExistsWithItsCaption)
{
    start();
    for (const Caption &c : kCaptions) {
        // Looks the command up by object name. The ASSERT stops the loop at the first missing
        // action, since reading its text needs the action.
        QAction *a = frm->action(QString::fromLatin1(c.action));
        ASSERT_NE(a, nullptr) << c.action;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption)) << c.action;
    }
    // These commands are checked only for existence; their captions are not pinned here.
    for (const char *name : {"rvActionSave1", "rvActionSaveAs1", "rvActionNew1", "rvActionOpen1", "rvActionPrint1",
                             "rvActionPrintPreview1", "actExit", "rvActionExport"})
        EXPECT_NE(frm->action(QString::fromLatin1(name)), nullptr) << name;
    // The four file commands carry the standard Ctrl shortcuts.
    EXPECT_EQ(frm->action(QStringLiteral("rvActionSave1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(frm->action(QStringLiteral("rvActionNew1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(frm->action(QStringLiteral("rvActionOpen1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(frm->action(QStringLiteral("rvActionPrint1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
}

TEST_F(MainWindowTest, TheApplicationMenuListsTheBookCommandsInOrder)
{
    start();
    QStringList entries;
    // Separators are skipped. An entry without an object name is listed by its text, which is why
    // the print entry is expected by its caption.
    for (QAction *a : frm->ribbon().applicationMenu()->actions()) {
        if (!a->isSeparator())
            entries << (a->objectName().isEmpty() ? a->text() : a->objectName());
    }
    EXPECT_EQ(entries, (QStringList{"rvActionSave1", "rvActionSaveAs1", "rvActionExport", "rvActionNew1",
                                    "rvActionOpen1", frm->action("rvActionPrint1")->text(), "Action5",
                                    "rvActionProperties", "actExit"}));
    QStringList exports;
    // The export submenu holds the seven export commands in the same order as the captions table.
    for (QAction *a : frm->action(QStringLiteral("rvActionExport"))->menu()->actions())
        exports << a->objectName();
    EXPECT_EQ(exports, (QStringList{"rvActionExportHTML", "Action3", "rvActionExportEXE", "Action4",
                                    "rvActionExportDOCX", "rvActionExportRTF", "rvActionExportTXT"}));
}

TEST_F(MainWindowTest, TheRibbonHasItsTabsAndGroups)
{
    start();
    QStringList tabs;
    // Tab captions in display order.
    for (int i = 0; i < frm->ribbon().tabs()->count(); ++i)
        tabs << frm->ribbon().tabs()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Главная", "Вставка", "Раздел", "Таблица", "Сервис", "Справка"}));

    // Each row gives the tab's object name, the group's object name and the group's shown caption.
    // Lookups use object names, so a wrong caption fails only the EXPECT, while a missing tab or
    // group stops the test.
    const struct {
        const char *tab, *group, *caption;
    } groups[] = {{"ribHome", "ribgChapter", "Раздел"},     {"ribHome", "ribgClipboard", "Буфер обмена"},
                  {"ribHome", "ribgFont", "Шрифт"},         {"ribHome", "ribgParagraph", "Абзац"},
                  {"ribHome", "ribgEditing", "Правка"},     {"ribHome", "ribgStyles", "Стили"},
                  {"ribHome", "ribgBack", "Формат"},        {"ribAdvanced", "ribgLinks", "Связи"},
                  {"ribAdvanced", "ribgInsert", "Вставка"}, {"ribRazdel", "ribgChapter1", "Раздел"},
                  {"ribRazdel", "ribgMove", "Переместить"}, {"ribRazdel", "ribgGo", "Перейти"},
                  {"ribService", "ribgText", "Выделенный текст"}, {"ribHelp", "ribgHelp", "Справка"}};
    for (const auto &g : groups) {
        RibbonTab *tab = frm->ribbon().tab(QString::fromLatin1(g.tab));
        ASSERT_NE(tab, nullptr) << g.tab;
        RibbonGroup *group = tab->group(QString::fromLatin1(g.group));
        ASSERT_NE(group, nullptr) << g.group;
        EXPECT_EQ(group->caption(), QString::fromUtf8(g.caption));
    }
    // A ribbon button shows its command without the trailing dots.
    RibbonGroup *chapter = frm->ribbon().tab(QStringLiteral("ribRazdel"))->group(QStringLiteral("ribgChapter1"));
    QStringList buttons;
    for (QToolButton *b : chapter->findChildren<QToolButton *>())
        buttons << b->text();
    // These are the buttons of rvActionExportRazdel, rvActionPrintPreviewRazdel and
    // rvActionPrintRazdel, whose captions in the table end in three dots, except for Экспорт.
    EXPECT_EQ(buttons, (QStringList{"Экспорт", "Print Preview", "Print"}));
}

TEST_F(MainWindowTest, QuickAccessAndPopUpsHoldTheirCommands)
{
    start();
    const QList<QAction *> quick = frm->ribbon().quickAccessToolBar()->actions();
    ASSERT_FALSE(quick.isEmpty());
    // Save stands first on the quick access toolbar.
    EXPECT_EQ(quick.constFirst()->objectName(), QStringLiteral("rvActionSave1"));

    QStringList popup;
    // Separators are recorded as "-", so the grouping of the tree pop-up is checked along with its
    // order.
    for (QAction *a : frm->treeMenu().actions())
        popup << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(popup, (QStringList{"rvActionNewRazdel", "rvActionNewPodrazdel", "rvActionRename", "rvActionDelRazdel",
                                  "-", "N6", "N7", "-", "N9", "N10"}));

    QStringList editorPopup;
    for (QAction *a : frm->editorMenu().actions())
        editorPopup << a->objectName();
    // Separators are not filtered here, so an unnamed entry would show as an empty string and fail
    // the comparison.
    EXPECT_EQ(editorPopup, (QStringList{"rvActionCut1", "rvActionCopy1", "rvActionPaste1", "rvActionFonts1",
                                        "rvActionParagraph1", "rvActionObjectProperties1", "actAlignCell",
                                        "rvActionInsertHyperlink1", "rvActionToName", "rvActionToNewRazdel",
                                        "rvActionToNewPodrazdel"}));
    EXPECT_NE(frm->action(QStringLiteral("actAlignCell"))->menu(), nullptr);  // top, middle, bottom
}

// The page is centred in the editor, so the text sits well inside the editor's frame: the menu
// still opens where the author right-clicked.
TEST_F(MainWindowTest, TheEditorPopUpOpensAtThePointer)
{
    start();
    QWidget *viewport = frm->pageEditor().viewport();
    const QPoint pointer(20, 40);
    ASSERT_NE(viewport->mapToGlobal(pointer), frm->pageEditor().mapToGlobal(pointer));  // the text sits inside a margin
    // A mouse-reason context menu event with the pointer's local and global positions, sent
    // straight to the viewport as a right click would be.
    QContextMenuEvent click(QContextMenuEvent::Mouse, pointer, viewport->mapToGlobal(pointer));
    QApplication::sendEvent(viewport, &click);
    // The editor's pop-up must be shown by the event itself.
    ASSERT_TRUE(frm->editorMenu().isVisible());
    // Its top left corner at the pointer, moved left only as far as the screen's edge asks.
    const QPoint at = viewport->mapToGlobal(pointer);
    const QRect menu = frm->editorMenu().geometry();
    // The menu's top is at the pointer. Its left is at the pointer unless the menu would pass the
    // screen's right edge, in which case it is moved left to end flush with that edge.
    EXPECT_EQ(menu.top(), at.y());
    EXPECT_TRUE(menu.left() == at.x() || (menu.left() < at.x() && menu.right() == frm->editorMenu().screen()->geometry().right()))
        << menu.left() << " " << menu.right() << " " << at.x();
    // Closes the pop-up so it is not left shown after the test.
    frm->editorMenu().close();
}

} // namespace
