// The dialog state objects, the handler guard, the ribbon's captions and dialogs wide enough for
// their caption.

#include "studiotesting.h"

#include "platform/core/errors.h"
#include "platform/ui/captionfit.h"
#include "platform/ui/filedialogstate.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/ribbon.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <ostream>

using namespace qv;
using namespace qv::test;

namespace {

// filter is the text given to setFilter as name and pattern pairs separated by "|", and qt is the
// qtFilter result the test expects.
struct FilterCase {
    const char *name;
    const char *filter;
    const char *qt;
    friend void PrintTo(const FilterCase &c, std::ostream *os) { *os << c.name; }
};

class FilterTest : public testing::TestWithParam<FilterCase> {};

// From the rows: "PDF|*.pdf" gives "PDF (*.pdf)", while a name that already shows "(*.qvb)" is
// kept as it is. A ";" between patterns becomes a blank, pairs are joined by ";;", and an empty
// filter stays empty.
TEST_P(FilterTest, DelphiFiltersBecomeQtFilters)
{
    FileDialogState dialog(FileDialogState::Kind::Save);
    dialog.setFilter(QString::fromUtf8(GetParam().filter));
    EXPECT_EQ(dialog.qtFilter(), QString::fromUtf8(GetParam().qt));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FilterTest,
    testing::Values(FilterCase{"nameShowsPatterns", "Quirevane Format Files (*.qvb)|*.qvb", "Quirevane Format Files (*.qvb)"},
                    FilterCase{"nameWithoutPatterns", "PDF|*.pdf", "PDF (*.pdf)"},
                    FilterCase{"severalPatterns", "Pictures|*.png;*.jpg", "Pictures (*.png *.jpg)"},
                    FilterCase{"twoFilters", "Text|*.txt|All|*.*", "Text (*.txt);;All (*.*)"},
                    FilterCase{"empty", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// The answerer captures answer by reference, so each execute sees its current value.
// "/books/first" has no extension and gets ".qvb", "/books/second.txt" keeps its own, and a reset
// answer makes execute return false without replacing the last accepted name.
TEST(FileDialogStateTest, AnAnswerGetsTheDefaultExtensionOnlyWhenItHasNone)
{
    FileDialogState dialog(FileDialogState::Kind::Save);
    dialog.setDefaultExt(QStringLiteral("qvb"));
    dialog.setFileName(QStringLiteral("default"));
    std::optional<QString> answer = QStringLiteral("/books/first");
    dialog.setAnswerer([&answer](const FileDialogState &) { return answer; });

    ASSERT_TRUE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/books/first.qvb"));
    answer = QStringLiteral("/books/second.txt");
    ASSERT_TRUE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/books/second.txt"));
    answer.reset();
    EXPECT_FALSE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/books/second.txt"));  // Cancel changes nothing
}

// message goes into defaultHandlerText, and shown is the text the test expects back.
struct HandlerTextCase {
    const char *name;
    const char *message;
    const char *shown;
    friend void PrintTo(const HandlerTextCase &c, std::ostream *os) { *os << c.name; }
};

class HandlerTextTest : public testing::TestWithParam<HandlerTextCase> {};

// A period follows a final Latin or Cyrillic letter. A text ending in a period, a blank or "!" is
// left as it is, and an empty text stays empty.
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

// Deriving from StudioTest puts the fixture's answerer in place, so the boxes runHandler shows are
// recorded.
class HandlerGuardTest : public StudioTest {};

// runHandler returns false when the callable throws and true when it returns. The increment made
// before the throw is kept. The FileError's text appears in a critical box with only Ok.
TEST_F(HandlerGuardTest, AnEscapingErrorIsShownAndWhatTheHandlerDidStays)
{
    int done = 0;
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

    // After the thrown int and the clean run, boxes has 2 entries: the int showed one box and the
    // clean run showed none.
    EXPECT_FALSE(runHandler(nullptr, [] { throw 42; }));
    EXPECT_TRUE(runHandler(nullptr, [] {}));
    EXPECT_EQ(boxes.size(), 2);
}

// One action gives "Открыть" on the large button and "Открыть..." in the application menu, so only
// the button text loses the dots. The group can also be found again through its tab's and its own
// object names.
TEST(RibbonTest, ButtonsDropTrailingDotsWhileTheApplicationMenuKeepsThem)
{
    Ribbon ribbon;
    QAction open(QStringLiteral("Открыть..."));
    RibbonGroup *group = ribbon.addTab(QStringLiteral("ribHome"), QStringLiteral("Главная"))
                             ->addGroup(QStringLiteral("ribgFile"), QStringLiteral("Файл"));
    QToolButton *button = group->addButton(&open, RibbonGroup::Size::Large);
    ribbon.applicationMenu()->addAction(&open);

    EXPECT_EQ(button->text(), QStringLiteral("Открыть"));
    EXPECT_EQ(ribbon.applicationMenu()->actions().constFirst()->text(), QStringLiteral("Открыть..."));
    EXPECT_EQ(ribbon.tab(QStringLiteral("ribHome"))->group(QStringLiteral("ribgFile"))->caption(), QStringLiteral("Файл"));
}

// titleText is the caption alone until a document name is set, and then "name - caption".
TEST(RibbonTest, TheCaptionRowShowsTheDocumentNameBeforeTheCaption)
{
    Ribbon ribbon;
    ribbon.setCaption(QStringLiteral("Quirevane"));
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
    // CaptionFit acts as an event filter on the whole application. processEvents delivers the show
    // events to it before widths are read, and the filter is removed at the end because only
    // EXPECTs precede that line.
    CaptionFit fit;
    qApp->installEventFilter(&fit);

    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quirevane"), QStringLiteral("Нет."), QMessageBox::Ok);
    box.show();
    QApplication::processEvents();
    EXPECT_GE(box.width(), captionWidth(box));
    // captionWidth is larger than the advance of the title text alone, so a box only as wide as
    // the text would fail.
    EXPECT_GT(captionWidth(box), box.fontMetrics().horizontalAdvance(QStringLiteral("Quirevane")));

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Вставить таблицу"));
    auto *layout = new QVBoxLayout(&dialog);
    // A single-label dialog is narrow, so the check relies on the filter widening it to its title
    // "Вставить таблицу".
    layout->addWidget(new QLabel(QStringLiteral("3")));
    dialog.show();
    QApplication::processEvents();
    EXPECT_GE(dialog.width(), captionWidth(dialog));

    QDialog wide;
    wide.setWindowTitle(QStringLiteral("Q"));
    // A 900-pixel dialog with a one-letter title has to stay exactly 900 wide: the filter widens
    // dialogs and never narrows them.
    wide.resize(900, 300);
    wide.show();
    QApplication::processEvents();
    EXPECT_EQ(wide.width(), 900);
    qApp->removeEventFilter(&fit);
}

} // namespace
