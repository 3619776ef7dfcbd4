#include "studio/export/chapterpages.h"

#include "platform/content/contentstream.h"
#include "studio/export/chapterlist.h"
#include "studio/normaltext.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

namespace qv {

namespace {

// A page larger than this was not written by an export of a chapter's page; it is not read.
constexpr qint64 kMaxPageBytes = 64 * 1024 * 1024;

} // namespace

QSet<QString> picturesShownBy(const QString &pageFile)
{
    QFile file(pageFile);
    if (file.size() > kMaxPageBytes || !file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression source(QStringLiteral("<img src=\"([^\"<>&]+)\""),
                                           QRegularExpression::CaseInsensitiveOption);
    QSet<QString> shown;
    const QString html = QString::fromLatin1(file.readAll());  // the names are ASCII
    for (const QRegularExpressionMatch &match : source.globalMatch(html))
        shown.insert(match.captured(1));
    return shown;
}

void writeChapterPages(const QString &folder, const QList<ChapterRecord> &chapters, HtmlWriter::Encoding encoding)
{
    const QFont normalText = normalTextFont();
    for (const ChapterRecord &chapter : chapters) {
        QTextDocument doc;
        doc.setDefaultFont(normalText);
        LoadRVFFromStream(doc, chapter.content);  // a damaged chapter gives what could be read
        const QString pageFile = folder + QLatin1Char('/') + chapterPageName(chapter.id);
        const QSet<QString> shownBefore = picturesShownBy(pageFile);
        const QString picturePrefix = QStringLiteral("img%1_").arg(chapter.id);
        HtmlWriter(HtmlWriter::Kind::Simple, chapter.title, normalText, encoding, picturePrefix)
            .save(doc, pageFile, [&shownBefore](const QString &name) { return shownBefore.contains(name); });
    }
}

} // namespace qv
