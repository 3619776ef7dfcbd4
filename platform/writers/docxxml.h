#pragma once
// Pieces of WordprocessingML shared by the parts of a DOCX package.

#include <QString>
#include <QXmlStreamWriter>

namespace qv::writers {

inline const QString kWordNamespace = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// An element with the one attribute w:val, the commonest shape in WordprocessingML.
inline void valueElement(QXmlStreamWriter &out, const QString &name, const QString &value)
{
    out.writeEmptyElement(name);
    out.writeAttribute(QStringLiteral("w:val"), value);
}

} // namespace qv::writers
