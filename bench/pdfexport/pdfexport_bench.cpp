// Speed of the whole-book PDF export against an office suite: the realistic book of 100
// chapters (bench/realisticbook) is assembled and saved as PDF the way the export command does
// it, and the same assembled book, saved as DOCX, is converted to PDF by LibreOffice
// ("soffice --headless --convert-to pdf"), the two timed in turns so that both see the same
// machine.
//
// Usage: pdfexport_bench [size factor, default 1] [rounds, default 5]
// The size factor multiplies the chapters' text.
// One warm-up export runs before the timed rounds; each line gives the minimum and the median of
// the rounds, and the ratio of both.
// The hash is that of the PDF file without its dates, so a faster run that lays the pages out or
// draws them differently is noticed.

#include "bench/benchsetup.h"
#include "bench/realisticbook/realisticbook.h"
#include "bench/roundtimes.h"
#include "platform/writers/docxwriter.h"
#include "studio/normaltext.h"
#include "studio/wholebook/assembledbook.h"
#include "studio/wholebook/pagerenderer.h"
#include "studio/wholebook/wholebookexport.h"

#include <QApplication>
#include <QFile>
#include <QHashSeed>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qv;

namespace {

constexpr int kChapters = 100;

// What the PDF export does once the user has chosen the file.
void exportPdf(const QList<ChapterRecord> &chapters, AssembledBook &srvTemp, const QString &file, QByteArray *breaks)
{
    BookSettings settings;
    settings.infTitle = QStringLiteral("Bench");
    assembleBook(srvTemp, chapters, BreakBeforeTopLevel, pdfExport().assembly);
    pdfExport().save(srvTemp, settings, file);
    if (breaks) {
        QFile pdf(file);
        pdf.open(QIODevice::ReadOnly);
        // The file without its dates, which change from run to run.
        *breaks = pdf.readAll();
        static const QRegularExpression dates(QStringLiteral("/(CreationDate|ModDate) \\([^)]*\\)"));
        *breaks = QString::fromLatin1(*breaks).remove(dates).toLatin1();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QHashSeed::setDeterministicGlobalSeed();  // the PDF's fonts in the same order every run
    bench::runHeadless();
    QApplication app(argc, argv);
    const int factor = bench::countArgument(argc, argv, 1, 1);
    const int rounds = bench::countArgument(argc, argv, 2, 5);

    bench::BookShape shape;
    shape.chapters = kChapters;
    shape.characters *= factor;
    const QList<ChapterRecord> chapters = bench::realisticBook(shape).chapters;

    QTemporaryDir dir;
    AssembledBook srvTemp;
    PageProperties page;
    page.pageNoVisible = true;
    page.pageNoVAlign = PageProperties::VAlign::Down;
    page.pageNoHAlign = PageProperties::HAlign::Center;
    page.titlePage = true;
    srvTemp.setPageProperties(page);
    srvTemp.setBaseFont(normalTextFont());

    const QString ourPdf = dir.filePath(QStringLiteral("ours.pdf"));
    QByteArray breaks;
    exportPdf(chapters, srvTemp, ourPdf, &breaks);  // warm-up: fonts load, caches fill
    const PageRenderer laidOut(srvTemp);
    const QString docx = dir.filePath(QStringLiteral("book.docx"));
    DocxWriter(page, normalTextFont()).save(*srvTemp.document(), docx);
    std::printf("book of %d chapters, %lld characters, %d pages\n", kChapters,
                qlonglong(srvTemp.document()->characterCount()), laidOut.pageCount());

    if (qEnvironmentVariableIsSet("PDFEXPORT_BENCH_KEEP"))  // for a look at what was made
        QFile::copy(ourPdf, qEnvironmentVariable("PDFEXPORT_BENCH_KEEP"));
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString profile = QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString();
    auto convert = [&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(soffice, {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=") + profile,
                                QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                                dir.filePath(QStringLiteral("lo")), docx});
        process.waitForFinished(-1);
    };
    if (!soffice.isEmpty())
        convert();  // warm-up: the profile is made

    std::vector<qint64> ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(nanosecondsOf([&] { exportPdf(chapters, srvTemp, ourPdf, nullptr); }));
        if (!soffice.isEmpty())
            theirs.push_back(nanosecondsOf(convert));
    }
    const QByteArray hash = bench::outputHash(breaks);
    constexpr double kSeconds = 1e6;  // Times are in microseconds
    const Times our = timesOf(ours);
    std::printf("                                  min     median\n");
    std::printf("1 whole-book PDF export      %8.2f s %8.2f s   output %s\n", our.min / kSeconds,
                our.median / kSeconds, hash.constData());
    if (theirs.empty()) {
        std::printf("2 LibreOffice DOCX to PDF    (soffice not found)\n");
        return 0;
    }
    const Times their = timesOf(theirs);
    std::printf("2 LibreOffice DOCX to PDF    %8.2f s %8.2f s\n", their.min / kSeconds, their.median / kSeconds);
    std::printf("  LibreOffice / ours         %8.2f x %8.2f x   (target >= 4.00)\n", their.min / our.min,
                their.median / our.median);
    return 0;
}
