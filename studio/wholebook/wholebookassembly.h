#pragma once
// The whole book in one document: every chapter in tree order, each starting a paragraph of its
// own, put into the assembled book the whole-book exports and printing lay out. Each user of the
// assembly has its own options (see the constants below).

#include "book/openbook.h"

#include <QList>
#include <QString>

namespace qv {

class AssembledBook;

struct AssemblyOptions {
    enum class PageBreaks {
        ByPolicy,  // the book's page-break policy
        Always,    // between every two chapters
    };
    // The editor's pictures start afresh (the counterpart of deleting unused styles), so no
    // picture of the last assembly stays behind; otherwise they stay in its picture table.
    bool deleteUnusedStyles = true;
    // An empty paragraph after each chapter.
    bool lineBreakAfterChapter = true;
    PageBreaks pageBreaks = PageBreaks::ByPolicy;
    // A bookmark named "m1" at the end of the document.
    bool checkpointAtEnd = false;
};

// PDF, DOCX and text exports.
inline constexpr AssemblyOptions kDocumentAssembly{};
// RTF export.
inline constexpr AssemblyOptions kRtfAssembly{.deleteUnusedStyles = false, .checkpointAtEnd = true};
// Printing and print preview of the whole book.
inline constexpr AssemblyOptions kPrintAssembly{.lineBreakAfterChapter = false, .pageBreaks = AssemblyOptions::PageBreaks::Always};

inline const QString kAssemblyCheckpoint = QStringLiteral("m1");

// Page-break policies of the book settings; any other value means no page breaks.
enum PageBreakPolicy : qint32 { NoPageBreaks = 0, BreakBeforeTopLevel = 1, BreakBetweenAll = 2 };

// Replaces what `target` holds by the chapters (in tree order, as the book file lists them;
// their levels and contents count), one after the other. Under `pageBreakPolicy`
// (ByPolicy) a page break comes before a top-level chapter (1) or before every chapter (2), never
// before the first. `target` gets the assembled book as a new document, with its base font as
// the document's default font.
void assembleBook(AssembledBook &target, const QList<ChapterRecord> &chapters, qint32 pageBreakPolicy,
                  const AssemblyOptions &options);

// The open book, every slot as it is, in tree order under its own page-break policy.
void assembleBook(AssembledBook &target, const OpenBook &book, const AssemblyOptions &options);

} // namespace qv
