#include "studio/export/wholebookexport.h"

#include "platform/ui/filedialogstate.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/shellopen.h"
#include "platform/writers/docxwriter.h"
#include "platform/writers/pdflinks.h"
#include "platform/writers/pdfwriter.h"
#include "platform/writers/rtfwriter.h"
#include "platform/writers/textwriter.h"
#include "studio/print/pagerenderer.h"

namespace qv {

namespace {

// Laid out as printing lays the pages out: the same breaks, margins and page numbers. The whole
// book is one file, so a link to a bookmark, in its own chapter or another, jumps to its place.
void savePages(const PageEditor &assembled, const BookSettings &settings, const QString &fileName)
{
    const PageRenderer pages(assembled, PageRenderer::LinkAddresses{pdfWebAddress, pdfJumpAddress});
    savePdf(fileName, settings.infTitle, [&pages](QPagedPaintDevice &pdf) { pages.render(pdf); },
            pages.jumpPlaces());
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

void exportWholeBook(const OpenBook &book, PageEditor &assembly, FileDialogState &sd, QWidget *parent,
                     const WholeBookExport &format)
{
    sd.setDefaultExt(format.defaultExt);
    sd.setFileName(text::exportDefaultFileName);
    sd.setFilter(format.filter);
    assembleBook(assembly, book, format.assembly);  // before the dialog, whether or not the user saves
    if (!sd.execute(parent))
        return;
    format.save(assembly, book.settings, sd.fileName());
    shellOpen(sd.fileName());
}

} // namespace qv
