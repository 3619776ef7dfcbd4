#pragma once
// The main part of a DOCX package, word/document.xml, written from a document: paragraphs with
// their alignment, page breaks, list numbering and bookmarks; runs with their font, size,
// weight, slant, underline, strike-out, colour and position; hyperlinks; pictures as inline
// drawings of their stored bytes; tables with merged cells; the page's size, margins and page
// numbers (in a header or footer part, none on a title page). What
// the body refers to (pictures, link targets, lists) is collected for the package's other parts.

#include "platform/writers/documentwalk.h"
#include "platform/writers/pageunits.h"
#include "platform/writers/tablegrid.h"

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamWriter>

class QTextDocument;
class QTextList;

namespace qv::writers {

struct PackageFile {
    QString path;  // inside the package, e.g. "word/media/image1.png"
    QByteArray bytes;
    // For an XML part: its content type after the WordprocessingML prefix (".header+xml").
    QString typeSuffix;
};

struct Relationship {
    QString id;
    QString type;    // the relationship type's last word: "image", "hyperlink"...
    QString target;
    bool external = false;
};

class DocxBody : private DocumentVisitor {
public:
    // Relationship ids of the body's own references start after the ones the package reserves.
    static constexpr int kFirstBodyRelationship = 10;

    DocxBody(const QTextDocument &doc, const PageProperties &page, const QFont &baseFont);

    QByteArray documentXml() const { return m_xml; }
    const QList<Relationship> &relationships() const { return m_relationships; }
    const QList<PackageFile> &media() const { return m_media; }
    // The header or footer parts the page's numbering needs.
    const QList<PackageFile> &parts() const { return m_parts; }
    // The lists of the document; list k has the numbering id k + 1.
    const QList<const QTextList *> &lists() const { return m_lists; }

private:
    void paragraph(const QTextBlock &block) override;
    void table(const QTextTable &table) override;

    void paragraphProperties(const QTextBlock &block);
    void runGroup(const RunGroup &group);
    void run(const Run &run);
    void runProperties(const QTextCharFormat &format);
    void picture(const QTextImageFormat &format);
    void bookmarks(const QStringList &names);
    void cell(const QTextTable &table, int row, int column, const QList<int> &widths);
    void sectionProperties();
    void marginPart(const QString &kind, const QString &type, const QByteArray &bytes);

    QString addRelationship(const QString &type, const QString &target, bool external);

    const QTextDocument &m_doc;
    const PageProperties m_pageSetup;
    const PageTwips m_page;
    const QFont m_baseFont;
    QByteArray m_xml;
    QXmlStreamWriter m_out;
    int m_tableWidth;  // twips available to the table being written
    const TableColumns m_tableColumns;
    bool m_lastWasTable = false;
    int m_nextBookmark = 0;
    int m_nextDrawing = 1;
    QList<Relationship> m_relationships;
    QList<PackageFile> m_media;
    QList<PackageFile> m_parts;
    QHash<QString, QString> m_pictureRelationships;  // picture name -> relationship id
    QList<const QTextList *> m_lists;
};

} // namespace qv::writers
