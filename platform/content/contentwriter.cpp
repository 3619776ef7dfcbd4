#include "platform/content/contentwriter.h"

#include "platform/content/contentrecords.h"
#include "platform/content/documentproperties.h"
#include "platform/content/picture.h"
#include "platform/content/propertyvalue.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QtEndian>

namespace qv::content {

bool isStructureProperty(int key)
{
    return key == QTextFormat::ObjectIndex || key == QTextFormat::TableCellRowSpan
        || key == QTextFormat::TableCellColumnSpan;
}

// Properties are stored under the toolkit's own numbers: what each number means to a stored book
// is pinned by a table in the content tests, so a toolkit that renumbers one is noticed.
void writeFormatPayload(RecordWriter &w, const QTextFormat &format)
{
    w.u32(quint32(format.type()));
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        if (isStructureProperty(it.key()))
            continue;
        const qint32 key = it.key();
        writeValue(w, it.value(), &key);
    }
}

ContentWriter::ContentWriter(const QTextDocument &doc, const QTextDocument &bodies)
    : m_doc(doc), m_bodies(bodies), m_text(doc.toRawText()), m_qtFormats(doc.allFormats()),
      m_idByQtIndex(m_qtFormats.size(), -1), m_separatorIdByQtIndex(m_qtFormats.size(), -1)
{
}

QByteArray ContentWriter::write()
{
    QByteArray content;
    {
        RecordWriter w(&content);
        writeItems(w, m_doc.rootFrame()->begin(), false);
    }
    QByteArray out;
    out.reserve(content.size() + m_formatRecords.size() + m_listRecords.size()
        + m_pictureRecords.size() + 256);
    RecordWriter w(&out);
    w.raw(QByteArray::fromRawData(kMagic, sizeof kMagic));
    w.u16(kVersion);
    w.u32(0);  // the size of the records, known at the end
    const qsizetype recordsStart = out.size();
    writeDocumentRecords(w);
    w.raw(m_formatRecords);
    w.raw(m_listRecords);
    w.raw(m_pictureRecords);
    w.raw(content);
    qToBigEndian(quint32(out.size() - recordsStart), out.data() + recordsStart - 4);
    return out;
}

void ContentWriter::writeDocumentRecords(RecordWriter &w) const
{
    // All of them, empty ones too: CSS media is "screen" unless set otherwise.
    w.beginRecord(TagMeta);
    w.u32(quint32(std::size(kMetaInformation)));
    for (const auto key : kMetaInformation) {
        w.u32(quint32(key));
        w.string(m_doc.metaInformation(key));
    }
    w.endRecord();

    for (const QByteArray &name : documentPropertyNames(m_doc)) {
        QByteArray record;
        RecordWriter property(&record);
        property.bytes(name);
        if (writeValue(property, m_doc.property(name.constData()))) {
            w.beginRecord(TagDocProperty);
            w.raw(record);
            w.endRecord();
        }
    }

    // A page editor lays the page's margins over the root frame's own while it shows the
    // document; they are how it is shown, so the stream keeps the document margin there.
    QTextFrameFormat root = m_doc.rootFrame()->frameFormat();
    for (const int side : {QTextFormat::FrameLeftMargin, QTextFormat::FrameTopMargin, QTextFormat::FrameRightMargin,
                           QTextFormat::FrameBottomMargin}) {
        if (root.hasProperty(side))
            root.setProperty(side, m_doc.documentMargin());
    }
    w.beginRecord(TagRootFrame);
    writeFormatPayload(w, root);
    w.endRecord();
}

void ContentWriter::writeItems(RecordWriter &w, QTextFrame::iterator it, bool isCell)
{
    for (bool first = true; !it.atEnd(); ++it, first = false) {
        if (QTextFrame *frame = it.currentFrame()) {
            if (auto *table = qobject_cast<QTextTable *>(frame))
                writeTable(w, table);
            else
                writeFrame(w, frame);
        } else {
            writeBlock(w, it.currentBlock(), isCell && first);
        }
    }
}

void ContentWriter::writeBlock(RecordWriter &w, const QTextBlock &block, bool firstInCell)
{
    w.beginRecord(TagBlock);
    w.u32(formatIdAt(block.blockFormatIndex()));
    // The first block of a cell takes its character format from the cell, written with it.
    w.u32(firstInCell ? kNone : separatorFormatId(block));
    w.u32(block.textList() ? listId(block.textList()) : kNone);
    // The fragments follow each other from the block's start: counting is cheaper than asking
    // each its position, and a view of the document's text cheaper than its text() copy.
    qsizetype position = block.position();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int qtIndex = fragment.charFormatIndex();
        const quint32 format = formatIdAt(qtIndex);
        const QStringView text = QStringView(m_text).mid(position, fragment.length());
        position += text.size();
        const QTextFormat &qtFormat = qtIndex >= 0 && qtIndex < m_qtFormats.size() ? m_qtFormats.at(qtIndex) : QTextFormat();
        if (!qtFormat.isImageFormat()) {
            w.beginRecord(TagText);
            w.u32(format);
            w.string(text);
            w.endRecord();
            continue;
        }
        // Equal pictures side by side share one fragment: one image record per picture.
        notePicture(qtFormat.toImageFormat().name());
        for (const QChar c : text) {
            if (c == QChar::ObjectReplacementCharacter) {
                w.beginRecord(TagImage);
                w.u32(format);
            } else {
                w.beginRecord(TagText);
                w.u32(format);
                w.string(QStringView(&c, 1));
            }
            w.endRecord();
        }
    }
    w.endRecord();
}

void ContentWriter::writeTable(RecordWriter &w, QTextTable *table)
{
    w.beginRecord(TagTable);
    w.u32(quint32(table->rows()));
    w.u32(quint32(table->columns()));
    w.u32(formatId(table->format()));
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;  // covered by a merged cell
            w.beginRecord(TagCell);
            w.u32(quint32(row));
            w.u32(quint32(column));
            w.u32(quint32(cell.rowSpan()));
            w.u32(quint32(cell.columnSpan()));
            w.u32(formatId(cell.format()));
            writeItems(w, cell.begin(), true);
            w.endRecord();
        }
    }
    w.endRecord();
}

void ContentWriter::writeFrame(RecordWriter &w, QTextFrame *frame)
{
    w.beginRecord(TagFrame);
    w.u32(formatId(frame->frameFormat()));
    writeItems(w, frame->begin(), false);
    w.endRecord();
}

quint32 ContentWriter::formatId(const QTextFormat &format)
{
    QByteArray payload;
    {
        RecordWriter w(&payload);
        writeFormatPayload(w, format);
    }
    const auto found = m_idByPayload.constFind(payload);
    if (found != m_idByPayload.cend())
        return *found;
    const quint32 id = quint32(m_idByPayload.size());
    m_idByPayload.insert(payload, id);
    m_formats.beginRecord(TagFormat);
    m_formats.raw(payload);
    m_formats.endRecord();
    return id;
}

quint32 ContentWriter::formatIdAt(int qtIndex)
{
    if (qtIndex < 0 || qtIndex >= m_qtFormats.size())
        return formatId(QTextFormat());
    qint64 &id = m_idByQtIndex[qtIndex];
    if (id < 0)
        id = formatId(m_qtFormats.at(qtIndex));
    return quint32(id);
}

quint32 ContentWriter::separatorFormatId(const QTextBlock &block)
{
    const int qtIndex = block.charFormatIndex();
    if (qtIndex < 0 || qtIndex >= m_qtFormats.size())
        return formatId(QTextFormat());
    qint64 &id = m_separatorIdByQtIndex[qtIndex];
    if (id < 0) {
        QTextFormat format = m_qtFormats.at(qtIndex);
        format.clearProperty(QTextFormat::ObjectType);  // the separator's own, not content
        id = formatId(format);
    }
    return quint32(id);
}

quint32 ContentWriter::listId(QTextList *list)
{
    const auto found = m_listIds.constFind(list);
    if (found != m_listIds.cend())
        return *found;
    const quint32 id = quint32(m_listIds.size());
    m_listIds.insert(list, id);
    m_lists.beginRecord(TagList);
    m_lists.u32(formatId(list->format()));
    m_lists.endRecord();
    return id;
}

void ContentWriter::notePicture(const QString &name)
{
    if (m_pictures.contains(name))
        return;
    m_pictures.insert(name);
    const PictureBody body = pictureBody(m_bodies, name);
    if (body.isNull())
        return;
    m_pictureOut.beginRecord(TagPicture);
    m_pictureOut.string(name);
    m_pictureOut.bytes(body.format);
    m_pictureOut.bytes(body.bytes);
    m_pictureOut.endRecord();
}

} // namespace qv::content
