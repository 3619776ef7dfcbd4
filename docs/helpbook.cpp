// Makes the files that ship beside the studio from the user guide book:
//     helpbook <guide.qvb> <help.pdf> <readme.rvf>
// The whole guide becomes the PDF file through the studio's whole-book PDF export, and its first
// chapter, the welcome, becomes the content stream file through the one-chapter export, so both
// are exactly what the studio itself would write. No window is shown.

#include "book/bookfile.h"
#include "platform/core/errors.h"
#include "platform/ui/pageeditor.h"
#include "studio/export/chapterexport.h"
#include "studio/export/wholebookexport.h"
#include "studio/print/assembledbook.h"
#include "studio/print/wholebookassembly.h"

#include <QApplication>
#include <QFile>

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

void writeWelcome(qv::PageEditor &editor, const qv::ChapterRecord &chapter, const QString &fileName)
{
    editor.loadContent(chapter.content);
    constexpr int contentStreamEntry = 1;
    if (!qv::saveChapter(editor, contentStreamEntry, fileName, chapter.title))
        throw qv::Error(QStringLiteral("cannot be written"));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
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
        qv::PageEditor editor;
        writeWelcome(editor, book.chapters.first(), file);
    } catch (const qv::Error &e) {
        std::fprintf(stderr, "helpbook: %s: %s\n", qPrintable(file), e.what());
        return 1;
    }
    return 0;
}
