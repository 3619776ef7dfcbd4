// Makes the files that ship beside the studio from the user guide book:
//     helpbook <guide.qvb> <help.pdf> <readme.rvf>
// The whole guide becomes the PDF file through the studio's whole-book PDF export, and its first
// chapter, the welcome, becomes the content stream file the one-chapter export writes, so both
// are exactly what the studio itself would write. It needs no window system.

#include "book/bookfile.h"
#include "platform/content/contentstream.h"
#include "platform/core/errors.h"
#include "platform/writers/rvfwriter.h"
#include "studio/wholebook/assembledbook.h"
#include "studio/wholebook/wholebookassembly.h"
#include "studio/wholebook/wholebookexport.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

namespace {

// The book is only read, so a guide in a read-only source tree is fine.
qv::BookData readBook(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw qv::Error(file.errorString());
    return qv::decodeBook(file.readAll(), qv::BookSettings());
}

// The book put together as the studio puts it together for its whole-book output.
void assemble(qv::AssembledBook &assembled, const qv::BookData &book, const qv::AssemblyOptions &options)
{
    assembled.setUp(book.settings);
    qv::assembleBook(assembled, book.chapters, book.settings.numbPageBreak, options);
}

void writeWelcome(const qv::ChapterRecord &chapter, const QString &fileName)
{
    QTextDocument welcome;
    qv::LoadRVFFromStream(welcome, chapter.content);
    qv::RvfWriter().save(welcome, fileName);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: helpbook <guide.qvb> <help.pdf> <readme.rvf>\n");
        return 2;
    }
    QString file = args[1];  // the file the step under way reads or writes
    try {
        const qv::BookData book = readBook(file);
        const qv::WholeBookExport &pdf = qv::pdfExport();
        qv::AssembledBook assembled;
        assemble(assembled, book, pdf.assembly);
        file = args[2];
        pdf.save(assembled, book.settings, file);
        file = args[3];
        writeWelcome(book.chapters.first(), file);
    } catch (const qv::Error &e) {
        std::fprintf(stderr, "helpbook: %s: %s\n", qPrintable(file), e.what());
        return 1;
    }
    return 0;
}
