/*
 * Builds the HTML Help project and contents files from a book and writes them into the work folder
 * together with the chapter pages. helpProjectLines fills the options, window and files sections
 * from the book's chapters and settings. helpContentsLine wraps the chapter list in the contents
 * markup. writeHelpProject writes both through the ANSI text writer and then writes the pages in
 * ANSI encoding.
 */
#include "studio/export/helpproject.h"

#include "platform/core/ansitextfile.h"
#include "studio/export/chapterlist.h"
#include "studio/export/chapterpages.h"

#include <QDir>

namespace qv {

QStringList helpProjectLines(const BookData &book)
{
    const QList<ChapterRecord> &chapters = book.chapters;
    // With no chapters the name is built from id 0, so the project still names a default topic.
    const QString defaultTopic = chapterPageName(chapters.isEmpty() ? 0 : chapters.first().id);
    // The window's home and default page: chapter 0's unless the book no longer has it.
    const QString homePage = chapterPageName(startPageId(chapters));
    const QString title = controlsAsBlanks(book.settings.infTitle);
    // The window entry puts homePage into both its home and default page fields through its single
    // %1. The list ends with an empty [FILES] section header.
    return {
        QStringLiteral("[OPTIONS]"),
        QStringLiteral("Binary Index=No"),
        QStringLiteral("Compatibility=1.1 or later"),
        QStringLiteral("Compiled File=") + text::exports::compiledHelpFileName,
        QStringLiteral("Contents File=") + text::exports::helpContentsFileName,
        QStringLiteral("Default Window=main"),
        QStringLiteral("Default Topic=") + defaultTopic,
        QStringLiteral("Display compile progress=No"),
        QStringLiteral("Language=0x419 Русский"),
        QStringLiteral("Title=") + title,
        QStringLiteral("Binary TOC=No"),
        QStringLiteral("Default Font="),
        QStringLiteral("Full-text search=Yes"),
        QStringLiteral("Auto Index=Yes"),
        QStringLiteral("Create CHI file=No"),
        QStringLiteral("Full text search stop list file="),
        QStringLiteral("Display compile notes=No"),
        QStringLiteral("[WINDOWS]"),
        QStringLiteral("main=\"Заголовок нашей справки\",\"Content.hhc\",\"Index.hhk\",\"%1\",\"%1\",,,,,0x72120,0,"
                       "0x60305E,[0,0,800,580],0x100B0000,,,,,,0")
            .arg(homePage),
        QStringLiteral("[FILES]"),
    };
}

QString helpContentsLine(const QList<ChapterRecord> &chapters)
{
    // The chapter items come from chapterListHtml with helpContentsItem as the item maker, placed
    // between the opening and closing list tags.
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\"><HTML><HEAD></HEAD><BODY>"
                          "<OBJECT type=\"text/site properties\"><param name=\"Window Styles\" value=\"0x800025\">"
                          "</OBJECT><UL>")
           + chapterListHtml(chapters, helpContentsItem) + QStringLiteral("</UL></BODY></HTML>");
}

void writeHelpProject(const QString &folder, const BookData &book)
{
    // The project file is written first, so a FileError here stops before the contents file and
    // the pages are written.
    writeAnsiTextFile(folder + QLatin1Char('/') + text::exports::helpProjectFileName, helpProjectLines(book));
    writeAnsiTextFile(folder + QLatin1Char('/') + text::exports::helpContentsFileName,
                      {helpContentsLine(book.chapters)});
    // The pages are written in ANSI, like the two text files above.
    writeChapterPages(folder, book.chapters, HtmlWriter::Encoding::Ansi);
}

} // namespace qv
