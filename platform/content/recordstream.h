#pragma once
// Length-prefixed records in QDataStream's form (Qt_6_0, big-endian), the framing of the content
// stream. A record is a quint16 tag, a quint32 payload size and the payload; records nest.
//
// RecordWriter patches each record's size when the record ends. RecordReader never reads past
// the end of the record it is in (nor past the input): a short read yields zero values and marks
// the record short, and leaving a record always continues at its end, so whatever a record holds
// that the reader does not understand is skipped by its length.

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtEndian>
#include <bit>

namespace qv::content {

class RecordWriter {
public:
    // Appends to `out` after what it already holds.
    explicit RecordWriter(QByteArray *out) : m_out(out) {}

    void u8(quint8 v) { m_out->append(char(v)); }
    void u16(quint16 v) { number(v); }
    void u32(quint32 v) { number(v); }
    void i32(qint32 v) { number(v); }
    void i64(qint64 v) { number(v); }
    void f64(double v) { number(std::bit_cast<quint64>(v)); }
    // quint32 byte count, then UTF-16 big-endian code units.
    void string(QStringView s);
    void string(const QString &s) { string(QStringView(s)); }
    // quint32 byte count, then the bytes.
    void bytes(const QByteArray &b);
    // Bytes already in record form, copied as they are.
    void raw(const QByteArray &b) { m_out->append(b); }

    void beginRecord(quint16 tag);
    void endRecord();

private:
    // Written straight into the array: the same bytes as QDataStream's, without a device.
    template <typename T>
    void number(T v)
    {
        const qsizetype at = m_out->size();
        m_out->resize(at + qsizetype(sizeof v));
        qToBigEndian(v, m_out->data() + at);
    }

    QByteArray *m_out;
    QList<qsizetype> m_open;  // positions of the size fields of the records not yet ended
};

class RecordReader {
public:
    explicit RecordReader(const QByteArray &in);

    // Bytes left in the current record (or in the input outside any record).
    qint64 remaining() const { return m_ends.last() - m_pos; }
    // A read in the current record ran past its end or failed a check.
    bool isShort() const { return m_short; }
    // Marks the current record as not fully understood.
    void markShort() { m_short = true; }

    quint8 u8() { return number<quint8>(); }
    quint16 u16() { return number<quint16>(); }
    quint32 u32() { return number<quint32>(); }
    qint32 i32() { return number<qint32>(); }
    qint64 i64() { return number<qint64>(); }
    double f64() { return number<double>(); }
    // A string or byte array of at most `cap` bytes; longer ones, or ones longer than what
    // remains, are not read (the record is short) and give an empty value.
    QString string(qint64 cap);
    QByteArray bytes(qint64 cap);

    // Enters the next record of the current one when its header and whole payload fit in what
    // remains. Returns false at the end, or when what remains cannot hold a record (the current
    // record is then short).
    bool enterRecord(quint16 *tag);
    // Continues after the current record's end, whatever was read of it.
    void leaveRecord();

private:
    bool take(qint64 n);

    template <typename T>
    T number()
    {
        T v = 0;
        if (take(sizeof(T)))
            m_in >> v;
        return v;
    }

    QDataStream m_in;
    qint64 m_pos = 0;
    QList<qint64> m_ends;      // end of each open record; the first is the end of the input
    QList<bool> m_outerShort;  // the short flags of the enclosing records
    bool m_short = false;
};

} // namespace qv::content
