#pragma once
// The body of an RTF file written from a document: paragraphs with their alignment, indents,
// page breaks, list markers and bookmarks; runs with font, size, weight, slant, underline,
// strike-out, colour and position; hyperlinks as fields; pictures as PNG or JPEG blips in hex;
// tables row by row with merged cells. The fonts and colours the body uses are numbered into
// the tables that the file's header lists.
//
// What RTF cannot hold the way the document does: a table inside a table cell is written as the
// paragraphs of its cells, in that cell; pictures that are neither PNG nor JPEG go in as PNG.

#include "platform/writers/documentwalk.h"
#include "platform/writers/pageunits.h"
#include "platform/writers/tablegrid.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>

class QTextDocument;

namespace qv::writers {

class RtfBody : private DocumentVisitor {
public:
    RtfBody(const QTextDocument &doc, const QFont &baseFont, int textWidth);

    QByteArray body() const { return m_out; }
    // Font 0 is the base font; colour 0 is the reader's automatic colour, listed from 1.
    const QStringList &fonts() const { return m_fonts; }
    const QList<QColor> &colours() const { return m_colours; }

private:
    void paragraph(const QTextBlock &block) override;
    void table(const QTextTable &table) override;

    void endParagraph();
    void tableRow(const QTextTable &table, int row, const QList<int> &widths);
    void runGroup(const RunGroup &group);
    void textRun(const QString &text, const QTextCharFormat &format);
    void picture(const QTextImageFormat &format);
    void bookmarks(const QStringList &names);
    int fontIndex(const QString &family);
    int colourIndex(const QColor &colour);

    const QTextDocument &m_doc;
    const QFont m_baseFont;
    int m_tableWidth;
    const TableColumns m_tableColumns;
    int m_cellDepth = 0;
    bool m_paragraphOpen = false;
    QByteArray m_out;
    QStringList m_fonts;
    QList<QColor> m_colours;
};

} // namespace qv::writers
