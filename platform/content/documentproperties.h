#pragma once
// What belongs to a chapter's document rather than to its text: QTextDocument's meta
// information, the dynamic properties the studio sets on the document, and the root frame's
// format (document margin, background colour). The content stream carries all three.

#include <QByteArray>
#include <QList>
#include <QTextDocument>

namespace qv::content {

inline constexpr QTextDocument::MetaInformation kMetaInformation[]
    = {QTextDocument::DocumentTitle, QTextDocument::DocumentUrl, QTextDocument::CssMedia};

// The document's own dynamic properties, by name, sorted; Qt's internal ones ("_q_...") left out.
QList<QByteArray> documentPropertyNames(const QTextDocument &doc);

// Whether a stream may set a dynamic property of this name: not empty, no NUL (Qt takes the
// name as a C string), not Qt's internal kind and not a property QTextDocument declares itself
// (such as "maximumBlockCount").
bool isDocumentPropertyName(const QTextDocument &doc, const QByteArray &name);

// Makes `to`'s meta information, dynamic properties and root frame format those of `from`.
void copyDocumentProperties(const QTextDocument &from, QTextDocument &to);

} // namespace qv::content
