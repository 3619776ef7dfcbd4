#include "studio/wholebook/wholebookexport.h"

#include "platform/writers/docxwriter.h"
#include "platform/writers/pdflinks.h"
#include "platform/writers/pdfwriter.h"
#include "platform/writers/rtfwriter.h"
#include "platform/writers/textwriter.h"
#include "studio/wholebook/assembledbook.h"
#include "studio/wholebook/pagerenderer.h"

#include <QTextDocument>

namespace qv {

namespace {

// Laid out as printing lays the pages out: the same breaks, margins and page numbers. The whole
// book is one file, so a link to a bookmark, in its own chapter or another, jumps to its place.
void savePages(const AssembledBook &assembled, const BookSettings &settings, const QString &fileName)
{
    const PageRenderer pages(assembled, PageRenderer::LinkAddresses{pdfWebAddress, pdfJumpAddress});
    savePdf(fileName, settings.infTitle, [&pages](QPagedPaintDevice &pdf) { pages.render(pdf); },
            pages.jumpPlaces());
}

template <class Writer>
void saveAs(const AssembledBook &assembled, const BookSettings &, const QString &fileName)
{
    Writer(assembled.pageProperties(), assembled.baseFont()).save(*assembled.document(), fileName);
}

// Whole-book text has no horizontal lines drawn out (line width 0).
void saveText(const AssembledBook &assembled, const BookSettings &, const QString &fileName)
{
    TextWriter(0).save(*assembled.document(), fileName);
}

} // namespace

const WholeBookExport &pdfExport()
{
    static const WholeBookExport format{QStringLiteral("pdf"), text::wholebook::pdfFilter, kDocumentAssembly,
                                        savePages};
    return format;
}

const WholeBookExport &docxExport()
{
    static const WholeBookExport format{QStringLiteral("docx"), text::wholebook::docxFilter, kDocumentAssembly, saveAs<DocxWriter>};
    return format;
}

const WholeBookExport &rtfExport()
{
    static const WholeBookExport format{QStringLiteral("rtf"), text::wholebook::rtfFilter, kRtfAssembly,
                                        saveAs<RtfWriter>};
    return format;
}

const WholeBookExport &txtExport()
{
    static const WholeBookExport format{QStringLiteral("txt"), text::wholebook::txtFilter, kDocumentAssembly, saveText};
    return format;
}


} // namespace qv
