// What the author sees: the main window and Qt's own dialogs in the studio's language. The
// pictures are kept under the build tree's artifacts/ folder for a person to look at.

#include "scenario.h"

using namespace qv::scenario;

namespace {

// The captions checked here must hold even though the environment below asks for English.
TEST_F(Scenario, TheSaveDialogSpeaksTheStudiosLanguage)
{
    // LANGUAGE and LANG are appended after start's own variables, so they reach the program
    // through startProcess.
    start({}, {QStringLiteral("LANGUAGE=en"), QStringLiteral("LANG=C.UTF-8")});
    screenshot(QStringLiteral("main-window"));
    clickWidget(snapshot().widgetNamed(QStringLiteral("applicationMenuButton")), QStringLiteral("application menu"));
    // Snapshot::window matches a class name as well as an object name, so the menu is found by its
    // class.
    const Snapshot menu = waitFor([](const Snapshot &s) { return s.window(QStringLiteral("qv::ApplicationMenu")).has_value(); },
                                  QStringLiteral("the application menu opens"));
    screenshot(QStringLiteral("application-menu"));  // each entry's hint under its caption
    QPoint saveAs;
    // collect describes a window before its children, so the first widget is the menu window
    // itself and carries the "entries" list. If several entries are bound to rvActionSaveAs1, the
    // last one wins.
    for (const auto &entry : menu.window(QStringLiteral("qv::ApplicationMenu"))->value(QStringLiteral("widgets")).toArray().first()
                                 .toObject().value(QStringLiteral("entries")).toArray())
        if (entry.toObject().value(QStringLiteral("action")).toString() == QLatin1String("rvActionSaveAs1"))
            saveAs = centreOf(entry.toObject());
    // A null point means no entry matched; clicking it would go to the screen's corner at (0, 0).
    ASSERT_FALSE(saveAs.isNull());
    click(saveAs);
    const Snapshot dialog = waitFor([](const Snapshot &s) { return s.window(QStringLiteral("QFileDialog")).has_value(); },
                                    QStringLiteral("the save dialog opens"));
    screenshot(QStringLiteral("file-save-dialog"));
    // buttonCaptioned drops '&' mnemonics before comparing and only looks at buttons.
    EXPECT_TRUE(dialog.buttonCaptioned(QStringLiteral("Отмена")));
    // Any shown widget whose text contains the phrase passes, whether it is a label or a button.
    EXPECT_TRUE(dialog.widget([](const QJsonObject &w) {
        return w.value(QStringLiteral("text")).toString().contains(QStringLiteral("Имя файла"));
    }));
    key(QStringLiteral("Escape"));
    waitFor([](const Snapshot &s) { return !s.window(QStringLiteral("QFileDialog")); },
            QStringLiteral("the save dialog closes"));
}

} // namespace

namespace {

// pathOf joins names with '/', so "/ribHome/" matches only a middle path segment: a widget
// somewhere under the ribbon page named ribHome.
bool onHomePage(const QJsonObject &w)
{
    return w.value(QStringLiteral("path")).toString().contains(QLatin1String("/ribHome/"));
}

// At its design size the main window shows the whole "Главная" page: no scroll bar under the
// ribbon, every button inside the window, and a group with no room left for its buttons drops
// its commands down from one button.
TEST_F(Scenario, TheHomePageFitsTheMainWindowAtItsDesignSize)
{
    start();
    const Snapshot shown = snapshot();
    const auto window = shown.widgetNamed(QStringLiteral("frmMain"));
    ASSERT_TRUE(window);
    const QRect inside = rectOf(*window);
    // The "rect" of frmMain comes from globalRect, which is the client area without the window
    // frame.
    EXPECT_EQ(inside.size(), QSize(1409, 706));
    screenshot(QStringLiteral("main-window-design-size"));

    // Only scroll areas carry "scrollBars", so this looks for any scroll area under ribbon1 that
    // shows a horizontal scroll bar.
    EXPECT_FALSE(shown.widget([](const QJsonObject &w) {
        return w.value(QStringLiteral("path")).toString().contains(QLatin1String("ribbon1"))
               && w.value(QStringLiteral("scrollBars")).toObject().value(QStringLiteral("horizontal")).toBool();
    })) << "a scroll bar under the ribbon";
    std::optional<QJsonObject> collapsed;
    int buttons = 0;
    // Only frmMain's own widgets are scanned. Each tool button on the home page is counted and
    // must lie wholly inside the client area.
    for (const auto &value : shown.window(QStringLiteral("frmMain"))->value(QStringLiteral("widgets")).toArray()) {
        const QJsonObject w = value.toObject();
        if (!onHomePage(w) || w.value(QStringLiteral("class")).toString() != QLatin1String("QToolButton"))
            continue;
        ++buttons;
        EXPECT_TRUE(inside.contains(rectOf(w))) << w.value(QStringLiteral("path")).toString().toStdString() << " "
                                                << w.value(QStringLiteral("text")).toString().toStdString();
        // A tool button with no default action is taken to be a collapsed group's drop-down
        // button; the last such button found is the one clicked.
        if (!w.contains(QStringLiteral("action")))
            collapsed = w;
    }
    EXPECT_GT(buttons, 20);
    // The test stops here if no such button exists, because clickWidget needs one.
    ASSERT_TRUE(collapsed) << "no group had to collapse at the design width";
    clickWidget(collapsed, QStringLiteral("a collapsed group"));
    const Snapshot menu = waitFor([](const Snapshot &s) { return s.window(QStringLiteral("QMenu")).has_value(); },
                                  QStringLiteral("the group's menu opens"));
    screenshot(QStringLiteral("collapsed-group-menu"));
    // As with the application menu, the first widget of the QMenu window is the menu itself, which
    // holds its visible, non-separator entries.
    const QJsonArray entries =
        menu.window(QStringLiteral("QMenu"))->value(QStringLiteral("widgets")).toArray().first().toObject()
            .value(QStringLiteral("entries")).toArray();
    EXPECT_GE(entries.size(), 2);
    for (const auto &entry : entries)
        EXPECT_FALSE(entry.toObject().value(QStringLiteral("text")).toString().isEmpty());
    key(QStringLiteral("Escape"));
}

} // namespace
