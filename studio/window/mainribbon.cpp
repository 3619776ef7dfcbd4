/*
 * Lays out the main window's ribbon from nested literal tables: each tab lists groups, and each
 * group lists buttons by command name with a size, a flag that starts a new column and optional
 * drop-down commands. Every name goes through commandNamed, which stops the program on an unknown
 * name, so the lookup must know each name in the tables. The application menu and the quick access
 * bar come first, then the tabs in the order written. LocalizeMainForm later finds pages and
 * groups by these object names and replaces the literal captions.
 */
#include "studio/window/mainribbon.h"

#include "platform/ui/ribbon.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <initializer_list>

namespace qv {

namespace {

using Size = RibbonGroup::Size;

// The defaults make {"name"} a small button in the current column with no drop-down.
struct Button {
    const char *action;
    Size size = Size::Small;
    bool newColumn = false;
    // The initializer lists point into the braced tables of the buildMainRibbon call, which live
    // only until that call's addTab returns, so nothing may keep them.
    std::initializer_list<const char *> dropDown = {};
};

struct Group {
    const char *name;
    const char *caption;
    // The buttons in table order; each newColumn button starts a new column.
    std::initializer_list<Button> buttons;
};

void addGroup(RibbonTab &tab, const Group &row, const ActionLookup &action)
{
    // Names are Latin-1 object names; captions are UTF-8 because the literals are Cyrillic.
    RibbonGroup *group = tab.addGroup(QString::fromLatin1(row.name), QString::fromUtf8(row.caption));
    for (const Button &button : row.buttons) {
        QList<QAction *> under;
        // The drop-down commands are looked up before the button's own; for example,
        // rvActionInsertHyperlink1 carries rvActionRemoveHyperlinks1 under it.
        for (const char *name : button.dropDown)
            under << commandNamed(action, name);
        group->addButton(commandNamed(action, button.action), button.size, under, button.newColumn);
    }
}

void addTab(Ribbon &ribbon, const char *name, const char *caption, std::initializer_list<Group> groups,
            const ActionLookup &action)
{
    RibbonTab *tab = ribbon.addTab(QString::fromLatin1(name), QString::fromUtf8(caption));
    for (const Group &group : groups)
        addGroup(*tab, group, action);
}

void buildApplicationMenu(Ribbon &ribbon, const ActionLookup &action)
{
    QMenu *menu = ribbon.applicationMenu();
    auto add = [&](const char *name) { menu->addAction(commandNamed(action, name)); };
    add("rvActionSave1");
    add("rvActionSaveAs1");
    add("rvActionExport");
    add("rvActionNew1");
    add("rvActionOpen1");
    QAction *printBook = commandNamed(action, "rvActionPrint1");
    // The print submenu takes the print command's caption and status tip, and holds the command
    // itself and the preview, so the menu shows one entry for both.
    QMenu *print = menu->addMenu(printBook->text());
    print->menuAction()->setStatusTip(printBook->statusTip());
    print->addAction(printBook);
    print->addAction(commandNamed(action, "rvActionPrintPreview1"));
    add("Action5");
    add("rvActionProperties");
    menu->addSeparator();
    add("actExit");
}

} // namespace

// qFatal ends the program, so a null is never returned.
QAction *commandNamed(const ActionLookup &action, const char *name)
{
    QAction *a = action(QString::fromLatin1(name));
    if (!a)
        qFatal("No command is named \"%s\"", name);
    return a;
}

void buildMainRibbon(Ribbon &ribbon, const ActionLookup &action)
{
    buildApplicationMenu(ribbon, action);
    // The quick access bar holds save, undo and redo, looked up like every other command.
    for (const char *name : {"rvActionSave1", "rvActionUndo1", "rvActionRedo1"})
        ribbon.addQuickAccessAction(commandNamed(action, name));
    addTab(ribbon, "ribHome", "Главная",
           {{"ribgChapter", "Раздел",
             {{"rvActionNewRazdel", Size::Large}, {"rvActionDelRazdel", Size::Large},
              {"rvActionNewPodrazdel", Size::Large}}},
            {"ribgClipboard", "Буфер обмена",
             {{"rvActionPaste1", Size::Large}, {"rvActionCut1"}, {"rvActionCopy1"}, {"rvActionPasteSpecial1"}}},
            {"ribgFont", "Шрифт",
             {{"rvActionFontName1"}, {"actTextSize"}, {"rvActionFonts1"},
              {"rvActionFontGrow1", Size::SmallIconOnly, true}, {"rvActionFontShrink1", Size::SmallIconOnly},
              {"rvActionFontBold1", Size::SmallIconOnly, true}, {"rvActionFontItalic1", Size::SmallIconOnly},
              {"rvActionFontUnderline1", Size::SmallIconOnly}, {"rvActionFontStrikeout1", Size::SmallIconOnly, true},
              {"rvActionSubscript1", Size::SmallIconOnly}, {"rvActionSuperscript1", Size::SmallIconOnly},
              {"rvActionFontColor1", Size::SmallIconOnly, true}, {"rvActionFontBackColor1", Size::SmallIconOnly}}},
            {"ribgParagraph", "Абзац",
             {{"rvActionAlignLeft1", Size::SmallIconOnly}, {"rvActionAlignCenter1", Size::SmallIconOnly},
              {"rvActionAlignRight1", Size::SmallIconOnly}, {"rvActionAlignJustify1", Size::SmallIconOnly, true},
              {"rvActionParaBullets1", Size::SmallIconOnly}, {"rvActionParaNumbering1", Size::SmallIconOnly},
              {"rvActionIndentDec1", Size::SmallIconOnly, true}, {"rvActionIndentInc1", Size::SmallIconOnly},
              {"actLineSpacing", Size::SmallIconOnly}, {"actTextFlow", Size::SmallIconOnly, true},
              {"rvActionParagraph1", Size::Small, true}}},
            {"ribgEditing", "Правка",
             {{"rvActionFind1"}, {"rvActionFindNext1"}, {"rvActionReplace1"}, {"rvActionSelectAll1", Size::Small, true}}},
            {"ribgStyles", "Стили",
             {{"rvActionStyleTemplates1", Size::Large}, {"rvActionStyleNormal"}, {"rvActionStyleHeading1"},
              {"rvActionStyleHeading2"}, {"rvActionStyleHeading3", Size::Small, true},
              {"rvActionStyleInspector1", Size::SmallIconOnly}, {"rvActionClearFormat1", Size::SmallIconOnly}}},
            {"ribgBack", "Формат", {{"rvActionBackground1", Size::Large}}}},
           action);
    // rvActionInsertTable1 stands here and again on the table tab, looked up by the same name both
    // times.
    addTab(ribbon, "ribAdvanced", "Вставка",
           {{"ribgLinks", "Связи",
             {{"rvActionInsertHyperlink1", Size::Large, false, {"rvActionRemoveHyperlinks1"}}}},
            {"ribgInsert", "Вставка",
             {{"rvActionInsertPicture1", Size::Large}, {"rvActionInsertTable1", Size::Large},
              {"rvActionOLE", Size::Large}, {"rvActionInsertFile1"}, {"rvActionInsertSymbol1"},
              {"rvActionInsertHLine1"}, {"rvActionInsertPageBreak1", Size::Small, true}}}},
           action);
    // rvActionLeft starts a new column, so the four move commands form two columns of two.
    addTab(ribbon, "ribRazdel", "Раздел",
           {{"ribgChapter1", "Раздел",
             {{"rvActionExportRazdel", Size::Large}, {"rvActionPrintPreviewRazdel", Size::Large},
              {"rvActionPrintRazdel", Size::Large}}},
            {"ribgMove", "Переместить",
             {{"rvActionUp"}, {"rvActionDown"}, {"rvActionLeft", Size::Small, true}, {"rvActionRight"}}},
            {"ribgGo", "Перейти",
             {{"rvActionFirst", Size::SmallIconOnly}, {"rvActionBackward", Size::SmallIconOnly},
              {"rvActionLast", Size::SmallIconOnly, true}, {"rvActionForward", Size::SmallIconOnly}}}},
           action);
    addTab(ribbon, "ribTable", "Таблица",
           {{"ribgTable", "Таблица",
             {{"rvActionInsertTable1", Size::Large}, {"rvActionTableProperties1", Size::Large}, {"actSelectInTable"},
              {"rvActionTableDeleteTable1"}, {"rvActionTableInsertRowsAbove1", Size::Small, true},
              {"rvActionTableInsertRowsBelow1"}, {"rvActionTableDeleteRows1"},
              {"rvActionTableInsertColLeft1", Size::Small, true}, {"rvActionTableInsertColRight1"},
              {"rvActionTableDeleteCols1"}}},
            {"ribgCells", "Ячейки",
             {{"rvActionTableMergeCells1"}, {"rvActionTableSplitCells1"}, {"rvActionTableCellColor1"},
              {"actAlignCell", Size::Small, true}, {"actRotateCell"}}},
            {"ribgBorders", "Границы",
             {{"rvActionTableCellAllBorders1", Size::SmallIconOnly}, {"rvActionTableCellNoBorders1", Size::SmallIconOnly},
              {"rvActionTableCellLeftBorder1", Size::SmallIconOnly, true},
              {"rvActionTableCellRightBorder1", Size::SmallIconOnly}, {"rvActionTableCellTopBorder1", Size::SmallIconOnly},
              {"rvActionTableCellBottomBorder1", Size::SmallIconOnly, true}}}},
           action);
    addTab(ribbon, "ribService", "Сервис",
           {{"ribgText", "Выделенный текст",
             {{"rvActionToName", Size::Large}, {"rvActionToNewRazdel", Size::Large},
              {"rvActionToNewPodrazdel", Size::Large}}}},
           action);
    addTab(ribbon, "ribHelp", "Справка",
           {{"ribgHelp", "Справка",
             {{"rvActionHelp", Size::Large}, {"rvActionMail"}, {"rvActionWeb"}, {"rvActionAbout", Size::Large}}}},
           action);
}

} // namespace qv
