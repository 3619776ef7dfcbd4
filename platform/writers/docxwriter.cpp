#include "platform/writers/docxwriter.h"

#include "platform/writers/docxbody.h"
#include "platform/writers/docxxml.h"
#include "platform/writers/runstyle.h"
#include "platform/writers/xmltext.h"
#include "platform/writers/zipbuilder.h"

#include <QTextList>
#include <QXmlStreamWriter>
#include <functional>

namespace qv {

using namespace writers;

namespace {

const QString kRelationshipType = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
const QString kPackageRelationships = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kContentTypes = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
const QString kMainType = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml");

QByteArray xmlPart(const std::function<void(QXmlStreamWriter &)> &write)
{
    QByteArray bytes;
    QXmlStreamWriter out(&bytes);
    out.writeStartDocument(QStringLiteral("1.0"), true);
    write(out);
    out.writeEndDocument();
    return bytes;
}

QByteArray contentTypes(bool hasNumbering)
{
    return xmlPart([&](QXmlStreamWriter &out) {
        out.writeStartElement(QStringLiteral("Types"));
        out.writeDefaultNamespace(kContentTypes);
        const std::pair<const char *, const char *> defaults[] = {
            {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
            {"xml", "application/xml"},
            {"png", "image/png"},
            {"jpg", "image/jpeg"},
            {"gif", "image/gif"},
            {"bmp", "image/bmp"},
        };
        for (const auto &[extension, type] : defaults) {
            out.writeEmptyElement(QStringLiteral("Default"));
            out.writeAttribute(QStringLiteral("Extension"), QString::fromLatin1(extension));
            out.writeAttribute(QStringLiteral("ContentType"), QString::fromLatin1(type));
        }
        auto override = [&](const QString &part, const QString &type) {
            out.writeEmptyElement(QStringLiteral("Override"));
            out.writeAttribute(QStringLiteral("PartName"), part);
            out.writeAttribute(QStringLiteral("ContentType"), kMainType + type);
        };
        override(QStringLiteral("/word/document.xml"), QStringLiteral(".document.main+xml"));
        override(QStringLiteral("/word/styles.xml"), QStringLiteral(".styles+xml"));
        if (hasNumbering)
            override(QStringLiteral("/word/numbering.xml"), QStringLiteral(".numbering+xml"));
        out.writeEndElement();
    });
}

QByteArray relationshipsPart(const QList<Relationship> &relationships)
{
    return xmlPart([&](QXmlStreamWriter &out) {
        out.writeStartElement(QStringLiteral("Relationships"));
        out.writeDefaultNamespace(kPackageRelationships);
        for (const Relationship &r : relationships) {
            out.writeEmptyElement(QStringLiteral("Relationship"));
            out.writeAttribute(QStringLiteral("Id"), r.id);
            out.writeAttribute(QStringLiteral("Type"), kRelationshipType + r.type);
            out.writeAttribute(QStringLiteral("Target"), xmlText(r.target));
            if (r.external)
                out.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
        }
        out.writeEndElement();
    });
}

void wordRoot(QXmlStreamWriter &out, const QString &name)
{
    out.writeStartElement(name);
    out.writeAttribute(QStringLiteral("xmlns:w"), kWordNamespace);
}

// The base font as the document's default; paragraphs without spacing of their own get none.
QByteArray stylesPart(const QFont &baseFont)
{
    return xmlPart([&](QXmlStreamWriter &out) {
        wordRoot(out, QStringLiteral("w:styles"));
        out.writeStartElement(QStringLiteral("w:docDefaults"));
        out.writeStartElement(QStringLiteral("w:rPrDefault"));
        out.writeStartElement(QStringLiteral("w:rPr"));
        out.writeEmptyElement(QStringLiteral("w:rFonts"));
        for (const char *which : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"})
            out.writeAttribute(QString::fromLatin1(which), xmlText(baseFont.family()));
        const QString halfPoints = QString::number(qRound(pointSizeOf(baseFont) * 2));
        valueElement(out, QStringLiteral("w:sz"), halfPoints);
        valueElement(out, QStringLiteral("w:szCs"), halfPoints);
        out.writeEndElement();
        out.writeEndElement();
        out.writeStartElement(QStringLiteral("w:pPrDefault"));
        out.writeStartElement(QStringLiteral("w:pPr"));
        out.writeEmptyElement(QStringLiteral("w:spacing"));
        out.writeAttribute(QStringLiteral("w:after"), QStringLiteral("0"));
        out.writeAttribute(QStringLiteral("w:line"), QStringLiteral("240"));
        out.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
        out.writeEndElement();
        out.writeEndElement();
        out.writeEndElement();  // docDefaults
        out.writeStartElement(QStringLiteral("w:style"));
        out.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
        out.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
        out.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("Normal"));
        valueElement(out, QStringLiteral("w:name"), QStringLiteral("Normal"));
        out.writeEndElement();
        out.writeEndElement();
    });
}

QString numberFormat(int style)
{
    switch (style) {
    case QTextListFormat::ListDecimal: return QStringLiteral("decimal");
    case QTextListFormat::ListLowerAlpha: return QStringLiteral("lowerLetter");
    case QTextListFormat::ListUpperAlpha: return QStringLiteral("upperLetter");
    case QTextListFormat::ListLowerRoman: return QStringLiteral("lowerRoman");
    case QTextListFormat::ListUpperRoman: return QStringLiteral("upperRoman");
    default: return QStringLiteral("bullet");
    }
}

// One numbering definition of one level per list: its number format and marker text.
QByteArray numberingPart(const QList<const QTextList *> &lists)
{
    return xmlPart([&](QXmlStreamWriter &out) {
        wordRoot(out, QStringLiteral("w:numbering"));
        for (qsizetype k = 0; k < lists.size(); ++k) {
            const QTextListFormat format = lists[k]->format();
            out.writeStartElement(QStringLiteral("w:abstractNum"));
            out.writeAttribute(QStringLiteral("w:abstractNumId"), QString::number(k));
            valueElement(out, QStringLiteral("w:multiLevelType"), QStringLiteral("singleLevel"));
            out.writeStartElement(QStringLiteral("w:lvl"));
            out.writeAttribute(QStringLiteral("w:ilvl"), QStringLiteral("0"));
            valueElement(out, QStringLiteral("w:start"), QStringLiteral("1"));
            valueElement(out, QStringLiteral("w:numFmt"), numberFormat(format.style()));
            // Qt numbers "1." when a list sets no suffix of its own.
            const QString suffix = format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix()
                                                                                      : QStringLiteral(".");
            const QString text = isNumberedList(format.style())
                                     ? format.numberPrefix() + QStringLiteral("%1") + suffix
                                     : listMarker(lists[k]->item(0));
            valueElement(out, QStringLiteral("w:lvlText"), xmlText(text));
            valueElement(out, QStringLiteral("w:lvlJc"), QStringLiteral("left"));
            out.writeEndElement();  // lvl
            out.writeEndElement();  // abstractNum
        }
        for (qsizetype k = 0; k < lists.size(); ++k) {
            out.writeStartElement(QStringLiteral("w:num"));
            out.writeAttribute(QStringLiteral("w:numId"), QString::number(k + 1));
            valueElement(out, QStringLiteral("w:abstractNumId"), QString::number(k));
            out.writeEndElement();
        }
        out.writeEndElement();
    });
}

} // namespace

QByteArray DocxWriter::bytes(const QTextDocument &doc) const
{
    const DocxBody body(doc, pageTwips(m_page), m_baseFont);
    const bool hasNumbering = !body.lists().isEmpty();

    QList<Relationship> documentRelationships{{QStringLiteral("rId1"), QStringLiteral("styles"), QStringLiteral("styles.xml")}};
    if (hasNumbering)
        documentRelationships.append({QStringLiteral("rId2"), QStringLiteral("numbering"), QStringLiteral("numbering.xml")});
    documentRelationships += body.relationships();

    ZipBuilder zip;
    zip.add(QStringLiteral("[Content_Types].xml"), contentTypes(hasNumbering));
    zip.add(QStringLiteral("_rels/.rels"),
            relationshipsPart({{QStringLiteral("rId1"), QStringLiteral("officeDocument"), QStringLiteral("word/document.xml")}}));
    zip.add(QStringLiteral("word/document.xml"), body.documentXml());
    zip.add(QStringLiteral("word/_rels/document.xml.rels"), relationshipsPart(documentRelationships));
    zip.add(QStringLiteral("word/styles.xml"), stylesPart(m_baseFont));
    if (hasNumbering)
        zip.add(QStringLiteral("word/numbering.xml"), numberingPart(body.lists()));
    for (const PackageFile &file : body.media())
        zip.add(file.path, file.bytes);
    return zip.finish();
}

} // namespace qv
