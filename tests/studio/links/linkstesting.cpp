/*
 * Builds the fixture behind the link tests. SetUp starts a studio and plugs in the test's dialogs.
 * writeParagraph and insertHotPicture then put link content into the shown chapter through a
 * QTextCursor on the page editor's document, and placeCaret, pressKey and clickCharacter drive the
 * editor as a user would. The opener override installed in the constructor appends each URL the
 * studio asks to open to `opened`, so tests compare that list instead of launching anything.
 * formatAt reads formats back through the editing layer, the same path the persistence checks use.
 */
#include "linkstesting.h"

#include "platform/content/picture.h"
#include "platform/editing/editingactions.h"
#include "platform/editing/hyperlinkedit.h"
#include "platform/ui/pageeditor.h"

#include <QDebug>
#include <QImage>
#include <QTest>
#include <QTextCursor>

void PrintTo(const QTextCharFormat &format, std::ostream *os)
{
    // Walks the property map in key order and prints each key in hex with its QDebug-rendered
    // value, so a failed EXPECT_EQ on two formats shows which property differs.
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        QString value;
        QDebug(&value).nospace() << it.value();
        *os << "\n  0x" << std::hex << it.key() << std::dec << " = " << value.toStdString();
    }
}

namespace qv::test {

QTextCharFormat boldText()
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Liberation Sans")});
    format.setFontPointSize(12);
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextCharFormat linkFormat(const QString &target)
{
    // Starts from boldText(), so a link and its plain variant differ only in the anchor, href,
    // colour and underline set below.
    QTextCharFormat format = boldText();
    format.setAnchor(true);
    format.setAnchorHref(target);
    format.setForeground(QColor(Qt::blue));
    format.setFontUnderline(true);
    return format;
}

LinksTest::LinksTest() : m_opener([this](const QUrl &url) { opened << url; }) {}

void LinksTest::SetUp()
{
    start();
    frm->editingCommands().setDialogs(&dialogs);
}

int LinksTest::writeParagraph(const QString &before, const QString &link, const QString &target, const QString &after)
{
    frm->pageEditor().clear();
    QTextCursor cursor(frm->pageEditor().document());
    cursor.insertText(before, boldText());
    // The position after `before` is the link's first character; with "see " in the cleared
    // chapter it is 4.
    const int start = cursor.position();
    cursor.insertText(link, linkFormat(target));
    const int end = cursor.position();
    cursor.insertText(after, boldText());
    // The caret ends right after the link's last character, so a key pressed next lands at the
    // link's end.
    placeCaret(end);
    return start;
}

void LinksTest::insertHotPicture(const QString &target)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QTextCursor cursor = frm->pageEditor().textCursor();
    QTextImageFormat picture = addPicture(*frm->pageEditor().document(), encodePicture(image, "png"));
    setHotPicture(picture, true);
    // An empty target leaves the picture hot but with no anchor at all.
    if (!target.isEmpty()) {
        picture.setAnchor(true);
        picture.setAnchorHref(target);
    }
    cursor.insertImage(picture);
    // Writes the moved copy back so the editor's caret stands after the inserted picture; moving
    // the local cursor alone would not move the caret.
    frm->pageEditor().setTextCursor(cursor);
}

QTextCharFormat LinksTest::formatAt(int position) const
{
    return editing::formatAt(*frm->pageEditor().document(), position);
}

void LinksTest::placeCaret(int position)
{
    QTextCursor cursor = frm->pageEditor().textCursor();
    cursor.setPosition(position);
    frm->pageEditor().setTextCursor(cursor);
}

void LinksTest::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&frm->pageEditor(), key, modifiers);
}

QPoint LinksTest::pointOf(int position) const
{
    QTextCursor cursor(frm->pageEditor().document());
    cursor.setPosition(position);
    const QRect before = frm->pageEditor().cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = frm->pageEditor().cursorRect(cursor);
    // x is midway between the caret rectangles before and after the character, and y is the line's
    // middle, so the click lands on the character itself rather than on its edge.
    return QPoint((before.left() + after.left()) / 2, before.center().y());
}

void LinksTest::clickCharacter(int position, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(frm->pageEditor().viewport(), Qt::LeftButton, modifiers, pointOf(position));
}

} // namespace qv::test
