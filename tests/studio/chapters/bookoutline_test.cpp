// The open book keeps the chapter tree's shape: after every command that changes the tree, the
// book's outline lists the tree's chapters in the same order, at the same depths, under the same
// titles, so the exports, printing and compiling read the tree as shown.

#include "treewindow.h"

#include "platform/ui/pageeditor.h"
#include "studio/chapters/chaptertree.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <ostream>

using namespace qv;
using namespace qv::test;

namespace {

using Act = std::function<void(TfrmMain &)>;

struct OutlineCase {
    const char *name;
    const char *selected;
    Act act;
    const char *shape;  // the tree afterwards
    friend void PrintTo(const OutlineCase &c, std::ostream *os) { *os << c.name; }
};

class BookOutlineTest : public TreeWindowTest, public testing::WithParamInterface<OutlineCase> {};

TEST_P(BookOutlineTest, TheBookKeepsTheTreesShape)
{
    const OutlineCase &c = GetParam();
    openShape(QStringLiteral("A .A1 B .B1 C"));
    EXPECT_EQ(shapeOfOutline(frm->openBook().outline()), shape());  // as opened
    select(QString::fromUtf8(c.selected));
    c.act(*frm);
    QCoreApplication::processEvents();  // a title edit commits through a queued call

    EXPECT_EQ(shape(), QString::fromUtf8(c.shape));
    EXPECT_EQ(shapeOfOutline(frm->openBook().outline()), shape());
    for (qsizetype k = 0; k < frm->openBook().outline().size(); ++k)
        EXPECT_EQ(frm->openBook().outline()[k].slot, treeNodes(frm->chapterTree()).value(int(k)).data(Qt::UserRole).toInt());
}

void trigger(TfrmMain &frm, const char *action) { frm.action(QString::fromLatin1(action))->trigger(); }

// Runs the action, then types a title into the editor it opened and confirms it.
Act titled(const char *action, const char *title)
{
    return [action, title](TfrmMain &frm) {
        trigger(frm, action);
        auto *editor = frm.chapterTree().findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        typeInto(editor, QString::fromUtf8(title));
        QTest::keyClick(editor, Qt::Key_Return);
    };
}

Act run(const char *action)
{
    return [action](TfrmMain &frm) { trigger(frm, action); };
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BookOutlineTest,
    testing::Values(
        OutlineCase{"newChapter", "B", titled("rvActionNewRazdel", "N"), "A .A1 B .B1 C N"},
        OutlineCase{"newSubchapter", "B", titled("rvActionNewPodrazdel", "N"), "A .A1 B .B1 .N C"},
        OutlineCase{"rename", "B", titled("rvActionRename", "R"), "A .A1 R .B1 C"},
        OutlineCase{"delete", "B", run("rvActionDelRazdel"), "A .A1 C"},
        OutlineCase{"up", "B", run("rvActionUp"), "A .B ..B1 .A1 C"},
        OutlineCase{"down", "A1", run("rvActionDown"), "A B .A1 .B1 C"},
        OutlineCase{"left", "B1", run("rvActionLeft"), "A .A1 B B1 C"},
        OutlineCase{"right", "C", run("rvActionRight"), "A .A1 B .B1 ..C"},
        OutlineCase{"drop", "C",
                    [](TfrmMain &frm) {
                        frm.tvContentDragDrop(nodeNamed(frm.chapterTree(), QStringLiteral("A1")));
                    },
                    "A .C .A1 B .B1"},
        OutlineCase{"selectionToTitle", "B",
                    [](TfrmMain &frm) {
                        frm.pageEditor().selectAll();
                        trigger(frm, "rvActionToName");
                    },
                    "A .A1 Текст A .B1 C"},
        OutlineCase{"selectionToNewChapter", "B", titled("rvActionToNewRazdel", "S"), "A .A1 B .B1 C S"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
