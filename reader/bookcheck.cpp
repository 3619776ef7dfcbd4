#include "reader/bookcheck.h"

#include "platform/core/workfolder.h"
#include "platform/resources/crc32c.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <unistd.h>

namespace qv {

namespace {

constexpr qint64 kChunk = 1 << 20;

const QString kExtractedBookFolderName = QStringLiteral("QVMS");

// The studio's temporary folder, in the user's own folder under the temporary folder.
QString extractedBookFolder() { return QDir(userTempFolder()).filePath(kExtractedBookFolderName); }

bool readAt(int fd, char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, data, size_t(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// The copy, created new in the folder when the folder is there and the user's own (the
// temporary folder is shared by every user); none otherwise.
PosixFile newCopy()
{
    try {
        workFolder(kExtractedBookFolderName, MissingFolder::Fail);  // the user's folder, then QVMS
        return createNewFile(extractedBookFilePath());
    } catch (const Error &) {
        return PosixFile();  // the copy is only a convenience: no folder, no copy
    }
}

} // namespace

QString extractedBookFilePath() { return QDir(extractedBookFolder()).filePath(QStringLiteral("1.txt")); }

BookCheck::BookCheck(const QString &programPath, const PlacedResource &book, QObject *parent)
    : QObject(parent), m_programPath(programPath), m_book(book)
{
}

BookCheck::~BookCheck()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void BookCheck::start()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

void BookCheck::run()
{
    bool intact = false;
    QFile program(m_programPath);
    if (program.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        PosixFile copy = newCopy();
        const bool created = copy.isOpen();
        bool copying = created;
        // A copy that cannot be written is dropped; the check goes on.
        auto write = [&](const char *data, qint64 size) {
            try {
                if (copying)
                    copy.writeAll(data, size);
            } catch (const Error &) {
                copying = false;
            }
        };
        QByteArray buffer(std::min(kChunk, std::max<qint64>(m_book.size, 1)), Qt::Uninitialized);
        intact = true;
        for (const ResourcePiece &piece : m_book.pieces) {
            quint32 crc = 0;
            for (qint64 done = 0; intact && done < piece.size; done += kChunk) {
                const qint64 n = std::min(kChunk, piece.size - done);
                intact = !m_stop && readAt(program.handle(), buffer.data(), n, piece.offset + done);
                if (intact) {
                    crc = crc32c(QByteArrayView(buffer.constData(), n), crc);
                    write(buffer.constData(), n);
                }
            }
            if (!intact || crc != piece.crc) {
                intact = false;
                break;
            }
        }
        try {
            if (copying)
                copy.close();
        } catch (const Error &) {
            copying = false;
        }
        // No copy is left of a damaged or unfinished book, nor one that could not be written whole.
        if (created && (!intact || !copying))
            ::unlink(nativePath(extractedBookFilePath()).constData());
    }
    if (!m_stop)
        QMetaObject::invokeMethod(
            this,
            [this, intact] {
                m_result = intact;
                emit finished(intact);
            },
            Qt::QueuedConnection);
}

} // namespace qv
