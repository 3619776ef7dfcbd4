#pragma once
// A started studio for link tests: the desktop opener records what it would open instead of
// opening it, the link dialog is answered by the test, and a chapter paragraph with a link in
// it is one call away.

#include "tests/platform/editing/answereddialogs.h"
#include "tests/studio/studiotesting.h"

#include "platform/ui/shellopen.h"

#include <QTextCharFormat>
#include <QUrl>

// Formats in failure messages: their properties, key by key.
void PrintTo(const QTextCharFormat &format, std::ostream *os);

namespace qv::test {

// The editing questions answered by the test, the link dialog included.
class LinkDialogs : public AnsweredDialogs {
public:
    std::optional<HyperlinkChoice> hyperlink;
    HyperlinkChoice offered;  // what the link dialog showed

    std::optional<HyperlinkChoice> editHyperlink(const HyperlinkChoice &current) override
    {
        offered = current;
        asked << QStringLiteral("hyperlink");
        return hyperlink;
    }
};

// The look of a link as the tests write one: bold Liberation Sans 12 points, blue, underlined.
QTextCharFormat linkFormat(const QString &target);
// The same text format without the link.
QTextCharFormat boldText();

class LinksTest : public StudioTest {
protected:
    LinksTest();
    void SetUp() override;

    // Replaces the shown chapter with one paragraph: `before` in boldText(), `link` as a link
    // to `target` in linkFormat(), then `after` in boldText(). The caret goes right after the
    // link's last character. Returns the position of the link's first character.
    int writeParagraph(const QString &before, const QString &link, const QString &target,
                       const QString &after = {});
    // A hot picture at the caret with the given target (empty: none), as a formula's is.
    void insertHotPicture(const QString &target);

    // The format of the character at a position of the shown chapter.
    QTextCharFormat formatAt(int position) const;
    void placeCaret(int position);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A left click on the character at `position`, in the editor's viewport.
    void clickCharacter(int position, Qt::KeyboardModifiers modifiers);
    QPoint pointOf(int position) const;

    QList<QUrl> opened;
    LinkDialogs dialogs;

private:
    ShellOpenOverride m_opener;
};

} // namespace qv::test
