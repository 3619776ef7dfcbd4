/*
 * Provides four whole-book exports (PDF, DOCX, RTF, TXT) as records, each pairing a default
 * extension, a file filter and assembly options with a save function that takes the assembled
 * PageEditor. exportWholeBook prepares the save dialog from a record and assembles the book into
 * the main window with that record's options. Only when the dialog is accepted does it save
 * frm.srvTemp under the chosen name and pass that name to shellOpen.
 */
#include "studio/wholebookexport.h"

#include "platform/ui/pageeditor.h"
#include "platform/ui/shellopen.h"
#include "platform/writers/docxwriter.h"
#include "platform/writers/pdfwriter.h"
#include "platform/writers/rtfwriter.h"
#include "platform/writers/textwriter.h"
#include "studio/pagerenderer.h"
#include "studio/tfrmmain.h"

namespace qv {

namespace {

// Laid out as printing lays the pages out: the same breaks, margins and page numbers.
void savePages(const PageEditor &assembled, const BookSettings &settings, const QString &fileName)
{
    const PageRenderer pages(assembled);
    savePdf(fileName, settings.infTitle, [&pages](QPagedPaintDevice &pdf) { pages.render(pdf); });
}

template <class Writer>
void saveAs(const PageEditor &assembled, const BookSettings &, const QString &fileName)
{
    Writer(assembled.pageProperties(), assembled.baseFont()).save(*assembled.document(), fileName);
}

// Whole-book text has no horizontal lines drawn out (line width 0).
void saveText(const PageEditor &assembled, const BookSettings &, const QString &fileName)
{
    TextWriter(0).save(*assembled.document(), fileName);
}

} // namespace

const WholeBookExport &pdfExport()
{
    // Each getter builds its record once, on its first call, and then returns that same object on
    // every call.
    static const WholeBookExport format{QStringLiteral("pdf"), text::pdfFilter, kDocumentAssembly, savePages};
    return format;
}

const WholeBookExport &docxExport()
{
    static const WholeBookExport format{QStringLiteral("docx"), text::docxFilter, kDocumentAssembly, saveAs<DocxWriter>};
    return format;
}

const WholeBookExport &rtfExport()
{
    static const WholeBookExport format{QStringLiteral("rtf"), text::rtfFilter, kRtfAssembly, saveAs<RtfWriter>};
    return format;
}

const WholeBookExport &txtExport()
{
    static const WholeBookExport format{QStringLiteral("txt"), text::txtFilter, kDocumentAssembly, saveText};
    return format;
}

void exportWholeBook(TfrmMain &frm, const WholeBookExport &format)
{
    frm.sd.setDefaultExt(format.defaultExt);
    frm.sd.setFileName(text::exportDefaultFileName);
    frm.sd.setFilter(format.filter);
    assembleBook(frm, format.assembly);  // before the dialog, whether or not the user saves
    // A cancelled dialog returns here, and the assembly already made stays in place.
    if (!frm.sd.execute(&frm))
        return;
    // shellOpen is reached only after save has returned.
    format.save(*frm.srvTemp, frm.settings, frm.sd.fileName());
    shellOpen(frm.sd.fileName());
}

} // namespace qv
