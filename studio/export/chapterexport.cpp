/*
 * Saves the chapter the editor shows as one file. The save dialog's filter entry is mapped to a
 * ChapterFormat, writerFor builds the matching DocumentWriter, and saveChapter runs it and turns a
 * raised Error into false. exportChapter ties these steps together and reports any failure in one
 * message box.
 */
#include "studio/export/chapterexport.h"

#include "platform/core/errors.h"
#include "platform/ui/filedialogstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/pageeditor.h"
#include "platform/writers/docxwriter.h"
#include "platform/writers/htmlwriter.h"
#include "platform/writers/rtfwriter.h"
#include "platform/writers/rvfwriter.h"
#include "platform/writers/textwriter.h"

#include <QApplication>
#include <iterator>
#include <memory>

namespace qv {

namespace {

std::unique_ptr<DocumentWriter> writerFor(const PageEditor &editor, ChapterFormat format, const QString &title)
{
    // DOCX and RTF take the editor's page properties and base font, and the HTML writers take the
    // title and base font; the content stream and text writers take neither.
    switch (format) {
    case ChapterFormat::ContentStream: return std::make_unique<RvfWriter>();
    case ChapterFormat::Docx: return std::make_unique<DocxWriter>(editor.pageProperties(), editor.baseFont());
    case ChapterFormat::Rtf: return std::make_unique<RtfWriter>(editor.pageProperties(), editor.baseFont());
    case ChapterFormat::Text: return std::make_unique<TextWriter>(kChapterTextLineWidth);
    case ChapterFormat::StyledHtml:
        return std::make_unique<HtmlWriter>(HtmlWriter::Kind::StyleSheet, title, editor.baseFont());
    case ChapterFormat::SimpleHtml: break;
    }
    // SimpleHtml, and any value outside the enum, get the simple HTML writer.
    return std::make_unique<HtmlWriter>(HtmlWriter::Kind::Simple, title, editor.baseFont());
}

// The hourglass for as long as the object lives.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Not copyable, so each setting of the override cursor is undone exactly once.
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

std::optional<ChapterFormat> chapterFormatOfFilter(int filterIndex)
{
    constexpr ChapterFormat kInFilterOrder[] = {ChapterFormat::ContentStream, ChapterFormat::Docx,
                                                ChapterFormat::Rtf,           ChapterFormat::Text,
                                                ChapterFormat::StyledHtml,    ChapterFormat::SimpleHtml};
    // The index counts from 1: 1 gives ContentStream, 5 StyledHtml and 6 SimpleHtml, while 0 or 7
    // gives none. The two HTML entries of the filter share one label, so only their position tells
    // them apart.
    if (filterIndex < 1 || filterIndex > int(std::size(kInFilterOrder)))
        return std::nullopt;
    return kInFilterOrder[filterIndex - 1];
}

bool saveChapter(const PageEditor &editor, ChapterFormat format, const QString &fileName, const QString &title)
{
    try {
        writerFor(editor, format, title)->save(*editor.document(), fileName);
        return true;
    } catch (const Error &) {
        return false;  // the previous file, if any, is untouched
    }
}

void exportChapter(const PageEditor &editor, const QString &title, FileDialogState &sd, QWidget *parent)
{
    sd.setTitle(text::exports::chapterExportTitle);
    sd.setFilter(text::exports::chapterExportFilter);
    sd.setDefaultExt(text::exports::chapterExportExtension);
    // A cancelled dialog ends the command with no message.
    if (!sd.execute(parent))
        return;
    bool saved = false;
    {
        // The block ends the busy cursor before the message box is shown.
        const BusyCursor busy;
        const std::optional<ChapterFormat> format = chapterFormatOfFilter(sd.filterIndex());
        // An index with no format counts as a failed save and gets the same message.
        saved = format && saveChapter(editor, *format, sd.fileName(), title);
    }
    if (!saved)
        messageBox(parent,
                   {text::exports::savingFailed, text::exports::savingFailedCaption, QMessageBox::NoIcon, QMessageBox::Ok});
}

} // namespace qv
