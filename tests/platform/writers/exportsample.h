#pragma once
// A small document that uses every feature the document writers write, with texts the tests
// look for, and helpers to read what the writers wrote: ZIP entries and XML as a tree.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>

class QTextDocument;

namespace qv::test {

// The sample's two pictures' stored bytes.
QByteArray samplePng();
QByteArray sampleJpeg();

// Paragraph by paragraph:
//  1 centred: "Plain " "bold"(bold) "italic"(italic) "under"(underline) "strike"(strike-out)
//    "red"(colour #FF0000) "big"(14 pt) "mono"("Courier New") "x2"(superscript "2")
//  2 page break before, right aligned: "See " + link "site" to "https://example.org/a?b=1&c=2"
//  3-4 decimal list "one", "two"; 5 bullet list "dot"
//  6 "Привет\tмир✓" with a line break before "end"
//  7 a horizontal line
//  table 3 x 3 with a border: "A1" spans two columns, "C2" spans two rows, the rest "B2"...
//  a paragraph with the PNG picture (4 x 3) and the JPEG (2 x 2) shown at 20 x 10
//  an empty last paragraph carrying the bookmark "m1"
void buildExportSample(QTextDocument &doc);

// Writes the bytes to a new file and takes away every right to write it.
void writeReadOnlyFile(const QString &path, const QByteArray &bytes);

// The entries of a ZIP archive by name; empty when it is no archive.
QMap<QString, QByteArray> unzip(const QByteArray &archive);

// An XML element: name with its prefix, attributes by qualified name, children, text inside it.
struct XmlNode {
    QString name;
    QHash<QString, QString> attributes;
    QList<std::shared_ptr<XmlNode>> children;
    QString text;

    // Every descendant (not itself) of that name, in document order.
    QList<const XmlNode *> all(const QString &name) const;
    const XmlNode *child(const QString &name) const;
    bool has(const QString &name) const { return child(name) != nullptr; }
    QString attribute(const QString &name) const { return attributes.value(name); }
    // The text of all descendants, in order.
    QString allText() const;
};

// The document element, or nullptr when the XML is not well formed.
std::shared_ptr<XmlNode> parseXml(const QByteArray &xml);

} // namespace qv::test
