// Start-up of compiled readers: the real quirelume program, copied and given a realistic book
// (bench/realisticbook) as the compile command gives it, from the moment the process is started
// to the moment its window is first painted with the first chapter, against the same program
// without a book. Also the peak memory of each process until then.
//
// The moment of the first paint is the reader's own: Qt's widget painting log says when the
// window is first flushed to the screen, stamped with the system's monotonic clock in
// milliseconds (the resolution of these figures). The log is on for every case alike. The reader
// runs on the offscreen platform. Its peak resident memory is read from the kernel (VmHWM) at
// that moment, before the process is ended.
//
// A program carrying the first chapter alone shows what laying out any realistic chapter costs;
// what the larger books add to it is what grows with the book.
//
// Each round starts every program once, in turn, so that a passing load on the machine falls on
// all of them alike; one warm-up round is not counted. Targets: start-up at most 1.5 × the empty
// reader's at 1,000 chapters and 2 × at 10,000; peak memory at 10,000 chapters at most the empty
// reader's plus a quarter of the book.
//
// Usage: bench_reader_startup [rounds, default 7] [chapters..., default 1 1000 10000]
// Books are made once and kept in $TMPDIR/qv-bench-books (about 0.5 GB for both sizes).

#include "bench/realisticbook/realisticbook.h"
#include "book/bookfile.h"
#include "platform/resources/embeddedbookresource.h"
#include "platform/resources/programfile.h"
#include "platform/resources/resources.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace qv;

namespace {

struct Round {
    double milliseconds;
    double peakMegabytes;
};

struct Case {
    QString name;
    QString program;
    qint64 bookBytes = 0;
    QList<Round> rounds;
};

qint64 monotonicMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr double kMiB = 1024.0 * 1024.0;

// Peak resident memory of a running process, in MiB.
double peakMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression hwm(QStringLiteral("VmHWM:\\s*(\\d+) kB"));
    const QRegularExpressionMatch m = hwm.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() * 1024 / kMiB : -1;
}

// Starts the program and waits for its window's first flush.
Round startOnce(const QString &program)
{
    static const QRegularExpression flushed(QStringLiteral("^\\s*(\\d+)\\.(\\d{3}) Flushing QRegion.* of qv::TForm1"),
                                            QRegularExpression::MultilineOption);
    QProcess reader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time boot} %{message}"));
    reader.setProcessEnvironment(env);
    reader.setProcessChannelMode(QProcess::MergedChannels);
    const qint64 started = monotonicMilliseconds();
    reader.start(program, {});
    QByteArray log;
    Round round{-1, -1};
    while (reader.waitForReadyRead(60000)) {
        log += reader.readAll();
        const QRegularExpressionMatch m = flushed.match(QString::fromLatin1(log));
        if (m.hasMatch()) {
            round.milliseconds = double(m.captured(1).toLongLong() * 1000 + m.captured(2).toLongLong() - started);
            round.peakMegabytes = peakMiB(reader.processId());
            break;
        }
    }
    reader.kill();
    reader.waitForFinished();
    if (round.milliseconds < 0)
        qFatal("%s never painted its window", qPrintable(program));
    return round;
}

double minimum(QList<double> v) { return *std::min_element(v.begin(), v.end()); }
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The book file of a realistic book, made once and kept.
QByteArray realisticBookFile(int chapters)
{
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("qv-bench-books"));
    QDir().mkpath(folder);
    QFile kept(QDir(folder).filePath(QStringLiteral("realistic-%1.qvb").arg(chapters)));
    if (kept.open(QIODevice::ReadOnly))
        return kept.readAll();
    QElapsedTimer made;
    made.start();
    const QByteArray bytes = encodeBook(bench::realisticBook({chapters}));
    std::printf("made a book of %d chapters in %.1f s\n", chapters, made.elapsed() / 1000.0);
    if (!kept.open(QIODevice::WriteOnly) || kept.write(bytes) != bytes.size())
        qFatal("cannot keep the book in %s", qPrintable(folder));
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QList<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes << std::max(1, atoi(argv[i]));
    if (sizes.isEmpty())
        sizes = {1, 1000, 10000};

    QTemporaryDir dir;
    QList<Case> cases;
    const QString empty = QDir(dir.path()).filePath(QStringLiteral("reader-empty"));
    copyProgramFile(QString::fromUtf8(QUIRELUME_PROGRAM), empty);
    cases.append({QStringLiteral("no book"), empty, 0, {}});
    for (const int n : sizes) {
        const QByteArray book = realisticBookFile(n);
        const QString program = QDir(dir.path()).filePath(QStringLiteral("reader-%1").arg(n));
        copyProgramFile(QString::fromUtf8(QUIRELUME_PROGRAM), program);
        updateResource(program, kEmbeddedBookType, kEmbeddedBookName, kEmbeddedBookLanguage, book,
                       chapterContentCuts(book));
        const QByteArray hash = QCryptographicHash::hash(book, QCryptographicHash::Sha1).toHex().left(12);
        cases.append({QStringLiteral("%1 chapters, %2 MiB, book %3").arg(n).arg(book.size() / kMiB, 0, 'f', 0).arg(hash),
                      program, book.size(), {}});
    }

    for (Case &c : cases)
        startOnce(c.program);  // warm-up: the program files and fonts come into the page cache
    for (int r = 0; r < rounds; ++r) {
        for (Case &c : cases)
            c.rounds << startOnce(c.program);
    }

    QList<double> emptyTimes, emptyPeaks;
    for (const Round &r : cases.front().rounds) {
        emptyTimes << r.milliseconds;
        emptyPeaks << r.peakMegabytes;
    }
    std::printf("%d rounds; start to first paint in ms (min / median), ratio to no book; peak RSS in MiB (median)\n",
                rounds);
    int number = 0;
    for (const Case &c : cases) {
        QList<double> times, peaks;
        for (const Round &r : c.rounds) {
            times << r.milliseconds;
            peaks << r.peakMegabytes;
        }
        const double extraMb = median(peaks) - median(emptyPeaks);
        std::printf("%d %-40s %6.0f / %6.0f ms  ratio %.2f / %.2f  peak %6.1f MiB (+%.1f MiB = %.3f of the book)\n",
                    ++number, qPrintable(c.name), minimum(times), median(times), minimum(times) / minimum(emptyTimes),
                    median(times) / median(emptyTimes), median(peaks), extraMb,
                    c.bookBytes ? extraMb / (double(c.bookBytes) / kMiB) : 0.0);
    }
    return 0;
}
