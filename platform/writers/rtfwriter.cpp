/*
 * Builds a whole RTF file. The body is written first so that its font and colour tables are known.
 * The header then lists those tables, the paper and margins and a section with page numbering, and
 * the body follows. Every font is declared with the Cyrillic character set to match the fallback
 * bytes.
 */
#include "platform/writers/rtfwriter.h"

#include "platform/writers/pageunits.h"
#include "platform/writers/rtfbody.h"
#include "platform/writers/rtftext.h"
#include "platform/writers/runstyle.h"

namespace qv {

using namespace writers;

namespace {

// Windows-1251, the code page of the text's fallback bytes, and its font character set.
constexpr int kAnsiCodePage = 1251;
constexpr int kCyrillicCharset = 204;

QByteArray number(int value) { return QByteArray::number(value); }

// The section: numbering from the page's first number and, when page numbers are shown, a PAGE
// field in the header or the footer, placed as the page says; a title page gets an empty one.
QByteArray section(const PageProperties &page, const PageTwips &twips, int fontSize)
{
    // \pgnrestart and \pgnstarts begin decimal numbering at the page's first number.
    QByteArray out = "\n\\sectd\\pgndec\\pgnrestart\\pgnstarts" + number(page.pageNoFirst);
    if (!page.pageNoVisible)
        return out;
    const bool atTop = page.pageNoVAlign == PageProperties::VAlign::Up;
    // The header or footer sits half the margin from the edge: a 20 mm margin of 1134 twips gives
    // 567.
    out += atTop ? "\\headery" + number(twips.top / 2) : "\\footery" + number(twips.bottom / 2);
    if (page.titlePage)
        out += "\\titlepg";
    const QByteArray destination = atTop ? "\\header" : "\\footer";
    const char *alignment = page.pageNoHAlign == PageProperties::HAlign::Center  ? "\\qc"
                            : page.pageNoHAlign == PageProperties::HAlign::Right ? "\\qr"
                                                                                 : "\\ql";
    // The field shows the first number until the reader updates it.
    out += "\n{" + destination + "\\pard\\plain" + alignment + "{\\f0\\fs" + number(fontSize)
           + "{\\field{\\*\\fldinst PAGE }{\\fldrslt " + number(page.pageNoFirst) + "}}}\\par}";
    if (page.titlePage)
        out += "\n{" + destination + "f\\pard\\plain\\par}";
    return out;
}

} // namespace

QByteArray RtfWriter::bytes(const QTextDocument &doc) const
{
    const PageTwips page = pageTwips(m_page);
    // The body is built before the header, since the header's tables list what the body numbered.
    const RtfBody body(doc, m_baseFont, page.textWidth());

    QByteArray out = "{\\rtf1\\ansi\\ansicpg" + number(kAnsiCodePage) + "\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype k = 0; k < body.fonts().size(); ++k)
        out += "{\\f" + number(int(k)) + "\\fnil\\fcharset" + number(kCyrillicCharset) + ' ' + rtfText(body.fonts()[k]) + ";}";
    // The leading semicolon is the empty entry 0, so the body's \cf numbers start at 1.
    out += "}\n{\\colortbl;";
    for (const QColor &colour : body.colours())
        out += "\\red" + number(colour.red()) + "\\green" + number(colour.green()) + "\\blue" + number(colour.blue()) + ';';
    out += "}\n\\paperw" + number(page.paper.width()) + "\\paperh" + number(page.paper.height()) + "\\margl" + number(page.left)
           + "\\margr" + number(page.right) + "\\margt" + number(page.top) + "\\margb" + number(page.bottom);
    if (m_page.orientation == PageProperties::Orientation::Landscape)
        out += "\\landscape";
    if (m_page.mirrorMargins)
        out += "\\margmirror";
    // The page number uses the base font's size in half points, held at 1 or more.
    out += section(m_page, page, std::max(1, qRound(pointSizeOf(m_baseFont) * 2)));
    out += body.body();
    out += "\n}\n";
    return out;
}

} // namespace qv
