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
#include <memory>

namespace qv {

namespace {

std::unique_ptr<DocumentWriter> writerFor(const PageEditor &editor, int filterIndex, const QString &title)
{
    switch (filterIndex) {
    case 1: return std::make_unique<RvfWriter>();
    case 2: return std::make_unique<DocxWriter>(editor.pageProperties(), editor.baseFont());
    case 3: return std::make_unique<RtfWriter>(editor.pageProperties(), editor.baseFont());
    case 4: return std::make_unique<TextWriter>(kChapterTextLineWidth);
    case 5: return std::make_unique<HtmlWriter>(HtmlWriter::Kind::StyleSheet, title, editor.baseFont());
    case 6: return std::make_unique<HtmlWriter>(HtmlWriter::Kind::Simple, title, editor.baseFont());
    default: return nullptr;
    }
}

// The hourglass for as long as the object lives.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

bool saveChapter(const PageEditor &editor, int filterIndex, const QString &fileName, const QString &title)
{
    const std::unique_ptr<DocumentWriter> writer = writerFor(editor, filterIndex, title);
    if (!writer)
        return false;
    try {
        writer->save(*editor.document(), fileName);
        return true;
    } catch (const Error &) {
        return false;  // the previous file, if any, is untouched
    }
}

void exportChapter(const PageEditor &editor, const QString &title, FileDialogState &sd, QWidget *parent)
{
    sd.setTitle(text::chapterExportTitle);
    sd.setFilter(text::chapterExportFilter);
    sd.setDefaultExt(text::chapterExportExtension);
    if (!sd.execute(parent))
        return;
    bool saved = false;
    {
        const BusyCursor busy;
        saved = saveChapter(editor, sd.filterIndex(), sd.fileName(), title);
    }
    if (!saved)
        messageBox(parent, {text::savingFailed, text::savingFailedCaption, QMessageBox::NoIcon, QMessageBox::Ok});
}

} // namespace qv
