// Qt's file dialogs as the studio shows them, on a real X display: Qt's texts in the studio's
// language, sizes and dates in its locale's forms, and the site export's folder dialog opening
// in a folder that exists. The picture of that dialog is kept for a person to look at.

#include "studiotesting.h"

#include "platform/ui/filedialogstate.h"
#include "platform/ui/folderdialog.h"
#include "tests/support/artifacts.h"
#include "tests/support/windowshot.h"

#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// Points HOME and the user's folder settings at a folder of the test's own, which has no
// desktop folder, as a freshly made account has none.
class FreshHome {
public:
    explicit FreshHome(const QString &home)
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    }
    ~FreshHome()
    {
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
    }

private:
    QByteArray m_home, m_config;
};

class FileDialogsTest : public StudioTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/Книги")));
        QFile chapter(home() + QStringLiteral("/глава.txt"));
        ASSERT_TRUE(chapter.open(QIODevice::WriteOnly));
        chapter.write(QByteArray(2048, 'x'));
    }

    QString home() const { return path(QStringLiteral("home")); }

    // Runs `look` on the file dialog the next command shows, in detail view, then cancels it.
    void whenShown(const std::function<void(QFileDialog &)> &look)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll->stop();
            dialog->setViewMode(QFileDialog::Detail);
            dialog->resize(860, 460);
            look(*dialog);
            dialog->reject();
            poll->deleteLater();
        });
        poll->start(50);
    }

    // The detailed list's row of `name` (name, size, type, date) once the list shows it.
    static QStringList rowOf(QFileDialog &dialog, const QString &name)
    {
        auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        if (!view)
            return {};
        QStringList row;
        (void)QTest::qWaitFor([&] {
            const QAbstractItemModel *model = view->model();
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < model->rowCount(root); ++r) {
                if (model->index(r, 0, root).data().toString() != name)
                    continue;
                row.clear();
                for (int column = 0; column < 4; ++column)
                    row << model->index(r, column, root).data().toString();
                return !row.last().isEmpty();  // the date comes when the folder has been read
            }
            return false;
        });
        return row;
    }

    // The date as the locale writes it, for the entry's last change.
    static QString localDate(const QString &file)
    {
        return QLocale().toString(QFileInfo(file).lastModified(), QLocale::ShortFormat);
    }
};

TEST_F(FileDialogsTest, TheSiteFolderDialogOpensInAnExistingFolderInRussian)
{
    FreshHome fresh(home());
    start();
    bool looked = false;
    whenShown([&](QFileDialog &dialog) {
        looked = true;
        EXPECT_TRUE(QFileInfo(dialog.directory().path()).isDir()) << dialog.directory().path().toStdString();
        EXPECT_EQ(dialog.directory().path(), home());
        const QStringList folder = rowOf(dialog, QStringLiteral("Книги"));
        ASSERT_EQ(folder.size(), 4);
        EXPECT_EQ(folder[2], QStringLiteral("Папка"));
        EXPECT_EQ(folder[3], localDate(home() + QStringLiteral("/Книги")));
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        QPushButton *choose = buttons->button(QDialogButtonBox::Open);
        ASSERT_NE(choose, nullptr);
        EXPECT_EQ(choose->text().remove(QLatin1Char('&')), QStringLiteral("Выбрать"));
        EXPECT_TRUE(choose->isEnabled());
        QTest::qWait(200);
        EXPECT_TRUE(windowShot(dialog).save(artifactPath(QStringLiteral("site-folder-dialog.png"))));
    });
    frm->action(QStringLiteral("rvActionExportHTML"))->trigger();
    EXPECT_TRUE(looked);
}

TEST_F(FileDialogsTest, TheOpenDialogGivesSizesTypesAndDatesInRussian)
{
    start();
    FileDialogState open(FileDialogState::Kind::Open);
    open.setFilter(QStringLiteral("Все файлы|*.*"));
    open.setFileName(home() + QStringLiteral("/глава.txt"));
    bool looked = false;
    whenShown([&](QFileDialog &dialog) {
        looked = true;
        const QStringList file = rowOf(dialog, QStringLiteral("глава.txt"));
        ASSERT_EQ(file.size(), 4);
        EXPECT_EQ(file[1], QStringLiteral("2,00 кБ"));
        EXPECT_EQ(file[3], localDate(home() + QStringLiteral("/глава.txt")));
        const QStringList folder = rowOf(dialog, QStringLiteral("Книги"));
        ASSERT_EQ(folder.size(), 4);
        EXPECT_EQ(folder[2], QStringLiteral("Папка"));
    });
    EXPECT_FALSE(open.execute(frm.get()));
    EXPECT_TRUE(looked);
    // The locale's forms are the studio's, whatever the system's are.
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    EXPECT_TRUE(localDate(home()).contains(QLatin1Char('.')));
}

TEST(FolderDialogStart, IsAFolderThatExists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const FreshHome fresh(dir.path());
    QFile file(dir.filePath(QStringLiteral("файл")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const struct {
        const char *name;
        QString asked, expected;
    } cases[] = {{"none asked", QString(), dir.path()},
                 {"missing", dir.filePath(QStringLiteral("нет такой")), dir.path()},
                 {"a file", file.fileName(), dir.path()},
                 {"existing", QDir::rootPath(), QDir::rootPath()}};
    for (const auto &c : cases)
        EXPECT_EQ(folderDialogStart(c.asked), c.expected) << c.name;
}

} // namespace
