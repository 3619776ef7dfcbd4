#include "htmltesting.h"

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/core/ansicodepage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

namespace qv::test {

QByteArray pngFile(QRgb colour)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray chapterWithPicture(const QString &text, const QByteArray &png)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(text);
    if (!png.isEmpty())
        cursor.insertImage(addPicture(doc, {"png", png}));
    return SaveRVFToStream(doc);
}

QList<ChapterRecord> chaptersOf(const QList<qint32> &levels, const QList<qint32> &ids, const QStringList &titles)
{
    QList<ChapterRecord> chapters;
    for (qsizetype k = 0; k < levels.size(); ++k)
        chapters.append({levels[k], ids[k], titles[k], chapterWithPicture(QStringLiteral("Текст %1").arg(ids[k]), {})});
    return chapters;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString pageString(const QByteArray &html)
{
    return html.contains("charset=windows-1251") ? fromAnsi(html) : QString::fromUtf8(html);
}

QString pageText(const QByteArray &html)
{
    QTextDocument doc;
    doc.setHtml(pageString(html));
    return doc.toPlainText().trimmed();
}

QString pageTitle(const QByteArray &html)
{
    QTextDocument doc;
    doc.setHtml(pageString(html));
    return doc.metaInformation(QTextDocument::DocumentTitle);
}

} // namespace qv::test
