/*
 * Writes format and document property values as typed records and reads them back. kindOf picks a
 * record kind from the QVariant's type, or rejects the value. writeValue frames the record and
 * writePayload fills it, calling writeValue again for each list item. readValue mirrors
 * writePayload kind by kind and checks every enum, count and width it reads, so damaged input
 * gives an invalid QVariant and a short record, never a Qt value out of range. Unsigned and 64-bit
 * integers come back as qint64, and floats come back as double.
 */
#include "platform/content/propertyvalue.h"

#include "platform/content/contentrecords.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QStringList>
#include <QTextLength>

namespace qv::content {

namespace {

// These two constants rely on the order of Qt's enums. Every brush style after DiagCrossPattern is
// a gradient or texture, and every pen style after DashDotDotLine needs a custom dash pattern, so
// both the writer and the reader refuse styles past these.
constexpr int kLastPlainBrushStyle = Qt::DiagCrossPattern;  // beyond: gradients, textures
constexpr int kLastPlainPenStyle = Qt::DashDotDotLine;      // beyond: custom dash patterns

// The kind a value is written as, or 0 when the stream carries no such value.
quint16 kindOf(const QVariant &value, bool inList)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return KindBool;
    case QMetaType::Int:
        return KindInt;
    // An unsigned int may not fit in qint32, so it is widened; it reads back as a qint64.
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return KindInt64;
    case QMetaType::Double:
    case QMetaType::Float:
        return KindReal;
    case QMetaType::QString:
        return KindString;
    case QMetaType::QStringList:
        return KindStringList;
    case QMetaType::QColor:
        return KindColor;
    case QMetaType::QBrush: {
        const QBrush brush = value.value<QBrush>();
        return brush.style() <= kLastPlainBrushStyle ? KindBrush : 0;
    }
    case QMetaType::QPen: {
        const QPen pen = value.value<QPen>();
        return pen.style() <= kLastPlainPenStyle && pen.brush().style() <= kLastPlainBrushStyle ? KindPen : 0;
    }
    case QMetaType::QTextLength:
        return KindLength;
    case QMetaType::QByteArray:
        return KindBytes;
    case QMetaType::QVariantList: {
        // Lists go only one level deep. A list inside a list gives 0, and so does a list holding
        // any item with no kind, so that whole list is not written.
        if (inList)
            return 0;
        const QVariantList items = value.toList();
        for (const QVariant &item : items) {
            if (kindOf(item, true) == 0)
                return 0;
        }
        return KindList;
    }
    default:
        return 0;
    }
}

void writeColor(RecordWriter &w, const QColor &c)
{
    const QRgba64 rgba = c.rgba64();
    // The validity flag comes first, so an invalid colour reads back as QColor() whatever channel
    // values it reports.
    w.u8(c.isValid() ? 1 : 0);
    w.u16(rgba.red());
    w.u16(rgba.green());
    w.u16(rgba.blue());
    w.u16(rgba.alpha());
}

QColor readColor(RecordReader &r)
{
    const bool valid = r.u8() != 0;
    const quint16 red = r.u16();
    const quint16 green = r.u16();
    const quint16 blue = r.u16();
    const quint16 alpha = r.u16();
    return valid ? QColor::fromRgba64(red, green, blue, alpha) : QColor();
}

void writePayload(RecordWriter &w, quint16 kind, const QVariant &value)
{
    switch (kind) {
    case KindBool:
        w.u8(value.toBool() ? 1 : 0);
        break;
    case KindInt:
        w.i32(value.toInt());
        break;
    case KindInt64:
        w.i64(value.toLongLong());
        break;
    case KindReal:
        w.f64(value.toDouble());
        break;
    case KindString:
        w.string(value.toString());
        break;
    case KindStringList: {
        const QStringList list = value.toStringList();
        w.u32(quint32(list.size()));
        for (const QString &s : list)
            w.string(s);
        break;
    }
    case KindColor:
        writeColor(w, value.value<QColor>());
        break;
    case KindBrush: {
        const QBrush brush = value.value<QBrush>();
        w.u8(quint8(brush.style()));
        writeColor(w, brush.color());
        break;
    }
    case KindPen: {
        const QPen pen = value.value<QPen>();
        w.u8(quint8(pen.style()));
        w.f64(pen.widthF());
        writeColor(w, pen.color());
        // Qt's cap styles are 0x00, 0x10 and 0x20, and its join styles are 0x00, 0x40, 0x80 and
        // 0x100. These shifts turn them into caps 0 to 2 and joins 0, 1, 2 or 4, the values
        // readValue accepts.
        w.u8(quint8(pen.capStyle() >> 4));
        w.u8(quint8(pen.joinStyle() >> 6));
        w.u8(quint8(pen.brush().style()));
        break;
    }
    case KindLength: {
        const QTextLength length = value.value<QTextLength>();
        w.u8(quint8(length.type()));
        w.f64(length.rawValue());
        break;
    }
    case KindBytes:
        w.bytes(value.toByteArray());
        break;
    case KindList: {
        const QVariantList items = value.toList();
        w.u32(quint32(items.size()));
        // kindOf has already checked every item, so each writeValue call here writes a record;
        // list items carry no key.
        for (const QVariant &item : items)
            writeValue(w, item);
        break;
    }
    }
}

QVariant readList(RecordReader &r)
{
    const quint32 count = r.u32();
    // Each item is a record of at least a tag and a size.
    if (count > kMaxListItems || count > r.remaining() / 6) {
        r.markShort();
        return QVariant();
    }
    QVariantList items;
    items.reserve(count);
    quint16 kind = 0;
    while (r.enterRecord(&kind)) {
        QVariant item = readValue(r, kind, true);
        // The flag is read before leaveRecord, because leaveRecord restores the list record's own
        // flag and would hide the item's failure.
        const bool bad = r.isShort();
        r.leaveRecord();
        if (bad || !item.isValid()) {
            r.markShort();
            return QVariant();
        }
        items.append(item);
    }
    // The loop stops at the end of the list record, so a number of item records that differs from
    // the count means the list is damaged.
    if (quint32(items.size()) != count) {
        r.markShort();
        return QVariant();
    }
    return items;
}

} // namespace

bool writeValue(RecordWriter &w, const QVariant &value, const qint32 *key)
{
    const quint16 kind = kindOf(value, false);
    if (kind == 0)
        return false;
    w.beginRecord(kind);
    if (key)
        w.i32(*key);
    writePayload(w, kind, value);
    w.endRecord();
    return true;
}

QVariant readValue(RecordReader &r, quint16 kind, bool inList)
{
    switch (kind) {
    case KindBool:
        return r.u8() != 0;
    case KindInt:
        return r.i32();
    case KindInt64:
        return r.i64();
    case KindReal:
        return r.f64();
    case KindString:
        return r.string(kMaxValueBytes);
    case KindStringList: {
        const quint32 count = r.u32();
        // Each string takes at least its 4-byte count, so a count above remaining/4 cannot be
        // true.
        if (count > kMaxListItems || count > r.remaining() / 4)
            break;
        QStringList list;
        list.reserve(count);
        for (quint32 i = 0; i < count && !r.isShort(); ++i)
            list.append(r.string(kMaxValueBytes));
        return list;
    }
    case KindColor:
        return readColor(r);
    case KindBrush: {
        const quint8 style = r.u8();
        const QColor color = readColor(r);
        if (style > kLastPlainBrushStyle)
            break;
        return QBrush(color, Qt::BrushStyle(style));
    }
    case KindPen: {
        const quint8 style = r.u8();
        const double width = r.f64();
        const QColor color = readColor(r);
        const quint8 cap = r.u8();
        const quint8 join = r.u8();
        // Streams written before pens kept their brush pattern end here: a solid brush.
        const quint8 brushStyle = r.remaining() > 0 ? r.u8() : quint8(Qt::SolidPattern);
        // The test !(width >= 0) also rejects NaN. A join of 3 would shift to 0xC0, which is not a
        // Qt join style.
        if (style > kLastPlainPenStyle || !(width >= 0) || cap > 2 || join > 4
            || join == 3 || brushStyle > kLastPlainBrushStyle)
            break;
        return QPen(QBrush(color, Qt::BrushStyle(brushStyle)), width, Qt::PenStyle(style),
            Qt::PenCapStyle(cap << 4), Qt::PenJoinStyle(join << 6));
    }
    case KindLength: {
        const quint8 type = r.u8();
        const double v = r.f64();
        // The QTextLength types run VariableLength, FixedLength, PercentageLength, so any value
        // above the last is not a type.
        if (type > QTextLength::PercentageLength)
            break;
        return QTextLength(QTextLength::Type(type), v);
    }
    case KindBytes:
        return r.bytes(kMaxValueBytes);
    case KindList:
        if (inList)
            break;
        return readList(r);
    default:
        break;
    }
    // Every rejected case breaks to here, so the caller gets an invalid value and a short record.
    r.markShort();
    return QVariant();
}

} // namespace qv::content
