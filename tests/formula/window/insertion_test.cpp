// Formulas in a chapter: the formula command inserts the formula window's picture as a hot
// picture named after the formula text; a double-click on it opens the window again in edit
// mode with its text, and the accepted formula takes its place. Also the studio's own
// insert-table command.

#include "tests/support/inkbox.h"

#include "tests/studio/studiotesting.h"

#include "formula/language/formularendering.h"
#include "formula/window/formulaimage.h"
#include "formula/window/tfrmformuls.h"
#include "platform/content/contentrecords.h"
#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/content/picturestore.h"
#include "platform/core/ansicodepage.h"
#include "platform/core/errors.h"
#include "platform/editing/tablesizedialog.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/ribbon.h"
#include "studio/window/formulapicture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

struct FoundPicture {
    int position;
    QTextImageFormat format;
};

// The pictures of a document in order.
QList<FoundPicture> picturesOf(const QTextDocument &doc)
{
    QList<FoundPicture> found;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int i = 0; i < it.fragment().length(); ++i)
                    found.append({it.fragment().position() + i, it.fragment().charFormat().toImageFormat()});
    return found;
}

class FormulaInsertion : public StudioTest {
protected:
    // Tests run side by side: each has a temporary folder of its own for the bitmap file.
    FormulaInsertion() : m_tmpdir(qgetenv("TMPDIR"))
    {
        QDir().mkpath(path(QStringLiteral("tmp")));
        qputenv("TMPDIR", path(QStringLiteral("tmp")).toLocal8Bit());
        start();
    }
    ~FormulaInsertion() override { qputenv("TMPDIR", m_tmpdir); }

    const QByteArray m_tmpdir;

    // Everything in the temporary folder, with the folders below it.
    QStringList temporaryFiles() const
    {
        QStringList files;
        QDirIterator it(path(QStringLiteral("tmp")), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }

    TfrmFormuls &window() { return *frm->formulaWindow(); }
    QTextDocument &chapter() { return *frm->pageEditor().document(); }

    // Runs `author` on the formula window once it is shown modally.
    void whenWindowShows(std::function<void(TfrmFormuls &)> author)
    {
        QTimer::singleShot(0, frm.get(), [this, author] {
            if (QApplication::activeModalWidget() != frm->formulaWindow()) {
                ADD_FAILURE() << "the formula window is not shown modally";
                frm->formulaWindow()->reject();
                return;
            }
            author(window());
            if (window().isVisible()) {
                ADD_FAILURE() << "the formula window stayed open";
                window().reject();
            }
        });
    }

    // Types a formula and accepts it.
    void acceptFormula(const QString &text)
    {
        whenWindowShows([text](TfrmFormuls &w) {
            w.editInsert->setText(text);
            QTest::mouseClick(w.Button1, Qt::LeftButton);
        });
    }

    // The formula command with the given formula accepted.
    void insertFormula(const QString &text)
    {
        acceptFormula(text);
        frm->action(QStringLiteral("rvActionOLE"))->trigger();
    }

    // Double-clicks the picture at the document position with the mouse.
    void doubleClickPicture(int position)
    {
        QTextCursor c(&chapter());
        c.setPosition(position);
        const QRect left = frm->pageEditor().cursorRect(c);
        c.setPosition(position + 1);
        const QPoint middle = left.united(frm->pageEditor().cursorRect(c)).center();
        QTest::mouseDClick(frm->pageEditor().viewport(), Qt::LeftButton, {}, middle);
    }

    void doubleClickWordAt(int position)
    {
        QTextCursor c(&chapter());
        c.setPosition(position);
        const QPoint at = frm->pageEditor().cursorRect(c).center() + QPoint(2, 0);
        QTest::mouseDClick(frm->pageEditor().viewport(), Qt::LeftButton, {}, at);
    }

    QString slotPictureName(int index)
    {
        QTextDocument stored;
        LoadRVFFromStream(stored, frm->openBook().content(frm->openBook().curRazdel()));
        const QList<FoundPicture> pictures = picturesOf(stored);
        return index < pictures.size() ? pictureItemName(pictures[index].format) : QString();
    }
};

TEST_F(FormulaInsertion, FormulaCommandInsertsAHotPictureNamedAfterTheText)
{
    const QStringList temporaryBefore = temporaryFiles();
    type(QStringLiteral("Площадь: "));
    EXPECT_EQ(frm->action(QStringLiteral("rvActionOLE"))->text(), QStringLiteral("Формула"));
    frm->openBook().setModified(false);
    insertFormula(QStringLiteral("x^2"));

    EXPECT_EQ(FormulaEditMode, 0);
    const QList<FoundPicture> pictures = picturesOf(chapter());
    ASSERT_EQ(pictures.size(), 1);
    const QTextImageFormat &f = pictures[0].format;
    EXPECT_EQ(pictures[0].position, 9) << "at the caret";
    EXPECT_EQ(pictureItemName(f), QStringLiteral("@_@x^2"));
    EXPECT_TRUE(isHotPicture(f));
    EXPECT_EQ(f.verticalAlignment(), QTextCharFormat::AlignMiddle);

    const QImage expected = renderFormula(QStringLiteral("x^2"), {}).bitmap;
    const PictureBody body = pictureBody(chapter(), f.name());
    EXPECT_EQ(body.format, QByteArray("bmp"));
    const QImage shown = content::decodePicture(body, content::kMaxPicturePixels);
    EXPECT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(QSizeF(f.width(), f.height()), QSizeF(expected.size()));

    EXPECT_TRUE(frm->openBook().isModified());
    EXPECT_EQ(slotPictureName(0), QStringLiteral("@_@x^2")) << "the chapter's slot holds the picture";
    EXPECT_EQ(temporaryFiles(), temporaryBefore) << "the picture is handed over in memory";
}

// The content stream keeps everything that makes the formula picture: its body, name, hot flag,
// alignment and size.
TEST_F(FormulaInsertion, ContentStreamRoundTripsTheFormulaPicture)
{
    insertFormula(QStringLiteral("a/b"));
    const QByteArray stream = SaveRVFToStream(chapter());
    QTextDocument loaded;
    ASSERT_TRUE(LoadRVFFromStream(loaded, stream));
    const QList<FoundPicture> before = picturesOf(chapter());
    const QList<FoundPicture> after = picturesOf(loaded);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(pictureItemName(after[0].format), QStringLiteral("@_@a/b"));
    EXPECT_TRUE(isHotPicture(after[0].format));
    EXPECT_EQ(after[0].format.verticalAlignment(), QTextCharFormat::AlignMiddle);
    EXPECT_EQ(after[0].format.width(), before[0].format.width());
    EXPECT_EQ(after[0].format.height(), before[0].format.height());
    EXPECT_EQ(pictureBody(loaded, after[0].format.name()), pictureBody(chapter(), before[0].format.name()));
    EXPECT_EQ(SaveRVFToStream(loaded), stream);
}

TEST_F(FormulaInsertion, CancelChangesNothing)
{
    type(QStringLiteral("abc"));
    frm->openBook().setModified(false);
    const QByteArray before = SaveRVFToStream(chapter());
    whenWindowShows([](TfrmFormuls &w) {
        w.editInsert->setText(QStringLiteral("x+y"));
        QTest::mouseClick(w.Button2, Qt::LeftButton);
    });
    frm->rvActionOLEExecute();
    EXPECT_EQ(SaveRVFToStream(chapter()), before);
    EXPECT_FALSE(frm->openBook().isModified());
}

// Accepting an empty or broken formula would insert a blank 2000 x 1000 picture; the window
// says why it cannot accept and keeps the text, and nothing is inserted.
TEST_F(FormulaInsertion, FormulaThatDoesNotRenderIsNotInserted)
{
    whenWindowShows([this](TfrmFormuls &w) {
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        w.editInsert->setText(QStringLiteral("(x"));
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.editInsert->text(), QStringLiteral("(x"));
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Введите формулу"));
        EXPECT_EQ(boxes[1].text, QStringLiteral("Ожидается \")\" в позиции 3"));
        EXPECT_EQ(boxes[1].icon, QMessageBox::Warning);
        w.editInsert->setText(QStringLiteral("(x)"));
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    });
    frm->rvActionOLEExecute();
    const QList<FoundPicture> pictures = picturesOf(chapter());
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictureItemName(pictures[0].format), QStringLiteral("@_@(x)"));
}

TEST_F(FormulaInsertion, DoubleClickReopensThePictureInEditModeAndReplacesIt)
{
    insertFormula(QStringLiteral("a+b"));
    type(QStringLiteral(" и "));
    insertFormula(QStringLiteral("x^2"));
    ASSERT_EQ(picturesOf(chapter()).size(), 2);

    QString shownText;
    QString acceptCaption;
    whenWindowShows([&](TfrmFormuls &w) {
        shownText = w.editInsert->text();
        acceptCaption = w.Button1->text();
        w.editInsert->setText(QStringLiteral("a-b"));
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    });
    doubleClickPicture(picturesOf(chapter())[0].position);

    EXPECT_EQ(FormulaEditMode, 1);
    EXPECT_EQ(shownText, QStringLiteral("a+b")) << "the clicked formula's own text, not the last one's";
    EXPECT_EQ(acceptCaption, QStringLiteral("Изменить"));
    const QList<FoundPicture> pictures = picturesOf(chapter());
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[0].position, 0);
    EXPECT_EQ(pictureItemName(pictures[0].format), QStringLiteral("@_@a-b"));
    EXPECT_EQ(pictureItemName(pictures[1].format), QStringLiteral("@_@x^2"));
    EXPECT_EQ(chapter().toPlainText().mid(1, 3), QStringLiteral(" и "));
    EXPECT_EQ(slotPictureName(0), QStringLiteral("@_@a-b"));

    chapter().undo();
    ASSERT_EQ(picturesOf(chapter()).size(), 2) << "the replacement is one undo step";
    EXPECT_EQ(pictureItemName(picturesOf(chapter())[0].format), QStringLiteral("@_@a+b"));
}

// A formula that starts the paragraph right after a table: the double-click finds the formula,
// not the table's end before it, so the accepted formula replaces the formula alone.
TEST_F(FormulaInsertion, DoubleClickOnAFormulaRightAfterATableLeavesTheTable)
{
    QTextCursor cursor(&chapter());
    QTextTable *table = cursor.insertTable(1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("kept"));
    QTextCursor after = table->lastCursorPosition();
    after.movePosition(QTextCursor::NextCharacter);
    frm->pageEditor().setTextCursor(after);
    insertFormula(QStringLiteral("a+b"));
    ASSERT_EQ(picturesOf(chapter()).size(), 1);

    acceptFormula(QStringLiteral("a-b"));
    doubleClickPicture(picturesOf(chapter())[0].position);

    const QList<FoundPicture> pictures = picturesOf(chapter());
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictureItemName(pictures[0].format), QStringLiteral("@_@a-b"));
    auto *kept = qobject_cast<QTextTable *>(chapter().rootFrame()->childFrames().value(0));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("kept"));
}

TEST_F(FormulaInsertion, DoubleClickThenCancelLeavesThePictureSelected)
{
    type(QStringLiteral("x = "));
    insertFormula(QStringLiteral("y/2"));
    const QByteArray before = SaveRVFToStream(chapter());
    whenWindowShows([](TfrmFormuls &w) { QTest::mouseClick(w.Button2, Qt::LeftButton); });
    doubleClickPicture(4);
    EXPECT_EQ(SaveRVFToStream(chapter()), before);
    const QTextCursor selection = frm->pageEditor().textCursor();
    EXPECT_EQ(selection.selectionStart(), 4);
    EXPECT_EQ(selection.selectionEnd(), 5);
}

// A word that begins with "@_@" counts as a formula: the window opens in edit mode with the rest
// of the word, and the accepted formula replaces the word.
TEST_F(FormulaInsertion, DoubleClickOnAFormulaWordReplacesTheWord)
{
    type(QStringLiteral("см. @_@y^3 выше"));
    QString shownText;
    whenWindowShows([&](TfrmFormuls &w) {
        shownText = w.editInsert->text();
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    });
    doubleClickWordAt(7);
    EXPECT_EQ(shownText, QStringLiteral("y^3"));
    const QList<FoundPicture> pictures = picturesOf(chapter());
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictureItemName(pictures[0].format), QStringLiteral("@_@y^3"));
    EXPECT_EQ(chapter().toPlainText(), QStringLiteral("см. ") + QChar::ObjectReplacementCharacter + QStringLiteral(" выше"));
}

TEST_F(FormulaInsertion, DoubleClickOnOrdinaryWordsAndPicturesOpensNothing)
{
    type(QStringLiteral("слово "));
    QTextCursor end(&chapter());
    end.movePosition(QTextCursor::End);
    QImage plain(30, 20, QImage::Format_RGB32);
    plain.fill(Qt::blue);
    QTextImageFormat image = addPicture(chapter(), encodePicture(plain, "png"));
    image.setWidth(30);
    image.setHeight(20);
    end.insertImage(image);
    const QByteArray before = SaveRVFToStream(chapter());

    bool shown = false;
    QTimer::singleShot(0, frm.get(), [&] { shown = QApplication::activeModalWidget() != nullptr; });
    doubleClickWordAt(2);
    doubleClickPicture(6);
    QApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(SaveRVFToStream(chapter()), before);
    const QTextCursor selection = frm->pageEditor().textCursor();
    EXPECT_EQ(selection.selectionStart(), 6) << "the picture is selected as the editor selects it";
    EXPECT_EQ(selection.selectionEnd(), 7);
}

// What the editor reports: a text item's word as UTF-16LE with a style of 0 or more, a picture's
// name as UTF-16LE with a negative style. Only a text beginning with "@_@" opens the window, in
// edit mode, with the rest of the text, whole.
TEST_F(FormulaInsertion, DoubleClickHandlerTellsFormulasByTheirText)
{
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const struct {
        const char *name;
        QByteArray clickedWord;
        int style;
        const char *opensWith;  // nullptr: the window stays closed
    } cases[] = {
        {"word", utf16(QStringLiteral("@_@x^2")), 0, "x^2"},
        {"word in a later style", utf16(QStringLiteral("@_@Сумма")), 3, "Сумма"},
        {"picture name", utf16(QStringLiteral("@_@Сумма")), -1, "Сумма"},
        {"word outside the code page", utf16(QStringLiteral("@_@α")), 0, "α"},
        {"picture name outside the code page", utf16(QStringLiteral("@_@String(\"αβ\")+x")), -1, "String(\"αβ\")+x"},
        {"prefix cut short", utf16(QStringLiteral("@_x")), 0, nullptr},
        {"prefix not first", utf16(QStringLiteral("x@_@")), 0, nullptr},
        {"picture without a name", QByteArray(), -5, nullptr},
        {"ANSI bytes of a picture name", toAnsi(QStringLiteral("@_@x")), -1, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FormulaEditMode = 0;
        bool shown = false;
        QString text;
        QTimer::singleShot(0, frm.get(), [&] {
            if (QApplication::activeModalWidget() != frm->formulaWindow())
                return;
            shown = true;
            text = window().editInsert->text();
            window().reject();
        });
        frm->srvTextRVDblClick(c.clickedWord, c.style);
        QApplication::processEvents();
        EXPECT_EQ(shown, c.opensWith != nullptr);
        if (c.opensWith) {
            EXPECT_EQ(FormulaEditMode, 1);
            EXPECT_EQ(text, QString::fromUtf8(c.opensWith));
        }
    }
    EXPECT_TRUE(picturesOf(chapter()).isEmpty());
}

// Regression: the name went through the ANSI code page, so a formula with Greek letters came
// back with "?" in their place and "Изменить" replaced the picture with the "?" formula. The
// text is kept whole through saving and reopening the book.
TEST_F(FormulaInsertion, FormulaTextIsKeptWholeThroughTheBookFile)
{
    const QString formula = QStringLiteral("String(\"αβ\")+x");
    insertFormula(formula);
    ASSERT_EQ(picturesOf(chapter()).size(), 1);
    EXPECT_EQ(pictureItemName(picturesOf(chapter())[0].format), QStringLiteral("@_@") + formula);

    const QString book = path(QStringLiteral("greek.qvb"));
    saveAnswer = book;
    frm->rvActionSaveAs1Execute();
    ASSERT_TRUE(QFile::exists(book));
    frm->formulaWindow()->editInsert->setText(QStringLiteral("y"));  // another formula's text
    openAnswer = book;
    frm->rvActionOpen1Execute();
    ASSERT_TRUE(boxes.isEmpty()) << boxes[0].text.toStdString();

    QString shownText;
    whenWindowShows([&](TfrmFormuls &w) {
        shownText = w.editInsert->text();
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    });
    ASSERT_EQ(picturesOf(chapter()).size(), 1);
    doubleClickPicture(picturesOf(chapter())[0].position);
    EXPECT_EQ(shownText, formula);
    ASSERT_EQ(picturesOf(chapter()).size(), 1);
    EXPECT_EQ(pictureItemName(picturesOf(chapter())[0].format), QStringLiteral("@_@") + formula);
}

// A chapter written while names went through the code page keeps its "?": it opens, and the
// double-click shows the text as it was stored.
TEST_F(FormulaInsertion, OlderFormulaNamesWithQuestionMarksStillOpen)
{
    QTextDocument older;
    QImage bitmap(40, 20, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QTextImageFormat image = addPicture(older, encodePicture(bitmap, "bmp"));
    image.setWidth(40);
    image.setHeight(20);
    setPictureItemName(image, QStringLiteral("@_@String(\"??\")+x"));
    setHotPicture(image, true);
    QTextCursor(&older).insertImage(image);
    BookData data;
    data.chapters.append({0, 0, QStringLiteral("Глава"), SaveRVFToStream(older)});
    frm.reset();
    start({writeBook(QStringLiteral("older.qvb"), data)});

    QString shownText;
    whenWindowShows([&](TfrmFormuls &w) {
        shownText = w.editInsert->text();
        QTest::mouseClick(w.Button2, Qt::LeftButton);
    });
    ASSERT_EQ(picturesOf(chapter()).size(), 1);
    doubleClickPicture(picturesOf(chapter())[0].position);
    EXPECT_EQ(shownText, QStringLiteral("String(\"??\")+x"));
}

// Regression: the picture went through "rt.bmp" in the temporary folder, shared by every user,
// and a link planted there made the insertion overwrite the link's target.
TEST_F(FormulaInsertion, LinkPlantedInTheTemporaryFolderIsLeftAlone)
{
    const QString target = path(QStringLiteral("victim.txt"));
    QFile victim(target);
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep me");
    victim.close();
    ASSERT_TRUE(QFile::link(target, path(QStringLiteral("tmp/rt.bmp"))));

    insertFormula(QStringLiteral("x"));
    EXPECT_EQ(picturesOf(chapter()).size(), 1);
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("keep me"));
}

class InsertTable : public StudioTest, public testing::WithParamInterface<const char *> {};

// The picker opens under the pressed ribbon button of either group; the chosen table is inserted
// at the caret, once.
TEST_P(InsertTable, PickerOpensAtThePressedRibbonButton)
{
    start();
    type(QStringLiteral("До таблицы"));
    Ribbon &ribbon = frm->ribbon();
    const QString tabName = QString::fromLatin1(GetParam());
    RibbonTab *tab = ribbon.tab(tabName);
    for (int i = 0; i < ribbon.tabs()->count(); ++i)
        if (ribbon.tabs()->widget(i)->isAncestorOf(tab))
            ribbon.tabs()->setCurrentIndex(i);
    QToolButton *button = nullptr;
    for (QToolButton *b : tab->findChildren<QToolButton *>())
        if (b->defaultAction() == frm->action(QStringLiteral("rvActionInsertTable1")))
            button = b;
    ASSERT_NE(button, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(button->isVisible());

    QList<QPoint> pickersAt;
    std::function<void()> answer = [&] {
        auto *picker = qobject_cast<editing::TableSizeDialog *>(QApplication::activeModalWidget());
        if (!picker)
            return;
        pickersAt << picker->pos();
        const QList<QSpinBox *> spins = picker->findChildren<QSpinBox *>();
        spins[0]->setValue(3);
        spins[1]->setValue(4);
        picker->accept();
    };
    QTimer::singleShot(0, frm.get(), answer);
    QTimer::singleShot(50, frm.get(), answer);  // a second picker, if one came, is answered too
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(80);

    ASSERT_EQ(pickersAt.size(), 1);
    EXPECT_EQ(pickersAt[0], button->mapToGlobal(QPoint(0, button->height())));
    QTextCursor c = frm->pageEditor().textCursor();
    ASSERT_NE(c.currentTable(), nullptr);
    EXPECT_EQ(c.currentTable()->rows(), 3);
    EXPECT_EQ(c.currentTable()->columns(), 4);
}

INSTANTIATE_TEST_SUITE_P(RibbonGroups, InsertTable, testing::Values("ribAdvanced", "ribTable"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
