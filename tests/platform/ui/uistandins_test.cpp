// The dialog state objects, the handler guard, the ribbon's captions and dialogs wide enough for
// their caption.

#include "platform/core/errors.h"
#include "platform/ui/applicationmenu.h"
#include "platform/ui/captionfit.h"
#include "platform/ui/filedialogstate.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/ribbon.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <ostream>

using namespace qv;

namespace {

// One row of the filter table: the test's name, the pipe-separated filter passed to setFilter, and
// the string qtFilter must return. PrintTo makes gtest print only the name.
struct FilterCase {
    const char *name;
    const char *filter;
    const char *qt;
    friend void PrintTo(const FilterCase &c, std::ostream *os) { *os << c.name; }
};

class FilterTest : public testing::TestWithParam<FilterCase> {};

// Per the table, "|" separates description and patterns, ";" between patterns becomes a blank, and
// patterns are added in parentheses unless the description already shows them. For example,
// "Text|*.txt|All|*.*" becomes "Text (*.txt);;All (*.*)".
TEST_P(FilterTest, PipeSeparatedFiltersBecomeQtFilters)
{
    FileDialogState dialog(FileDialogState::Kind::Save);
    dialog.setFilter(QString::fromUtf8(GetParam().filter));
    EXPECT_EQ(dialog.qtFilter(), QString::fromUtf8(GetParam().qt));
}

// The last argument names each instance after its row, such as
// Table/FilterTest.PipeSeparatedFiltersBecomeQtFilters/twoFilters.
INSTANTIATE_TEST_SUITE_P(
    Table, FilterTest,
    testing::Values(FilterCase{"nameShowsPatterns", "Quirevane Format Files (*.qvb)|*.qvb", "Quirevane Format Files (*.qvb)"},
                    FilterCase{"nameWithoutPatterns", "PDF|*.pdf", "PDF (*.pdf)"},
                    FilterCase{"severalPatterns", "Pictures|*.png;*.jpg", "Pictures (*.png *.jpg)"},
                    FilterCase{"twoFilters", "Text|*.txt|All|*.*", "Text (*.txt);;All (*.*)"},
                    FilterCase{"empty", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FileDialogStateTest, AnAnswerGetsTheDefaultExtensionOnlyWhenItHasNone)
{
    FileDialogState dialog(FileDialogState::Kind::Save);
    dialog.setDefaultExt(QStringLiteral("qvb"));
    dialog.setFileName(QStringLiteral("default"));
    std::optional<QString> answer = QStringLiteral("/books/first");
    // The lambda captures answer by reference, so changing answer between execute calls changes
    // what the next call gets.
    dialog.setAnswerer([&answer](const FileDialogState &) { return answer; });

    // "/books/first" has no extension, so "qvb" is added; the preset "default" is replaced rather
    // than used.
    ASSERT_TRUE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/books/first.qvb"));
    answer = QStringLiteral("/books/second.txt");
    // "/books/second.txt" already has an extension and keeps it; it does not become
    // second.txt.qvb.
    ASSERT_TRUE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/books/second.txt"));
    // An empty optional is a cancel: execute returns false and the last accepted name stays.
    answer.reset();
    EXPECT_FALSE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/books/second.txt"));  // Cancel changes nothing
}

struct HandlerTextCase {
    const char *name;
    const char *message;
    const char *shown;
    friend void PrintTo(const HandlerTextCase &c, std::ostream *os) { *os << c.name; }
};

class HandlerTextTest : public testing::TestWithParam<HandlerTextCase> {};

// In the table, only messages ending in a letter, Latin or Cyrillic, gain a period; ones ending in
// '.', '!' or a blank, and the empty one, come back unchanged.
TEST_P(HandlerTextTest, TheDefaultHandlerEndsAMessageWithAPeriod)
{
    EXPECT_EQ(defaultHandlerText(QString::fromUtf8(GetParam().message)), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Table, HandlerTextTest,
                         testing::Values(HandlerTextCase{"plain", "File access denied", "File access denied."},
                                         HandlerTextCase{"endsWithPeriod", "Disk full.", "Disk full."},
                                         HandlerTextCase{"endsWithBlank", "Error ", "Error "},
                                         HandlerTextCase{"endsWithBang", "Stop!", "Stop!"},
                                         HandlerTextCase{"cyrillic", "Ошибка", "Ошибка."},
                                         HandlerTextCase{"empty", "", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// Message boxes recorded and answered OK, under the program's name as the application's.
class HandlerGuardTest : public testing::Test {
protected:
    // The display name is set for each test and restored in the destructor, so the caption checked
    // below does not leak into other tests.
    HandlerGuardTest() { QApplication::setApplicationDisplayName(QStringLiteral("Quirevane")); }
    ~HandlerGuardTest() override { QApplication::setApplicationDisplayName(m_displayName); }

    QList<MessageBoxRequest> boxes;

private:
    // Member initializers run before the constructor body, so this holds the display name from
    // before the test.
    const QString m_displayName = QApplication::applicationDisplayName();
    // Each request is appended to boxes and answered Ok. Declared after boxes, it is built after
    // the list and destroyed before it.
    MessageBoxAnswerer m_answerer{[this](const MessageBoxRequest &request) {
        boxes << request;
        return QMessageBox::Ok;
    }};
};

TEST_F(HandlerGuardTest, AnEscapingErrorIsShownAndWhatTheHandlerDidStays)
{
    // Counts runs of the handler: it runs once, and its ++done stays although it throws
    // afterwards.
    int done = 0;
    // A thrown FileError makes runHandler return false and show a Critical box with only Ok,
    // captioned with the display name and ending in a period.
    EXPECT_FALSE(runHandler(nullptr, [&done] {
        ++done;
        throw FileError::diskFull();
    }));
    EXPECT_EQ(done, 1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Disk full."));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Quirevane"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);

    // A thrown int also gives false, while a handler that returns gives true and shows nothing;
    // that leaves two boxes, for disk-full and for 42.
    EXPECT_FALSE(runHandler(nullptr, [] { throw 42; }));
    EXPECT_TRUE(runHandler(nullptr, [] {}));
    EXPECT_EQ(boxes.size(), 2);
}

TEST(RibbonTest, ButtonsDropTrailingDotsWhileTheApplicationMenuKeepsThem)
{
    Ribbon ribbon;
    QAction open(QStringLiteral("Открыть..."));
    RibbonGroup *group = ribbon.addTab(QStringLiteral("ribHome"), QStringLiteral("Главная"))
                             ->addGroup(QStringLiteral("ribgFile"), QStringLiteral("Файл"));
    QToolButton *button = group->addButton(&open, RibbonGroup::Size::Large);
    ribbon.applicationMenu()->addAction(&open);

    // The same QAction drives both: the Large button's text loses the trailing dots, while the
    // menu entry keeps the action's full text.
    EXPECT_EQ(button->text(), QStringLiteral("Открыть"));
    EXPECT_EQ(ribbon.applicationMenu()->actions().constFirst()->text(), QStringLiteral("Открыть..."));
    // Tab and group are found again by their ids; the caption is the display name given to
    // addGroup.
    EXPECT_EQ(ribbon.tab(QStringLiteral("ribHome"))->group(QStringLiteral("ribgFile"))->caption(), QStringLiteral("Файл"));
}

// Pixels in `area` that differ from the background at its right end, inside the menu's frame:
// drawn text.
int inkIn(const QImage &image, const QRect &area)
{
    // Each pixel is compared with the one 3 px left of the area's right edge on the same row, and
    // x stops before that column. For an area at left 0 and width 100 (right 99), x runs from 3 to
    // 95.
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left() + 3; x < area.right() - 3; ++x)
            ink += image.pixel(x, y) != image.pixel(area.right() - 3, y);
    return ink;
}

// An application menu entry shows its action's long hint on a line of its own under the
// caption, as wide as the hint needs; an entry without a hint keeps one line.
TEST(RibbonTest, ApplicationMenuEntriesShowTheLongHintUnderTheCaption)
{
    Ribbon ribbon;
    QAction plain(QStringLiteral("Выход"));
    QAction hinted(QStringLiteral("Сохранить"));
    const QString hint = QStringLiteral("Сохранить книгу в файл под новым, гораздо более длинным именем");
    hinted.setStatusTip(hint);
    hinted.setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    QMenu *menu = ribbon.applicationMenu();
    menu->addAction(&plain);
    menu->addAction(&hinted);
    menu->ensurePolished();
    menu->adjustSize();
    const QRect bare = menu->actionGeometry(&plain);
    const QRect described = menu->actionGeometry(&hinted);
    const QFontMetrics hintMetrics(ApplicationMenu::hintFont(menu->font()));
    // The hinted entry is taller than the plain one by at least a hint line, and wider than the
    // hint alone.
    EXPECT_GE(described.height(), bare.height() + hintMetrics.height());
    EXPECT_GT(described.width(), hintMetrics.horizontalAdvance(hint));

    // Drawn: the hint's line, below the caption's, carries text.
    const QImage picture = menu->grab().toImage();
    // The band runs from the entry's bottom minus the hint height plus 2 down to bottom minus 2,
    // inside the hint's line; more than 20 differing pixels counts as drawn text.
    const QRect hintLine(described.left(), described.bottom() - hintMetrics.height() + 2, described.width(),
                         hintMetrics.height() - 3);
    EXPECT_GT(inkIn(picture, hintLine), 20);
    // The plain entry's last two rows, bottom-2 and bottom-1, must be blank, since there is no
    // hint under its caption.
    const QRect belowPlainCaption(bare.left(), bare.bottom() - 2, bare.width(), 2);
    EXPECT_EQ(inkIn(picture, belowPlainCaption), 0);
}

TEST(RibbonTest, TheCaptionRowShowsTheDocumentNameBeforeTheCaption)
{
    Ribbon ribbon;
    ribbon.setCaption(QStringLiteral("Quirevane"));
    // With no document name the title is the caption alone; with one it is "name - caption".
    EXPECT_EQ(ribbon.titleText(), QStringLiteral("Quirevane"));
    ribbon.setDocumentName(QStringLiteral("Книга"));
    EXPECT_EQ(ribbon.titleText(), QStringLiteral("Книга - Quirevane"));
}

} // namespace

namespace {

// A dialog or message box narrower than its caption comes up wide enough for the whole caption
// in the title bar; a wide one keeps its width.
TEST(CaptionFitTest, SmallDialogsAreAsWideAsTheirCaption)
{
    CaptionFit fit;
    // The filter is installed on qApp, so it sees every dialog shown until it is removed at the
    // end of the test.
    qApp->installEventFilter(&fit);

    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quirevane"), QStringLiteral("Нет."), QMessageBox::Ok);
    box.show();
    // processEvents lets the show events reach the filter before the widths are checked.
    QApplication::processEvents();
    EXPECT_GE(box.width(), captionWidth(box));
    // captionWidth must count more than the title's text, so the box comes out wider than
    // "Quirevane" alone needs.
    EXPECT_GT(captionWidth(box), box.fontMetrics().horizontalAdvance(QStringLiteral("Quirevane")));

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Вставить таблицу"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("3")));
    dialog.show();
    QApplication::processEvents();
    EXPECT_GE(dialog.width(), captionWidth(dialog));

    QDialog wide;
    wide.setWindowTitle(QStringLiteral("Q"));
    wide.resize(900, 300);
    wide.show();
    QApplication::processEvents();
    // A dialog already wider than its caption keeps its 900 px.
    EXPECT_EQ(wide.width(), 900);
    qApp->removeEventFilter(&fit);
}

} // namespace
