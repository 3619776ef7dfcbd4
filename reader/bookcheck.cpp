#include "reader/bookcheck.h"

#include "platform/resources/crc32c.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

constexpr qint64 kChunk = 1 << 20;

QString extractedBookFolder() { return QDir(QDir::tempPath()).filePath(QStringLiteral("QVMS")); }

// The temporary folder is shared by every user: the copy goes only into a folder of the user's
// own that is no link and that nobody else may write into, so no link inside it is another's.
bool isOwnFolder(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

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
        // A rename over the old copy replaces the name itself, never what a link there points at.
        QSaveFile copy(extractedBookFilePath());
        const bool copying = isOwnFolder(extractedBookFolder()) && copy.open(QIODevice::WriteOnly);
        QByteArray buffer(std::min(kChunk, std::max<qint64>(m_book.size, 1)), Qt::Uninitialized);
        intact = true;
        for (const ResourcePiece &piece : m_book.pieces) {
            quint32 crc = 0;
            for (qint64 done = 0; intact && done < piece.size; done += kChunk) {
                const qint64 n = std::min(kChunk, piece.size - done);
                intact = !m_stop && readAt(program.handle(), buffer.data(), n, piece.offset + done);
                if (intact) {
                    crc = crc32c(QByteArrayView(buffer.constData(), n), crc);
                    if (copying)
                        copy.write(buffer.constData(), n);
                }
            }
            if (!intact || crc != piece.crc) {
                intact = false;
                break;
            }
        }
        if (copying) {
            if (intact)
                copy.commit();  // a copy that could not be written is dropped: it is only a convenience
            else
                copy.cancelWriting();
        }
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
