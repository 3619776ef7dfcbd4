#pragma once
// Puts the UI texts of the control panel's language into the main window: ribbon pages and
// groups, the window's actions and the application menu. Run once while the window is created.

#include <QChar>
#include <QString>

namespace qv {

class TfrmMain;

// A ribbon page's caption and key tip as its text gives them: the first single "&" (a doubled
// "&&" is passed over and kept) is removed and the character after it, upper-cased, is the key
// tip; a text without one is the caption as it stands and has no key tip. An "&" in the last
// place marks nothing.
struct PageCaption {
    QString caption;
    QChar keyTip;  // null: none
};
PageCaption splitKeyTip(const QString &text);

void LocalizeMainForm(TfrmMain &form);

} // namespace qv
