// The style inspector: the ribbon's inspector command shows it as a panel at the right edge of
// the main window, at its own width, inspecting the chapter editor and following its caret.

#include "linkstesting.h"

#include "platform/editing/editingactions.h"
#include "platform/editing/styleinspector.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/ribbon.h"

#include <QAction>
#include <QDockWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>

using namespace qv;
using namespace qv::test;

namespace {

QString valueOf(const QList<InspectedProperty> &properties, const QString &name)
{
    for (const InspectedProperty &p : properties) {
        if (p.name == name)
            return p.value;
    }
    return QStringLiteral("<none>");
}

// The value column of the inspector's window, by property name.
QString shownValue(QDockWidget *window, const QString &name)
{
    // Only top-level rows are searched: column 0 holds the property name and column 1 its value.
    const auto *list = window->findChild<QTreeWidget *>();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) == name)
            return list->topLevelItem(i)->text(1);
    }
    return QStringLiteral("<none>");
}

TEST_F(LinksTest, InspectorDocksAtTheRightEdgeAndInspectsTheEditor)
{
    StyleInspector *inspector = frm->editingCommands().styleInspector();
    EXPECT_EQ(inspector->control(), &frm->pageEditor());
    // No panel exists until the command is first triggered; the inspector itself is already bound
    // to the page editor.
    EXPECT_EQ(inspector->window(), nullptr);

    const int start = writeParagraph(QStringLiteral("see "), QStringLiteral("link"), QStringLiteral("https://example.org/"));
    placeCaret(1);
    frm->action(QStringLiteral("rvActionStyleInspector1"))->trigger();
    QDockWidget *window = inspector->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isFloating());
    EXPECT_EQ(window->parentWidget(), frm.get());
    EXPECT_EQ(frm->dockWidgetArea(window), Qt::RightDockWidgetArea);
    EXPECT_FALSE(window->features() & QDockWidget::DockWidgetFloatable);
    // In main-window coordinates, the panel's left edge must lie to the right of the editor's left
    // edge.
    EXPECT_GT(window->geometry().left(), frm->pageEditor().mapTo(frm.get(), QPoint(0, 0)).x());
    EXPECT_EQ(window->windowTitle(), kStyleInspectorTitle);
    // The caret at 1 sits in the plain lead text, so the hyperlink row shows the "none" value.
    EXPECT_EQ(shownValue(window, QStringLiteral("Гиперссылка")), QStringLiteral("нет"));

    // Moving the caret into the link updates the rows with no new trigger: the panel follows the
    // caret.
    placeCaret(start + 2);
    EXPECT_EQ(shownValue(window, QStringLiteral("Гиперссылка")), QStringLiteral("https://example.org/"));
    EXPECT_EQ(shownValue(window, QStringLiteral("Начертание")), QStringLiteral("полужирный, подчёркнутый"));

    // Closing and triggering again must bring the same panel pointer back, visible and still
    // docked on the right.
    window->close();
    frm->action(QStringLiteral("rvActionStyleInspector1"))->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(frm->dockWidgetArea(window), Qt::RightDockWidgetArea);
}

TEST_F(LinksTest, InspectorCommandIsAnIconButtonOfTheStylesGroup)
{
    QAction *command = frm->action(QStringLiteral("rvActionStyleInspector1"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("&Инспектор стилей"));
    RibbonGroup *styles = frm->ribbon().tab(QStringLiteral("ribHome"))->group(QStringLiteral("ribgStyles"));
    bool found = false;
    for (QToolButton *b : styles->findChildren<QToolButton *>()) {
        if (b->defaultAction() == command) {
            found = true;
            EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
            EXPECT_FALSE(b->icon().isNull());
        }
    }
    EXPECT_TRUE(found);
}

// No studio is involved: inspectCaret reads a plain QTextDocument through a cursor.
TEST(StyleInspectorTest, ListsTheFormatsAtTheCaret)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 11));
    QTextCursor cursor(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTopMargin(8.0);  // 6 points
    cursor.setBlockFormat(centred);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    italic.setForeground(QColor(0x12, 0x34, 0x56));
    italic.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(QStringLiteral("ab"), italic);

    // After insertText the cursor sits at the end of "ab", so the values come from the italic
    // format and the centred block.
    const QList<InspectedProperty> shown = inspectCaret(cursor);
    EXPECT_EQ(valueOf(shown, QStringLiteral("Шрифт")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Размер")), QStringLiteral("11 пт"));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Начертание")), QStringLiteral("курсив"));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Цвет")), QStringLiteral("#123456"));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Цвет фона")), QStringLiteral("нет"));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Положение")), QStringLiteral("надстрочный"));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Выравнивание")), QStringLiteral("по центру"));
    // The expectation implies a conversion of 8 × 72 / 96 = 6 from the top margin of 8.
    EXPECT_EQ(valueOf(shown, QStringLiteral("Интервал перед")), QStringLiteral("6 пт"));
    // The text properties come first and the paragraph properties last.
    EXPECT_EQ(shown.constFirst().section, QStringLiteral("Текст"));
    EXPECT_EQ(shown.constLast().section, QStringLiteral("Абзац"));
}

} // namespace
