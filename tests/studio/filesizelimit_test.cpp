// The real studio program saving a book under a file-size limit, on a virtual X display with
// real key presses: the save fails with a message box (its text, "Disk full.", is checked in
// process by the book file and handler tests), the book on disk stays as it was, nothing is left
// beside it and the studio goes on running with the author's work.

#include "studiotesting.h"
#include "tests/support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace qv;
using namespace qv::test;

namespace {

// Window ids from xdotool for windows whose name matches `pattern`.
QStringList windows(const QString &pattern)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), pattern});
    xdotool.waitForFinished(20000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(20000);
}

// Keys to one window: given the input focus first, as a click would.
void pressKeys(const QString &window, const QString &keys)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    xdotool({QStringLiteral("key"), keys});
}


TEST(FileSizeLimit, SavingPastTheLimitSaysDiskFullAndTheStudioLivesOn)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTemporaryDir dir;
    const QString book = QDir(dir.path()).filePath(QStringLiteral("book.qvb"));
    BookData data = numberedBook({0, 1});
    data.chapters[1].content = chapterContent(QString(60000, QLatin1Char('x')));  // far past the limit
    saveBookFile(book, data);
    const QByteArray before = fileBytes(book);
    constexpr rlim_t kLimit = 16 * 1024;
    ASSERT_GT(before.size(), qsizetype(kLimit));

    QProcess studio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    studio.setProcessEnvironment(env);
    studio.setChildProcessModifier([] {
        const rlimit limit{kLimit, kLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    studio.start(QStringLiteral(QV_BUILD_DIR "/quirevane"), {book});
    ASSERT_TRUE(studio.waitForStarted());

    QStringList mainWindow;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(mainWindow = windows(QStringLiteral(" - Quirevane$"))).isEmpty(); }, 60000));
    ASSERT_FALSE(mainWindow.isEmpty()) << studio.readAllStandardError().toStdString();
    const QStringList others = windows(QStringLiteral("^Quirevane$"));
    pressKeys(mainWindow.first(), QStringLiteral("ctrl+s"));

    // The message box is the new window named after the program.
    QString box;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QString &w : windows(QStringLiteral("^Quirevane$")))
                if (!others.contains(w))
                    box = w;
            return !box.isEmpty() || studio.state() != QProcess::Running;
        },
        60000));
    ASSERT_EQ(studio.state(), QProcess::Running) << "the studio ended: exit " << studio.exitCode();
    EXPECT_FALSE(box.isEmpty());

    EXPECT_EQ(fileBytes(book), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"book.qvb"});
    EXPECT_EQ(studio.state(), QProcess::Running);
    studio.kill();
    studio.waitForFinished();
}

} // namespace
