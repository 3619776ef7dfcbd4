// The chapter commands as an author uses them with the keyboard on the page.

#include "scenario.h"

using namespace qv::scenario;

namespace {

const QString kNewTitle = QStringLiteral("Новый раздел");

// A title is open for editing and takes the keys.
bool editingTitle(const Snapshot &s)
{
    return s.treeTitleEditor() && s.focus().endsWith(QLatin1String("QExpandingLineEdit"));
}

TEST_F(Scenario, ANewChapterTakesTheTitleTypedAtOnce)
{
    start();
    clickInPage();
    struct Case {
        QString typed, confirm, expected;
    };
    for (const Case &c : {Case{QStringLiteral("Intro"), QStringLiteral("Return"), QStringLiteral("Intro")},
                          Case{QStringLiteral("zzz"), QStringLiteral("Escape"), kNewTitle}}) {
        SCOPED_TRACE(c.confirm.toStdString());
        const int before = int(snapshot().treeTitles().size());
        clickWidget(snapshot().buttonFor(QStringLiteral("rvActionNewRazdel")), QStringLiteral("new chapter"));
        waitFor([&](const Snapshot &s) { return s.treeTitles().size() == before + 1 && editingTitle(s); },
                QStringLiteral("the new chapter's title is open for editing"));
        type(c.typed);
        key(c.confirm);
        waitFor([&](const Snapshot &s) { return !s.treeTitleEditor() && s.treeTitles().value(before) == c.expected; },
                QStringLiteral("the new chapter is titled \"%1\"").arg(c.expected));
        EXPECT_EQ(snapshot().selectedTitle(), c.expected);
        EXPECT_EQ(snapshot().editorText(), QString());
    }
}

TEST_F(Scenario, AfterDeletingAChapterTypingGoesIntoTheChapterShown)
{
    start();
    clickInPage();
    type(QStringLiteral("first"));
    waitForEditorText(QStringLiteral("first"));
    clickWidget(snapshot().buttonFor(QStringLiteral("rvActionNewPodrazdel")), QStringLiteral("new subchapter"));
    waitFor(editingTitle, QStringLiteral("the subchapter's title is open for editing"));
    type(QStringLiteral("Second"));
    key(QStringLiteral("Return"));
    waitFor([](const Snapshot &s) { return s.treeTitles().contains(QStringLiteral("Second")); },
            QStringLiteral("the subchapter is titled"));
    clickInPage();
    type(QStringLiteral("gone"));
    waitForEditorText(QStringLiteral("gone"));

    clickWidget(snapshot().buttonFor(QStringLiteral("rvActionDelRazdel")), QStringLiteral("delete chapter"));
    waitFor([](const Snapshot &s) { return s.treeTitles() == QStringList{kNewTitle}; },
            QStringLiteral("only the first chapter is left"));
    waitForEditorText(QStringLiteral("first"));
    type(QStringLiteral("+"));
    waitFor([](const Snapshot &s) { return s.editorText().contains(QLatin1Char('+')) && s.editorText().contains(QLatin1String("first")); },
            QStringLiteral("typing reaches the first chapter"));
}

// Where a click on the chapter's title lands: on its text, not beside it.
QPoint titlePoint(const Snapshot &s, const QString &title)
{
    const auto node = s.treeNode(title);
    EXPECT_TRUE(node && node->contains(QStringLiteral("rect"))) << title.toStdString();
    const QRect r = node ? rectOf(*node) : QRect();
    return QPoint(r.left() + 20, r.center().y());
}

// A second, slow click on the selected chapter opens its title; Qt opens it only after the
// double-click time, when it is known to be no double click.
TEST_F(Scenario, ASecondClickOnTheSelectedChapterOpensItsTitle)
{
    start();
    clickInPage();
    click(titlePoint(snapshot(), kNewTitle));
    waitFor(editingTitle, QStringLiteral("the chapter's title is open for editing"));
    type(QStringLiteral("Intro"));
    key(QStringLiteral("Return"));
    waitFor([](const Snapshot &s) { return !s.treeTitleEditor() && s.treeTitles() == QStringList{QStringLiteral("Intro")}; },
            QStringLiteral("the chapter is titled \"Intro\""));
}

// The author clicks the selected chapter and, before its title opens, goes on to the page: the
// title stays closed and what is typed goes into the page.
TEST_F(Scenario, AClickInThePageBeforeTheTitleOpensKeepsItClosed)
{
    start();
    const QPoint page = pointInPage();
    clickInTurn({titlePoint(snapshot(), kNewTitle), page}, 150);
    waitFor([](const Snapshot &s) { return s.focusIn(QStringLiteral("srvText")); },
            QStringLiteral("the page editor has the keyboard focus"));
    type(QStringLiteral("page"));
    waitForEditorText(QStringLiteral("page"));
    type(QStringLiteral(" text"));
    const Snapshot s = waitFor(
        [](const Snapshot &s) { return s.editorText() == QLatin1String("page text") && s.focusIn(QStringLiteral("srvText")); },
        QStringLiteral("all that was typed is in the page"));
    EXPECT_FALSE(s.treeTitleEditor().has_value());
    EXPECT_EQ(s.treeTitles(), QStringList{kNewTitle});
}

} // namespace
