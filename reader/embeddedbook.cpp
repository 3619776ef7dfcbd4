#include "reader/embeddedbook.h"

#include "platform/core/bytestream.h"
#include "platform/core/errors.h"
#include "platform/resources/embeddedbookresource.h"

#include <cstring>

namespace qv {

namespace {

// The heads of the records are read ahead, on a few threads at once: pieces of at most this
// many bytes (a head holds the title; a chapter this short is read ahead too, which bounds what
// is kept to a few megabytes however many chapters a book has).
constexpr qint64 kHeadPieceSize = 512;
constexpr int kHeadReaders = 4;

// The book read front to back, as the book file reader reads, from the checked resource.
class CheckedBookSource final : public ByteSource {
public:
    explicit CheckedBookSource(CheckedResource &book) : m_book(book) {}
    qint64 position() const override { return m_pos; }
    qint64 remaining() const override { return m_book.size() - m_pos; }
    void read(char *data, qint64 size) override
    {
        const std::optional<QByteArray> bytes = m_book.read(m_pos, size);
        if (!bytes)
            throw FileError::readBeyondEnd();
        std::memcpy(data, bytes->constData(), size_t(size));
        m_pos += size;
    }
    void skip(qint64 size) override
    {
        if (size < 0 || size > remaining())
            throw FileError::readBeyondEnd();
        m_pos += size;
    }

private:
    CheckedResource &m_book;
    qint64 m_pos = 0;
};

} // namespace

EmbeddedBook::EmbeddedBook(const QString &programPath)
    : m_program(programPath), m_book(openResource(m_program, kEmbeddedBookType, kEmbeddedBookName))
{
}

std::optional<ReaderBook> EmbeddedBook::read()
{
    if (!m_book)
        return std::nullopt;
    m_book->readSmallPiecesAhead(kHeadPieceSize, kHeadReaders);
    CheckedBookSource source(*m_book);
    ReaderBook book = decodeReaderBook(source);
    if (m_book->damaged())
        return std::nullopt;
    return book;
}

std::optional<QByteArray> EmbeddedBook::content(qint64 offset, qint64 size)
{
    if (!m_book)
        return std::nullopt;
    return m_book->read(offset, size);
}

} // namespace qv
