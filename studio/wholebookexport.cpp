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

const WholeBookExport &pdfExport()
{
    static const WholeBookExport format{
        QStringLiteral("pdf"), text::pdfFilter, kDocumentAssembly,
        [](const PageEditor &assembled, const BookSettings &settings, const QString &fileName) {
            // Laid out as printing lays the pages out: same breaks, margins and page numbers.
            const PageRenderer pages(assembled);
            savePdf(fileName, settings.infTitle, [&pages](QPagedPaintDevice &pdf) { pages.render(pdf); });
        }};
    return format;
}

const WholeBookExport &docxExport()
{
    static const WholeBookExport format{
        QStringLiteral("docx"), text::docxFilter, kDocumentAssembly,
        [](const PageEditor &assembled, const BookSettings &, const QString &fileName) {
            DocxWriter(assembled.pageProperties(), assembled.baseFont()).save(*assembled.document(), fileName);
        }};
    return format;
}

const WholeBookExport &rtfExport()
{
    static const WholeBookExport format{
        QStringLiteral("rtf"), text::rtfFilter, kRtfAssembly,
        [](const PageEditor &assembled, const BookSettings &, const QString &fileName) {
            RtfWriter(assembled.pageProperties(), assembled.baseFont()).save(*assembled.document(), fileName);
        }};
    return format;
}

const WholeBookExport &txtExport()
{
    static const WholeBookExport format{
        QStringLiteral("txt"), text::txtFilter, kDocumentAssembly,
        [](const PageEditor &assembled, const BookSettings &, const QString &fileName) {
            TextWriter(0).save(*assembled.document(), fileName);
        }};
    return format;
}

void exportWholeBook(TfrmMain &frm, const WholeBookExport &format)
{
    frm.sd.setDefaultExt(format.defaultExt);
    frm.sd.setFileName(text::exportDefaultFileName);
    frm.sd.setFilter(format.filter);
    assembleBook(frm, format.assembly);  // before the dialog, whether or not the user saves
    if (!frm.sd.execute(&frm))
        return;
    format.save(*frm.srvTemp, frm.settings, frm.sd.fileName());
    shellOpen(frm.sd.fileName());
}

} // namespace qv
