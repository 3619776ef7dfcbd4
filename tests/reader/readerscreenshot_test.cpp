// A picture of a compiled reader showing a book of nested chapters, kept in the build tree for
// people to look at ("reader-<platform>.png"). Run under xvfb-run it shows the real window
// system's drawing; under the offscreen platform, Qt's own.

#include "testbook.h"

#include "platform/core/workfolder.h"
#include "platform/ui/treeview.h"
#include "reader/chapterview.h"
#include "reader/tform1.h"
#include "studio/compile/readercompiler.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

TEST(ReaderScreenshot, ACompiledReaderWithNestedChapters)
{
    OwnTempPath temp;
    QList<Chapter> chapters = numberedChapters({0, 1, 2, 1, 0, 1, 0});
    chapters[0] = {0, "Введение", "Введение\nЭта книга собрана в Quirevane и скомпилирована в читалку.\n"
                                  "Слева дерево разделов, справа текст выбранного раздела."};
    BookSettings settings;
    settings.infTitle = "Книга с вложенными разделами";
    writeNewFile(ReaderCompiler::temporaryBookFile(), bookFile(chapters, settings));

    QTemporaryDir dir;
    const QString reader = QDir(dir.path()).filePath("book");
    ReaderCompiler::StartOverride noStart([](const QString &) {});
    ReaderCompiler(QStringLiteral(QV_BUILD_DIR)).compileAndStart(reader);

    TForm1 w(reader);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.rvActionExpandAll->trigger();
    QApplication::processEvents();

    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w.size() * shot.devicePixelRatio());
    const QString file = QStringLiteral(QV_BUILD_DIR "/tests/reader/reader-%1.png").arg(QGuiApplication::platformName());
    EXPECT_TRUE(shot.save(file)) << file.toStdString();

    // The page is a white sheet: its middle, right of the tree and below the ribbon, is white.
    const QPoint page = w.rveText->mapTo(&w, w.rveText->rect().bottomRight() - QPoint(20, 20));
    EXPECT_EQ(shot.pixelColor(page * shot.devicePixelRatio()), QColor(Qt::white));
}
