#include "platform/writers/htmlwriter.h"

#include "platform/core/ansicodepage.h"
#include "platform/core/ansitextfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace qv {

using namespace writers;

namespace {

// Tells a page this writer wrote, whose pictures are its own to replace.
const QString kGeneratorMark = QStringLiteral("<meta name=\"generator\" content=\"Quirevane\">");
// A larger file was not written by this writer for a chapter; it is not read.
constexpr qint64 kMaxPageBytes = 64 * 1024 * 1024;

// The picture files the page in `pageFile` shows, when this writer wrote it; otherwise none.
QSet<QString> picturesOfEarlierPage(const QString &pageFile)
{
    QFile file(pageFile);
    if (file.size() > kMaxPageBytes || !file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromLatin1(file.readAll());  // the mark and the names are ASCII
    if (!html.contains(kGeneratorMark))
        return {};
    static const QRegularExpression source(QStringLiteral("<img src=\"([^\"<>&]+)\""));
    QSet<QString> shown;
    for (const QRegularExpressionMatch &match : source.globalMatch(html))
        shown.insert(match.captured(1));
    return shown;
}

// The title as the page's title element holds it: one line, "<" escaped, and "&" where it could
// begin a character reference; the rest as typed, for readers that take the title's text as it
// stands.
QString titleHtml(const QString &title)
{
    const QString line = controlsAsBlanks(title);
    QString html;
    for (qsizetype k = 0; k < line.size(); ++k) {
        const QChar ch = line[k];
        const QChar next = k + 1 < line.size() ? line[k + 1] : QChar();
        if (ch == u'<')
            html += QStringLiteral("&lt;");
        else if (ch == u'&' && (next == u'#' || (next.unicode() < 0x80 && next.isLetterOrNumber())))
            html += QStringLiteral("&amp;");
        else
            html += ch;
    }
    return html;
}

} // namespace

HtmlWriter::HtmlWriter(Kind kind, const QString &title, const QFont &baseFont, Encoding encoding,
                       const QString &picturePrefix)
    : m_kind(kind), m_title(title), m_baseFont(baseFont), m_encoding(encoding), m_picturePrefix(picturePrefix)
{
}

HtmlWriter::Page HtmlWriter::page(const QTextDocument &doc, const std::function<bool(const QString &)> &taken) const
{
    const std::unique_ptr<HtmlStyling> styling
        = m_kind == Kind::StyleSheet ? styleSheetStyling(m_baseFont) : simpleStyling();
    const HtmlBody body(doc, *styling, m_baseFont, m_picturePrefix, taken, m_linkTarget);
    const bool ansi = m_encoding == Encoding::Ansi;
    QString html = m_kind == Kind::StyleSheet ? QStringLiteral("<!DOCTYPE html>\n")
                                              : QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n");
    html += QStringLiteral("<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\">\n")
                .arg(ansi ? QStringLiteral("windows-1251") : QStringLiteral("utf-8"));
    html += kGeneratorMark + QLatin1Char('\n');
    html += QStringLiteral("<title>%1</title>\n").arg(titleHtml(m_title));
    html += styling->head();
    html += QStringLiteral("</head>\n<body>\n") + body.html() + QStringLiteral("</body>\n</html>\n");
    return {ansi ? toAnsi(withCharacterReferences(html)) : html.toUtf8(), body.pictures()};
}

void HtmlWriter::save(const QTextDocument &doc, const QString &fileName) const
{
    const QDir folder = QFileInfo(fileName).absoluteDir();
    const QSet<QString> replaceable = picturesOfEarlierPage(fileName);
    const Page written = page(doc, [&](const QString &name) {
        return !replaceable.contains(name) && QFileInfo::exists(folder.filePath(name));
    });
    for (const HtmlPictureFile &picture : written.pictures)
        saveBytes(folder.filePath(picture.fileName), picture.bytes);
    saveBytes(fileName, written.html);
}

} // namespace qv
