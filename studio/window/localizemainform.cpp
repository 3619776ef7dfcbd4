/*
 * Sets the main window's texts in the control panel's language. Tables pair ribbon page, group and
 * action object names with text ids, and LocalizeMainForm looks each id up through uiText and sets
 * captions, key tips, tool tips and two application menu entries. The editing commands get the
 * language first and their style inspector is refreshed. Groups and actions not found by name are
 * skipped, while page names go straight to the ribbon.
 */
#include "studio/window/localizemainform.h"

#include "platform/editing/editingactions.h"
#include "platform/editing/styleinspector.h"
#include "platform/ui/ribbon.h"
#include "studio/window/tfrmmain.h"
#include "studio/window/uitexts.h"

#include <QAction>
#include <QMenu>

namespace qv {

namespace {

// An object name and the id of the text it is given.
struct NamedText {
    const char *name;
    int id;
};

// Pages whose text marks a key tip.
const NamedText kKeyTipPages[] = {
    {"ribHome", rvam_ribt_MainTab1}, {"ribAdvanced", rvam_ribt_MainTab2}, {"ribTable", rvam_ribt_Table}};

// Pages taken as they are.
const NamedText kPlainPages[] = {
    {"ribHelp", rvam_menu_Help}, {"ribRazdel", rvam_menu_Razdel}, {"ribService", rvam_menu_Service}};

// ribgChapter and ribgChapter1 share one id, so both chapter groups get the same caption.
const NamedText kGroups[] = {
    {"ribgClipboard", rvam_ribg_Clipboard}, {"ribgFont", rvam_ribg_Font},
    {"ribgParagraph", rvam_ribg_Paragraph}, {"ribgStyles", rvam_ribg_Styles},
    {"ribgEditing", rvam_ribg_Edit},        {"ribgInsert", rvam_ribg_Insert},
    {"ribgChapter", rvam_menu_Razdel},      {"ribgBack", rvam_ribg_Background},
    {"ribgLinks", rvam_ribg_Links},         {"ribgChapter1", rvam_menu_Razdel},
    {"ribgMove", rvam_ribg_Move},           {"ribgGo", rvam_ribg_Go},
    {"ribgTable", rvam_ribt_Table},         {"ribgBorders", rvam_ribg_TableBorders},
    {"ribgCells", rvam_ip_CellsTab},        {"ribgText", rvam_ribg_Text},
    {"ribgHelp", rvam_btn_Help},
};

// Pack actions with a caption other than their own, the window's plain actions, and the
// studio's own commands. Id 0 is the empty text.
const NamedText kActions[] = {
    {"rvActionQuickPrint1", rvam_act_QuickPrint2},
    {"rvActionInsertTable1", rvam_act_InsertTable2},
    {"actTextSize", rvam_menu_FontSize},
    {"actLineSpacing", 0},
    {"actTextFlow", rvam_menu_TextFlow},
    {"actExit", rvam_menu_Exit},
    {"actSelectInTable", rvam_menu_TableSelect},
    {"actAlignCell", rvam_menu_TableCellAlign},
    {"actRotateCell", rvam_menu_TableCellRotation},
    {"rvActionNewRazdel", rvam_main_newchapter},
    {"rvActionRename", rvam_main_renamechapter},
    {"rvActionDelRazdel", rvam_main_deletechapter},
    {"rvActionNewPodrazdel", rvam_main_newsubchapter},
    {"rvActionOLE", rvam_adv_equation},
    {"rvActionUp", rvam_move_up},
    {"rvActionDown", rvam_move_down},
    {"rvActionLeft", rvam_move_left},
    {"rvActionRight", rvam_move_right},
    {"rvActionToName", rvam_serv_totitle},
    {"rvActionToNewRazdel", rvam_serv_tonewchapter},
    {"rvActionToNewPodrazdel", rvam_serv_tonewsub},
    {"rvActionAbout", rvam_help_about},
};

// Application menu entries (0-based) with a caption of their own, whatever their action's.
constexpr int kExportEntry = 2;
// In the menu buildApplicationMenu makes, entry 2 is rvActionExport and entry 7
// rvActionProperties: the print submenu counts as one entry, and the separator comes after entry
// 7, so it does not move them.
constexpr int kPropertiesEntry = 7;

RibbonGroup *findGroup(Ribbon &ribbon, const char *name)
{
    return ribbon.findChild<RibbonGroup *>(QString::fromLatin1(name));
}

// A tool tip as the window's own actions get it: the hint, or else the caption.
void regenerateToolTip(QAction &action)
{
    action.setToolTip(action.statusTip().isEmpty() ? action.text() : action.statusTip());
}

// Separators count among the entries; an index past the last entry changes nothing.
void setMenuEntry(QMenu &menu, int entry, const QString &caption)
{
    const QList<QAction *> entries = menu.actions();
    if (entry < entries.size())
        entries[entry]->setText(caption);
}

} // namespace

PageCaption splitKeyTip(const QString &text)
{
    // The loop ends one character before the end, so an "&" in the last place is never taken as a
    // marker. Example: "&Главная" stops at i = 0 and gives caption "Главная", key tip "Г"; "A&&B"
    // skips the pair and returns "A&&B" with a null key tip.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;  // a doubled "&" stays
            continue;
        }
        // Only the marker is removed; a doubled "&&" before it is still doubled in the caption.
        return {QString(text).remove(i, 1), text[i + 1].toUpper()};
    }
    return {text, QChar()};
}

void LocalizeMainForm(TfrmMain &form)
{
    const Language language = form.controlPanel().language;
    auto text = [language](int id) { return uiText(id, language); };
    Ribbon &ribbon = form.ribbon();

    // The editing commands take the language before the loop below, which overwrites the captions
    // of the pack actions in kActions and keeps their tips.
    form.editingCommands().setLanguage(language);
    form.editingCommands().styleInspector()->updateInfo();

    for (const NamedText &page : kKeyTipPages) {
        const PageCaption split = splitKeyTip(text(page.id));
        const QString name = QString::fromLatin1(page.name);
        ribbon.setTabCaption(name, split.caption);
        ribbon.setTabKeyTip(name, split.keyTip);
    }
    for (const NamedText &page : kPlainPages)
        ribbon.setTabCaption(QString::fromLatin1(page.name), text(page.id));
    for (const NamedText &group : kGroups) {
        if (RibbonGroup *g = findGroup(ribbon, group.name))
            g->setCaption(text(group.id));
    }
    ribbon.applicationMenu()->setTitle(text(rvam_rib_RecentFiles));

    // Every action in the table, pack action or not, gets its caption here. Only actions the
    // editing commands don't have get a tool tip rebuilt from the new text.
    for (const NamedText &row : kActions) {
        const QString name = QString::fromLatin1(row.name);
        QAction *a = form.action(name);
        if (!a)
            continue;
        a->setText(text(row.id));
        // The pack's actions keep the tips it gave them in their language.
        if (!form.editingCommands().action(name))
            regenerateToolTip(*a);
    }

    setMenuEntry(*ribbon.applicationMenu(), kExportEntry, text(rvam_act_Export));
    setMenuEntry(*ribbon.applicationMenu(), kPropertiesEntry, text(rvam_menu_pref));
}

} // namespace qv
