// The studio's dialogs give back what they were opened with, in the document's units, and keep
// their inputs within the bounds the commands accept.

#include "platform/editing/finddialog.h"
#include "platform/editing/paragraphdialog.h"
#include "platform/editing/picturesizedialog.h"
#include "platform/editing/symboldialog.h"
#include "platform/editing/tableedit.h"
#include "platform/editing/tablepropertiesdialog.h"
#include "platform/editing/tablesizedialog.h"

#include <QFontComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::editing;

namespace {

// Every field the dialog edits is set away from its default, so a field it dropped or reset would
// show as a mismatch; the dialog is only constructed and read back, never shown.
TEST(EditingDialogs, ParagraphDialogGivesBackWhatItShows)
{
    QTextBlockFormat current;
    current.setAlignment(Qt::AlignJustify);
    current.setLeftMargin(24);
    current.setRightMargin(12);
    current.setTextIndent(-16);
    current.setTopMargin(8);
    current.setBottomMargin(4);
    current.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    const QTextBlockFormat format = ParagraphDialog(current, nullptr).format();
    EXPECT_EQ(format.alignment(), Qt::AlignJustify);
    EXPECT_DOUBLE_EQ(format.leftMargin(), 24);
    EXPECT_DOUBLE_EQ(format.rightMargin(), 12);
    EXPECT_DOUBLE_EQ(format.textIndent(), -16);
    EXPECT_DOUBLE_EQ(format.topMargin(), 8);
    EXPECT_DOUBLE_EQ(format.bottomMargin(), 4);
    EXPECT_EQ(format.lineHeight(), 150);
}

TEST(EditingDialogs, FindDialogOffersTheLastSearch)
{
    const FindRequest last{QStringLiteral("word"), QStringLiteral("term"),
                           QTextDocument::FindCaseSensitively | QTextDocument::FindBackward,
                           FindRequest::Mode::ReplaceAll};
    // The braces give the dialog an empty callback, since no button is pressed here.
    const FindRequest request = FindDialog(last, true, {}, nullptr).request();
    EXPECT_EQ(request.text, last.text);
    EXPECT_EQ(request.replacement, last.replacement);
    EXPECT_EQ(request.flags, last.flags);
    EXPECT_EQ(request.mode, FindRequest::Mode::FindNext); // until a button says otherwise
}

// Each button hands over its request and the dialog stays open for the next one.
TEST(EditingDialogs, FindDialogStaysOpenWhileItsButtonsArePressed)
{
    // Records the mode of each request the callback receives, in the order the buttons are
    // clicked.
    QList<FindRequest::Mode> done;
    FindDialog dialog({QStringLiteral("word"), QStringLiteral("term")}, true,
                      [&done](const FindRequest &request) { done << request.mode; }, nullptr);
    dialog.show();
    for (const char *caption : {"Найти далее", "Найти далее", "Заменить", "Заменить все"})
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == QString::fromUtf8(caption))
                button->click();
    EXPECT_EQ(done, (QList<FindRequest::Mode>{FindRequest::Mode::FindNext, FindRequest::Mode::FindNext,
                                              FindRequest::Mode::ReplaceNext, FindRequest::Mode::ReplaceAll}));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(EditingDialogs, TableSizeDialogStaysWithinTheInsertLimits)
{
    // 100000 rows is above kMaxTableRows and 0 columns is below one; the dialog is expected to
    // clamp rows down to kMaxTableRows and columns up to 1.
    TableSizeDialog dialog({100000, 0}, nullptr);
    const TableSize size = dialog.size();
    EXPECT_EQ(size.rows, kMaxTableRows);
    EXPECT_EQ(size.columns, 1);
}

TEST(EditingDialogs, TablePropertiesDialogGivesBackWhatItShows)
{
    QTextTableFormat current;
    current.setWidth(QTextLength(QTextLength::PercentageLength, 70));
    current.setAlignment(Qt::AlignRight);
    current.setBorder(2);
    current.setCellPadding(5);
    current.setCellSpacing(1);
    const QTextTableFormat format = TablePropertiesDialog(current, nullptr).format();
    EXPECT_EQ(format.width(), current.width());
    EXPECT_EQ(format.alignment(), Qt::AlignRight);
    EXPECT_EQ(format.border(), 2);
    EXPECT_EQ(format.cellPadding(), 5);
    EXPECT_EQ(format.cellSpacing(), 1);
}

TEST(EditingDialogs, PictureSizeKeepsProportionsWhenAsked)
{
    // A 40 x 20 picture has a 2:1 ratio. Setting the first spin box, the width, to 100 should make
    // the height 100 / 2 = 50 when proportions are kept. This expects the width box to come first
    // in findChildren order.
    PictureSizeDialog dialog(QSizeF(40, 20), nullptr);
    const QList<QSpinBox *> boxes = dialog.findChildren<QSpinBox *>();
    ASSERT_EQ(boxes.size(), 2);
    boxes[0]->setValue(100);
    EXPECT_EQ(dialog.size(), QSizeF(100, 50));
}

TEST(EditingDialogs, SymbolDialogStartsOnTheFirstCharacter)
{
    // The dialog is expected to report the family it was given and to start on '!', U+0021.
    QFont font(QStringLiteral("DejaVu Sans"));
    const SymbolChoice choice = SymbolDialog(font, nullptr).choice();
    EXPECT_EQ(choice.code, U'!');
    EXPECT_EQ(choice.family, QStringLiteral("DejaVu Sans"));
}

// U+03A2 has no character: the Greek set goes from Ρ straight to Σ, with no empty box between.
TEST(EditingDialogs, SymbolDialogLeavesOutCodePointsWithoutACharacter)
{
    SymbolDialog dialog(QFont(QStringLiteral("DejaVu Sans")), nullptr);
    QComboBox *sets = nullptr;
    for (QComboBox *box : dialog.findChildren<QComboBox *>()) {
        // QFontComboBox derives from QComboBox, so it is skipped; the last plain combo box found
        // is taken as the list of character sets.
        if (!qobject_cast<QFontComboBox *>(box))
            sets = box;
    }
    ASSERT_NE(sets, nullptr);
    sets->setCurrentIndex(sets->findText(QStringLiteral("Греческий")));
    auto *table = dialog.findChild<QTableWidget *>();
    ASSERT_NE(table, nullptr);
    QList<uint> codes;
    // Each cell's code point is stored under Qt::UserRole. Cells without an item are skipped, so
    // trailing empty cells of the last row add nothing.
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (const QTableWidgetItem *item = table->item(row, column))
                codes << item->data(Qt::UserRole).toUInt();
        }
    }
    const qsizetype rho = codes.indexOf(0x03A1);
    ASSERT_GE(rho, 0);
    EXPECT_EQ(codes.value(rho + 1), 0x03A3u);
    EXPECT_FALSE(codes.contains(0x03A2u));
    // From U+0391 to U+03C9 there are 57 code points; without U+03A2 that leaves 0x03C9 - 0x0391 =
    // 56 cells.
    EXPECT_EQ(codes.size(), 0x03C9 - 0x0391);  // every other code of the set is there, in order
}

} // namespace
