#include "studio/chapterpages.h"

#include "platform/content/contentstream.h"
#include "studio/chapterhtmlpage.h"
#include "studio/chapterlist.h"

#include <QFont>
#include <QTextDocument>

namespace qv {

void writeChapterPages(const QString &folder, const QList<ChapterRecord> &chapters)
{
    for (const ChapterRecord &chapter : chapters) {
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));  // the editors' normal text
        LoadRVFFromStream(doc, chapter.content);  // a damaged chapter gives what could be read
        writeChapterHtmlPage(folder + QLatin1Char('/') + chapterPageName(chapter.id), doc, chapter.title,
                             QString::number(chapter.id) + QLatin1Char('_'));
    }
}

} // namespace qv
