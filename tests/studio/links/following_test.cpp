// Following a link: Ctrl and a click hands the link's target to the desktop, a plain click
// places the caret, the pointer over a link is a cross while Ctrl is held, and a link never
// starts a program.

#include "linkstesting.h"

#include "platform/editing/ctrljumps.h"
#include "platform/ui/pageeditor.h"
#include "studio/window/hyperlinktarget.h"
#include "studio/window/windowtexts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

TEST_F(LinksTest, CtrlAndAClickOpensTheLinksTargetAndLeavesTheCaret)
{
    const int start = writeParagraph(QStringLiteral("see "), QStringLiteral("the site"),
                                     QStringLiteral("https://example.org/a?b=1"));
    placeCaret(0);
    // The fourth character of the link text (start + 3, inside "the site") gets the Ctrl-click.
    // The target must come through once with its query unchanged. The caret stays at 0, where
    // placeCaret put it, so the Ctrl-click does not also move the caret.
    clickCharacter(start + 3, Qt::ControlModifier);

    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/a?b=1"))});
    EXPECT_EQ(frm->pageEditor().textCursor().position(), 0);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(LinksTest, CtrlAndADoubleClickOpensTheTargetOnce)
{
    const int start = writeParagraph(QString(), QStringLiteral("site"), QStringLiteral("https://example.org/"));
    // A widget gets a press and a release, then a double click and a release.
    QWidget *viewport = frm->pageEditor().viewport();
    // Both the click and the double click land on the same character with Ctrl held, yet opened
    // must end with exactly one URL: the second press of a double click must not open the target
    // again.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, pointOf(start + 1));
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::ControlModifier, pointOf(start + 1));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ControlModifier, pointOf(start + 1));
    EXPECT_EQ(opened.size(), 1);
}

// Without Ctrl the click is an ordinary editor click. The check is only that the caret left 0, not
// where it landed, and that nothing was handed over.
TEST_F(LinksTest, APlainClickOnALinkPlacesTheCaretAndOpensNothing)
{
    const int start = writeParagraph(QStringLiteral("see "), QStringLiteral("the site"),
                                     QStringLiteral("https://example.org/"));
    placeCaret(0);
    clickCharacter(start + 3, Qt::NoModifier);

    EXPECT_TRUE(opened.isEmpty());
    EXPECT_NE(frm->pageEditor().textCursor().position(), 0);
}

TEST_F(LinksTest, CtrlAndAClickOnPlainTextOpensNothing)
{
    writeParagraph(QStringLiteral("see "), QStringLiteral("the site"), QStringLiteral("https://example.org/"));
    // Position 1 lies in the lead text "see ", before the link, so Ctrl over plain text must not
    // reach any target.
    clickCharacter(1, Qt::ControlModifier);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(LinksTest, HotPictureWithATargetOpensItAndOneWithoutOpensNothing)
{
    frm->pageEditor().clear();
    // Two hot pictures in a row, at positions 0 and 1. Only the first has a target, so only its
    // URL is opened. The second, hot but with no target, must produce neither an open nor a
    // message box.
    insertHotPicture(QStringLiteral("https://example.org/picture"));
    insertHotPicture(QString());  // as a formula picture is: hot, without a target
    clickCharacter(0, Qt::ControlModifier);
    clickCharacter(1, Qt::ControlModifier);

    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/picture"))});
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(LinksTest, PictureThatCameInsideALinkOpensItsTarget)
{
    frm->pageEditor().clear();
    // As pasted HTML brings it: a linked picture that is not marked hot.
    frm->pageEditor().insertHtml(QStringLiteral("<a href=\"https://example.org/pasted\"><img src=\"x.png\" width=20 height=20></a>"));
    clickCharacter(0, Qt::ControlModifier);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/pasted"))});
}

TEST_F(LinksTest, ThePointerOverALinkIsACrossOnlyWhileCtrlIsHeld)
{
    const int start = writeParagraph(QStringLiteral("see "), QStringLiteral("the site"),
                                     QStringLiteral("https://example.org/"));
    QWidget *viewport = frm->pageEditor().viewport();
    // The move is sent synchronously to the viewport as a real MouseMove with the given modifiers,
    // and the shape is read right after it. The pointer is a cross only when it is over the link
    // and Ctrl is held; position 1 is outside the link and stays an I-beam.
    const auto move = [&](int position, Qt::KeyboardModifiers modifiers) {
        const QPoint at = pointOf(position);
        QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(viewport, &event);
        return viewport->cursor().shape();
    };
    EXPECT_EQ(move(start + 2, Qt::ControlModifier), Qt::CrossCursor);
    EXPECT_EQ(move(start + 2, Qt::NoModifier), Qt::IBeamCursor);
    EXPECT_EQ(move(1, Qt::ControlModifier), Qt::IBeamCursor);

    // The pointer is parked over the link with no modifier, then Ctrl alone is pressed and
    // released without moving. The shape must follow the key itself, not just the next mouse move.
    move(start + 2, Qt::NoModifier);
    // The key press carries ControlModifier alongside Key_Control, as a real press of Ctrl reports
    // the key already held.
    QTest::keyPress(&frm->pageEditor(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(viewport->cursor().shape(), Qt::CrossCursor);
    QTest::keyRelease(&frm->pageEditor(), Qt::Key_Control);
    EXPECT_EQ(viewport->cursor().shape(), Qt::IBeamCursor);
}

// What the desktop is asked to open, by target.
struct OpenCase {
    // A label for the test name, the link text as written, and the URL the desktop should receive
    // for it.
    const char *name;
    QString target;
    QUrl url;
};

// Lets googletest print the case by its label instead of dumping the struct's bytes.
void PrintTo(const OpenCase &c, std::ostream *os) { *os << c.name; }

// No studio is started here; the cases call hyperlinkUrl directly.
class OpenedTargets : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenedTargets, GoToTheDesktopAsThisAddress)
{
    EXPECT_EQ(hyperlinkUrl(GetParam().target), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Links, OpenedTargets,
    testing::Values(
        OpenCase{"web_address", "http://example.org/page.html#part", QUrl("http://example.org/page.html#part")},
        OpenCase{"secure_address", "https://example.org/a?b=1&c=2", QUrl("https://example.org/a?b=1&c=2")},
        OpenCase{"mail_address", "mailto:author@example.org", QUrl("mailto:author@example.org")},
        OpenCase{"www_address", "www.example.org", QUrl("http://www.example.org")},
        OpenCase{"address_with_blanks_around", "  https://example.org/  ", QUrl("https://example.org/")},
        OpenCase{"absolute_document_path", "/usr/share/doc/book.pdf", QUrl("file:///usr/share/doc/book.pdf")},
        OpenCase{"file_address_of_a_document", "file:///usr/share/doc/book.pdf", QUrl("file:///usr/share/doc/book.pdf")},
        OpenCase{"relative_path", "notes/book.pdf", QUrl::fromLocalFile(QDir::current().absoluteFilePath("notes/book.pdf"))},
        OpenCase{"drive_letter_path", "C:\\books\\a.pdf", QUrl::fromLocalFile(QDir::current().absoluteFilePath("C:\\books\\a.pdf"))}),
    [](const testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

// Targets that would start a program, each written where the test can reach it.
class RefusedTargets : public LinksTest {
protected:
    // Creates the file in the fixture's path(), writes the bytes and closes it. The owner's
    // execute bit is added only when asked for. It returns the full file name, which is then used
    // as a link target. A failed open is recorded but does not stop the test.
    QString writeFile(const QString &name, const QByteArray &bytes, bool executable)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        return file.fileName();
    }

    // Ctrl and a click on a link to the target: refused with the message, nothing opened.
    void expectRefused(const QString &target, const QString &message)
    {
        // boxes is cleared on each call so that the count of one covers this refusal alone. opened
        // is never cleared, so an open from any earlier target also fails every later check.
        boxes.clear();
        const int start = writeParagraph(QStringLiteral("run "), QStringLiteral("this"), target);
        // start + 1 falls inside the link text "this".
        clickCharacter(start + 1, Qt::ControlModifier);
        EXPECT_TRUE(opened.isEmpty()) << target.toStdString();
        // An ASSERT here returns only from this helper; the calling loop goes on with the next
        // target.
        ASSERT_EQ(boxes.size(), 1) << target.toStdString();
        EXPECT_EQ(boxes[0].text, message);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    }
};

TEST_F(RefusedTargets, ProgramFilesAreNeverStarted)
{
    // The bytes of a real program are copied, so the check meets a genuine executable rather than
    // only a name or a mode bit.
    QFile program(QStringLiteral("/bin/true"));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    const QString elf = writeFile(QStringLiteral("tool"), program.readAll(), true);
    const QString script = writeFile(QStringLiteral("run.sh"), "#!/bin/sh\necho hi\n", true);
    const QString launcher =
        writeFile(QStringLiteral("app.desktop"), "[Desktop Entry]\nType=Application\nExec=true\nName=x\n", false);
    const QString windows = writeFile(QStringLiteral("setup.exe"), "MZ\x90\x00\x03", false);

    // The last target is the file URL of the script. The expected message names each target
    // exactly as written, not as resolved.
    for (const QString &target : {elf, script, launcher, windows, QUrl::fromLocalFile(script).toString()})
        expectRefused(target, text::window::linkToProgram.arg(target));
}

// A program is judged by what it is, whatever its name says, also behind links.
TEST_F(RefusedTargets, ProgramsNamedLikeDocumentsAreNeverStarted)
{
    QFile program(QStringLiteral("/bin/true"));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    const QByteArray elf = program.readAll();
    // A fixed 512-byte pattern, for example i=0 gives 11, i=1 gives 48, and i=7 gives 270 mod 251
    // = 19. The file it fills is then marked executable.
    QByteArray unknown(512, '\0');
    for (int i = 0; i < unknown.size(); ++i)
        unknown[i] = char((i * 37 + 11) % 251);

    // x.pdf is a symbolic link to /bin/sh, and y.pdf links to x.pdf. Both names look like
    // documents but resolve to a shell, one or two hops away.
    const QString linkToShell = path(QStringLiteral("x.pdf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/bin/sh"), linkToShell));
    const QString chain = path(QStringLiteral("y.pdf"));
    ASSERT_TRUE(QFile::link(linkToShell, chain));
    const QString targets[] = {
        writeFile(QStringLiteral("doc.pdf"), elf, true),
        writeFile(QStringLiteral("report.docx"), elf, false),  // not runnable as it is, but a program
        writeFile(QStringLiteral("notes.txt"), "#!/bin/sh\necho hi\n", true),
        writeFile(QStringLiteral("setup.pdf"), "MZ\x90\x00\x03", false),
        writeFile(QStringLiteral("data.pdf"), unknown, true),  // marked to run, and no document
        linkToShell,
        chain,
        QUrl::fromLocalFile(linkToShell).toString(),
    };
    // The message quotes the target as it stands in the link, never the file a symbolic link
    // resolves to.
    for (const QString &target : targets)
        expectRefused(target, text::window::linkToProgram.arg(target));
}

TEST_F(RefusedTargets, DocumentsOpenWhateverTheirMarksAndLinks)
{
    // Despite the execute bit, a file that starts with a PDF header, plain text with no extension,
    // and a symbolic link to the PDF must all open.
    const QString pdf = writeFile(QStringLiteral("book.pdf"), "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n", true);
    const QString text = writeFile(QStringLiteral("readme"), "plain words, no name to tell\n", true);
    const QString link = path(QStringLiteral("latest.pdf"));
    ASSERT_TRUE(QFile::link(pdf, link));
    for (const QString &target : {pdf, text, link}) {
        // Cleared on each round so that the comparison sees only this click.
        opened.clear();
        const int start = writeParagraph(QString(), QStringLiteral("doc"), target);
        clickCharacter(start, Qt::ControlModifier);
        // For the symbolic link, the URL handed over is the link's own path, not the PDF it points
        // to.
        EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(target)}) << target.toStdString();
    }
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(RefusedTargets, AddressesThatHandThemselvesToSomeProgramAreRefused)
{
    // Each scheme here is refused with the scheme message, which differs from the one used for
    // program files.
    for (const QString target : {"steam://run/10", "javascript:alert(1)", "vscode://file/etc/passwd",
                                 "smb://server/share/file.pdf"})
        expectRefused(target, text::window::linkSchemeRefused.arg(target));
}

TEST_F(LinksTest, TargetThatCannotBeOpenedIsHandedOverWithoutAMessage)
{
    // No file exists at this path, yet it is still handed over as a file URL. No message box may
    // appear either.
    const int start = writeParagraph(QString(), QStringLiteral("gone"), QStringLiteral("/no/such/book.pdf"));
    clickCharacter(start, Qt::ControlModifier);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("file:///no/such/book.pdf"))});
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(LinksTest, DocumentBesideTheBookOpensEvenWhenItIsMarkedExecutable)
{
    // Files on some removable disks are all marked executable; a document stays a document.
    QFile file(path(QStringLiteral("notes.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just notes\n");
    file.close();
    // Only the owner's execute bit is added; the content stays plain text.
    file.setPermissions(file.permissions() | QFile::ExeOwner);

    const int start = writeParagraph(QString(), QStringLiteral("notes"), file.fileName());
    clickCharacter(start, Qt::ControlModifier);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(file.fileName())});
}

} // namespace
