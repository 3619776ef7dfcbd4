/*
 * Implements the record framing. RecordWriter appends big-endian numbers, strings and byte arrays
 * to a QByteArray and fills in each record's size afterwards. RecordReader reads through a
 * QDataStream and keeps its own position, checked against a stack of record ends. Every read goes
 * through take, which refuses to go past the current end; after one refusal, every later read in
 * that record gives zero.
 */
#include "platform/content/recordstream.h"

#include <QIODevice>
#include <QtEndian>

namespace qv::content {

namespace {
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
constexpr qint64 kHeaderSize = 2 + 4;  // tag, size
// This is QDataStream's marker for a null QString. The writer never writes it, and the reader
// treats it like an empty string.
constexpr quint32 kNullString = 0xFFFFFFFF;
} // namespace

void RecordWriter::string(QStringView s)
{
    const qsizetype units = s.size();
    u32(quint32(units * 2));
    const qsizetype at = m_out->size();
    m_out->resize(at + units * 2);
    qToBigEndian<char16_t>(s.utf16(), units, m_out->data() + at);
}

void RecordWriter::bytes(const QByteArray &b)
{
    u32(quint32(b.size()));
    m_out->append(b);
}

void RecordWriter::beginRecord(quint16 tag)
{
    u16(tag);
    m_open.append(m_out->size());
    u32(0);
}

void RecordWriter::endRecord()
{
    const qsizetype sizeAt = m_open.takeLast();
    // The size counts only the payload. For example, a record at offset 0 with a 3-byte payload
    // has its size field at offset 2, so the size written is 9 - 2 - 4 = 3. Records must end in
    // the reverse of the order they began.
    qToBigEndian(quint32(m_out->size() - sizeAt - 4), m_out->data() + sizeAt);
}

RecordReader::RecordReader(const QByteArray &in) : m_in(in)
{
    m_in.setVersion(kStreamVersion);
    m_ends.append(in.size());
}

bool RecordReader::take(qint64 n)
{
    if (m_short || n > remaining()) {
        m_short = true;
        return false;
    }
    m_pos += n;
    return true;
}

QString RecordReader::string(qint64 cap)
{
    const quint32 n = u32();
    if (n == kNullString || n == 0)
        return QString();
    if (n % 2 != 0 || n > cap || !take(n)) {
        m_short = true;
        return QString();
    }
    QString s(qsizetype(n / 2), Qt::Uninitialized);
    m_in.readRawData(reinterpret_cast<char *>(s.data()), int(n));
    qFromBigEndian<char16_t>(s.utf16(), s.size(), s.data());
    return s;
}

QByteArray RecordReader::bytes(qint64 cap)
{
    const quint32 n = u32();
    if (n == 0)
        return QByteArray();
    if (n > cap || !take(n)) {
        m_short = true;
        return QByteArray();
    }
    QByteArray b(qsizetype(n), Qt::Uninitialized);
    m_in.readRawData(b.data(), int(n));
    return b;
}

bool RecordReader::enterRecord(quint16 *tag)
{
    if (m_short || remaining() == 0)
        return false;
    // Zero bytes left is a normal end, but one to five bytes cannot hold a header, so the record
    // is damaged.
    if (remaining() < kHeaderSize) {
        m_short = true;
        return false;
    }
    const quint16 t = u16();
    const quint32 size = u32();
    if (size > remaining()) {
        m_short = true;
        return false;
    }
    *tag = t;
    m_ends.append(m_pos + size);
    // The new record starts with a clear flag. Because leaveRecord restores the outer flag, an
    // inner record's failure is lost unless the caller checks isShort before leaving.
    m_outerShort.append(m_short);
    m_short = false;
    return true;
}

void RecordReader::leaveRecord()
{
    const qint64 end = m_ends.takeLast();
    if (m_pos != end) {
        // m_pos counts from the start of the input, as the device position does, so this seek
        // skips whatever part of the record was not read.
        m_in.device()->seek(end);
        m_pos = end;
    }
    m_short = m_outerShort.takeLast();
}

} // namespace qv::content
