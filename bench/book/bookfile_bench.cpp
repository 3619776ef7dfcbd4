// Saving and opening a realistic book (bench/realisticbook), each against the plain file work on
// the same bytes, the two sides taking turns round after round:
//   save: the book file's safe save (written beside the target, synced, renamed over it) against
//         a plain write of the same bytes to a new file, fsync and rename;
//   open: the studio's reading of the whole book against a plain read of the same file into a
//         buffer that is reused.
// One warm-up round is not counted. Each case prints the minimum and the median of the rounds
// and its ratios; the save's target is at most 1.5 in every round, so its worst round is printed
// too. A hash of what each side produced shows that a faster run did the same work.
//
// Usage: bench_bookfile [chapters, default 1000] [rounds, default 7] [folder, default TMPDIR]

#include "bench/realisticbook/realisticbook.h"
#include "book/bookfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray shortHash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12);
}

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? shortHash(f.readAll()) : QByteArray("none");
}

void plainSave(const QString &path, const QByteArray &bytes)
{
    const QString temporary = path + QStringLiteral(".new");
    const int fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    qint64 done = 0;
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    if (fd < 0 || done != bytes.size() || ::fsync(fd) != 0 || ::close(fd) != 0
        || ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
        qFatal("plain save failed");
}

void plainRead(const QString &path, QByteArray &buffer)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const qint64 size = fd < 0 ? -1 : ::lseek(fd, 0, SEEK_END);
    if (size < 0)
        qFatal("plain read failed");
    buffer.resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, buffer.data() + done, size_t(size - done), done);
        if (n <= 0)
            qFatal("plain read failed");
        done += n;
    }
    ::close(fd);
}

double milliseconds(const std::function<void()> &run)
{
    QElapsedTimer t;
    t.start();
    run();
    return t.nsecsElapsed() / 1e6;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Runs the two sides in turn, `rounds` times after one warm-up, and prints their figures.
void compare(int number, const char *name, const char *plainName, int rounds, const std::function<void()> &ours,
             const std::function<void()> &plain)
{
    ours();
    plain();
    QList<double> a, b, ratios;
    for (int r = 0; r < rounds; ++r) {
        a << milliseconds(ours);
        b << milliseconds(plain);
        ratios << a.last() / b.last();
    }
    std::printf("%d. %-6s %8.1f / %8.1f ms   %-24s %8.1f / %8.1f ms   ratio %.2f / %.2f, worst round %.2f\n",
                number, name, *std::min_element(a.begin(), a.end()), median(a), plainName,
                *std::min_element(b.begin(), b.end()), median(b),
                *std::min_element(a.begin(), a.end()) / *std::min_element(b.begin(), b.end()), median(a) / median(b),
                *std::max_element(ratios.begin(), ratios.end()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int chapters = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    QTemporaryDir dir(argc > 3 ? QString::fromLocal8Bit(argv[3]) + QStringLiteral("/bench-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/bench-XXXXXX"));
    const qv::BookData book = qv::bench::realisticBook({chapters});
    const QByteArray encoded = qv::encodeBook(book);
    const QString bookPath = dir.filePath(QStringLiteral("book.qvb"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.bin"));
    std::printf("realistic book: %d chapters, %.1f MB; %d rounds, min / median\n", chapters, encoded.size() / 1e6,
                rounds);

    compare(1, "save", "write+fsync+rename", rounds, [&] { qv::saveBookFile(bookPath, book); },
            [&] { plainSave(plainPath, encoded); });
    std::printf("   saved %s, plain %s\n", fileHash(bookPath).constData(), fileHash(plainPath).constData());

    qv::BookData opened;
    QByteArray buffer;
    compare(2, "open", "read into reused buffer", rounds,
            [&] { opened = qv::loadBookFile(bookPath, qv::BookSettings{}); }, [&] { plainRead(plainPath, buffer); });
    std::printf("   opened %s, read %s\n", shortHash(qv::encodeBook(opened)).constData(), shortHash(buffer).constData());
    return 0;
}
