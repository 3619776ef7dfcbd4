#include "platform/writers/rtfwriter.h"

#include "platform/writers/pageunits.h"
#include "platform/writers/rtfbody.h"
#include "platform/writers/rtftext.h"

namespace qv {

using namespace writers;

namespace {

// Windows-1251, the code page of the text's fallback bytes, and its font character set.
constexpr int kAnsiCodePage = 1251;
constexpr int kCyrillicCharset = 204;

QByteArray number(int value) { return QByteArray::number(value); }

} // namespace

QByteArray RtfWriter::bytes(const QTextDocument &doc) const
{
    const PageTwips page = pageTwips(m_page);
    const RtfBody body(doc, m_baseFont, page.textWidth());

    QByteArray out = "{\\rtf1\\ansi\\ansicpg" + number(kAnsiCodePage) + "\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype k = 0; k < body.fonts().size(); ++k)
        out += "{\\f" + number(int(k)) + "\\fnil\\fcharset" + number(kCyrillicCharset) + ' ' + rtfText(body.fonts()[k]) + ";}";
    out += "}\n{\\colortbl;";
    for (const QColor &colour : body.colours())
        out += "\\red" + number(colour.red()) + "\\green" + number(colour.green()) + "\\blue" + number(colour.blue()) + ';';
    out += "}\n\\paperw" + number(page.paper.width()) + "\\paperh" + number(page.paper.height()) + "\\margl" + number(page.left)
           + "\\margr" + number(page.right) + "\\margt" + number(page.top) + "\\margb" + number(page.bottom);
    if (m_page.orientation == PageProperties::Orientation::Landscape)
        out += "\\landscape";
    if (m_page.mirrorMargins)
        out += "\\margmirror";
    out += body.body();
    out += "\n}\n";
    return out;
}

} // namespace qv
