#include "platform/writers/htmlwriter.h"

#include "platform/core/ansicodepage.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

using namespace writers;

HtmlWriter::HtmlWriter(Kind kind, const QString &title, const QFont &baseFont, Encoding encoding,
                       const QString &picturePrefix)
    : m_kind(kind), m_title(title), m_baseFont(baseFont), m_encoding(encoding), m_picturePrefix(picturePrefix)
{
}

HtmlWriter::Page HtmlWriter::page(const QTextDocument &doc, const std::function<bool(const QString &)> &taken) const
{
    const std::unique_ptr<HtmlStyling> styling
        = m_kind == Kind::StyleSheet ? styleSheetStyling(m_baseFont) : simpleStyling();
    const HtmlBody body(doc, *styling, m_baseFont, m_picturePrefix, taken);
    const bool ansi = m_encoding == Encoding::Ansi;
    QString html = m_kind == Kind::StyleSheet ? QStringLiteral("<!DOCTYPE html>\n")
                                              : QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n");
    html += QStringLiteral("<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\">\n")
                .arg(ansi ? QStringLiteral("windows-1251") : QStringLiteral("utf-8"));
    html += QStringLiteral("<title>%1</title>\n").arg(m_title.toHtmlEscaped());
    html += styling->head();
    html += QStringLiteral("</head>\n<body>\n") + body.html() + QStringLiteral("</body>\n</html>\n");
    return {ansi ? toAnsi(withCharacterReferences(html)) : html.toUtf8(), body.pictures()};
}

void HtmlWriter::save(const QTextDocument &doc, const QString &fileName) const
{
    save(doc, fileName, [](const QString &) { return false; });
}

void HtmlWriter::save(const QTextDocument &doc, const QString &fileName,
                      const std::function<bool(const QString &)> &replaceable) const
{
    const QDir folder = QFileInfo(fileName).absoluteDir();
    const Page written = page(doc, [&](const QString &name) {
        return !replaceable(name) && QFileInfo::exists(folder.filePath(name));
    });
    for (const HtmlPictureFile &picture : written.pictures)
        saveBytes(folder.filePath(picture.fileName), picture.bytes);
    saveBytes(fileName, written.html);
}

} // namespace qv
