// What the author sees: the main window and Qt's own dialogs in the studio's language. The
// pictures are kept under the build tree's artifacts/ folder for a person to look at.

#include "scenario.h"

using namespace qv::scenario;

namespace {

TEST_F(Scenario, TheSaveDialogSpeaksTheStudiosLanguage)
{
    start({}, {QStringLiteral("LANGUAGE=en"), QStringLiteral("LANG=C.UTF-8")});
    screenshot(QStringLiteral("main-window"));
    clickWidget(snapshot().widgetNamed(QStringLiteral("applicationMenuButton")), QStringLiteral("application menu"));
    const Snapshot menu = waitFor([](const Snapshot &s) { return s.window(QStringLiteral("QMenu")).has_value(); },
                                  QStringLiteral("the application menu opens"));
    QPoint saveAs;
    for (const auto &entry : menu.window(QStringLiteral("QMenu"))->value(QStringLiteral("widgets")).toArray().first()
                                 .toObject().value(QStringLiteral("entries")).toArray())
        if (entry.toObject().value(QStringLiteral("action")).toString() == QLatin1String("rvActionSaveAs1"))
            saveAs = centreOf(entry.toObject());
    ASSERT_FALSE(saveAs.isNull());
    click(saveAs);
    const Snapshot dialog = waitFor([](const Snapshot &s) { return s.window(QStringLiteral("QFileDialog")).has_value(); },
                                    QStringLiteral("the save dialog opens"));
    screenshot(QStringLiteral("file-save-dialog"));
    EXPECT_TRUE(dialog.buttonCaptioned(QStringLiteral("Отмена")));
    EXPECT_TRUE(dialog.widget([](const QJsonObject &w) {
        return w.value(QStringLiteral("text")).toString().contains(QStringLiteral("Имя файла"));
    }));
    key(QStringLiteral("Escape"));
    waitFor([](const Snapshot &s) { return !s.window(QStringLiteral("QFileDialog")); },
            QStringLiteral("the save dialog closes"));
}

} // namespace
