#pragma once
// Pieces of WordprocessingML shared by the parts of a DOCX package.

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>
#include <functional>

namespace qv::writers {

inline const QString kWordNamespace = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
inline const QString kRelationshipsNamespace = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// The content types of the package's WordprocessingML parts start with this.
inline const QString kWordContentType = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml");

// One XML part of the package, written by `write`.
inline QByteArray xmlPart(const std::function<void(QXmlStreamWriter &)> &write)
{
    QByteArray bytes;
    QXmlStreamWriter out(&bytes);
    out.writeStartDocument(QStringLiteral("1.0"), true);
    write(out);
    out.writeEndDocument();
    return bytes;
}

// Opens the root element `name` of a part in the WordprocessingML namespace.
inline void wordRoot(QXmlStreamWriter &out, const QString &name)
{
    out.writeStartElement(name);
    out.writeAttribute(QStringLiteral("xmlns:w"), kWordNamespace);
}

// An element with the one attribute w:val, the commonest shape in WordprocessingML.
inline void valueElement(QXmlStreamWriter &out, const QString &name, const QString &value)
{
    out.writeEmptyElement(name);
    out.writeAttribute(QStringLiteral("w:val"), value);
}

} // namespace qv::writers
