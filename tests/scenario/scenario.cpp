/*
 * Drives the studio from outside for Google Test scenarios. start makes a temporary folder, a
 * private Xvfb display and an openbox window manager, then launches the program with the probe
 * plugin, which writes probe.json every 100 ms. Snapshot wraps one parsed probe.json and answers
 * questions about windows, focus, the page editor srvText and the tree tvContent, taking the first
 * match in window and widget order. waitFor rereads the file until a test holds or the time runs
 * out, and the input helpers send the mouse and keys through xdotool on the same display. TearDown
 * kills every started process in reverse order of start.
 */
#include "scenario.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace qv::scenario {

namespace {

// The pause between probe reads; it equals the probe's write interval.
constexpr int kPollMs = 100;

// Removes every '&', so "&File" compares equal to "File".
QString plainCaption(QString text) { return text.remove(QLatin1Char('&')); }

bool isPageEditor(const QJsonObject &w)
{
    return w.value(QStringLiteral("name")).toString() == QLatin1String("srvText");
}

// Windows are searched in probe order and widgets in collect's order, which puts a window's own
// entry before its children.
std::optional<QJsonObject> firstIn(const QJsonArray &windows, const std::function<bool(const QJsonObject &)> &test)
{
    for (const auto &window : windows)
        for (const auto &w : window.toObject().value(QStringLiteral("widgets")).toArray())
            if (test(w.toObject()))
                return w.toObject();
    return std::nullopt;
}

} // namespace

// Missing keys read as 0, so an object without "rect" gives the empty QRect(0, 0, 0, 0).
QRect rectOf(const QJsonObject &object)
{
    const QJsonObject r = object.value(QStringLiteral("rect")).toObject();
    return QRect(r.value(QStringLiteral("x")).toInt(), r.value(QStringLiteral("y")).toInt(),
                 r.value(QStringLiteral("w")).toInt(), r.value(QStringLiteral("h")).toInt());
}

QPoint centreOf(const QJsonObject &object) { return rectOf(object).center(); }

// Matches either the object name or the class name, so "frmFormuls", "QFileDialog" and "QMenu" all
// work; the first listed window wins.
std::optional<QJsonObject> Snapshot::window(const QString &name) const
{
    for (const auto &w : windows()) {
        const QJsonObject o = w.toObject();
        if (o.value(QStringLiteral("name")).toString() == name || o.value(QStringLiteral("class")).toString() == name)
            return o;
    }
    return std::nullopt;
}

// An unnamed active window is reported by its class name; with no active window the result is
// empty.
QString Snapshot::activeWindow() const
{
    for (const auto &w : windows()) {
        const QJsonObject o = w.toObject();
        if (o.value(QStringLiteral("active")).toBool()) {
            const QString name = o.value(QStringLiteral("name")).toString();
            return name.isEmpty() ? o.value(QStringLiteral("class")).toString() : name;
        }
    }
    return {};
}

// Compares whole path segments, so "srvText" matches "frmMain/srvText/qt_scrollarea_viewport" but
// not "srvTextOld".
bool Snapshot::focusIn(const QString &name) const
{
    return focus().split(QLatin1Char('/')).contains(name);
}

std::optional<QJsonObject> Snapshot::widget(const std::function<bool(const QJsonObject &)> &test) const
{
    return firstIn(windows(), test);
}

std::optional<QJsonObject> Snapshot::widgetNamed(const QString &name) const
{
    return widget([&](const QJsonObject &w) { return w.value(QStringLiteral("name")).toString() == name; });
}

std::optional<QJsonObject> Snapshot::buttonFor(const QString &action) const
{
    return widget([&](const QJsonObject &w) { return w.value(QStringLiteral("action")).toString() == action; });
}

// The "checked" key marks a button in the probe output, so a label with the same text is not
// matched.
std::optional<QJsonObject> Snapshot::buttonCaptioned(const QString &text) const
{
    return widget([&](const QJsonObject &w) {
        return w.contains(QStringLiteral("checked")) && plainCaption(w.value(QStringLiteral("text")).toString()) == text;
    });
}

QString Snapshot::editorText() const
{
    const auto editor = widget(isPageEditor);
    return editor ? editor->value(QStringLiteral("text")).toString() : QString();
}

QRect Snapshot::editorCaret() const
{
    const auto editor = widget(isPageEditor);
    // The caret object is wrapped under a "rect" key so that rectOf can read it. Without an editor
    // the result is an empty rectangle.
    return editor ? rectOf(QJsonObject{{QStringLiteral("rect"), editor->value(QStringLiteral("caret"))}}) : QRect();
}

// Titles come in the probe's depth-first order, collapsed nodes included and levels dropped.
QStringList Snapshot::treeTitles() const
{
    QStringList titles;
    if (const auto tree = widgetNamed(QStringLiteral("tvContent")))
        for (const auto &item : tree->value(QStringLiteral("items")).toArray())
            titles << item.toObject().value(QStringLiteral("text")).toString();
    return titles;
}

QString Snapshot::selectedTitle() const
{
    if (const auto tree = widgetNamed(QStringLiteral("tvContent")))
        for (const auto &item : tree->value(QStringLiteral("items")).toArray())
            if (item.toObject().value(QStringLiteral("selected")).toBool())
                return item.toObject().value(QStringLiteral("text")).toString();
    return {};
}

// The title editor the tree opens in place, recognised by its class and by tvContent in its path.
std::optional<QJsonObject> Snapshot::treeTitleEditor() const
{
    return widget([](const QJsonObject &w) {
        return w.value(QStringLiteral("class")).toString() == QLatin1String("QExpandingLineEdit")
               && w.value(QStringLiteral("path")).toString().contains(QLatin1String("tvContent"));
    });
}

std::optional<QJsonObject> Snapshot::treeNode(const QString &title) const
{
    if (const auto tree = widgetNamed(QStringLiteral("tvContent")))
        for (const auto &item : tree->value(QStringLiteral("items")).toArray())
            if (item.toObject().value(QStringLiteral("text")).toString() == title)
                return item.toObject();
    return std::nullopt;
}

// Forms the failure text for waitFor; the editor text is cut to 200 characters.
QString Snapshot::summary() const
{
    QStringList lines;
    lines << QStringLiteral("active window: ") + activeWindow() << QStringLiteral("focus: ") + focus()
          << QStringLiteral("tree: ") + treeTitles().join(QStringLiteral(" | "))
          << QStringLiteral("selected: ") + selectedTitle()
          << QStringLiteral("editor: ") + editorText().left(200);
    for (const auto &w : windows())
        lines << QStringLiteral("window: ") + w.toObject().value(QStringLiteral("name")).toString() + QLatin1Char(' ')
                     + w.toObject().value(QStringLiteral("class")).toString() + QStringLiteral(" \"")
                     + w.toObject().value(QStringLiteral("title")).toString() + QLatin1Char('"');
    return lines.join(QLatin1Char('\n'));
}

QProcess *Scenario::startProcess(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    // m_processes owns the process until TearDown, so the returned pointer stays valid until then.
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    // Each "NAME=value" entry is split at its first '=', so "A=b=c" sets A to "b=c". An entry
    // without '=' sets its name to an empty value. Later entries override earlier ones.
    for (const QString &pair : environment)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    process->setProcessEnvironment(env);
    // Forwarded channels send the child's output straight into the test log.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(program, arguments);
    // A process that fails to start is still kept and returned, so callers always get a non-null
    // pointer.
    if (!process->waitForStarted(20000))
        ADD_FAILURE() << "could not start " << program.toStdString();
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

// Waits up to 30 s. A timeout or a non-zero exit code adds a failure but does not stop the test;
// only DISPLAY is added to the environment.
void Scenario::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << ' ' << arguments.join(QLatin1Char(' ')).toStdString() << " failed";
}

// The X server picks a free display itself and writes its number to a pipe once it accepts
// clients, so tests running side by side never race for a display number.
void Scenario::startDisplay()
{
    // fds[1] is passed to Xvfb by number and must be inherited, so only the read end is marked
    // close-on-exec.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    startProcess(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QString::number(fds[1]),
                                          QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp")});
    ::close(fds[1]);
    // Bytes are read one at a time until a newline. The parent's write end was closed above, so if
    // Xvfb exits the read returns 0 and the loop ends.
    QByteArray number;
    const QDeadlineTimer deadline(30000);
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd p{fds[0], POLLIN, 0};
        // A poll timeout or error just loops again, until the 30 s deadline.
        if (::poll(&p, 1, kPollMs) <= 0)
            continue;
        char c;
        if (::read(fds[0], &c, 1) != 1)
            break;
        number.append(c);
    }
    ::close(fds[0]);
    ASSERT_TRUE(number.endsWith('\n')) << "the virtual display did not start";
    // For example, "12\n" becomes ":12".
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

// A busy machine may start the window manager slowly, or lose it while it starts: then it is
// started again.
void Scenario::waitForWindowManager()
{
    // openbox gets the test's own config folder, so the user's settings play no part.
    const auto startManager = [this] {
        return startProcess(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")},
                            {QStringLiteral("XDG_CONFIG_HOME=") + m_dir->filePath(QStringLiteral("config"))});
    };
    QProcess *manager = startManager();
    const QDeadlineTimer deadline(90000);
    while (!deadline.hasExpired()) {
        // A manager that has exited is started again; the old process stays in m_processes until
        // TearDown.
        if (manager->state() == QProcess::NotRunning)
            manager = startManager();
        QProcess xprop;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        xprop.setProcessEnvironment(env);
        // The manager counts as ready once the root window has _NET_SUPPORTING_WM_CHECK, which
        // xprop prints with the words "window id".
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        xprop.waitForFinished(10000);
        if (xprop.readAllStandardOutput().contains("window id"))
            return;
        QThread::msleep(kPollMs);
    }
    // FAIL returns from this method only; start goes on to launch the program.
    FAIL() << "the window manager did not start";
}

void Scenario::start(const QStringList &arguments, const QStringList &environment)
{
    // Each start gets a fresh folder for probe.json, the config home and TMPDIR. QTemporaryDir
    // removes the folder when it is replaced or destroyed.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/scenario-XXXXXX"));
    ASSERT_TRUE(m_dir->isValid());
    m_probeFile = m_dir->filePath(QStringLiteral("probe.json"));
    startDisplay();
    // An assertion failure inside startDisplay only returns from that method, so an empty display
    // name is checked here.
    if (m_display.isEmpty())
        return;
    waitForWindowManager();
    QStringList env{QStringLiteral("QT_QPA_PLATFORM=xcb"),
                    QStringLiteral("QT_QPA_GENERIC_PLUGINS=qvprobe:") + m_probeFile,
                    QStringLiteral("QT_PLUGIN_PATH=" QV_PROBE_PLUGIN_DIR),
                    QStringLiteral("XDG_CONFIG_HOME=") + m_dir->filePath(QStringLiteral("config")),
                    QStringLiteral("TMPDIR=") + m_dir->path()};
    // The caller's entries come after the defaults, and startProcess applies them in order, so a
    // repeated name overrides the default.
    env << environment;
    startProcess(QStringLiteral(QV_STUDIO_PROGRAM), arguments, env);
    // Allows up to 60 s, because the first probe file appears only after the program has started.
    waitFor([](const Snapshot &s) { return s.activeWindow() == QLatin1String("frmMain") && s.widget(isPageEditor).has_value(); },
            QStringLiteral("the main window is shown and active"), 60000);
}

void Scenario::TearDown()
{
    // The screenshot is named after the test, e.g.
    // "EveryOpeningOfTheFormulaWindowTakesTheKeyboard-failed".
    if (HasFailure() && !m_display.isEmpty())
        screenshot(QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name())
                   + QStringLiteral("-failed"));
    // Processes are killed in reverse order of start: the program first, Xvfb last.
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
        (*it)->kill();
        (*it)->waitForFinished(10000);
    }
    m_processes.clear();
}

Snapshot Scenario::snapshot() const
{
    QFile file(m_probeFile);
    // If the file does not exist yet, the result is a default Snapshot, which waitFor treats as
    // not ready.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Snapshot(QJsonDocument::fromJson(file.readAll()).object());
}

Snapshot Scenario::waitFor(const std::function<bool(const Snapshot &)> &test, const QString &what, int timeoutMs)
{
    // The last read is still tested after the deadline passes, so a state reached during the final
    // sleep counts.
    const QDeadlineTimer deadline(timeoutMs);
    Snapshot last;
    for (;;) {
        last = snapshot();
        if (!last.isNull() && test(last))
            return last;
        if (deadline.hasExpired())
            break;
        QThread::msleep(kPollMs);
    }
    // The failure carries the last snapshot's summary. The caller gets that snapshot anyway, so it
    // must check HasFailure.
    ADD_FAILURE() << "waited in vain: " << what.toStdString() << "\n" << last.summary().toStdString();
    return last;
}

// A synchronous move waits for the pointer to arrive, and for ever when it is there already: so
// it first leaves for the screen's corner.
static QStringList moveTo(const QPoint &screen)
{
    // For example, QPoint(300, 200) yields "mousemove 0 0 mousemove --sync 300 200".
    return {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("mousemove"),
            QStringLiteral("--sync"), QString::number(screen.x()), QString::number(screen.y())};
}

void Scenario::click(const QPoint &screen, int button)
{
    // button uses xdotool's numbering: 1 is left, 2 middle and 3 right.
    run(QStringLiteral("xdotool"), moveTo(screen) << QStringLiteral("click") << QString::number(button));
}

void Scenario::doubleClick(const QPoint &screen)
{
    // Both left clicks come from a single xdotool run, so they fall within the double-click
    // interval.
    run(QStringLiteral("xdotool"), moveTo(screen) << QStringLiteral("click") << QStringLiteral("--repeat")
                                                  << QStringLiteral("2") << QStringLiteral("1"));
}

void Scenario::clickInTurn(const QList<QPoint> &points, int pauseMs)
{
    QStringList arguments{QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")};
    for (qsizetype k = 0; k < points.size(); ++k) {
        // xdotool sleeps in seconds, so a pauseMs of 250 becomes "0.250".
        if (k > 0)
            arguments << QStringLiteral("sleep") << QString::number(pauseMs / 1000.0, 'f', 3);
        // The whole sequence is one xdotool run, so the pauses between clicks do not include
        // process start-up.
        arguments << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(points[k].x())
                  << QString::number(points[k].y()) << QStringLiteral("click") << QStringLiteral("1");
    }
    run(QStringLiteral("xdotool"), arguments);
}

void Scenario::clickWidget(const std::optional<QJsonObject> &widget, const QString &what)
{
    // ASSERT leaves only clickWidget; the caller goes on unless it wraps the call in
    // ASSERT_NO_FATAL_FAILURE or checks HasFailure.
    ASSERT_TRUE(widget.has_value()) << "not shown: " << what.toStdString();
    click(centreOf(*widget));
}

void Scenario::key(const QString &keys)
{
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("--")};
    // keys are separated by spaces, and each is a chord such as "ctrl+Home"; they are sent 60 ms
    // apart.
    run(QStringLiteral("xdotool"), arguments << keys.split(QLatin1Char(' ')));
}

void Scenario::type(const QString &text)
{
    // "--" stops text that begins with '-' from being read as an option.
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                                    QStringLiteral("--"), text});
}

void Scenario::clickRibbonTab(const QString &caption)
{
    // Reads a single snapshot without waiting, so the ribbon must already be shown.
    const Snapshot s = snapshot();
    const auto bar = s.widget([](const QJsonObject &w) {
        return w.value(QStringLiteral("class")).toString() == QLatin1String("QTabBar")
               && w.value(QStringLiteral("path")).toString().contains(QLatin1String("ribbon1"));
    });
    ASSERT_TRUE(bar.has_value());
    // Captions are compared without '&', and the first matching tab is clicked.
    for (const auto &tab : bar->value(QStringLiteral("tabs")).toArray())
        if (plainCaption(tab.toObject().value(QStringLiteral("text")).toString()) == caption) {
            click(centreOf(tab.toObject()));
            return;
        }
    FAIL() << "no ribbon page " << caption.toStdString();
}

QJsonObject Scenario::waitForWindow(const QString &name)
{
    // After a timeout the last snapshot may lack the window, and the result is an empty object.
    return waitFor([&](const Snapshot &s) { return s.window(name).has_value(); },
                   QStringLiteral("the window %1 is shown").arg(name))
        .window(name)
        .value_or(QJsonObject());
}

QPoint Scenario::pointInPage()
{
    const Snapshot s = waitFor([](const Snapshot &s) { return s.widget(isPageEditor).has_value(); },
                               QStringLiteral("the page editor is shown"));
    // The click goes to the editor's viewport, centred across and 80 pixels below its top; a
    // viewport {100, 200, 800, 500} gives (499, 280).
    const auto viewport = s.widget([](const QJsonObject &w) {
        return w.value(QStringLiteral("path")).toString().endsWith(QLatin1String("srvText/qt_scrollarea_viewport"));
    });
    EXPECT_TRUE(viewport.has_value());
    const QRect r = viewport ? rectOf(*viewport) : QRect();
    return QPoint(r.center().x(), r.top() + 80);
}

void Scenario::clickInPage()
{
    click(pointInPage());
    // Focus is checked by path segment, so focus on any widget inside srvText also counts.
    waitFor([](const Snapshot &s) { return s.focusIn(QStringLiteral("srvText")); },
            QStringLiteral("the page editor has the keyboard focus"));
}

void Scenario::waitForEditorText(const QString &text)
{
    // The whole plain text must match exactly; a timeout adds a failure and returns.
    waitFor([&](const Snapshot &s) { return s.editorText() == text; },
            QStringLiteral("the page holds \"%1\"").arg(text));
}

QString Scenario::screenshot(const QString &name) const
{
    // The folder is created when needed, and a picture with the same name is overwritten.
    const QString folder = QStringLiteral(QV_ARTIFACTS_DIR);
    QDir().mkpath(folder);
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    // ImageMagick's import grabs the root window of the test's display, so every window shown
    // there appears in the picture.
    run(QStringLiteral("import"), {QStringLiteral("-display"), m_display, QStringLiteral("-window"),
                                   QStringLiteral("root"), file});
    return file;
}

} // namespace qv::scenario
