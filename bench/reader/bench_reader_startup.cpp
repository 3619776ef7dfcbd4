// Start-up of a compiled reader until its first chapter is shown: the reader carrying a book of
// 1,000 chapters against the same program without a book. Only the first chapter may be laid
// out, so the ratio should stay near 1 (target: at most 1.5). A third program carries the first
// chapter of the large book alone: the difference between it and the large book is what grows
// with the book; the difference between it and no book is what showing any chapter costs.
//
// Cases 1 to 3 start a process: this program, copied and given the book, runs as a reader
// (its window on its own program file, as quirelume does) and ends as soon as the first chapter
// is shown; the time is from starting the process to the moment it has shown its window (its
// ending is not counted: Qt's painting may have started threads that take time to wind down).
// Cases 4 to 6 time only the window's creation inside this process, where start-up costs
// common to all (loading libraries, the application object, fonts) are left out.
//
// Usage: bench_reader_startup [size factor, default 1] [runs, default 20]
// One line per case: its number, name, median milliseconds, the ratio to the case without a
// book and a hash of what the window showed (tree size, title and page text), so a faster run
// that shows something else gets noticed.

#include "book/bookfile.h"
#include "platform/content/contentstream.h"
#include "platform/resources/embeddedbookresource.h"
#include "platform/resources/programfile.h"
#include "platform/resources/resources.h"
#include "platform/ui/ribbon.h"
#include "platform/ui/treeview.h"
#include "reader/chapterview.h"
#include "reader/tform1.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

using namespace qv;

namespace {

constexpr quint32 kSeed = 20261212;

QString randomParagraph(QRandomGenerator &random)
{
    static const QStringList words = {"книга", "раздел", "глава", "текст", "читатель", "страница",
                                      "формула", "рисунок", "таблица", "автор", "book", "chapter"};
    QStringList line;
    const int n = 20 + int(random.bounded(40));
    for (int i = 0; i < n; ++i)
        line << words[int(random.bounded(words.size()))];
    return line.join(' ');
}

// A book of `chapters` chapters, nested three deep, each of a few random paragraphs with a
// bold heading.
QByteArray largeBook(int chapters)
{
    QRandomGenerator random(kSeed);
    BookData book;
    book.settings.infTitle = QStringLiteral("Большая книга");
    for (int k = 0; k < chapters; ++k) {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextCharFormat heading;
        heading.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("Глава %1").arg(k), heading);
        for (int p = 0; p < 8; ++p) {
            cursor.insertBlock();
            cursor.insertText(randomParagraph(random), QTextCharFormat());
        }
        book.chapters.append({k % 3, k, QStringLiteral("Глава %1").arg(k), SaveRVFToStream(doc)});
    }
    return encodeBook(book);
}

const char kChildArgument[] = "--show-own-book";

struct Shown {
    double milliseconds;
    QByteArray hash;
};

// What the window shows, in short.
QByteArray hashOf(const TForm1 &window)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(window.tvContent->itemsInTreeOrder().size()));
    hash.addData(window.Ribbon1->caption().toUtf8());
    hash.addData(window.rveText->toPlainText().toUtf8());
    return hash.result().toHex().left(12);
}

// The window on the program file, timed until it has been shown.
Shown showWindow(const QString &program)
{
    QElapsedTimer timer;
    timer.start();
    TForm1 window(program);
    window.show();
    QApplication::processEvents();
    return {timer.nsecsElapsed() / 1e6, hashOf(window)};
}

qint64 steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A reader process on its own program file, timed from its start until it has shown its
// window; it reports that moment itself, on the same system-wide clock.
Shown runProcess(const QString &program)
{
    QProcess process;
    process.start(program, {QString::fromLatin1(kChildArgument), QString::number(steadyNanoseconds())});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("the reader process failed: %s", process.readAllStandardError().constData());
    const QList<QByteArray> reply = process.readAllStandardOutput().trimmed().split(' ');
    if (reply.size() != 2)
        qFatal("the reader process said no time");
    return {reply[1].toLongLong() / 1e6, reply[0]};
}

// Median times of each case; the cases take turns, run after run, so that a passing load on
// the machine falls on all of them alike.
QList<Shown> medians(const QList<std::function<Shown()>> &cases, int runs)
{
    QList<QList<double>> times(cases.size());
    QList<Shown> result(cases.size());
    for (const auto &run : cases)
        run();  // warm-up: fonts load, caches fill
    for (int i = 0; i < runs; ++i) {
        for (qsizetype c = 0; c < cases.size(); ++c) {
            result[c] = cases[c]();
            times[c] << result[c].milliseconds;
        }
    }
    for (qsizetype c = 0; c < cases.size(); ++c) {
        std::sort(times[c].begin(), times[c].end());
        result[c].milliseconds = times[c][times[c].size() / 2];
    }
    return result;
}

void print(int number, const QString &name, const Shown &shown, const Shown &base)
{
    std::printf("%d %-46s %8.2f ms  ratio %.2f  hash %s\n", number, qPrintable(name),
                shown.milliseconds, shown.milliseconds / base.milliseconds, shown.hash.constData());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kChildArgument) == 0) {
        const qint64 started = QByteArray(argv[2]).toLongLong();
        QApplication app(argc, argv);
        TForm1 window;
        window.show();
        QApplication::processEvents();
        const qint64 shown = steadyNanoseconds() - started;
        std::printf("%s %lld\n", hashOf(window).constData(), shown);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int factor = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 20;
    const int chapters = 1000 * factor;

    QTemporaryDir dir;
    // The same program three times: without a book, with the first chapter of the large book
    // alone (what showing any chapter costs), and with the whole large book.
    struct Case {
        QString name;
        QString program;
    };
    QList<Case> cases;
    for (const int n : {0, 1, chapters}) {
        const QString program = QDir(dir.path()).filePath(QStringLiteral("reader%1").arg(n));
        copyProgramFile(QCoreApplication::applicationFilePath(), program);
        QString name = QStringLiteral("no book");
        if (n > 0) {
            const QByteArray book = largeBook(n);
            updateResource(program, kEmbeddedBookType, kEmbeddedBookName, kEmbeddedBookLanguage, book);
            name = QStringLiteral("%1 chapter(s), %2 KB").arg(n).arg(book.size() / 1024);
        }
        cases.append({name, program});
    }

    int number = 0;
    for (const bool wholeProcess : {true, false}) {
        const QString kind = wholeProcess ? QStringLiteral("reader start-up, ") : QStringLiteral("window only, ");
        QList<std::function<Shown()>> runners;
        for (const Case &c : cases) {
            const QString program = c.program;
            runners.append(wholeProcess ? std::function<Shown()>([program] { return runProcess(program); })
                                        : std::function<Shown()>([program] { return showWindow(program); }));
        }
        const QList<Shown> shown = medians(runners, runs);
        for (qsizetype c = 0; c < cases.size(); ++c)
            print(++number, kind + cases[c].name, shown[c], shown.front());
    }
    return 0;
}
