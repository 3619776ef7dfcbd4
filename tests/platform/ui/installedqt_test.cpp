// A stranger who can write into the folder a program lies in (a compiled reader saved into a
// shared folder) leaves plugins of theirs there, and a qt.conf that points at a plugin folder
// of theirs. Each program started from that folder shows its book and loads neither.

#include "book/bookfile.h"
#include "platform/content/contentstream.h"
#include "platform/resources/embeddedbookresource.h"
#include "platform/resources/resourceblock.h"
#include "tests/support/filebytes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using namespace qv;
using test::fileBytes;

const QString kChapterTitle = QStringLiteral("Глава о чужих модулях");

void writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    if (permissions)
        f.setPermissions(permissions);
}

QByteArray book()
{
    QTextDocument chapter;
    chapter.setPlainText(QStringLiteral("Текст"));
    BookData data;
    data.settings.infTitle = QStringLiteral("Книга");
    data.chapters.append({0, 0, kChapterTitle, SaveRVFToStream(chapter)});
    return encodeBook(data);
}

// The plugins a stranger leaves in `pluginFolder`, as Qt would look for them there.
void plantPlugins(const QString &pluginFolder)
{
    writeFile(pluginFolder + QStringLiteral("/imageformats/libqjpeg.so"), fileBytes(QStringLiteral(QV_STRANGER_IMAGEFORMAT)));
    writeFile(pluginFolder + QStringLiteral("/platformthemes/libqvmark.so"), fileBytes(QStringLiteral(QV_STRANGER_PLATFORMTHEME)));
}

struct ProgramCase {
    const char *name;
    // Writes the program into the folder and returns its path and arguments.
    std::function<std::pair<QString, QStringList>(const QString &folder)> install;
};

void PrintTo(const ProgramCase &c, std::ostream *os) { *os << c.name; }

class StrangersPlugins : public testing::TestWithParam<ProgramCase> {
protected:
    QTemporaryDir m_shared;  // the folder others may write into
    QTemporaryDir m_own;     // the user's: the mark, the probe's report
};

TEST_P(StrangersPlugins, AreNeitherLoadedFromBesideTheProgramNorThroughItsQtConf)
{
    const auto [program, arguments] = GetParam().install(m_shared.path());

    plantPlugins(m_shared.path());
    // A qt.conf sending Qt to a plugin folder of the stranger's; it offers the system's
    // platforms too, so that a program that follows it still starts and shows what it loaded.
    const QString planted = m_shared.filePath(QStringLiteral("planted"));
    plantPlugins(planted + QStringLiteral("/plugins"));
    ASSERT_TRUE(QFile::link(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"),
                            planted + QStringLiteral("/plugins/platforms")));
    writeFile(m_shared.filePath(QStringLiteral("qt.conf")),
              QStringLiteral("[Paths]\nPrefix=%1\nPlugins=plugins\n").arg(planted).toUtf8());

    const QString mark = m_own.filePath(QStringLiteral("mark"));
    const QString report = m_own.filePath(QStringLiteral("probe.json"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qvmark"));  // as a session names its theme
    env.insert(QStringLiteral("QV_TEST_PLUGIN_MARK"), mark);
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QV_PROBE_PLUGIN_DIR));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("qvprobe:") + report);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_shared.path());
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted());

    // Shown: the book's chapter in the tree, the window painted at least twice since.
    int reportsWithTheBook = 0;
    for (QDeadlineTimer deadline(60000); reportsWithTheBook < 3 && !deadline.hasExpired();) {
        if (process.state() != QProcess::Running)
            break;
        if (QString::fromUtf8(fileBytes(report)).contains(kChapterTitle)) {
            ++reportsWithTheBook;
            QFile::remove(report);  // the probe writes it again
        }
        QThread::msleep(50);
    }
    EXPECT_EQ(reportsWithTheBook, 3) << "the program did not show its book: "
                                     << process.readAllStandardError().toStdString();
    EXPECT_FALSE(QFile::exists(mark)) << "a stranger's plugin was loaded: " << fileBytes(mark).toStdString();
    process.kill();
    process.waitForFinished();
}

INSTANTIATE_TEST_SUITE_P(
    InstalledQt, StrangersPlugins,
    testing::Values(
        ProgramCase{"compiled_reader",
                    [](const QString &folder) {
                        const QByteArray reader = fileBytes(QStringLiteral(QV_READER_PROGRAM));
                        const QByteArray carried = book();
                        const QString path = QDir(folder).filePath(QStringLiteral("book.exe"));
                        writeFile(path,
                                  reader + encodeResourceBlock(reader.size(), {{kEmbeddedBookType, kEmbeddedBookName,
                                                                                kEmbeddedBookLanguage, carried,
                                                                                chapterContentCuts(carried)}}),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                        return std::pair{path, QStringList()};
                    }},
        ProgramCase{"studio",
                    [](const QString &folder) {
                        const QString path = QDir(folder).filePath(QStringLiteral("quirevane"));
                        writeFile(path, fileBytes(QStringLiteral(QV_STUDIO_PROGRAM)),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                        const QString bookFile = QDir(folder).filePath(QStringLiteral("book.qvb"));
                        writeFile(bookFile, book());
                        return std::pair{path, QStringList{bookFile}};
                    }}),
    [](const testing::TestParamInfo<ProgramCase> &info) { return std::string(info.param.name); });

} // namespace
