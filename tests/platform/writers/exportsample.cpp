/*
 * Builds the writers' sample document with one QTextCursor that each helper moves forward in turn,
 * so each part lands after the one before it. It also reads back what the writers produce: unzip
 * turns a ZIP held in memory into a map of entry names to bytes using libzip, and parseXml turns
 * XML into a tree of shared XmlNodes that all, child and allText walk. The two sample pictures are
 * made once and kept in function statics, so every call returns the same bytes and tests can
 * compare stored pictures against them.
 */
#include "exportsample.h"

#include "platform/content/picture.h"
#include "tests/support/contentfixtures.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <zip.h>

namespace qv::test {

namespace {

void addFormattedRuns(QTextCursor &c)
{
    // setBlockFormat changes the document's existing first block rather than adding one, so the
    // first paragraph is centred.
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText(QStringLiteral("Plain "), QTextCharFormat());
    // Each run gets a fresh format that set fills, so no attribute carries over from one run into
    // the next.
    auto run = [&](const QString &text, auto set) {
        QTextCharFormat format;
        set(format);
        c.insertText(text, format);
    };
    run(QStringLiteral("bold"), [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); });
    run(QStringLiteral("italic"), [](QTextCharFormat &f) { f.setFontItalic(true); });
    run(QStringLiteral("under"), [](QTextCharFormat &f) { f.setFontUnderline(true); });
    run(QStringLiteral("strike"), [](QTextCharFormat &f) { f.setFontStrikeOut(true); });
    run(QStringLiteral("red"), [](QTextCharFormat &f) { f.setForeground(QColor(255, 0, 0)); });
    run(QStringLiteral("big"), [](QTextCharFormat &f) { f.setFontPointSize(14); });
    run(QStringLiteral("mono"), [](QTextCharFormat &f) { f.setFontFamilies({QStringLiteral("Courier New")}); });
    // A plain "x" followed by a superscript "2" reads as "x2" with only the 2 raised.
    c.insertText(QStringLiteral("x"), QTextCharFormat());
    run(QStringLiteral("2"), [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
}

void addLink(QTextCursor &c)
{
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignRight);
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // The empty char format keeps the superscript of the last run from continuing into the link
    // paragraph.
    c.insertBlock(format, QTextCharFormat());
    c.insertText(QStringLiteral("See "));
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.org/a?b=1&c=2"));
    c.insertText(QStringLiteral("site"), link);
}

void addLists(QTextCursor &c)
{
    // A plain block comes first, so createList starts a new paragraph instead of turning the link
    // paragraph into a list item.
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.createList(QTextListFormat::ListDecimal);
    c.insertText(QStringLiteral("one"));
    // insertBlock without arguments keeps the current block format, list membership included, so
    // "two" stays in the decimal list.
    c.insertBlock();
    c.insertText(QStringLiteral("two"));
    // Resetting the block format leaves the decimal list, so the next createList starts a separate
    // disc list.
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("dot"));
}

void addTable(QTextCursor &c)
{
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    QTextTable *table = c.insertTable(3, 3, format);
    // A1 spans columns 0-1 of row 0; the second merge makes C2 span rows 1-2 of column 2.
    table->mergeCells(0, 0, 1, 2);
    table->mergeCells(1, 2, 2, 1);
    // Indexed row * 3 + column; the empty strings sit at the covered positions (0,1) and (2,2).
    const QStringList texts = {"A1", "", "C1", "A2", "B2", "C2", "A3", "B3", ""};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            // cellAt on a covered position returns the spanning cell, whose row or column differs,
            // so only a cell's own top-left position writes. For example, cellAt(0,1) returns A1
            // at (0,0) and is skipped.
            if (cell.row() == row && cell.column() == column)
                cell.firstCursorPosition().insertText(texts[row * 3 + column]);
        }
    }
    // After insertTable the cursor is inside the first cell; End puts it in the block after the
    // table.
    c.movePosition(QTextCursor::End);
}

void addPictures(QTextCursor &c, QTextDocument &doc)
{
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertImage(addPicture(doc, {"png", samplePng()}));
    // The JPEG's format gets a shown size of 20 x 10, while the PNG keeps the format addPicture
    // returns.
    QTextImageFormat jpeg = addPicture(doc, {"jpeg", sampleJpeg()});
    jpeg.setWidth(20);
    jpeg.setHeight(10);
    c.insertImage(jpeg);
}

} // namespace

QByteArray samplePng()
{
    // Built on the first call only; later calls return the same bytes.
    static const QByteArray bytes = solidPicture(QSize(4, 3), Qt::green);
    return bytes;
}

QByteArray sampleJpeg()
{
    static const QByteArray bytes = solidPicture(QSize(2, 2), Qt::blue, "jpeg");
    return bytes;
}

void buildExportSample(QTextDocument &doc)
{
    QTextCursor c(&doc);
    addFormattedRuns(c);
    addLink(c);
    addLists(c);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    // U+2028 is Qt's line separator, kept inside the block, so "end" starts a new line in the same
    // paragraph.
    c.insertText(QStringLiteral("Привет\tмир\u2713\u2028end"));
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    c.insertBlock(rule, QTextCharFormat());
    addTable(c);
    addPictures(c, doc);
    QTextCharFormat bookmark;
    bookmark.setAnchor(true);
    bookmark.setAnchorNames({QStringLiteral("m1")});
    // The last block is empty; the bookmark rides on the char format it is inserted with.
    c.insertBlock(QTextBlockFormat(), bookmark);
}

void writeReadOnlyFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // An ASSERT failing here returns from this helper only, and the caller goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Only the owner's read bit is left, so no one may write the file.
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner));
}

QMap<QString, QByteArray> unzip(const QByteArray &archive)
{
    QMap<QString, QByteArray> entries;
    zip_error_t error;
    zip_error_init(&error);
    // Flag 0 tells libzip not to free the buffer, so it reads archive in place; archive outlives
    // the zip within this call.
    zip_source_t *source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    // ZIP_CHECKCONS makes the open fail on inconsistent archives, so bytes that are no archive
    // give an empty map.
    zip_t *zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        // After a failed open the source is still the caller's and is freed here; after a
        // successful open, zip_close frees it.
        zip_source_free(source);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        // An entry whose stat or open fails is skipped.
        zip_file_t *file = zip_stat_index(zip, zip_uint64_t(i), 0, &stat) == 0 ? zip_fopen_index(zip, zip_uint64_t(i), 0) : nullptr;
        if (!file)
            continue;
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        // A short read drops the entry rather than storing partial bytes.
        if (zip_fread(file, bytes.data(), stat.size) == zip_int64_t(stat.size))
            entries.insert(QString::fromUtf8(stat.name), bytes);
        zip_fclose(file);
    }
    zip_close(zip);
    return entries;
}

QList<const XmlNode *> XmlNode::all(const QString &name) const
{
    QList<const XmlNode *> found;
    // Pre-order: a match comes before its own descendants, which gives document order.
    for (const auto &child : children) {
        if (child->name == name)
            found << child.get();
        found += child->all(name);
    }
    return found;
}

const XmlNode *XmlNode::child(const QString &name) const
{
    for (const auto &c : children) {
        if (c->name == name)
            return c.get();
    }
    return nullptr;
}

QString XmlNode::allText() const
{
    // The node's own text comes first, then its children's. Text after a child is appended to the
    // parent, so <a>x<b>y</b>z</a> gives "xz" + "y" = "xzy".
    QString text = this->text;
    for (const auto &child : children)
        text += child->allText();
    return text;
}

std::shared_ptr<XmlNode> parseXml(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    // Names keep their prefixes, such as "w:p", which is how the readers look them up.
    reader.setNamespaceProcessing(false);
    std::shared_ptr<XmlNode> root;
    // A stack of elements not yet closed; the shared_ptrs in root and children own them, so raw
    // pointers do.
    QList<XmlNode *> open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto node = std::make_shared<XmlNode>();
            node->name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute &a : reader.attributes())
                node->attributes.insert(a.qualifiedName().toString(), a.value().toString());
            if (open.isEmpty())
                root = node;
            else
                open.last()->children << node;
            open << node.get();
        } else if (reader.isEndElement()) {
            open.removeLast();
        } else if (reader.isCharacters() && !open.isEmpty()) {
            open.last()->text += reader.text();
        }
    }
    // Any reader error, malformed XML included, gives nullptr even when part of a tree was built.
    return reader.hasError() ? nullptr : root;
}

} // namespace qv::test
