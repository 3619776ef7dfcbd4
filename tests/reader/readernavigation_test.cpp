// Navigation in the reader, driven like a user: clicks in the tree, keys, and the ribbon's
// commands, each step checked for the chapter shown, the selection, the click history and the
// enabled states of the six navigation commands.

#include "testbook.h"

#include "bench/realisticbook/realisticbook.h"
#include "platform/content/picturestore.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/treeview.h"
#include "reader/chapterview.h"
#include "reader/tform1.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace qv;
using namespace qv::test;

namespace {

// Six nodes: 0 with children 1 and 2, then 3 with child 4, then 5.
const QList<qint32> kNestedLevels = {0, 1, 1, 0, 1, 0};
constexpr int kAboutPage = -1;

class ReaderWindow {
public:
    // The value shown() returns for the about-the-book page; it stays apart from every chapter
    // number, which is 0 or more, and from -2, which means any other page.
    explicit ReaderWindow(const QList<qint32> &levels)
    {
        // The program is a compiled reader with a book of chapters numbered in tree order, nested
        // by the given levels, written into this window's own temporary folder.
        const QString program = writeFile(m_dir.path(), "reader",
                                          compiledProgram(bookFile(numberedChapters(levels))));
        window = std::make_unique<TForm1>(program);
        window->show();
    }

    void click(int node)
    {
        // The node is an index counted over the whole tree in order. Scrolling to the item first
        // puts the centre of its visible rectangle inside the viewport, so the mouse click lands
        // on the item itself.
        QTreeWidgetItem *item = window->tvContent->itemAtAbsoluteIndex(node);
        window->tvContent->scrollToItem(item);
        QTest::mouseClick(window->tvContent->viewport(), Qt::LeftButton, {},
                          window->tvContent->visualItemRect(item).center());
    }
    // Keys go to the tree widget, so they move only the tree's current item; the scenarios check
    // that a key never loads a chapter or adds to the history.
    void key(Qt::Key key) { QTest::keyClick(window->tvContent, key); }
    // QAction::trigger does nothing while the action is disabled, so a step that uses this helper
    // on a disabled command changes nothing; forced() calls the handler itself instead.
    void trigger(QAction *TForm1::*action) { (window.get()->*action)->trigger(); }

    // The chapter on the page: its number, kAboutPage, or -2 for anything else.
    int shown() const
    {
        const QString page = window->rveText->toPlainText();
        // The about-the-book page starts with the book title label and never matches the chapter
        // pattern below.
        if (page.startsWith(QStringLiteral("Название книги: ")))
            return kAboutPage;
        // Anchored at both ends, so only a page that is exactly one chapter's text gives a number:
        // "Текст главы 3" gives 3, while an empty page or any other text gives -2.
        static const QRegularExpression chapter(QStringLiteral("^Текст главы (\\d+)$"));
        const QRegularExpressionMatch m = chapter.match(page);
        return m.hasMatch() ? m.captured(1).toInt() : -2;
    }
    // "FBNLpn": First, Back, Next, Last, "Назад", "Вперед"; '-' where disabled.
    QString states() const
    {
        // The order here must match the letters of "FBNLpn". With only Next and Last enabled, for
        // example, the string is "--NL--".
        const QAction *actions[] = {window->rvActionFirst, window->rvActionBack, window->rvActionNext,
                                    window->rvActionLast, window->rvActionPrevItem, window->rvActionNextItem};
        QString s;
        for (int i = 0; i < 6; ++i)
            s += actions[i]->isEnabled() ? QStringLiteral("FBNLpn")[i] : QLatin1Char('-');
        return s;
    }

    // The text of each message box, in the order shown; the test clears it before each step so a
    // step sees only its own boxes.
    QStringList messages;
    std::unique_ptr<TForm1> window;

private:
    QTemporaryDir m_dir;
    // Answers every message box with Ok so no box blocks the test, and records its text. The
    // lambda captures this and writes to messages, which is declared earlier and so already
    // exists.
    MessageBoxAnswerer m_answerer{[this](const MessageBoxRequest &r) {
        messages << r.text;
        return QMessageBox::Ok;
    }};
};

// One user action and the state expected right after it: shown is what shown() returns, selected
// is the reader's selected index (-1 for none), history and position are the click history and the
// index of the current entry in it.
struct Step {
    const char *what;
    std::function<void(ReaderWindow &)> act;
    int shown;
    int selected;
    QList<int> history;
    int position;
    const char *states;
    const char *message = nullptr;  // the message box the step shows, if any
};

// Each helper captures its argument by value, so the returned step action stays valid after the
// helper returns.
std::function<void(ReaderWindow &)> click(int node) { return [node](ReaderWindow &r) { r.click(node); }; }
std::function<void(ReaderWindow &)> key(Qt::Key k) { return [k](ReaderWindow &r) { r.key(k); }; }
std::function<void(ReaderWindow &)> command(QAction *TForm1::*action)
{
    return [action](ReaderWindow &r) { r.trigger(action); };
}
// An action that does nothing, for checking the state right after start-up.
const auto nothing = [](ReaderWindow &) {};
// A disabled command run anyway (as a stale button or a shortcut would): guarded, not trusted.
std::function<void(ReaderWindow &)> forced(void (TForm1::*handler)())
{
    // Calls the handler directly, past QAction's enabled check, so the step checks that the
    // handler itself leaves the page, the history and the states as they were.
    return [handler](ReaderWindow &r) { (r.window.get()->*handler)(); };
}

// A book's tree levels and steps that all run in order on one window, each step starting from the
// state the previous one left.
struct Scenario {
    const char *name;
    QList<qint32> levels;
    QList<Step> steps;
};
// Lets googletest print a scenario by its name in failure messages.
void PrintTo(const Scenario &c, std::ostream *os) { *os << c.name; }


// Each row is read against the previous one. In the second scenario, after two Назад steps the
// position is 1 of {0, 2, 5, 3}; clicking 4 then drops the entries after position 1 and appends 4,
// giving {0, 2, 4} at position 2. A click on the node clicked last loads nothing, which is why
// "click 3 again" leaves page 2 shown while the selection moves to 3.
const Scenario kScenarios[] = {
    {"one_chapter_disables_all_six", {0},
     {{"start", nothing, 0, 0, {0}, 0, "------"}}},

    {"history_back_and_forward_then_a_new_click_cuts_ahead", kNestedLevels,
     {{"start", nothing, 0, 0, {0}, 0, "--NL--"},
      {"click 2", click(2), 2, 2, {0, 2}, 1, "FBNLp-"},
      {"click 5", click(5), 5, 5, {0, 2, 5}, 2, "FB--p-"},
      {"click 3", click(3), 3, 3, {0, 2, 5, 3}, 3, "FBNLp-"},
      {"Назад", command(&TForm1::rvActionPrevItem), 5, 5, {0, 2, 5, 3}, 2, "FB--pn"},
      {"Назад", command(&TForm1::rvActionPrevItem), 2, 2, {0, 2, 5, 3}, 1, "FBNLpn"},
      {"click 4", click(4), 4, 4, {0, 2, 4}, 2, "FBNLp-"},
      {"Назад", command(&TForm1::rvActionPrevItem), 2, 2, {0, 2, 4}, 1, "FBNLpn"},
      {"Назад", command(&TForm1::rvActionPrevItem), 0, 0, {0, 2, 4}, 0, "--NL-n"},
      {"Назад at the start", forced(&TForm1::rvActionPrevItemExecute), 0, 0, {0, 2, 4}, 0, "--NL-n"},
      {"Вперед", command(&TForm1::rvActionNextItem), 2, 2, {0, 2, 4}, 1, "FBNLpn"},
      {"Вперед", command(&TForm1::rvActionNextItem), 4, 4, {0, 2, 4}, 2, "FBNLp-"},
      {"Вперед at the end", forced(&TForm1::rvActionNextItemExecute), 4, 4, {0, 2, 4}, 2, "FBNLp-"}}},

    {"a_click_on_the_last_clicked_node_loads_nothing", kNestedLevels,
     {{"click the node shown at start", click(0), 0, 0, {0}, 0, "--NL--"},
      {"click 2", click(2), 2, 2, {0, 2}, 1, "FBNLp-"},
      {"click 3", click(3), 3, 3, {0, 2, 3}, 2, "FBNLp-"},
      {"Назад", command(&TForm1::rvActionPrevItem), 2, 2, {0, 2, 3}, 1, "FBNLpn"},
      {"click 3 again", click(3), 2, 3, {0, 2, 3}, 1, "FBNLpn"}}},

    {"tree_order_commands_record_nothing", kNestedLevels,
     {{"click 2", click(2), 2, 2, {0, 2}, 1, "FBNLp-"},
      {"Свернуть все", command(&TForm1::rvActionCollapseAll), 2, 2, {0, 2}, 1, "FBNLp-"},
      {"Next out of a collapsed subtree", command(&TForm1::rvActionNext), 3, 3, {0, 2}, 1, "FBNLp-"},
      {"Next into a collapsed subtree", command(&TForm1::rvActionNext), 4, 4, {0, 2}, 1, "FBNLp-"},
      {"Last", command(&TForm1::rvActionLast), 5, 5, {0, 2}, 1, "FB--p-"},
      {"Back", command(&TForm1::rvActionBack), 4, 4, {0, 2}, 1, "FBNLp-"},
      {"First", command(&TForm1::rvActionFirst), 0, 0, {0, 2}, 1, "--NLp-"},
      {"Развернуть все", command(&TForm1::rvActionExpandAll), 0, 0, {0, 2}, 1, "--NLp-"},
      {"click 2, the last clicked node", click(2), 0, 2, {0, 2}, 1, "--NLp-"}}},

    {"the_about_page_stays_until_another_load", kNestedLevels,
     {{"click 2", click(2), 2, 2, {0, 2}, 1, "FBNLp-"},
      {"О книге", command(&TForm1::rvActionAboutBook), kAboutPage, 2, {0, 2}, 1, "FBNLp-"},
      {"click 2 again", click(2), kAboutPage, 2, {0, 2}, 1, "FBNLp-"},
      {"click 3", click(3), 3, 3, {0, 2, 3}, 2, "FBNLp-"},
      {"О книге", command(&TForm1::rvActionAboutBook), kAboutPage, 3, {0, 2, 3}, 2, "FBNLp-"},
      {"Назад", command(&TForm1::rvActionPrevItem), 2, 2, {0, 2, 3}, 1, "FBNLpn"},
      {"О книге", command(&TForm1::rvActionAboutBook), kAboutPage, 2, {0, 2, 3}, 1, "FBNLpn"},
      {"Next", command(&TForm1::rvActionNext), 3, 3, {0, 2, 3}, 1, "FBNLpn"}}},

    {"keys_move_the_selection_only_and_stale_commands_say_invalid_index", kNestedLevels,
     {{"click 5", click(5), 5, 5, {0, 5}, 1, "FB--p-"},
      {"Down at the last node", key(Qt::Key_Down), 5, 5, {0, 5}, 1, "FB--p-"},
      {"Home", key(Qt::Key_Home), 5, 0, {0, 5}, 1, "FB--p-"},
      {"Back from node 0", command(&TForm1::rvActionBack), 5, 0, {0, 5}, 1, "FB--p-", "Invalid index."},
      {"Next, still disabled", command(&TForm1::rvActionNext), 5, 0, {0, 5}, 1, "FB--p-"},
      {"First", command(&TForm1::rvActionFirst), 0, 0, {0, 5}, 1, "--NLp-"},
      {"End", key(Qt::Key_End), 0, 5, {0, 5}, 1, "--NLp-"},
      {"Next from the last node", command(&TForm1::rvActionNext), 0, 5, {0, 5}, 1, "--NLp-", "Invalid index."}}},

    {"an_empty_book_touches_no_node", {},
     {{"start", nothing, -2, -1, {0}, 0, "FBNLpn"},
      {"Назад", command(&TForm1::rvActionPrevItem), -2, -1, {0}, 0, "FBNLpn"},
      {"Вперед", command(&TForm1::rvActionNextItem), -2, -1, {0}, 0, "FBNLpn"},
      {"First", command(&TForm1::rvActionFirst), -2, -1, {0}, 0, "FBNLpn", "Invalid index."},
      {"Back", command(&TForm1::rvActionBack), -2, -1, {0}, 0, "FBNLpn", "Invalid index."},
      {"Next", command(&TForm1::rvActionNext), -2, -1, {0}, 0, "FBNLpn", "Invalid index."},
      {"Last", command(&TForm1::rvActionLast), -2, -1, {0}, 0, "FBNLpn", "Invalid index."},
      {"a click on empty space", forced(&TForm1::tvContentClick), -2, -1, {0}, 0, "FBNLpn"}}},
};

// Runs one scenario per test, each on a fresh reader window.
class Navigation : public testing::TestWithParam<Scenario> {};

} // namespace

TEST_P(Navigation, EachStepShowsTheRightChapterHistoryAndStates)
{
    ReaderWindow r(GetParam().levels);
    for (const Step &step : GetParam().steps) {
        SCOPED_TRACE(step.what);
        // Cleared before the action, so a box shown by an earlier step does not count against this
        // one.
        r.messages.clear();
        step.act(r);
        EXPECT_EQ(r.shown(), step.shown);
        EXPECT_EQ(r.window->selectedIndex(), step.selected);
        EXPECT_EQ(r.window->navigation().history(), step.history);
        EXPECT_EQ(r.window->navigation().historyPosition(), step.position);
        EXPECT_EQ(r.states().toStdString(), step.states);
        EXPECT_EQ(r.messages, step.message ? QStringList{step.message} : QStringList{});
    }
}

// Names each test after its scenario; googletest accepts only letters, digits and underscores
// here, so scenario names use underscores.
INSTANTIATE_TEST_SUITE_P(Table, Navigation, testing::ValuesIn(kScenarios),
                         [](const auto &info) { return std::string(info.param.name); });

// The same rules without a window: what each command returns, never a node outside the tree
// or an entry outside the history.
TEST(ReaderNavigationRules, CommandsStayInsideTheTreeAndTheHistory)
{
    ReaderNavigation nav;
    // Three nodes; the history starts as {0} at position 0, the first node being shown at start.
    nav.reset(3);
    // Nodes outside 0..2 and the node clicked last are refused with nullopt, and the history stays
    // as it was.
    EXPECT_EQ(nav.click(-1), std::nullopt);
    EXPECT_EQ(nav.click(3), std::nullopt);
    EXPECT_EQ(nav.click(0), std::nullopt);  // the node clicked last
    EXPECT_EQ(nav.previousItem(), std::nullopt);
    EXPECT_EQ(nav.nextItem(), std::nullopt);
    // Two clicks make the history {0, 2, 1} at position 2.
    EXPECT_EQ(nav.click(2), 2);
    EXPECT_EQ(nav.click(1), 1);
    EXPECT_EQ(nav.previousItem(), 2);
    EXPECT_EQ(nav.previousItem(), 0);
    EXPECT_EQ(nav.previousItem(), std::nullopt);
    EXPECT_EQ(nav.historyPosition(), 0);
    // Refused although position 0 now shows node 0: a click is compared with the node clicked
    // last, not with the node at the current position.
    EXPECT_EQ(nav.click(1), std::nullopt);  // still the node clicked last
    // Clicking 2 at position 0 drops the entries after it and appends 2, leaving {0, 2} at
    // position 1, the end, so nextItem has nothing to give.
    EXPECT_EQ(nav.click(2), 2);
    EXPECT_EQ(nav.history(), (QList<int>{0, 2}));
    EXPECT_EQ(nav.nextItem(), std::nullopt);

    // The tree-order commands work from a given node index, return the node to show and leave the
    // history alone; stepping past either end throws Error.
    EXPECT_EQ(nav.first(), 0);
    EXPECT_EQ(nav.last(), 2);
    EXPECT_EQ(nav.next(1), 2);
    EXPECT_EQ(nav.back(1), 0);
    EXPECT_THROW(nav.back(0), Error);
    EXPECT_THROW(nav.next(2), Error);
    EXPECT_EQ(nav.history(), (QList<int>{0, 2}));

    // An empty tree: every tree-order command throws, and a click on node 0 is outside the tree.
    nav.reset(0);
    EXPECT_THROW(nav.first(), Error);
    EXPECT_THROW(nav.last(), Error);
    EXPECT_THROW(nav.next(-1), Error);
    EXPECT_EQ(nav.click(0), std::nullopt);
    EXPECT_EQ(nav.nextItem(), std::nullopt);
    EXPECT_EQ(nav.states(-1), ReaderNavigation::States({true, true, false, false, false, false}));
}

TEST(ReaderZoom, AChapterLoadKeepsTheZoomTheUserSet)
{
    // The zoom is set before a chapter is loaded, so the check shows that loading a chapter keeps
    // the zoom the user set.
    ReaderWindow r(kNestedLevels);
    r.window->rveText->setZoomPercent(150);
    r.click(3);
    EXPECT_EQ(r.shown(), 3);
    EXPECT_EQ(r.window->rveText->zoomPercent(), 150.0f);
}

// Resident memory of this process in kilobytes, from /proc/self/statm.
qint64 residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    // -1 tells a caller the file could not be read.
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field of statm is the resident size in pages; for example 5000 pages of 4096
    // bytes give 5000 * 4096 / 1024 = 20000 kilobytes. A missing field reads as 0.
    return statm.readAll().split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE) / 1024;
}

// A long read: every chapter left is let go, so memory stays flat however far one reads. What
// is kept are the decoded pictures, within their cache's bound: the first half of the walk
// fills it (150 realistic pictures decode to more than the bound), the second half leaves memory
// where it was, give or take the allocator's slack.
TEST(ReaderMemory, WalkingThreeHundredChaptersKeepsFewDocumentsAndFlatMemory)
{
    constexpr int kChapters = 300;
    QTemporaryDir dir;
    const QString program = writeFile(dir.path(), "reader",
                                      compiledProgram(encodeBook(bench::realisticBook({kChapters}))));
    TForm1 w(program);
    w.show();
    auto walk = [&w](int steps) {
        for (int k = 0; k < steps; ++k) {
            w.rvActionNext->trigger();
            QApplication::processEvents();
        }
    };
    // The reader starts on chapter 0, so 150 steps reach chapter 150; the 149 steps after that
    // reach chapter 299, the last.
    walk(kChapters / 2);
    // The baseline is taken only after the cache is full, so what is measured next is growth from
    // reading on, not from filling the cache.
    const qint64 cacheFull = residentKilobytes();
    walk(kChapters / 2 - 1);
    ASSERT_EQ(w.selectedIndex(), kChapters - 1);
    EXPECT_TRUE(w.rveText->toPlainText().startsWith(bench::chapterHeading(kChapters - 1) + ' '));
    // Fewer than ten documents left under the window show that the documents of chapters already
    // passed were not kept.
    EXPECT_LT(w.findChildren<QTextDocument *>().size(), 10);
    EXPECT_LT(residentKilobytes() - cacheFull, content::kDecodedPictureCacheKilobytes / 4);
}
