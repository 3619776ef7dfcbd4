// Speed of the whole-book PDF export against an office suite: the book of 100 chapters (text
// with bold and italic runs, a heading, a picture and a small table each) is assembled and saved
// as PDF the way the export command does it, and the same assembled book, saved as DOCX, is
// converted to PDF by LibreOffice ("soffice --headless --convert-to pdf"), the two timed in
// turns so that both see the same machine.
//
// Usage: pdfexport_bench [size factor, default 1] [rounds, default 3]
// The size factor multiplies the chapters' text; a fixed seed makes the same book every run.
// One warm-up export runs before the timed rounds; each line gives the median of the rounds.
// The hash is that of the PDF file without its dates, so a faster run that lays the pages out or
// draws them differently is noticed.

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/ui/pageeditor.h"
#include "platform/writers/docxwriter.h"
#include "studio/normaltext.h"
#include "studio/pagerenderer.h"
#include "studio/wholebookexport.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QHashSeed>
#include <QRegularExpression>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qv;

namespace {

constexpr int kChapters = 100;

QByteArray jpegPicture(QRandomGenerator &random)
{
    QImage image(360, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.drawEllipse(random.bounded(360), random.bounded(240), 20 + random.bounded(90), 20 + random.bounded(60));
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

QString words(QRandomGenerator &random, int characters)
{
    static const QStringList vocabulary = {
        QStringLiteral("книга"), QStringLiteral("раздел"), QStringLiteral("страница"), QStringLiteral("автор"),
        QStringLiteral("текст"), QStringLiteral("глава"),  QStringLiteral("формула"),  QStringLiteral("читатель"),
        QStringLiteral("page"),  QStringLiteral("chapter"), QStringLiteral("и"),       QStringLiteral("в")};
    QString text;
    while (text.size() < characters)
        text += vocabulary[random.bounded(int(vocabulary.size()))] + QLatin1Char(' ');
    return text.left(characters);
}

// A heading, 17 × factor paragraphs of about 900 characters with bold and italic runs, one
// picture and a 4 × 3 table.
QByteArray chapter(QRandomGenerator &random, int number, int factor)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat heading;
    heading.setFontPointSize(16);
    heading.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Глава %1").arg(number), heading);
    const int paragraphs = 17 * factor;
    for (int p = 0; p < paragraphs; ++p) {
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextCharFormat marked;
        marked.setFontWeight(p % 2 ? QFont::Bold : QFont::Normal);
        marked.setFontItalic(p % 3 == 0);
        cursor.insertText(words(random, 600), QTextCharFormat());
        cursor.insertText(words(random, 120), marked);
        cursor.insertText(words(random, 180), QTextCharFormat());
        if (p == paragraphs / 3) {
            cursor.insertBlock();
            cursor.insertImage(addPicture(doc, {"jpeg", jpegPicture(random)}));
        }
        if (p == 2 * paragraphs / 3) {
            QTextTableFormat format;
            format.setBorder(1);
            format.setCellPadding(4);
            QTextTable *table = cursor.insertTable(4, 3, format);
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 3; ++c)
                    table->cellAt(r, c).firstCursorPosition().insertText(words(random, 8 + random.bounded(20)));
            }
            cursor.movePosition(QTextCursor::End);
        }
    }
    return SaveRVFToStream(doc);
}

// What the PDF export does once the user has chosen the file.
void exportPdf(const QList<ChapterRecord> &chapters, PageEditor &srvTemp, const QString &file, QByteArray *breaks)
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

double seconds(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e9;
}

double median(std::vector<double> times)
{
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QHashSeed::setDeterministicGlobalSeed();  // the PDF's fonts in the same order every run
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int factor = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

    QRandomGenerator random(20261212);
    QList<ChapterRecord> chapters;
    for (int k = 0; k < kChapters; ++k)
        chapters.append({k % 4 == 0 ? 0 : 1, k, QStringLiteral("Глава %1").arg(k), chapter(random, k, factor)});

    QTemporaryDir dir;
    PageEditor srvTemp;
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

    std::vector<double> ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(seconds([&] { exportPdf(chapters, srvTemp, ourPdf, nullptr); }));
        if (!soffice.isEmpty())
            theirs.push_back(seconds(convert));
    }
    const QByteArray hash = QCryptographicHash::hash(breaks, QCryptographicHash::Sha1).toHex().left(12);
    std::printf("1 whole-book PDF export      %8.2f s   output %s\n", median(ours), hash.constData());
    if (theirs.empty()) {
        std::printf("2 LibreOffice DOCX to PDF    (soffice not found)\n");
        return 0;
    }
    std::printf("2 LibreOffice DOCX to PDF    %8.2f s\n", median(theirs));
    std::printf("  LibreOffice / ours         %8.2f x   (target >= 4.00)\n", median(theirs) / median(ours));
    return 0;
}
