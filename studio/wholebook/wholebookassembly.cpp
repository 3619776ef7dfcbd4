#include "studio/wholebook/wholebookassembly.h"

#include "platform/content/contentstream.h"
#include "studio/wholebook/assembledbook.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

namespace qv {

namespace {

bool breakBefore(const QList<ChapterRecord> &chapters, qsizetype k, qint32 policy, const AssemblyOptions &options)
{
    if (k == 0)
        return false;  // the book never starts with a break
    if (options.pageBreaks == AssemblyOptions::PageBreaks::Always)
        return true;
    return policy == BreakBetweenAll || (policy == BreakBeforeTopLevel && chapters[k].level == 0);
}

// Inserts the chapter at the end of the document, starting a paragraph of its own unless it is
// the first, with a page break before it when asked.
void appendChapter(QTextDocument &doc, const QByteArray &content, bool atStart, bool pageBreak)
{
    QTextCursor caret(&doc);
    caret.movePosition(QTextCursor::End);
    if (!atStart)
        caret.insertBlock(QTextBlockFormat(), QTextCharFormat());
    const int start = caret.position();
    // Qt drops the format of the chapter's first paragraph when it inserts the chapter into a
    // paragraph that is not at the very start of the document; it is put back below.
    QTextBlockFormat firstFormat;
    InsertRVFFromStream(caret, content, &firstFormat);  // what cannot be read stays out, as in the editor

    QTextBlock first = doc.findBlock(start);
    if (!atStart) {
        if (first.length() == 1 && first.next().isValid() && first.next().textList()) {
            // Before a chapter that opens with a list Qt keeps the paragraph it was inserted
            // into; that paragraph goes, so the list item is the chapter's first paragraph.
            QTextCursor separator(&doc);
            separator.setPosition(start - 1);
            separator.setPosition(start, QTextCursor::KeepAnchor);
            separator.removeSelectedText();
            first = doc.findBlock(start - 1).next();
        } else {
            QTextCursor(first).setBlockFormat(firstFormat);
        }
    }
    if (pageBreak) {
        QTextBlockFormat format;
        format.setPageBreakPolicy(first.blockFormat().pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).mergeBlockFormat(format);
    }
}

void appendEmptyParagraph(QTextDocument &doc)
{
    QTextCursor caret(&doc);
    caret.movePosition(QTextCursor::End);
    caret.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void markEnd(QTextDocument &doc, const QString &name)
{
    QTextCursor caret(&doc);
    caret.movePosition(QTextCursor::End);
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorNames({name});
    caret.mergeBlockCharFormat(anchor);
}

} // namespace

void assembleBook(AssembledBook &target, const QList<ChapterRecord> &chapters, qint32 pageBreakPolicy,
                  const AssemblyOptions &options)
{
    // The exports and printing lay the book out on their pages themselves.
    auto assembled = std::make_unique<QTextDocument>();
    QTextDocument &doc = *assembled;
    if (!options.deleteUnusedStyles)
        doc.setResourceProvider(target.document()->resourceProvider());  // the last pictures stay
    doc.setUndoRedoEnabled(false);  // nobody undoes an assembly; the book would be kept twice
    for (qsizetype k = 0; k < chapters.size(); ++k) {
        appendChapter(doc, chapters[k].content, k == 0, breakBefore(chapters, k, pageBreakPolicy, options));
        if (options.lineBreakAfterChapter)
            appendEmptyParagraph(doc);
    }
    if (options.checkpointAtEnd)
        markEnd(doc, kAssemblyCheckpoint);
    doc.setModified(false);  // put together, not edited
    if (doc.defaultFont() != target.baseFont())
        doc.setDefaultFont(target.baseFont());
    target.replaceContent(std::move(assembled));
}

void assembleBook(AssembledBook &target, const OpenBook &book, const AssemblyOptions &options)
{
    assembleBook(target, book.bookData().chapters, book.settings.numbPageBreak, options);
}

} // namespace qv
