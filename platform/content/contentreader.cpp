#include "platform/content/contentreader.h"

#include "platform/content/contentrecords.h"
#include "platform/content/contentwriter.h"
#include "platform/content/documentproperties.h"
#include "platform/content/picturestore.h"
#include "platform/content/propertyvalue.h"

#include <QPen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace qv::content {

namespace {

constexpr qint64 kHeaderSize = sizeof kMagic + 2 + 4;

// Ranges outside of which a property would make Qt lay out or paint without bound (glyphs
// rendered at enormous sizes, pictures scaled to enormous pixmaps) or look a name up outside its
// tables (enumerations).
struct PropertyRange {
    int key;
    double min;
    double max;
};

constexpr PropertyRange borderStyle(int key)
{
    return {key, QTextFrameFormat::BorderStyle_None, QTextFrameFormat::BorderStyle_Outset};
}

constexpr PropertyRange kRanges[] = {
    {QTextFormat::FontPointSize, 0.1, 1638},
    {QTextFormat::FontPixelSize, 1, 2200},
    {QTextFormat::FontWeight, 1, 1000},
    {QTextFormat::FontStretch, QFont::AnyStretch, 4000},  // 0: what a whole font applied to a format writes
    {QTextFormat::FontLetterSpacing, -1000, 1000},
    {QTextFormat::FontWordSpacing, -1000, 1000},
    {QTextFormat::ImageWidth, 0, 20000},
    {QTextFormat::ImageHeight, 0, 20000},
    {QTextFormat::BlockIndent, 0, 1000},
    {QTextFormat::ListIndent, 0, 1000},
    {QTextFormat::TableHeaderRowCount, 0, kMaxTableRows},
    {QTextFormat::TableColumns, 0, kMaxTableColumns},
    {QTextFormat::HeadingLevel, 0, 6},
    {QTextFormat::FontSizeAdjustment, -2, 4},
    {QTextFormat::ImageQuality, 0, 100},
    {QTextFormat::BlockQuoteLevel, 0, 100},
    {QTextFormat::FontStyleStrategy, 0, 0xFFFF},
    {QTextFormat::CssFloat, QTextFrameFormat::InFlow, QTextFrameFormat::FloatRight},
    {QTextFormat::LayoutDirection, Qt::LeftToRight, Qt::LayoutDirectionAuto},
    {QTextFormat::LineHeightType, QTextBlockFormat::SingleHeight,
        QTextBlockFormat::LineDistanceHeight},
    {QTextFormat::BlockMarker, 0, int(QTextBlockFormat::MarkerType::Checked)},
    {QTextFormat::FontCapitalization, QFont::MixedCase, QFont::Capitalize},
    {QTextFormat::FontStyleHint, QFont::Helvetica, QFont::Fantasy},
    {QTextFormat::FontHintingPreference, QFont::PreferDefaultHinting, QFont::PreferFullHinting},
    {QTextFormat::FontLetterSpacingType, QFont::PercentageSpacing, QFont::AbsoluteSpacing},
    {QTextFormat::TextVerticalAlignment, 0, QTextCharFormat::AlignBaseline},
    {QTextFormat::TextUnderlineStyle, 0, QTextCharFormat::SpellCheckUnderline},
    {QTextFormat::ListStyle, QTextListFormat::ListUpperRoman, QTextListFormat::ListStyleUndefined},
    borderStyle(QTextFormat::FrameBorderStyle),
    borderStyle(QTextFormat::TableCellTopBorderStyle),
    borderStyle(QTextFormat::TableCellBottomBorderStyle),
    borderStyle(QTextFormat::TableCellLeftBorderStyle),
    borderStyle(QTextFormat::TableCellRightBorderStyle),
};

// Numbers (and the lengths and pen widths made of them) finite and within kMaxMagnitude.
bool withinMagnitude(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: {
        const double v = value.toDouble();
        return std::isfinite(v) && std::fabs(v) <= kMaxMagnitude;
    }
    case QMetaType::QTextLength:
        return withinMagnitude(value.value<QTextLength>().rawValue());
    case QMetaType::QPen:
        return withinMagnitude(value.value<QPen>().widthF());
    case QMetaType::QVariantList: {
        const QVariantList items = value.toList();
        return std::all_of(items.cbegin(), items.cend(), withinMagnitude);
    }
    default:
        return true;
    }
}

bool inRange(int key, const QVariant &value)
{
    for (const PropertyRange &range : kRanges) {
        if (range.key != key)
            continue;
        bool numeric = false;
        const double v = value.toDouble(&numeric);
        return numeric && v >= range.min && v <= range.max;
    }
    return true;
}

bool knownType(int type)
{
    return type == QTextFormat::BlockFormat || type == QTextFormat::CharFormat
        || type == QTextFormat::ListFormat || type == QTextFormat::FrameFormat;
}


// Qt compares formats property by property in the order they were set, and writes a root frame
// that differs from its default as a table into HTML. So the stored properties go onto the
// default root frame format, where they replace its own in place.
QTextFrameFormat rootFrameFormat(const QTextDocument &doc, const QTextFormat &stored)
{
    QTextFrameFormat format;
    format.setMargin(doc.documentMargin());
    const QMap<int, QVariant> defaults = format.properties();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        if (!stored.hasProperty(it.key()))
            format.clearProperty(it.key());
    }
    const QMap<int, QVariant> properties = stored.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        if (it.key() != QTextFormat::ObjectType)  // a table type would make Qt build a table
            format.setProperty(it.key(), it.value());
    }
    return format;
}

} // namespace

QTextFormat readFormatPayload(RecordReader &r)
{
    const quint32 type = r.u32();
    if (r.isShort() || !knownType(int(type))) {
        r.markShort();
        return QTextFormat();
    }
    QTextFormat format{int(type)};
    bool damaged = false;
    quint16 kind = 0;
    while (r.enterRecord(&kind)) {
        const qint32 key = r.i32();
        const QVariant value = readValue(r, kind);
        const bool bad = r.isShort() || !value.isValid() || isStructureProperty(key)
            || !withinMagnitude(value) || !inRange(key, value);
        r.leaveRecord();
        if (bad)
            damaged = true;  // left out; the other properties still count
        else
            format.setProperty(key, value);
    }
    if (damaged)
        r.markShort();
    return format;
}

ContentReader::ContentReader(
    QTextDocument &structure, QTextDocument &resources, bool documentProperties, qint64 cellWork)
    : m_structure(structure), m_resources(resources), m_documentProperties(documentProperties),
      m_cellWorkLeft(cellWork)
{
}

bool ContentReader::read(const QByteArray &stream)
{
    if (stream.isEmpty())
        return true;
    if (stream.size() < kHeaderSize || std::memcmp(stream.constData(), kMagic, sizeof kMagic) != 0)
        return false;
    RecordReader r(stream);
    for (size_t i = 0; i < sizeof kMagic; ++i)
        r.u8();
    if (r.u16() != kVersion)
        return false;
    // A stream cut short between two records, or with bytes after its last one, still loads
    // what it holds, but is not complete.
    if (r.u32() != r.remaining())
        m_complete = false;

    QTextCursor cursor(&m_structure);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // An empty last paragraph takes the first one of the stream.
    Next next = cursor.block().length() == 1 ? Next::EmptyParagraph : Next::NewParagraph;
    quint16 tag = 0;
    while (r.enterRecord(&tag)) {
        readRecord(r, tag, cursor, next);
        if (r.isShort())
            m_complete = false;
        r.leaveRecord();
    }
    if (r.isShort())
        m_complete = false;
    cursor.endEditBlock();
    return m_complete;
}

void ContentReader::readRecord(RecordReader &r, quint16 tag, QTextCursor &cursor, Next &next)
{
    switch (tag) {
    case TagMeta:
        readMeta(r);
        break;
    case TagDocProperty:
        readDocProperty(r);
        break;
    case TagRootFrame: {
        const QTextFormat format = readFormatPayload(r);
        if (m_documentProperties)
            m_structure.rootFrame()->setFrameFormat(rootFrameFormat(m_structure, format));
        break;
    }
    case TagFormat:
        readFormat(r);
        break;
    case TagList:
        readList(r);
        break;
    case TagPicture:
        readPicture(r);
        break;
    default:
        readItem(r, tag, cursor, next, 0);
        break;
    }
}

void ContentReader::readItems(RecordReader &r, QTextCursor &cursor, int depth, Next first)
{
    Next next = first;
    quint16 tag = 0;
    while (r.enterRecord(&tag)) {
        readItem(r, tag, cursor, next, depth);
        if (r.isShort())
            m_complete = false;
        r.leaveRecord();
    }
}

void ContentReader::readItem(
    RecordReader &r, quint16 tag, QTextCursor &cursor, Next &next, int depth)
{
    switch (tag) {
    case TagBlock:
        readBlock(r, cursor, next);
        return;
    case TagTable:
    case TagFrame:
        if (depth >= kMaxDepth)
            break;
        // Qt keeps a paragraph after every table and frame; the next Block record fills it.
        if (tag == TagTable ? readTable(r, cursor, depth) : readFrame(r, cursor, depth))
            next = Next::EmptyParagraph;
        return;
    default:
        break;
    }
    r.markShort();
}

void ContentReader::readMeta(RecordReader &r)
{
    const quint32 count = r.u32();
    if (count > r.remaining() / 8) {
        r.markShort();
        return;
    }
    bool unknown = false;
    for (quint32 i = 0; i < count && !r.isShort(); ++i) {
        const quint32 key = r.u32();
        const QString value = r.string(kMaxValueBytes);
        if (key > QTextDocument::CssMedia)
            unknown = true;
        else if (!r.isShort() && m_documentProperties)
            m_structure.setMetaInformation(QTextDocument::MetaInformation(key), value);
    }
    if (unknown)
        r.markShort();
}

void ContentReader::readDocProperty(RecordReader &r)
{
    const QByteArray name = r.bytes(kMaxNameBytes);
    quint16 kind = 0;
    if (!isDocumentPropertyName(m_structure, name) || !r.enterRecord(&kind)) {
        r.markShort();
        return;
    }
    const QVariant value = readValue(r, kind);
    const bool bad = r.isShort() || !value.isValid();
    r.leaveRecord();
    if (bad)
        r.markShort();
    else if (m_documentProperties)
        m_structure.setProperty(name.constData(), value);
}

void ContentReader::readFormat(RecordReader &r)
{
    if (quint32(m_formats.size()) >= kMaxFormats) {
        r.markShort();
        return;
    }
    // A damaged format still takes its id, so the ids after it stay right.
    m_formats.append(readFormatPayload(r));
}

void ContentReader::readList(RecordReader &r)
{
    const quint32 id = r.u32();
    if (r.isShort() || quint32(m_listFormats.size()) >= kMaxLists) {
        r.markShort();
        return;
    }
    m_listFormats.append(format(id, QTextFormat::ListFormat).toListFormat());
    m_lists.append(nullptr);
}

void ContentReader::readPicture(RecordReader &r)
{
    // Qt finds resources by address, where "QVPICTURE:1" is "qvpicture:1": so are pictures here.
    const QString name = canonicalPictureName(r.string(kMaxValueBytes));
    PictureBody body;
    body.format = normalizedImageFormat(r.bytes(kMaxNameBytes));
    body.bytes = r.bytes(kMaxPictureBytes);
    if (r.isShort() || body.isNull() || m_pictureNames.contains(name)
        || quint32(m_pictureNames.size()) >= kMaxPictures) {
        r.markShort();
        return;
    }
    QString target = name;
    const bool keepName = isStoredPictureName(name);
    if (keepName && pictureNameTaken(m_resources, name)
        && storedPictureBody(m_resources, name) == body) {
        // The same picture is in the document already (pasted back where it came from).
    } else {
        if (!keepName || pictureNameTaken(m_resources, name))
            target = newPictureName(m_resources, &m_nextPictureName);
        storePicture(m_resources, target, body);
    }
    m_pictureNames.insert(name, target);
}

void ContentReader::readBlock(RecordReader &r, QTextCursor &cursor, Next &next)
{
    const quint32 blockFormatId = r.u32();
    const quint32 charFormatId = r.u32();
    const quint32 listId = r.u32();
    if (r.isShort())
        return;
    const QTextBlockFormat blockFormat
        = format(blockFormatId, QTextFormat::BlockFormat).toBlockFormat();
    if (next == Next::NewParagraph) {
        if (charFormatId == kNone)
            cursor.insertBlock(blockFormat);
        else
            cursor.insertBlock(blockFormat, blockCharFormat(charFormatId, QTextCharFormat()));
    } else {
        cursor.setBlockFormat(blockFormat);
        // A cell's first paragraph takes its character format from the cell; the cell's
        // format (spans included) must not change behind the table's back.
        if (charFormatId != kNone && next != Next::CellStart)
            cursor.setBlockCharFormat(blockCharFormat(charFormatId, cursor.blockCharFormat()));
    }
    next = Next::NewParagraph;
    if (listId != kNone)
        addToList(cursor, listId);

    quint16 tag = 0;
    while (r.enterRecord(&tag)) {
        const quint32 formatId = r.u32();
        if (tag == TagText) {
            const QString text = r.string(kMaxTextBytes);
            if (!r.isShort())
                cursor.insertText(text, textFormat(formatId));
        } else if (tag == TagImage) {
            if (!r.isShort())
                cursor.insertImage(imageFormat(formatId));
        } else {
            r.markShort();
        }
        if (r.isShort())
            m_complete = false;
        r.leaveRecord();
    }
}

bool ContentReader::readTable(RecordReader &r, QTextCursor &cursor, int depth)
{
    const quint32 rows = r.u32();
    const quint32 columns = r.u32();
    const quint32 formatId = r.u32();
    if (r.isShort() || rows == 0 || columns == 0 || rows > kMaxTableRows
        || columns > kMaxTableColumns) {
        r.markShort();
        return false;
    }
    const qint64 work = (qint64(rows) * columns) << depth;
    if (work > m_cellWorkLeft) {
        r.markShort();
        return false;
    }
    m_cellWorkLeft -= work;
    QTextTableFormat tableFormat = format(formatId, QTextFormat::FrameFormat).toTableFormat();
    tableFormat.setObjectType(QTextFormat::TableObject);
    if (tableFormat.headerRowCount() > int(rows)) {
        // More header rows than rows crash Qt's layout of a table with collapsed borders.
        tableFormat.setHeaderRowCount(int(rows));
        m_complete = false;
    }
    QTextTable *table = cursor.insertTable(int(rows), int(columns), tableFormat);
    quint16 tag = 0;
    while (r.enterRecord(&tag)) {
        if (tag == TagCell)
            readCell(r, table, depth + 1);
        else
            r.markShort();
        if (r.isShort())
            m_complete = false;
        r.leaveRecord();
    }
    cursor.setPosition(table->lastPosition() + 1);
    return true;
}

void ContentReader::readCell(RecordReader &r, QTextTable *table, int depth)
{
    const quint32 row = r.u32();
    const quint32 column = r.u32();
    const quint32 rowSpan = r.u32();
    const quint32 columnSpan = r.u32();
    const quint32 formatId = r.u32();
    const quint32 rows = quint32(table->rows());
    const quint32 columns = quint32(table->columns());
    if (r.isShort() || row >= rows || column >= columns || rowSpan < 1 || columnSpan < 1
        || rowSpan > rows - row || columnSpan > columns - column) {
        r.markShort();
        return;
    }
    if (rowSpan > 1 || columnSpan > 1)
        table->mergeCells(int(row), int(column), int(rowSpan), int(columnSpan));
    const QTextTableCell cell = table->cellAt(int(row), int(column));
    if (cell.row() != int(row) || cell.column() != int(column) || cell.rowSpan() != int(rowSpan)
        || cell.columnSpan() != int(columnSpan)) {
        r.markShort();  // overlaps another merged cell
        return;
    }
    QTextCursor cellCursor = cell.firstCursorPosition();
    readItems(r, cellCursor, depth, Next::CellStart);
    table->cellAt(int(row), int(column)).setFormat(charFormat(formatId));
}

bool ContentReader::readFrame(RecordReader &r, QTextCursor &cursor, int depth)
{
    const quint32 formatId = r.u32();
    if (r.isShort())
        return false;
    QTextFrameFormat frameFormat = format(formatId, QTextFormat::FrameFormat).toFrameFormat();
    frameFormat.clearProperty(QTextFormat::ObjectType);  // a table type would make Qt build a table
    QTextFrame *frame = cursor.insertFrame(frameFormat);
    QTextCursor inner = frame->firstCursorPosition();
    readItems(r, inner, depth + 1, Next::EmptyParagraph);
    cursor.setPosition(frame->lastPosition() + 1);
    return true;
}

QTextFormat ContentReader::format(quint32 id, int type)
{
    if (id < quint32(m_formats.size()) && m_formats.at(id).type() == type)
        return m_formats.at(id);
    m_complete = false;
    return QTextFormat(type);
}

QTextCharFormat ContentReader::charFormat(quint32 id)
{
    return format(id, QTextFormat::CharFormat).toCharFormat();
}

QTextCharFormat ContentReader::blockCharFormat(quint32 id, const QTextCharFormat &current)
{
    // The object type of a paragraph's character format is the separator's own (a table's end
    // is a table cell object), never the stream's.
    QTextCharFormat format = charFormat(id);
    format.clearProperty(QTextFormat::ObjectType);
    if (current.hasProperty(QTextFormat::ObjectType))
        format.setObjectType(current.objectType());
    return format;
}

QTextCharFormat ContentReader::textFormat(quint32 id)
{
    // Qt would take an object replacement character in a run of an image format for a picture
    // and fetch its name from wherever it points: pictures come as Image records only.
    QTextCharFormat format = charFormat(id);
    format.clearProperty(QTextFormat::ObjectType);
    return format;
}

QTextImageFormat ContentReader::imageFormat(quint32 id)
{
    // A picture shows the body the stream gave it, or nothing: Qt would read a name that came
    // without a body as a file ("/dev/zero" would never end).
    QTextImageFormat image = charFormat(id).toImageFormat();
    image.setObjectType(QTextFormat::ImageObject);
    image.setName(m_pictureNames.value(canonicalPictureName(image.name())));
    return image;
}

void ContentReader::addToList(QTextCursor &cursor, quint32 id)
{
    if (id >= quint32(m_lists.size())) {
        m_complete = false;
        return;
    }
    if (m_lists[id])
        m_lists[id]->add(cursor.block());
    else
        m_lists[id] = cursor.createList(m_listFormats.at(id));
}

} // namespace qv::content
