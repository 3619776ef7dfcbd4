/*
 * Writes one HTML page per chapter into a folder. Each chapter's stored content is loaded into a
 * fresh document with the normal text font, then saved by the simple HtmlWriter under its id's
 * page name, titled with the chapter's title.
 */
#include "studio/chapterpages.h"

#include "platform/content/contentstream.h"
#include "platform/writers/htmlwriter.h"
#include "studio/chapterlist.h"
#include "studio/normaltext.h"

#include <QTextDocument>

namespace qv {

void writeChapterPages(const QString &folder, const QList<ChapterRecord> &chapters)
{
    const QFont normalText = normalTextFont();
    for (const ChapterRecord &chapter : chapters) {
        QTextDocument doc;
        doc.setDefaultFont(normalText);
        LoadRVFFromStream(doc, chapter.content);  // a damaged chapter gives what could be read
        HtmlWriter(HtmlWriter::Kind::Simple, chapter.title, normalText)
            .save(doc, folder + QLatin1Char('/') + chapterPageName(chapter.id));
    }
}

} // namespace qv
