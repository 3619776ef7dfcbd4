#include "platform/writers/htmlwriter.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

using namespace writers;

namespace {
const QString kPicturePrefix = QStringLiteral("img");
}

HtmlWriter::HtmlWriter(Kind kind, const QString &title, const QFont &baseFont)
    : m_kind(kind), m_title(title), m_baseFont(baseFont)
{
}

HtmlWriter::Page HtmlWriter::page(const QTextDocument &doc, const std::function<bool(const QString &)> &taken) const
{
    const std::unique_ptr<HtmlStyling> styling
        = m_kind == Kind::StyleSheet ? styleSheetStyling(m_baseFont) : simpleStyling();
    const HtmlBody body(doc, *styling, m_baseFont, kPicturePrefix, taken);
    QString html = m_kind == Kind::StyleSheet ? QStringLiteral("<!DOCTYPE html>\n")
                                              : QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n");
    html += QStringLiteral("<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n");
    html += QStringLiteral("<title>%1</title>\n").arg(m_title.toHtmlEscaped());
    html += styling->head();
    html += QStringLiteral("</head>\n<body>\n") + body.html() + QStringLiteral("</body>\n</html>\n");
    return {html.toUtf8(), body.pictures()};
}

void HtmlWriter::save(const QTextDocument &doc, const QString &fileName) const
{
    const QDir folder = QFileInfo(fileName).absoluteDir();
    const Page written = page(doc, [&folder](const QString &name) { return QFileInfo::exists(folder.filePath(name)); });
    for (const HtmlPictureFile &picture : written.pictures)
        saveBytes(folder.filePath(picture.fileName), picture.bytes);
    saveBytes(fileName, written.html);
}

} // namespace qv
