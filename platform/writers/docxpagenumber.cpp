/*
 * Builds the header or footer parts that carry the page number: one paragraph holding a PAGE
 * field, aligned as the page settings say, or an empty part for a title page. Each part is
 * produced by xmlPart and opened with wordRoot.
 */
#include "platform/writers/docxpagenumber.h"

#include "platform/writers/docxxml.h"

namespace qv::writers {

namespace {

QString rootName(const QString &kind)
{
    // Any kind other than "header" gets a footer root.
    return kind == QLatin1String("header") ? QStringLiteral("w:hdr") : QStringLiteral("w:ftr");
}

QString justification(PageProperties::HAlign alignment)
{
    switch (alignment) {
    case PageProperties::HAlign::Center: return QStringLiteral("center");
    case PageProperties::HAlign::Right: return QStringLiteral("right");
    case PageProperties::HAlign::Left: break;
    }
    return QStringLiteral("left");
}

} // namespace

QString pageNumberPartKind(const PageProperties &page)
{
    // Only VAlign::Up puts the number in a header; every other setting uses a footer.
    return page.pageNoVAlign == PageProperties::VAlign::Up ? QStringLiteral("header") : QStringLiteral("footer");
}

QByteArray pageNumberPart(const QString &kind, PageProperties::HAlign alignment)
{
    return xmlPart([&](QXmlStreamWriter &out) {
        wordRoot(out, rootName(kind));
        out.writeStartElement(QStringLiteral("w:p"));
        out.writeStartElement(QStringLiteral("w:pPr"));
        valueElement(out, QStringLiteral("w:jc"), justification(alignment));
        out.writeEndElement();
        out.writeStartElement(QStringLiteral("w:fldSimple"));
        out.writeAttribute(QStringLiteral("w:instr"), QStringLiteral(" PAGE "));
        out.writeStartElement(QStringLiteral("w:r"));
        // The "1" is only the field's stored result, shown until the PAGE field is updated.
        out.writeTextElement(QStringLiteral("w:t"), QStringLiteral("1"));
        out.writeEndElement();  // r
        out.writeEndElement();  // fldSimple
        out.writeEndElement();  // p
        out.writeEndElement();
    });
}

QByteArray emptyMarginPart(const QString &kind)
{
    return xmlPart([&](QXmlStreamWriter &out) {
        wordRoot(out, rootName(kind));
        // A single empty paragraph, so the part still holds one block.
        out.writeEmptyElement(QStringLiteral("w:p"));
        out.writeEndElement();
    });
}

} // namespace qv::writers
