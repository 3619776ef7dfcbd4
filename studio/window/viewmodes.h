#pragma once
// The page editor's three view modes, chosen with the buttons of its own small tool bar:
// "Normal" (a plain continuous document), "Web" (a continuous document wrapped to the window)
// and "Break Pages" (pages on a grey desk, the look the editor starts with).
// The page format stays the book's in every mode: the view shows the paper the book prints on.

namespace qv {

class PageEditor;

// The buttons, by index: 0 "Normal", 1 "Web", 2 "Break Pages" (down at start).
void addViewModeButtons(PageEditor &editor);

void setViewNormal(PageEditor &editor);
void setViewWeb(PageEditor &editor);
void setViewBreakPages(PageEditor &editor);

} // namespace qv
