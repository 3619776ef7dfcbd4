#pragma once
// Writes a document as a content stream (layout in contentreader.h). The output depends only on
// what the document holds, not on how Qt numbers its formats inside, so saving a loaded stream
// again gives the same bytes.

#include "platform/content/recordstream.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTextFrame>

class QTextBlock;
class QTextDocument;
class QTextList;
class QTextTable;

namespace qv::content {

class ContentWriter {
public:
    // `bodies` holds the resources of the pictures: `doc` itself, or the document a selection
    // was copied from.
    ContentWriter(const QTextDocument &doc, const QTextDocument &bodies);

    QByteArray write();

private:
    void writeDocumentRecords(RecordWriter &w) const;
    void writeItems(RecordWriter &w, QTextFrame::iterator it, bool isCell);
    void writeBlock(RecordWriter &w, const QTextBlock &block, bool firstInCell);
    void writeTable(RecordWriter &w, QTextTable *table);
    void writeFrame(RecordWriter &w, QTextFrame *frame);
    quint32 formatId(const QTextFormat &format);
    quint32 formatIdAt(int qtIndex);
    // The format of the block's own character, the paragraph separator.
    quint32 separatorFormatId(const QTextBlock &block);
    quint32 listId(QTextList *list);
    void notePicture(const QString &name);

    const QTextDocument &m_doc;
    const QTextDocument &m_bodies;
    const QString m_text;  // the document's characters, indexed by document position
    const QList<QTextFormat> m_qtFormats;
    QList<qint64> m_idByQtIndex;  // -1 until the format was met
    QList<qint64> m_separatorIdByQtIndex;  // as m_idByQtIndex, for paragraph separators
    QHash<QByteArray, quint32> m_idByPayload;
    QHash<QTextList *, quint32> m_listIds;
    QSet<QString> m_pictures;
    QByteArray m_formatRecords, m_listRecords, m_pictureRecords;
    RecordWriter m_formats{&m_formatRecords}, m_lists{&m_listRecords},
        m_pictureOut{&m_pictureRecords};
};

// Properties that tie a format to the structure of one document: the object index (of a list,
// table or frame) and a cell's spans. The stream carries them as structure, never as properties.
bool isStructureProperty(int key);

// The payload of a format record: its type and its properties but the structure ones.
void writeFormatPayload(RecordWriter &w, const QTextFormat &format);

} // namespace qv::content
