// Compiling a realistic book (bench/realisticbook) into a reader against saving it, as the
// studio holds it open: the open-in-reader command's work (the temporary book file written,
// the real quirelume written with that book in it, synced, renamed; nothing started) against
// the book file's safe save (written beside the target, synced, renamed). The two sides take
// turns round after round after one warm-up round; each prints the minimum and the median of
// its time and its peak resident memory above the memory of the open book, with the ratio of
// the compile to the save. The targets: at most 1.5 × the save's time; memory of at most the
// open book plus 64 MB. The book's hash inside the compiled reader shows it carries the book.
//
// Usage: bench_compile [chapters, default 1000] [rounds, default 7]
//                      [folder of the quirelume to compile into, default the build's]

#include "bench/benchsetup.h"
#include "bench/realisticbook/realisticbook.h"
#include "bench/roundtimes.h"
#include "book/bookfile.h"
#include "platform/resources/bytesource.h"
#include "platform/resources/embeddedbookresource.h"
#include "platform/resources/resources.h"
#include "studio/compile/readercompiler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Kilobytes of the process's status line `field` ("VmRSS", "VmHWM").
qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("%1:\\s*(\\d+) kB").arg(QLatin1String(field)));
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// Starts a new peak: the kernel sets the peak resident memory back to the present one.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("cannot reset the peak resident memory");
}

struct Side {
    std::vector<qint64> nanoseconds;
    std::vector<double> peakMiB;  // above the open book's
};

void measure(Side &side, qint64 baseKilobytes, const std::function<void()> &step)
{
    resetPeak();
    side.nanoseconds.push_back(qv::nanosecondsOf(step));
    side.peakMiB.push_back((statusKilobytes("VmHWM") - baseKilobytes) / 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int chapters = qv::bench::countArgument(argc, argv, 1, 1000);
    const int rounds = qv::bench::countArgument(argc, argv, 2, 7);
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/bench-XXXXXX"));
    const QString bookPath = dir.filePath(QStringLiteral("book.qvb"));
    const QString reader = dir.filePath(QStringLiteral("book.exe"));
    // The book as the studio holds it open: read from its file.
    const qv::BookData book = qv::loadBookFile(qv::bench::keptRealisticBookFile(chapters), qv::BookSettings{});
    const qv::ReaderCompiler compiler(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral(QUIRELUME_DIR));
    const qv::ReaderCompiler::StartOverride noStart([](const QString &) {});
    auto save = [&] { qv::saveBookFile(bookPath, book); };
    std::vector<qint64> temporaryBook;  // of each compile, the temporary book file's part
    auto compile = [&] {
        temporaryBook.push_back(qv::nanosecondsOf([&] { qv::ReaderCompiler::writeTemporaryBook(book); }));
        compiler.compileAndStart(reader);
    };
    save();
    compile();
    temporaryBook.clear();
    const qint64 openBook = statusKilobytes("VmRSS");
    Side saves, compiles;
    for (int round = 0; round < rounds; ++round) {
        measure(compiles, openBook, compile);
        measure(saves, openBook, save);
    }
    const qv::Times c = qv::timesOf(compiles.nanoseconds);
    const qv::Times s = qv::timesOf(saves.nanoseconds);
    std::printf("realistic book: %d chapters, %.1f MB in its file, studio with the book open %.1f MiB; reader program "
                "%.1f MB; %d rounds, min / median\n",
                chapters, QFileInfo(bookPath).size() / 1e6, openBook / 1024.0,
                (QFileInfo(reader).size() - QFileInfo(bookPath).size()) / 1e6, rounds);
    std::printf("compile %8.1f / %8.1f ms, peak +%.1f / +%.1f MiB\n", c.min / 1000, c.median / 1000,
                *std::min_element(compiles.peakMiB.begin(), compiles.peakMiB.end()), qv::medianOf(compiles.peakMiB));
    std::printf("   of which the temporary book file %.1f / %.1f ms\n", qv::timesOf(temporaryBook).min / 1000,
                qv::timesOf(temporaryBook).median / 1000);
    std::printf("save    %8.1f / %8.1f ms, peak +%.1f / +%.1f MiB\n", s.min / 1000, s.median / 1000,
                *std::min_element(saves.peakMiB.begin(), saves.peakMiB.end()), qv::medianOf(saves.peakMiB));
    std::printf("compile / save: time %.2f / %.2f\n", c.min / s.min, c.median / s.median);

    qv::FileByteSource compiled(reader);
    const std::optional<QByteArray> carried = qv::findResource(compiled, qv::kEmbeddedBookType, qv::kEmbeddedBookName);
    QFile saved(bookPath);
    saved.open(QIODevice::ReadOnly);
    std::printf("   book in the reader %s, saved book %s\n",
                carried ? qv::bench::outputHash(*carried).constData() : "none",
                qv::bench::outputHash(saved.readAll()).constData());
    return 0;
}
