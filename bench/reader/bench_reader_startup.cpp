// Start-up of a compiled reader until its first chapter is shown: the reader carrying a book of
// 1,000 chapters against the same program without a book. Only the first chapter may be laid
// out, so the ratio should stay near 1 (target: at most 1.5).
//
// Cases 1 and 2 start a process: this program, copied once as it is and once with the book
// embedded, runs as a reader (its window on its own program file, as quirelume does) and ends
// as soon as the first chapter is shown; the time is from starting the process to its end.
// Cases 3 and 4 time only the window's creation inside this process, where start-up costs
// common to both (loading libraries, the application object) are left out, so the book's own
// cost shows at its largest.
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

// A reader process on its own program file, timed from its start to its end.
Shown runProcess(const QString &program)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, {QString::fromLatin1(kChildArgument)});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("the reader process failed: %s", process.readAllStandardError().constData());
    return {timer.nsecsElapsed() / 1e6, process.readAllStandardOutput().trimmed()};
}

Shown median(const std::function<Shown()> &run, int runs)
{
    run();  // warm-up: fonts load, caches fill
    QList<double> times;
    QByteArray hash;
    for (int i = 0; i < runs; ++i) {
        const Shown s = run();
        times << s.milliseconds;
        hash = s.hash;
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], hash};
}

void print(int number, const QString &name, const Shown &shown, const Shown &base)
{
    std::printf("%d %-46s %8.2f ms  ratio %.2f  hash %s\n", number, qPrintable(name),
                shown.milliseconds, shown.milliseconds / base.milliseconds, shown.hash.constData());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], kChildArgument) == 0) {
        QApplication app(argc, argv);
        TForm1 window;
        window.show();
        QApplication::processEvents();
        std::printf("%s\n", hashOf(window).constData());
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int factor = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 20;
    const int chapters = 1000 * factor;

    QTemporaryDir dir;
    const QString empty = QDir(dir.path()).filePath("reader");
    const QString compiled = QDir(dir.path()).filePath("compiled");
    copyProgramFile(QCoreApplication::applicationFilePath(), empty);
    copyProgramFile(QCoreApplication::applicationFilePath(), compiled);
    const QByteArray book = largeBook(chapters);
    updateResource(compiled, kEmbeddedBookType, kEmbeddedBookName, kEmbeddedBookLanguage, book);
    const QString bookCase = QStringLiteral("%1 chapters, %2 KB").arg(chapters).arg(book.size() / 1024);

    const Shown processEmpty = median([&] { return runProcess(empty); }, runs);
    const Shown processBook = median([&] { return runProcess(compiled); }, runs);
    const Shown windowEmpty = median([&] { return showWindow(empty); }, runs);
    const Shown windowBook = median([&] { return showWindow(compiled); }, runs);
    print(1, "reader start-up, no book", processEmpty, processEmpty);
    print(2, "reader start-up, " + bookCase, processBook, processEmpty);
    print(3, "window only, no book", windowEmpty, windowEmpty);
    print(4, "window only, " + bookCase, windowBook, windowEmpty);
    return 0;
}
