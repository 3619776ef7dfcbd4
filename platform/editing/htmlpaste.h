#pragma once
// HTML from another program pasted into a document: parsed once and put in once, so a paste
// costs what Qt's own parsing and insertion of it cost.
//
// Where the first pasted paragraph becomes a paragraph of its own (pasted into an empty one, or
// at a paragraph's start ahead of more pasted paragraphs), a heading or list item keeps its own
// kind instead of taking on the kind of the paragraph it landed in, and takes that paragraph's
// place; lists nested in the pasted text are numbered and bulleted by level as the editor's own
// lists are.
//
// A picture the HTML names by a local file (a file: address or an absolute path) is read from
// that file as the insert picture command reads one (pictureinsert.h: an ordinary file, of at
// most kMaxPictureBytes, a picture we show) and kept in the document like one inserted; every
// other picture, one on the web included, is not fetched and shows as broken. Nothing the HTML
// names (pictures, style sheets, backgrounds) is read from anywhere else.

#include "platform/content/fragmentoutline.h"

#include <QString>
#include <QTextDocumentFragment>

class QTextCursor;

namespace qv::editing {

class PastedHtml {
public:
    // Parses the HTML for a paste at `at`. Throws qv::Error (kNestingRefused) when its tables
    // would nest beyond what a chapter keeps there (nestingguard.h).
    PastedHtml(const QString &html, const QTextCursor &at);

    // Inserts at the cursor (whose selection is already removed) and leaves it after the
    // insertion.
    void insertAt(QTextCursor &cursor) const;

private:
    QTextDocumentFragment m_fragment;
    content::FragmentOutline m_outline;
};

} // namespace qv::editing
