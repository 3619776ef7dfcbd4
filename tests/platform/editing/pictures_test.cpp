// Pictures from files: the body is kept byte for byte whatever the format, a file that is not a
// picture is refused with a clear message, and a picture's shown size can be changed.

#include "editingfixture.h"

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"

#include "platform/ui/pageeditor.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

using namespace qv;
using namespace qv::test;

namespace {

// Fixture for the picture tests. It adds one reader on top of the editing fixture: the image
// format found at a document position.
class PictureTest : public EditingTest {
public:
    // Returns an invalid QTextImageFormat when the format at `position` is not an image, so
    // callers check isImageFormat or isValid before trusting the name or size.
    QTextImageFormat imageAt(int position) const { return formatAt(position).toImageFormat(); }
};

// Parameterised by a file extension. The same string is used both to make the sample bytes and as
// the format the stored body is expected to report.
class PictureFormats : public PictureTest, public ::testing::WithParamInterface<const char *> {};

// Inserts the picture between "a" and "b". It then checks the stored body, the shown size and the
// text, and finally that a save-and-load round trip through RVF gives back an equal body.
TEST_P(PictureFormats, BodyIsKeptAsLoaded)
{
    const QByteArray bytes = pictureBytes(GetParam());
    ASSERT_FALSE(bytes.isEmpty());
    setText(QStringLiteral("ab"));
    placeCaret(1);
    // The written file is what the file prompt will answer. Its extension matches the bytes here,
    // unlike the FormatComesFromTheBytesNotTheName case.
    answers.file = writeTempFile(QStringLiteral("picture.%1").arg(GetParam()), bytes);
    run(QStringLiteral("rvActionInsertPicture1"));

    ASSERT_TRUE(formatAt(1).isImageFormat());
    const QTextImageFormat image = imageAt(1);
    const PictureBody body = pictureBody(*editor.document(), image.name());
    EXPECT_EQ(body.bytes, bytes);
    EXPECT_EQ(body.format, QByteArray(GetParam()));
    // Every format is expected to come out at 12 by 8, so the shown size does not depend on the
    // encoding.
    EXPECT_EQ(QSizeF(image.width(), image.height()), QSizeF(12, 8));
    // The picture takes one character, U+FFFC, at position 1, so the text reads "a", the picture,
    // "b".
    EXPECT_EQ(editor.toPlainText(), QString(QStringLiteral("a") + QChar::ObjectReplacementCharacter + "b"));
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(boxes.isEmpty());

    QTextDocument loaded;
    ASSERT_TRUE(LoadRVFFromStream(loaded, SaveRVFToStream(*editor.document())));
    QTextCursor cursor(&loaded);
    // A cursor's charFormat is that of the character before it, so position 2 reads the picture at
    // index 1.
    cursor.setPosition(2);
    ASSERT_TRUE(cursor.charFormat().isImageFormat());
    // Compares whole bodies, bytes and format together, so a re-encode or a lost format name on
    // save or load fails here.
    EXPECT_EQ(pictureBody(loaded, cursor.charFormat().toImageFormat().name()), body);
}

// Four encodings. Each instance gets its extension as the parameter and its index in the test
// name.
INSTANTIATE_TEST_SUITE_P(Editing, PictureFormats, ::testing::Values("png", "jpeg", "bmp", "gif"));

// The file is named .png but holds JPEG bytes; the recorded format must follow the bytes, and the
// bytes must be stored unchanged.
TEST_F(PictureTest, FormatComesFromTheBytesNotTheName)
{
    const QByteArray jpeg = pictureBytes("jpeg");
    answers.file = writeTempFile(QStringLiteral("looks-like.png"), jpeg);
    run(QStringLiteral("rvActionInsertPicture1"));
    const PictureBody body = pictureBody(*editor.document(), imageAt(0).name());
    EXPECT_EQ(body.format, QByteArray("jpeg"));
    EXPECT_EQ(body.bytes, jpeg);
}

// One refused insert: `label` names the test instance, `name` is the file name in the temp
// directory, `create` says whether to write `bytes` there or make sure no such file exists, and
// `message` is the single box expected.
struct RefusedFile {
    const char *label;
    const char *name;
    QByteArray bytes;
    bool create;
    QString message;
};

// GoogleTest prints a parameter through PrintTo when a test fails. Printing only the label keeps
// the raw bytes out of the output.
void PrintTo(const RefusedFile &file, std::ostream *os)
{
    *os << file.label;
}

class RefusedFiles : public PictureTest, public ::testing::WithParamInterface<RefusedFile> {};

// Whatever the reason for refusal, the text stays "text", no change is counted and exactly one
// message box is shown.
TEST_P(RefusedFiles, LeaveTheDocumentAlone)
{
    const RefusedFile &file = GetParam();
    setText(QStringLiteral("text"));
    // The path is built even when no file is written, so the missing-file case still answers the
    // prompt with a concrete path.
    const QString path = QDir::temp().filePath(QString::fromUtf8(file.name));
    if (file.create)
        writeTempFile(QString::fromUtf8(file.name), file.bytes);
    else
        QFile::remove(path);
    answers.file = path;
    run(QStringLiteral("rvActionInsertPicture1"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("text"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(boxes, QStringList{file.message});
}

// The name generator uses `label`, so every label must be unique and made only of letters, digits
// and underscores for GoogleTest to accept it.
INSTANTIATE_TEST_SUITE_P(
    Editing, RefusedFiles,
    ::testing::Values(
        RefusedFile{"text_file", "notes.png", "just some words", true,
                    QStringLiteral("Файл «notes.png» не является рисунком PNG, JPEG, BMP или GIF.")},
        RefusedFile{"empty_file", "empty.jpg", "", true,
                    QStringLiteral("Файл «empty.jpg» не является рисунком PNG, JPEG, BMP или GIF.")},
        RefusedFile{"truncated_png", "cut.png", pictureBytes("png").left(40), true,
                    QStringLiteral("Файл «cut.png» не является рисунком PNG, JPEG, BMP или GIF.")},
        RefusedFile{"missing_file", "gone.png", "", false,
                    QStringLiteral("Не удаётся прочитать файл «gone.png»: No such file or directory.")}),
    [](const ::testing::TestParamInfo<RefusedFile> &info) { return std::string(info.param.label); });

// The limit is checked on the file's size before reading: the file is 65 MiB (68,157,440 bytes) of
// which only the small PNG at its start is ever written.
TEST_F(PictureTest, FileLargerThanTheLimitIsNotRead)
{
    const QString path = QDir::temp().filePath(QStringLiteral("huge.png"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pictureBytes("png"));
        // Growing past the written end leaves a hole, so the file takes little disk space even
        // though its size is over 64 MiB.
        ASSERT_TRUE(file.resize(65LL * 1024 * 1024)); // sparse: nothing is written
    }
    answers.file = path;
    run(QStringLiteral("rvActionInsertPicture1"));
    // Removed right after the run so the large file does not stay in the temp directory whatever
    // the checks find.
    QFile::remove(path);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Рисунок «huge.png» больше 64 МБ.")});
    EXPECT_TRUE(editor.toPlainText().isEmpty());
}

// No file answer is set, so the prompt returns no path. The prompt must still have been asked
// once, with its title, and nothing may change.
TEST_F(PictureTest, CancelledFileDialogInsertsNothing)
{
    run(QStringLiteral("rvActionInsertPicture1"));
    EXPECT_EQ(answers.asked, QStringList{"file: Вставить рисунок"});
    EXPECT_EQ(changes, 0);
}

// The dialog is offered the picture's current 40 by 20 size, answers 80 by 40, and only the shown
// size changes: the stored bytes stay the same.
TEST_F(PictureTest, ObjectPropertiesResizeThePictureBesideTheCaret)
{
    answers.file = writeTempFile(QStringLiteral("p.png"), pictureBytes("png", QSize(40, 20)));
    run(QStringLiteral("rvActionInsertPicture1"));
    const QByteArray body = pictureBody(*editor.document(), imageAt(0).name()).bytes;
    answers.pictureSize = QSizeF(80, 40);
    // Reset so that only the resize is counted, not the insert before it.
    changes = 0;
    run(QStringLiteral("rvActionObjectProperties1")); // the caret stands right after the picture
    EXPECT_EQ(answers.sizeOffered, QSizeF(40, 20));
    EXPECT_EQ(QSizeF(imageAt(0).width(), imageAt(0).height()), QSizeF(80, 40));
    EXPECT_EQ(pictureBody(*editor.document(), imageAt(0).name()).bytes, body);
    EXPECT_GT(changes, 0);
}

// With the caret in plain text the command is disabled; inserting a table puts the caret in a cell
// and enables it.
TEST_F(PictureTest, ObjectPropertiesNeedAPictureOrATable)
{
    setText(QStringLiteral("plain text"));
    placeCaret(3);
    EXPECT_FALSE(act(QStringLiteral("rvActionObjectProperties1"))->isEnabled());
    insertTable(2, 2);
    EXPECT_TRUE(act(QStringLiteral("rvActionObjectProperties1"))->isEnabled());
}

// A picture the caret stands on, with nothing selected, is what cut and copy take.
TEST_F(PictureTest, CutAndCopyTakeThePictureBesideTheCaret)
{
    setText(QStringLiteral("ab"));
    placeCaret(1);
    answers.file = writeTempFile(QStringLiteral("p.png"), pictureBytes("png"));
    run(QStringLiteral("rvActionInsertPicture1"));  // "a", the picture, "b"; the caret after it
    // Copy and cut run with no selection, so they must find the picture beside the caret
    // themselves.
    ASSERT_FALSE(editor.textCursor().hasSelection());
    run(QStringLiteral("rvActionCopy1"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("a\uFFFCb"));
    run(QStringLiteral("rvActionCut1"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("ab"));
    // After the cut the caret sits between "a" and "b" with no picture next to it, so cut is
    // disabled.
    EXPECT_FALSE(act(QStringLiteral("rvActionCut1"))->isEnabled());  // no picture beside the caret now

    // Position 2 is the end of "ab"; the paste must bring back a valid image there.
    placeCaret(2);
    run(QStringLiteral("rvActionPaste1"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("ab\uFFFC"));
    EXPECT_TRUE(imageAt(2).isValid());
}

// A table's end stands right before a paragraph that starts with a picture: with the caret
// between them, cut takes the picture and never the table's end, which would take the table.
TEST_F(PictureTest, CutBesideAPictureAfterATableLeavesTheTable)
{
    setText(QString());
    // The document is emptied first so that the table is the only thing before the picture's
    // paragraph.
    QTextTable *table = insertTable(2, 2);
    ASSERT_NE(table, nullptr);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("kept"));
    QTextCursor after = table->lastCursorPosition();
    // One step past the table's last cursor position is the first position of the paragraph after
    // the table.
    after.movePosition(QTextCursor::NextCharacter);
    editor.setTextCursor(after);
    answers.file = writeTempFile(QStringLiteral("p.png"), pictureBytes("png"));
    run(QStringLiteral("rvActionInsertPicture1"));
    QTextCursor beforePicture = editor.textCursor();
    // The caret goes to the start of the picture's paragraph, right after the table's end and
    // right before the picture.
    beforePicture.movePosition(QTextCursor::StartOfBlock);
    editor.setTextCursor(beforePicture);

    run(QStringLiteral("rvActionCut1"));
    ASSERT_NE(firstTable(), nullptr);
    // The first cell still holding "kept" shows the table survived the cut whole.
    EXPECT_EQ(firstTable()->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("kept"));
    EXPECT_FALSE(editor.toPlainText().contains(QChar::ObjectReplacementCharacter));
}

TEST_F(PictureTest, CopyAndPasteKeepTheBodyByteForByte)
{
    const QByteArray jpeg = pictureBytes("jpeg");
    setText(QStringLiteral("x"));
    placeCaret(1);
    answers.file = writeTempFile(QStringLiteral("photo.jpg"), jpeg);
    run(QStringLiteral("rvActionInsertPicture1"));
    select(0, 2);
    run(QStringLiteral("rvActionCopy1"));

    // A separate editor with its own actions, so the paste can only get the picture through the
    // clipboard and not from the first document.
    QTextEdit other;
    EditingActions otherActions(&other, &other);
    otherActions.action(QStringLiteral("rvActionPaste1"))->trigger();
    QTextCursor cursor(other.document());
    // Position 2 reads the character at index 1, the pasted picture after "x".
    cursor.setPosition(2);
    ASSERT_TRUE(cursor.charFormat().isImageFormat());
    const PictureBody body = pictureBody(*other.document(), cursor.charFormat().toImageFormat().name());
    EXPECT_EQ(body.bytes, jpeg);
    EXPECT_EQ(body.format, QByteArray("jpeg"));
}

// Each chapter names its pictures from 1 up, so two chapters hold different pictures under the
// same name. The editor's built-in copy carried only HTML naming the picture: pasted into the
// other chapter it showed, and saved, that chapter's picture instead.
TEST(ChapterClipboard, KeyboardCopyAndPasteBetweenChaptersKeepThePicture)
{
    // Builds a one-paragraph chapter, "text " and then the picture, and returns it saved as an RVF
    // stream. Each chapter is a fresh document, so both pictures get their names from the same
    // starting point.
    const auto chapterWith = [](const QByteArray &png) {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        cursor.insertText(QStringLiteral("text "));
        cursor.insertImage(addPicture(doc, {"png", png}));
        return SaveRVFToStream(doc);
    };
    const QByteArray red = pictureBytes("png", QSize(6, 6));
    const QByteArray blue = pictureBytes("png", QSize(9, 3));
    PageEditor page;
    EditingActions actions(&page, &page);
    QList<int> keys;
    // Records every key the page editor reports except Control itself, so the check at the end
    // sees just C and V.
    QObject::connect(&page, &PageEditor::keyDown, &page, [&](QKeyEvent *key) {
        if (key->key() != Qt::Key_Control)
            keys << key->key();
    });

    page.loadContent(chapterWith(red));
    page.selectAll();
    // Copy and paste use real key clicks, not the actions, so the page editor's own keyboard path
    // is what carries the picture.
    QTest::keyClick(&page, Qt::Key_C, Qt::ControlModifier);
    page.loadContent(chapterWith(blue));
    page.moveCursor(QTextCursor::End);
    QTest::keyClick(&page, Qt::Key_V, Qt::ControlModifier);

    QList<PictureBody> bodies;
    // Collects the bodies of all image fragments in document order.
    for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                bodies << pictureBody(*page.document(), it.fragment().charFormat().toImageFormat().name());
        }
    }
    ASSERT_EQ(bodies.size(), 2);
    // The blue chapter's own picture comes first, then the pasted red one with its own bytes and
    // not blue's under a shared name.
    EXPECT_EQ(bodies[0].bytes, blue);
    EXPECT_EQ(bodies[1].bytes, red);
    EXPECT_EQ(keys, QList<int>({Qt::Key_C, Qt::Key_V})); // the page editor's owner still hears of them
}

} // namespace
