/*
 * Writes one chapter as an HTML page with picture files beside it, editing a clone so the caller's
 * document stays as it is. Each image run in the clone gets its picture written once to a numbered
 * file. The run's format is then renamed to that file, so the exported HTML points at it. The
 * title is HTML-escaped into the page's metadata, and the page is written as UTF-8.
 */
#include "studio/chapterhtmlpage.h"

#include "platform/content/picture.h"
#include "platform/core/safefilewriter.h"

#include <QFileInfo>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace qv {

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    writeFileSafely(path, [&bytes](ByteSink &sink) { sink.write(bytes.constData(), bytes.size()); });
}

QString pictureExtension(const QByteArray &format)
{
    // Qt's "jpeg" format becomes the jpg extension, an empty format gives "img", and any other
    // format is used as it is.
    if (format == "jpeg")
        return QStringLiteral("jpg");
    return format.isEmpty() ? QStringLiteral("img") : QString::fromLatin1(format);
}

struct ImageRun {
    int position;
    int length;
    QTextImageFormat format;
};

// Runs are collected before any edit, so the cursor's later format changes do not disturb this
// block iteration; their positions stay valid because changing a format keeps the text length.
QList<ImageRun> imageRuns(const QTextDocument &doc)
{
    QList<ImageRun> runs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                runs.append({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
        }
    }
    return runs;
}

} // namespace

void writeChapterHtmlPage(const QString &file, const QTextDocument &doc, const QString &title,
                          const QString &picturePrefix)
{
    const QString folder = QFileInfo(file).absolutePath();
    std::unique_ptr<QTextDocument> page(doc.clone());
    // Each picture is written once, however often the chapter shows it; the page's copy of the
    // chapter names it by its file.
    QHash<QString, QString> fileOfPicture;
    QTextCursor cursor(page.get());
    for (ImageRun run : imageRuns(*page)) {
        const QString name = run.format.name();
        auto known = fileOfPicture.constFind(name);
        if (known == fileOfPicture.constEnd()) {
            // The bytes are read from the caller's document by the picture's original name, which
            // the clone is about to lose.
            const PictureBody body = pictureBody(doc, name);
            if (body.isNull())
                continue;  // nothing to show: the page keeps the broken picture
            // Numbers count the pictures written so far, so skipped pictures take none: the first
            // picture becomes prefix1.ext, the next distinct one prefix2.ext.
            const QString pictureFile = picturePrefix + QString::number(fileOfPicture.size() + 1)
                                        + QLatin1Char('.') + pictureExtension(body.format);
            writeBytes(folder + QLatin1Char('/') + pictureFile, body.bytes);
            known = fileOfPicture.insert(name, pictureFile);
        }
        run.format.setName(*known);
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
    page->setMetaInformation(QTextDocument::DocumentTitle, title.toHtmlEscaped());
    writeBytes(file, page->toHtml().toUtf8());
}

} // namespace qv
