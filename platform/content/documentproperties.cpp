/*
 * Lists, filters and copies the document-level state a stream carries: meta information, dynamic
 * properties and the root frame format.
 */
#include "platform/content/documentproperties.h"

#include <QMetaObject>
#include <QTextFrame>
#include <algorithm>

namespace qv::content {

namespace {
bool isQtInternal(const QByteArray &name)
{
    return name.startsWith("_q_");
}
} // namespace

QList<QByteArray> documentPropertyNames(const QTextDocument &doc)
{
    QList<QByteArray> names = doc.dynamicPropertyNames();
    names.removeIf(isQtInternal);
    // A fixed order keeps the property records in the same order each time the same document is
    // written.
    std::sort(names.begin(), names.end());
    return names;
}

bool isDocumentPropertyName(const QTextDocument &doc, const QByteArray &name)
{
    return !name.isEmpty() && !name.contains('\0') && !isQtInternal(name)
        && doc.metaObject()->indexOfProperty(name.constData()) < 0;
}

void copyDocumentProperties(const QTextDocument &from, QTextDocument &to)
{
    for (const auto key : kMetaInformation)
        to.setMetaInformation(key, from.metaInformation(key));
    // Removing all of `to`'s properties first, by setting each to an invalid QVariant, means a
    // property that `from` lacks does not survive the copy.
    for (const QByteArray &name : documentPropertyNames(to))
        to.setProperty(name.constData(), QVariant());
    for (const QByteArray &name : documentPropertyNames(from))
        to.setProperty(name.constData(), from.property(name.constData()));
    to.rootFrame()->setFrameFormat(from.rootFrame()->frameFormat());
}

} // namespace qv::content
