// Saving and opening a large book, each against a plain write or read of the same bytes in the
// same run. Usage: bench_bookfile [size factor, default 1 = 1000 chapters] [folder, default TMPDIR]
//
// Every chapter holds about 15,000 characters and one picture: random bytes of that size (the
// content stream's own cost is not measured here). The save is synced to the device before it is
// renamed over the target, so its plain counterpart syncs too; an unsynced plain write is printed
// for reference. Each case runs once to warm up, then the best of five runs is printed, with the
// ratio to its plain counterpart (target: at most 1.5) and a hash of what it produced.

#include "book/bookfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <random>

#include <unistd.h>

namespace {

constexpr int kRuns = 5;
constexpr int kTextBytes = 15000 * 2;    // 15,000 UTF-16 characters
constexpr int kPictureBytes = 40000;     // one compressed picture

qv::BookData makeBook(int chapters)
{
    std::mt19937 random(20240601);
    qv::BookData book;
    book.settings.infTitle = QStringLiteral("Книга для замера");
    const int levels[] = {0, 1, 2, 1};
    for (int k = 0; k < chapters; ++k) {
        QByteArray content(kTextBytes + kPictureBytes + int(random() % 2000), Qt::Uninitialized);
        for (char &c : content)
            c = char(random());
        book.chapters.append({levels[k % 4], k, QStringLiteral("Раздел %1").arg(k), content});
    }
    return book;
}

// Best time of kRuns runs in milliseconds, after one warm-up run.
double bestMs(const std::function<void()> &run)
{
    run();
    double best = 1e300;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

QByteArray shortHash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12);
}

void plainWrite(const QString &path, const QByteArray &bytes, bool sync)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("plain write failed");
    f.flush();
    if (sync)
        ::fsync(f.handle());
}

void printCase(int number, const char *name, double ms, double plainMs, const QByteArray &hash)
{
    std::printf("%d. %-40s %9.1f ms   plain %9.1f ms   ratio %5.2f   hash %s\n", number, name, ms, plainMs,
                ms / plainMs, hash.constData());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double factor = argc > 1 ? std::atof(argv[1]) : 1.0;
    QTemporaryDir dir(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/bench-XXXXXX"));
    const int chapters = std::max(1, int(1000 * factor));
    const qv::BookData book = makeBook(chapters);
    const QString bookPath = dir.filePath(QStringLiteral("book.qvb"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.bin"));
    const QByteArray encoded = qv::encodeBook(book);
    std::printf("book: %d chapters, %.1f MB\n", chapters, encoded.size() / 1e6);

    const double saveMs = bestMs([&] { qv::saveBookFile(bookPath, book); });
    const double plainWriteMs = bestMs([&] { plainWrite(plainPath, encoded, true); });
    const double unsyncedMs = bestMs([&] { plainWrite(plainPath, encoded, false); });
    QFile saved(bookPath);
    saved.open(QIODevice::ReadOnly);
    printCase(1, "save (synced, renamed over the target)", saveMs, plainWriteMs, shortHash(saved.readAll()));
    printCase(2, "plain write without sync (reference)", unsyncedMs, plainWriteMs, shortHash(encoded));

    qv::BookData opened;
    const double openMs = bestMs([&] { opened = qv::loadBookFile(bookPath, qv::BookSettings{}); });
    QByteArray readBack;
    const double plainReadMs = bestMs([&] {
        QFile f(plainPath);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("plain read failed");
        readBack = f.readAll();
    });
    printCase(3, "open", openMs, plainReadMs, shortHash(qv::encodeBook(opened)));
    return readBack.size() == encoded.size() ? 0 : 1;
}
