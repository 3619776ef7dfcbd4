#pragma once
// UI texts looked up by id in one table per registered language. The studio's own texts sit
// after the editing pack's ids and two pack ids carry the studio's wording; which language is
// shown is the control panel's (Russian in the main window).

#include "platform/editing/editingtexts.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace qv {

// The ids the studio shows. Below 1131 they are the pack's; 15 and 20 carry the studio's texts.
enum TRVAMessageID : quint16 {
    rvam_menu_Razdel = 15,
    rvam_menu_Service = 20,
    rvam_menu_Help = 21,
    rvam_menu_Exit = 22,
    rvam_menu_FontSize = 25,
    rvam_menu_TableSelect = 27,
    rvam_menu_TableCellAlign = 28,
    rvam_menu_TableCellRotation = 30,
    rvam_menu_TextFlow = 31,
    rvam_ribt_MainTab1 = 33,
    rvam_ribt_MainTab2 = 34,
    rvam_ribt_Table = 36,
    rvam_ribg_Clipboard = 37,
    rvam_ribg_Font = 38,
    rvam_ribg_Paragraph = 39,
    rvam_ribg_Edit = 41,
    rvam_ribg_Insert = 42,
    rvam_ribg_Background = 43,
    rvam_ribg_Links = 45,
    rvam_ribg_TableBorders = 54,
    rvam_ribg_Styles = 55,
    rvam_rib_ScreenTipFooter = 56,
    rvam_rib_RecentFiles = 57,
    rvam_act_Export = 69,
    rvam_act_QuickPrint2 = 76,
    rvam_act_InsertTable2 = 179,
    rvam_btn_Help = 316,
    rvam_ip_CellsTab = 500,
    rvam_note_TextBox = 1130,  // the pack's last id
    rvam_ribg_Move = 1131,
    rvam_ribg_Go,
    rvam_ribg_Text,
    rvam_main_newchapter,
    rvam_main_renamechapter,
    rvam_main_deletechapter,
    rvam_main_newsubchapter,
    rvam_adv_equation,
    rvam_move_up,
    rvam_move_down,
    rvam_move_left,
    rvam_move_right,
    rvam_serv_totitle,
    rvam_serv_tonewchapter,
    rvam_serv_tonewsub,
    rvam_help_index,
    rvam_help_about,
    rvam_help_web,
    rvam_help_mail,
    rvam_menu_pref,
    rvam_menu_opt,  // 1151, the last id
};

// Entries in every language table: ids 0 .. kUiTextCount - 1.
inline constexpr int kUiTextCount = rvam_menu_opt + 1;

// A registered language; `index` is its place in the registration order.
struct LanguageRecord {
    Language index;
    QString englishName;
    QString nativeName;
    int charset;  // font character set
};

// The three languages in registration order (English (US), Russian, Ukrainian).
const QList<LanguageRecord> &registeredLanguages();
// The language registered under the English name; English (US), the default, for any other.
Language languageNamed(const QString &englishName);

// The editing pack's control panel: its language decides which table texts come from.
struct RVAControlPanel {
    Language language = Language::Russian;
};

// The locale of a language, for texts that come from elsewhere (Qt's own).
QLocale localeOf(Language language);

// The entry `id` of the language's table. Ids the studio has no wording for, and ids past the
// table's end, give the empty text.
QString uiText(int id, Language language);

} // namespace qv
