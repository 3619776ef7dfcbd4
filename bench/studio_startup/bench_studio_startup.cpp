// Start-up of the studio: the real quirevane program opening a realistic book named on its
// command line (bench/realisticbook), from the start of its process to the first paint of its
// main window with chapter 0 shown (bench/firstpaint), against the studio started without a
// book. Target: a book of 10,000 chapters at most 3 × the empty start.
//
// Usage: bench_studio_startup [rounds, default 7] [chapters..., default 10000]

#include "bench/firstpaint/firstpaint.h"
#include "bench/realisticbook/realisticbook.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace qv;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bench::StartArguments arguments = bench::startArguments(argc, argv, {10000});

    const QString studio = QString::fromUtf8(QUIREVANE_PROGRAM);
    QList<bench::StartCase> cases{{QStringLiteral("no book"), studio, {}, 0}};
    for (const int n : arguments.chapters) {
        const QString book = bench::keptRealisticBookFile(n);
        cases.append({QStringLiteral("%1 chapter(s), %2 MiB").arg(n).arg(QFileInfo(book).size() >> 20), studio,
                      {book}, QFileInfo(book).size()});
    }
    bench::compareStartUps(cases, QStringLiteral("qv::TfrmMain"), arguments.rounds);
    return 0;
}
