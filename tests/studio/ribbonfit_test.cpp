// The ribbon at the main window's design size and narrower or wider: every page fits the window
// without scrolling, groups shrink from the right as a ribbon does, and every command stays
// within reach, on a button inside the window or in the menu of a collapsed group.

#include "studiotesting.h"

#include "platform/ui/ribbon.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace qv;
using namespace qv::test;

namespace {

using Fit = RibbonGroup::Fit;

class RibbonFitTest : public StudioTest {
protected:
    RibbonTab &showPage(const char *name)
    {
        RibbonTab *page = frm->ribbon().tab(QString::fromLatin1(name));
        frm->ribbon().tabs()->setCurrentWidget(page);
        settle();
        return *page;
    }
    void resizeTo(int width)
    {
        frm->resize(width, frm->height());
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    static QList<RibbonGroup *> groups(const RibbonTab &page)
    {
        return page.findChildren<RibbonGroup *>(Qt::FindDirectChildrenOnly);
    }
    static QList<QAction *> commands(const RibbonGroup &group)
    {
        QList<QAction *> actions;
        for (QToolButton *button : group.findChildren<QToolButton *>())
            if (button->defaultAction())
                actions << button->defaultAction();
        return actions;
    }
};

// Every command of every group can be reached: its button lies wholly inside the page, or the
// group's one button does and its menu holds the command.
void expectEveryCommandReachable(const RibbonTab &page)
{
    const QRect inside = page.rect();
    for (RibbonGroup *group : page.findChildren<RibbonGroup *>(Qt::FindDirectChildrenOnly)) {
        const std::string name = group->objectName().toStdString();
        if (group->fit() == Fit::Collapsed) {
            QToolButton *button = group->collapsedButton();
            ASSERT_TRUE(button->isVisible()) << name;
            EXPECT_TRUE(inside.contains(QRect(button->mapTo(&page, QPoint()), button->size()))) << name;
            emit button->menu()->aboutToShow();
            const QList<QAction *> listed = button->menu()->actions();
            for (QToolButton *b : group->findChildren<QToolButton *>())
                if (b->defaultAction())
                    EXPECT_TRUE(listed.contains(b->defaultAction())) << name << " " << b->text().toStdString();
            continue;
        }
        for (QToolButton *button : group->findChildren<QToolButton *>()) {
            if (!button->defaultAction())
                continue;
            EXPECT_TRUE(button->isVisible()) << name << " " << button->text().toStdString();
            EXPECT_TRUE(inside.contains(QRect(button->mapTo(&page, QPoint()), button->size())))
                << name << " " << button->text().toStdString();
        }
    }
}

TEST_F(RibbonFitTest, TheHomePageFitsTheDesignSizeWithoutScrolling)
{
    start();
    EXPECT_EQ(frm->size(), QSize(1409, 706));
    const RibbonTab &page = showPage("ribHome");
    EXPECT_EQ(page.width(), frm->width());
    for (QAbstractScrollArea *area : frm->ribbon().findChildren<QAbstractScrollArea *>())
        EXPECT_FALSE(area->isVisible()) << area->metaObject()->className();
    expectEveryCommandReachable(page);
    // The styles group, the rightmost but one, had no room: it shrinks, the chapter group
    // on the left keeps its buttons.
    EXPECT_NE(page.group(QStringLiteral("ribgStyles"))->fit(), Fit::Full);
    EXPECT_NE(page.group(QStringLiteral("ribgChapter"))->fit(), Fit::Collapsed);
}

// Narrowing shrinks the groups step by step from the right; widening grows them back.
TEST_F(RibbonFitTest, GroupsShrinkFromTheRightAndGrowBack)
{
    start();
    const RibbonTab &page = showPage("ribHome");
    resizeTo(2600);
    for (RibbonGroup *group : groups(page))
        EXPECT_EQ(group->fit(), Fit::Full) << group->objectName().toStdString();
    expectEveryCommandReachable(page);

    resizeTo(900);
    RibbonGroup *chapter = page.group(QStringLiteral("ribgChapter"));
    RibbonGroup *styles = page.group(QStringLiteral("ribgStyles"));
    EXPECT_EQ(chapter->fit(), Fit::Compact);  // large buttons shown small before any group collapses
    EXPECT_EQ(styles->fit(), Fit::Collapsed);
    expectEveryCommandReachable(page);

    resizeTo(2600);
    for (RibbonGroup *group : groups(page))
        EXPECT_EQ(group->fit(), Fit::Full) << group->objectName().toStdString();
}

// A collapsed group's menu runs the same commands its buttons ran.
TEST_F(RibbonFitTest, ACollapsedGroupsMenuHoldsItsCommands)
{
    start();
    const RibbonTab &page = showPage("ribHome");
    resizeTo(600);
    RibbonGroup *styles = page.group(QStringLiteral("ribgStyles"));
    ASSERT_EQ(styles->fit(), Fit::Collapsed);
    EXPECT_EQ(styles->collapsedButton()->text(), styles->caption());
    EXPECT_FALSE(styles->collapsedButton()->icon().isNull());
    emit styles->collapsedButton()->menu()->aboutToShow();
    EXPECT_EQ(styles->collapsedButton()->menu()->actions(), commands(*styles));
}

// Every button of every page shows a picture, whatever its size.
TEST_F(RibbonFitTest, EveryRibbonButtonHasAnIcon)
{
    start();
    for (int i = 0; i < frm->ribbon().tabs()->count(); ++i) {
        auto *page = qobject_cast<RibbonTab *>(frm->ribbon().tabs()->widget(i));
        ASSERT_NE(page, nullptr);
        for (RibbonGroup *group : groups(*page))
            for (QAction *action : commands(*group))
                EXPECT_FALSE(action->icon().isNull())
                    << page->objectName().toStdString() << "/" << group->objectName().toStdString() << " "
                    << action->objectName().toStdString() << " " << action->text().toStdString();
    }
}

} // namespace
