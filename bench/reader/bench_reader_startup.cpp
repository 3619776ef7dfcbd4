// Start-up of compiled readers: the real quirelume program, copied and given a realistic book
// (bench/realisticbook) as the compile command gives it, from the start of its process to the
// first paint of its window with the first chapter (bench/firstpaint), against the same program
// without a book; and the peak memory of each until then.
//
// A program carrying the first chapter alone shows what laying out any realistic chapter costs;
// what the larger books add to it is what grows with the book. Targets: start-up at most 1.5 ×
// the empty reader's at 1,000 chapters and 2 × at 10,000; peak memory at 10,000 chapters at most
// the empty reader's plus a quarter of the book.
//
// Usage: bench_reader_startup [rounds, default 7] [chapters..., default 1 1000 10000]

#include "bench/benchsetup.h"
#include "bench/firstpaint/firstpaint.h"
#include "bench/realisticbook/realisticbook.h"
#include "book/bookfile.h"
#include "platform/resources/embeddedbookresource.h"
#include "platform/resources/programfile.h"
#include "platform/resources/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace qv;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bench::StartArguments arguments = bench::startArguments(argc, argv, {1, 1000, 10000});

    QTemporaryDir dir;
    QList<bench::StartCase> cases;
    const QString empty = QDir(dir.path()).filePath(QStringLiteral("reader-empty"));
    copyProgramFile(QString::fromUtf8(QUIRELUME_PROGRAM), empty);
    cases.append({QStringLiteral("no book"), empty, {}, 0});
    for (const int n : arguments.chapters) {
        QFile kept(bench::keptRealisticBookFile(n));
        if (!kept.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(kept.fileName()));
        const QByteArray book = kept.readAll();
        const QString program = QDir(dir.path()).filePath(QStringLiteral("reader-%1").arg(n));
        copyProgramFile(QString::fromUtf8(QUIRELUME_PROGRAM), program);
        updateResource(program, kEmbeddedBookType, kEmbeddedBookName, kEmbeddedBookLanguage, book,
                       chapterContentCuts(book));
        const QByteArray hash = bench::outputHash(book);
        cases.append({QStringLiteral("%1 chapter(s), %2 MiB, book %3").arg(n).arg(book.size() >> 20).arg(hash),
                      program, {}, book.size()});
    }
    bench::compareStartUps(cases, QStringLiteral("qv::TForm1"), arguments.rounds);
    return 0;
}
