#pragma once
// Reads a content stream into a document.
//
// Layout. All numbers are big-endian (QDataStream, Qt_6_0); reals are IEEE doubles. A string is
// a quint32 byte count and UTF-16BE code units; bytes are a quint32 count and the bytes. After a
// 10-byte header the stream is a sequence of records: quint16 tag, quint32 payload size, payload.
// Records nest (a record's payload may end in records). A reader skips a record it does not
// know by its size; every count and length inside is checked against what remains of its record
// and against the caps in contentrecords.h before anything is allocated or built.
//
//   header        "QVCS", quint16 version (1), quint32 size of all the records that follow
//
//   tag  record        payload                                       meaning
//   ---  ------------  --------------------------------------------  ---------------------------
//     1  Meta          u32 n; n x (u32 key, string)                  QTextDocument meta
//                                                                    information: 0 title, 1 url,
//                                                                    2 CSS media
//     2  DocProperty   bytes name; one value record                  a dynamic property of the
//                                                                    document (its own data)
//     3  RootFrame     u32 type; value records (key first)           the root frame's format:
//                                                                    document margin, and the
//                                                                    background colour of the
//                                                                    document (see
//                                                                    documentbackground.h)
//     4  Format        u32 type; value records (key first)           the next entry of the format
//                                                                    table (ids from 0 in record
//                                                                    order); type is QTextFormat's
//                                                                    (1 block, 2 character, 3
//                                                                    list, 5 frame and table)
//     5  List          u32 list format id                            the next list (ids from 0)
//     6  Picture       string name; bytes format; bytes body         a picture body, its bytes as
//                                                                    the file held them (picture.h)
//    10  Block         u32 block format; u32 char format or ~0;      a paragraph; char format ~0
//                      u32 list or ~0; Text/Image records            in a cell's first block (the
//                                                                    cell's format holds it)
//    11  Table         u32 rows; u32 columns; u32 table format;      a table; cells not given
//                      Cell records                                  stay empty
//    12  Frame         u32 frame format; content records             a frame that is not a table
//    13  Cell          u32 row, column, row span, column span;       one cell (not the ones a
//                      u32 cell format; content records              merged cell covers), rows
//                                                                    first
//    20  Text          u32 char format; string                       a run of text in a block
//    21  Image         u32 image format (a character format)         one picture; the format's
//                                                                    name is a Picture's name
//                                                                    (a picture without one
//                                                                    shows nothing)
//
// Records 1-6 come first in the order above; then the content records 10-12 of the root frame in
// document order. Content records inside Frame and Cell are the same 10-12.
//
// Property keys are QTextFormat's (picture.h adds two of its own). Formats never carry the
// object index or a cell's spans: Block, Table, Cell and List records say those.
//
// Value records (tag = kind; inside Format and RootFrame the payload starts with the i32
// property key):
//   1 bool u8 | 2 int i32 | 3 int64 i64 | 4 real f64 | 5 string | 6 string list: u32 n, n strings
//   7 colour: u8 valid, u16 red, green, blue, alpha | 8 brush: u8 style (0-14), colour
//   9 pen: u8 style (0-5), f64 width, colour, u8 cap (flat, square, round), u8 join (miter,
//     bevel, round, -, svg miter), u8 brush style (0-14; absent in older streams: solid)
//   | 10 length: u8 type (variable, fixed, percentage), f64 value
//   11 list: u32 n, n value records (no lists) | 12 bytes
//
// What a reader does with damage: it keeps what it built before, skips the damaged record and
// goes on with the next one, and reports the stream as incomplete. Unknown records and value
// kinds are skipped the same way. A format id that is out of range or names a format of the
// wrong type gives the default format. In formats, numbers must be finite and within +/-1e6;
// font sizes, weights, picture sizes, indents and enumerations must be in the ranges Qt and a
// page can use; a property that is not is left out.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTextList>
#include <QString>
#include <QTextFormat>

#include "platform/content/contentrecords.h"
#include "platform/content/recordstream.h"

class QByteArray;
class QTextCursor;
class QTextDocument;

class QTextTable;

namespace qv::content {

class ContentReader {
public:
    // Builds the content into `structure` at its end. Pictures go into `resources` (the document
    // that will show them), under their stored names where those are free there. Document
    // properties, meta information and the root frame's format are applied to `structure` only
    // when `documentProperties` is true. `cellWork` is the tables' layout allowance
    // (kMaxCellWork); only a stream just written from a document here may go without one.
    ContentReader(QTextDocument &structure, QTextDocument &resources, bool documentProperties,
                  qint64 cellWork = kMaxCellWork);

    // Whether the whole stream was read and understood. An empty stream is complete and adds
    // nothing.
    bool read(const QByteArray &stream);

private:
    // Where the next Block record goes: a new paragraph, or the empty one Qt already keeps at the
    // cursor (at the start of the document, a frame or a cell, and after a table or frame).
    enum class Next { NewParagraph, EmptyParagraph, CellStart };

    void readRecord(RecordReader &r, quint16 tag, QTextCursor &cursor, Next &next);
    void readItems(RecordReader &r, QTextCursor &cursor, int depth, Next first);
    void readItem(RecordReader &r, quint16 tag, QTextCursor &cursor, Next &next, int depth);
    void readMeta(RecordReader &r);
    void readDocProperty(RecordReader &r);
    void readFormat(RecordReader &r);
    void readList(RecordReader &r);
    void readPicture(RecordReader &r);
    void readBlock(RecordReader &r, QTextCursor &cursor, Next &next);
    // Whether a table or frame was built.
    bool readTable(RecordReader &r, QTextCursor &cursor, int depth);
    bool readFrame(RecordReader &r, QTextCursor &cursor, int depth);
    void readCell(RecordReader &r, QTextTable *table, int depth);

    QTextFormat format(quint32 id, int type);
    QTextCharFormat charFormat(quint32 id);
    QTextCharFormat blockCharFormat(quint32 id, const QTextCharFormat &current);
    QTextCharFormat textFormat(quint32 id);
    QTextImageFormat imageFormat(quint32 id);
    void addToList(QTextCursor &cursor, quint32 id);

    QTextDocument &m_structure;
    QTextDocument &m_resources;
    const bool m_documentProperties;
    bool m_complete = true;
    QList<QTextFormat> m_formats;
    QList<QTextListFormat> m_listFormats;
    QList<QPointer<QTextList>> m_lists;
    QHash<QString, QString> m_pictureNames;  // stored name -> name in `resources`
    int m_nextPictureName = 1;
    qint64 m_cellWorkLeft = 0;
};

// The format in a Format or RootFrame payload; properties of no kind we know, or implausible,
// are left out and make the record short.
QTextFormat readFormatPayload(RecordReader &r);

} // namespace qv::content
