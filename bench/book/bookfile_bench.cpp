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

#include "bench/benchsetup.h"
#include "bench/realisticbook/realisticbook.h"
#include "bench/roundtimes.h"
#include "book/bookfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? qv::bench::outputHash(f.readAll()) : QByteArray("none");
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

// Runs the two sides in turn, `rounds` times after one warm-up, and prints their figures.
void compare(int number, const char *name, const char *plainName, int rounds, const std::function<void()> &ours,
             const std::function<void()> &plain)
{
    const qv::TurnTimes turns = qv::takeTurns(rounds, ours, plain);
    double worst = 0;
    for (int r = 0; r < rounds; ++r)
        worst = std::max(worst, double(turns.ours[r]) / double(turns.theirs[r]));
    const qv::Times a = qv::timesOf(turns.ours);
    const qv::Times b = qv::timesOf(turns.theirs);
    std::printf("%d. %-6s %8.1f / %8.1f ms   %-24s %8.1f / %8.1f ms   ratio %.2f / %.2f, worst round %.2f\n",
                number, name, a.min / 1000, a.median / 1000, plainName, b.min / 1000, b.median / 1000,
                a.min / b.min, a.median / b.median, worst);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int chapters = qv::bench::countArgument(argc, argv, 1, 1000);
    const int rounds = qv::bench::countArgument(argc, argv, 2, 7);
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
    std::printf("   opened %s, read %s\n", qv::bench::outputHash(qv::encodeBook(opened)).constData(),
                qv::bench::outputHash(buffer).constData());
    return 0;
}
