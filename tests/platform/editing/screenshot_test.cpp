// A chapter built with the editing commands, on a real X display: heading, styled text, lists,
// a table with merged and coloured cells, a picture and a line. The picture of the editor is
// kept in the build tree for a person to look at.

#include "editingfixture.h"

#include "platform/content/picture.h"
#include "tests/support/artifacts.h"
#include "tests/support/windowshot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QIcon>
#include <QPainter>
#include <QTest>
#include <QTextTable>

using namespace qv;
using namespace qv::test;

namespace {

// Adds typing helpers to the editing fixture. They drive the editor the way a user would, so
// commands apply to what was just typed.
class ScreenshotTest : public EditingTest {
public:
    // Key presses carrying the text, as a keyboard layout delivers Cyrillic.
    void type(const QString &text)
    {
        // Each character is sent as one key press with no key code, only the text, and no release
        // follows.
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&editor, &press);
        }
    }
    void enter() { QTest::keyClick(&editor, Qt::Key_Return); }
    // Selects the last `count` characters typed.
    void selectBack(int count)
    {
        // Assumes the caret is at the end of what was typed; selects the `count` characters before
        // it.
        const int end = editor.textCursor().position();
        select(end - count, end);
    }
    void caretToEnd()
    {
        QTextCursor cursor = editor.textCursor();
        cursor.movePosition(QTextCursor::End);
        editor.setTextCursor(cursor);
    }
    // Types `text`, selects it and runs the toggle `command` on it. It then collapses the caret to
    // the document end and runs the toggle again so typing after it is plain. This relies on
    // `command` switching a state on and off.
    void styled(const QString &text, const char *command)
    {
        type(text);
        selectBack(int(text.size()));
        run(QString::fromLatin1(command));
        caretToEnd();
        run(QString::fromLatin1(command)); // off again for what follows
    }
};

// A 160 by 90 PNG: a vertical blue gradient, a red disc of radius 18 centred at (120, 30) and a
// 20-pixel green strip along the bottom edge.
QByteArray drawnPicture()
{
    QImage image(160, 90, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 90);
    sky.setColorAt(0, QColor(90, 150, 230));
    sky.setColorAt(1, QColor(220, 235, 250));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(230, 60, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(120, 30), 18, 18);
    painter.setBrush(QColor(60, 140, 60));
    painter.drawRect(0, 70, 160, 20);
    painter.end();
    // Only the encoded bytes are kept, as they would be read from a file.
    return encodePicture(image, "png").bytes;
}

TEST_F(ScreenshotTest, ChapterBuiltWithTheCommands)
{
    // Runs only on the X11 platform plugin; anywhere else the test stops at once.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    editor.resize(820, 900);
    editor.show();
    // Waits until the window is mapped so the screenshot shows the real rendered editor.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.setFocus();

    type(QStringLiteral("Глава первая"));
    run(QStringLiteral("rvActionStyleHeading1"));
    enter();
    // Back to body style for the next paragraph.
    run(QStringLiteral("rvActionStyleNormal"));
    type(QStringLiteral("Обычный текст, "));
    styled(QStringLiteral("полужирный"), "rvActionFontBold1");
    type(QStringLiteral(", "));
    styled(QStringLiteral("курсив"), "rvActionFontItalic1");
    type(QStringLiteral(", "));
    styled(QStringLiteral("подчёркнутый"), "rvActionFontUnderline1");
    type(QStringLiteral(" и "));
    type(QStringLiteral("цветной"));
    // "цветной" has 7 characters, so this selects exactly that word.
    selectBack(7);
    answers.colour = QColor(180, 30, 30);
    run(QStringLiteral("rvActionFontColor1"));
    caretToEnd();
    enter();

    type(QStringLiteral("Раздел со списком"));
    run(QStringLiteral("rvActionStyleHeading2"));
    enter();
    run(QStringLiteral("rvActionStyleNormal"));
    run(QStringLiteral("rvActionParaBullets1"));
    type(QStringLiteral("первый пункт"));
    enter();
    type(QStringLiteral("второй пункт"));
    enter();
    run(QStringLiteral("rvActionIndentInc1"));
    type(QStringLiteral("вложенный пункт"));
    enter();
    // Running bullets on a list paragraph turns the list off. Numbering then starts a separate
    // list.
    run(QStringLiteral("rvActionParaBullets1")); // the list ends
    run(QStringLiteral("rvActionParaNumbering1"));
    type(QStringLiteral("шаг один"));
    enter();
    type(QStringLiteral("шаг два"));
    enter();
    run(QStringLiteral("rvActionParaNumbering1"));

    QTextTable *table = insertTable(3, 3);
    ASSERT_NE(table, nullptr);
    // Nine captions in row order: cell i goes to row i / 3 and column i % 3, so i = 4 lands in (1,
    // 1). Entries 1 and 2 are empty because those cells are merged into the header.
    const QStringList cells = {"Объединённый заголовок", "", "", "а", "б", "в", "1", "2", "3"};
    for (int i = 0; i < cells.size(); ++i)
        table->cellAt(i / 3, i % 3).firstCursorPosition().insertText(cells[i]);
    QTextCursor header = table->cellAt(0, 0).firstCursorPosition();
    // Extends the selection from the first cell to the third, covering the whole first row for the
    // merge.
    header.setPosition(table->cellAt(0, 2).firstPosition(), QTextCursor::KeepAnchor);
    editor.setTextCursor(header);
    run(QStringLiteral("rvActionTableMergeCells1"));
    editor.setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    // Each colour command takes its colour from the answer set just before it.
    answers.colour = QColor(255, 236, 170);
    run(QStringLiteral("rvActionTableCellColor1"));
    run(QStringLiteral("rvActionAlignCenter1"));
    editor.setTextCursor(table->cellAt(1, 1).firstCursorPosition());
    answers.colour = QColor(200, 230, 255);
    run(QStringLiteral("rvActionTableCellColor1"));

    caretToEnd();
    type(QStringLiteral("Рисунок: "));
    answers.file = writeTempFile(QStringLiteral("landscape.png"), drawnPicture());
    run(QStringLiteral("rvActionInsertPicture1"));
    run(QStringLiteral("rvActionInsertHLine1"));
    type(QStringLiteral("Текст после линии."));
    // Any box shown while building the chapter is printed with the failure.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    // Gives the event loop time to finish painting before the window is captured.
    QTest::qWait(200);

    const QImage shot = windowShot(editor);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(artifactPath(QStringLiteral("editing-commands.png"))));

    // The picture's red sun and the header cell's yellow are on screen.
    bool sun = false, yellow = false;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The red disc is found by a loose colour range. The header yellow must match the
            // answered colour exactly, so a blended or changed fill fails.
            sun = sun || (c.red() > 200 && c.green() < 90 && c.blue() < 70);
            yellow = yellow || c == QColor(255, 236, 170);
        }
    }
    EXPECT_TRUE(sun);
    EXPECT_TRUE(yellow);
}

// Draws each action's icon and caption into one image for a person to inspect. The only check is
// that enough actions have an icon.
TEST_F(ScreenshotTest, IconSheet)
{
    // Every command with a picture, at the ribbon's two sizes, beside its caption.
    const QStringList names = actions.names();
    constexpr int kRow = 36, kColumnWidth = 330, kRows = 30;
    // Columns are the name count divided by 30, rounded up: 75 names give 3 columns, a 990 by 1080
    // sheet.
    QImage sheet(kColumnWidth * ((int(names.size()) + kRows - 1) / kRows), kRow * kRows, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int drawn = 0;
    for (int i = 0; i < names.size(); ++i) {
        // Entry i goes in column i / 30 and row i % 30; i = 31 is drawn at (334, 38).
        const QPoint at((i / kRows) * kColumnWidth + 4, (i % kRows) * kRow + 2);
        const QIcon icon = act(names[i])->icon();
        if (!icon.isNull()) {
            ++drawn;
            painter.drawPixmap(at, icon.pixmap(32, 32));
            // The 16-pixel icon sits 36 pixels right of the 32-pixel one and 8 down, centring it
            // in the row's 32-pixel height.
            painter.drawPixmap(at + QPoint(36, 8), icon.pixmap(16, 16));
        }
        // Ampersands are removed so mnemonic markers do not show in the printed caption.
        painter.drawText(QRect(at + QPoint(58, 0), QSize(kColumnWidth - 60, 32)), Qt::AlignVCenter,
                         act(names[i])->text().remove('&'));
    }
    painter.end();
    EXPECT_TRUE(sheet.save(artifactPath(QStringLiteral("editing-icons.png"))));
    // More than 60 actions must have an icon.
    EXPECT_GT(drawn, 60);
}

} // namespace
