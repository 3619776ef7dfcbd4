/*
 * Assembles a DOCX package from a document. DocxBody renders the body and supplies its lists,
 * relationships, extra parts and media, and the functions here write the package-level parts
 * around it. bytes first builds the document's relationship list, then adds every part to a
 * ZipBuilder. The content types and the relationships must name the same optional parts, so both
 * follow the same two flags, hasNumbering and hasSettings. For lists, abstract numbering ids run
 * from 0 while the w:num ids written beside them run from 1.
 */
#include "platform/writers/docxwriter.h"

#include "platform/writers/docxbody.h"
#include "platform/writers/docxxml.h"
#include "platform/writers/runstyle.h"
#include "platform/writers/xmltext.h"
#include "platform/writers/zipbuilder.h"

#include <QTextList>
#include <QXmlStreamWriter>

namespace qv {

using namespace writers;

namespace {

// Prefix of every relationship Type: each Relationship's short type is appended to it, so "styles"
// becomes this prefix followed by styles.
const QString kRelationshipType = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
const QString kPackageRelationships = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kContentTypes = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
// One name serves as the relationship target, the content-type override and the ZIP path, so the
// three cannot drift apart.
const QString kSettingsPart = QStringLiteral("settings.xml");

// Declares one content type per file extension, then an Override per named part. The numbering and
// settings overrides follow the same flags that decide whether bytes adds those parts. Each body
// part's override is its path with a leading slash plus kWordContentType and its typeSuffix, so a
// path p becomes PartName "/p".
QByteArray contentTypes(bool hasNumbering, bool hasSettings, const QList<PackageFile> &parts)
{
    return xmlPart([&](QXmlStreamWriter &out) {
        out.writeStartElement(QStringLiteral("Types"));
        out.writeDefaultNamespace(kContentTypes);
        // Media files get their type only from these extension defaults, so pictures are covered
        // just for these four image extensions.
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
        // `type` is only the tail after kWordContentType, so ".styles+xml" yields the full styles
        // content type.
        auto override = [&](const QString &part, const QString &type) {
            out.writeEmptyElement(QStringLiteral("Override"));
            out.writeAttribute(QStringLiteral("PartName"), part);
            out.writeAttribute(QStringLiteral("ContentType"), kWordContentType + type);
        };
        override(QStringLiteral("/word/document.xml"), QStringLiteral(".document.main+xml"));
        override(QStringLiteral("/word/styles.xml"), QStringLiteral(".styles+xml"));
        if (hasNumbering)
            override(QStringLiteral("/word/numbering.xml"), QStringLiteral(".numbering+xml"));
        if (hasSettings)
            override(QStringLiteral("/word/") + kSettingsPart, QStringLiteral(".settings+xml"));
        for (const PackageFile &part : parts)
            override(QLatin1Char('/') + part.path, part.typeSuffix);
        out.writeEndElement();
    });
}

// Writes one Relationship per entry, in list order. Type is the shared prefix plus r.type, and
// TargetMode="External" is added only for entries marked external.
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

// Facing pages swap their left and right margins.
QByteArray settingsPart()
{
    // This part is only added to the package when m_page.mirrorMargins is set, so it carries no
    // other setting.
    return xmlPart([](QXmlStreamWriter &out) {
        wordRoot(out, QStringLiteral("w:settings"));
        out.writeEmptyElement(QStringLiteral("w:mirrorMargins"));
        out.writeEndElement();
    });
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
        // WordprocessingML sizes are in half-points: a 10.5 pt base font gives qRound(21.0) =
        // "21", and an 11.3 pt one rounds 22.6 to "23".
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
        // Normal is the default paragraph style with no properties of its own, so paragraphs fall
        // back to the docDefaults above.
        out.writeStartElement(QStringLiteral("w:style"));
        out.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
        out.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
        out.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("Normal"));
        valueElement(out, QStringLiteral("w:name"), QStringLiteral("Normal"));
        out.writeEndElement();
        out.writeEndElement();
    });
}

// Maps a QTextListFormat style to a w:numFmt value; every other style, including disc, circle,
// square and any unknown value, is written as a bullet.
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
        // First pass: one abstractNum per list, with ids 0, 1, 2… by its position in `lists`.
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
            // A numbered list's level text wraps %1, the level-0 counter, in its prefix and
            // suffix: prefix "(" and suffix ")" give "(%1)". A bullet list takes the marker of its
            // first item instead.
            const QString text = isNumberedList(format.style())
                                     ? format.numberPrefix() + QStringLiteral("%1") + suffix
                                     : listMarker(lists[k]->item(0));
            valueElement(out, QStringLiteral("w:lvlText"), xmlText(text));
            valueElement(out, QStringLiteral("w:lvlJc"), QStringLiteral("left"));
            out.writeEndElement();  // lvl
            out.writeEndElement();  // abstractNum
        }
        // Second pass, after every abstractNum: list k gets numId k + 1 pointing at abstractNumId
        // k, so the first list is numId 1 and no numId 0 is written. WordprocessingML wants all
        // abstractNum elements before the first num, hence the two loops.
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

// The body is rendered first, because its lists, relationships, parts and media decide which parts
// and relationships follow.
QByteArray DocxWriter::bytes(const QTextDocument &doc) const
{
    const DocxBody body(doc, m_page, m_baseFont);
    const bool hasNumbering = !body.lists().isEmpty();
    const bool hasSettings = m_page.mirrorMargins;

    // rId1 to rId3 are fixed for styles, numbering and settings, so an absent part leaves a gap in
    // the ids. The body's own relationships are appended after them and must not reuse these three
    // ids.
    QList<Relationship> documentRelationships{{QStringLiteral("rId1"), QStringLiteral("styles"), QStringLiteral("styles.xml")}};
    if (hasNumbering)
        documentRelationships.append({QStringLiteral("rId2"), QStringLiteral("numbering"), QStringLiteral("numbering.xml")});
    if (hasSettings)
        documentRelationships.append({QStringLiteral("rId3"), QStringLiteral("settings"), kSettingsPart});
    documentRelationships += body.relationships();

    ZipBuilder zip;
    zip.add(QStringLiteral("[Content_Types].xml"), contentTypes(hasNumbering, hasSettings, body.parts()));
    // The package root points only at word/document.xml; the document's own relationships live
    // beside it in word/_rels.
    zip.add(QStringLiteral("_rels/.rels"),
            relationshipsPart({{QStringLiteral("rId1"), QStringLiteral("officeDocument"), QStringLiteral("word/document.xml")}}));
    zip.add(QStringLiteral("word/document.xml"), body.documentXml());
    zip.add(QStringLiteral("word/_rels/document.xml.rels"), relationshipsPart(documentRelationships));
    zip.add(QStringLiteral("word/styles.xml"), stylesPart(m_baseFont));
    if (hasNumbering)
        zip.add(QStringLiteral("word/numbering.xml"), numberingPart(body.lists()));
    if (hasSettings)
        zip.add(QStringLiteral("word/") + kSettingsPart, settingsPart());
    // Body parts also got overrides in contentTypes; the media files added next rely on the
    // extension defaults.
    for (const PackageFile &file : body.parts())
        zip.add(file.path, file.bytes);
    for (const PackageFile &file : body.media())
        zip.add(file.path, file.bytes);
    return zip.finish();
}

} // namespace qv
