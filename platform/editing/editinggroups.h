#pragma once
// The groups of editing commands, each adding its rows to the action set.

namespace qv::editing {

class ActionSet;

void addHistoryActions(ActionSet &set);
void addClipboardActions(ActionSet &set);
void addFontActions(ActionSet &set);
void addParagraphActions(ActionSet &set);
void addFindActions(ActionSet &set);
void addStyleActions(ActionSet &set);
void addInsertActions(ActionSet &set);
void addTableActions(ActionSet &set);
void addObjectActions(ActionSet &set);
void addHyperlinkActions(ActionSet &set);

} // namespace qv::editing
