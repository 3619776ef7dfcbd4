#pragma once
// User scenarios: the real `quirevane` on a virtual X display of its own, with a window manager
// (openbox) and real input from xdotool. What the program shows is read from a probe it loads
// as a Qt plugin (probe/probeplugin.cpp): windows, widgets with their screen rectangles, the
// focus and the texts of editors and trees.
//
// To add a scenario: add a TEST_F(Scenario, ...) to a *_test.cpp file in this folder (or a new
// file listed in this folder's CMakeLists.txt), call start() with the program's arguments, then
// act as a user would (click(), key(), type()) and wait for what the user would see
// (waitFor(...), editorText(), treeTitles()). Never sleep a fixed time: wait for a state.
// Each test gets its own display, so tests run in parallel.

#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace qv::scenario {

// One state written by the probe.
class Snapshot {
public:
    Snapshot() = default;
    explicit Snapshot(QJsonObject state) : m_state(std::move(state)) {}

    bool isNull() const { return m_state.isEmpty(); }
    QJsonArray windows() const { return m_state.value(QStringLiteral("windows")).toArray(); }
    // Window of that object name (or class name), when it is visible.
    std::optional<QJsonObject> window(const QString &name) const;
    // The active window's object name (or class name), empty when none is active.
    QString activeWindow() const;
    // The path of object names from the window down to the widget with the keyboard focus.
    QString focus() const { return m_state.value(QStringLiteral("focus")).toString(); }
    bool focusIn(const QString &name) const;

    // The first visible widget, in any window, that satisfies the test.
    std::optional<QJsonObject> widget(const std::function<bool(const QJsonObject &)> &test) const;
    std::optional<QJsonObject> widgetNamed(const QString &name) const;
    // The ribbon or quick access button that runs the action of that object name.
    std::optional<QJsonObject> buttonFor(const QString &action) const;
    // A visible button whose caption, without "&", is `text` (message boxes, dialogs).
    std::optional<QJsonObject> buttonCaptioned(const QString &text) const;

    // The page editor's text and the chapter tree's titles in tree order.
    QString editorText() const;
    // Where the page editor's caret stands on the screen.
    QRect editorCaret() const;
    QStringList treeTitles() const;
    QString selectedTitle() const;
    // The line edit open over a tree item for in-place editing, if any.
    std::optional<QJsonObject> treeTitleEditor() const;
    // The chapter tree's node of that title, with its "rect" when it is scrolled into view.
    std::optional<QJsonObject> treeNode(const QString &title) const;

    QString summary() const;

private:
    QJsonObject m_state;
};

QRect rectOf(const QJsonObject &object);  // the "rect" member: screen coordinates
QPoint centreOf(const QJsonObject &object);

class Scenario : public testing::Test {
protected:
    void TearDown() override;

    // Starts the display, the window manager and the studio with these arguments, and waits
    // until the main window is shown and active.
    void start(const QStringList &arguments = {}, const QStringList &environment = {});

    // A folder of this test's own for books and other files.
    QString folder() const { return m_dir->path(); }

    Snapshot snapshot() const;
    // Polls the probe until `test` holds (default: 20 s); on failure the test fails with `what`
    // and the last state, and a screenshot named after the test is kept.
    Snapshot waitFor(const std::function<bool(const Snapshot &)> &test, const QString &what,
                     int timeoutMs = 20000);

    void click(const QPoint &screen, int button = 1);
    void doubleClick(const QPoint &screen);
    // Clicks each point in turn, `pauseMs` between one click and the next, as one stroke of
    // input: the pauses are the user's, not the test's.
    void clickInTurn(const QList<QPoint> &points, int pauseMs);
    void clickWidget(const std::optional<QJsonObject> &widget, const QString &what);
    // xdotool key names: "ctrl+n", "Tab", "Return", "Escape".
    void key(const QString &keys);
    void type(const QString &text);

    // Brings the ribbon page of that caption forward.
    void clickRibbonTab(const QString &caption);
    // Waits for a window of that object name or class name and returns it.
    QJsonObject waitForWindow(const QString &name);

    // The page editor's text area, waited for; a click there puts the caret into the page.
    void clickInPage();
    // Where clickInPage() clicks.
    QPoint pointInPage();
    // Waits until the page editor holds `text` and has the keyboard focus.
    void waitForEditorText(const QString &text);

    // Saves a picture of the whole screen under the build tree's artifacts/ folder.
    QString screenshot(const QString &name) const;

private:
    QProcess *startProcess(const QString &program, const QStringList &arguments,
                           const QStringList &environment = {});
    void run(const QString &program, const QStringList &arguments) const;
    void startDisplay();
    void waitForWindowManager();  // starts it too

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_display;
    QString m_probeFile;
    std::vector<std::unique_ptr<QProcess>> m_processes;  // display first, studio last
};

} // namespace qv::scenario
