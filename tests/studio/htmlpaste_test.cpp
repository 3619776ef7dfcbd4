// HTML pasted into the studio's page editor with Ctrl+V: a list or heading pasted at the start
// of an empty paragraph takes that paragraph's place, no empty paragraph or list item is left
// before it, and the chapter table keeps what the page shows.

#include "studiotesting.h"

#include "platform/content/contentstream.h"
#include "platform/ui/pageeditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextList>

using namespace qv;
using namespace qv::test;

namespace {

struct PasteCase {
    const char *label;
    const char *typedBefore;  // typed first, "\n" as Enter, "^" as the Up key, "<" as Home
    const char *html;
    const char *expected;  // the paragraphs: their texts, "• " before a list item's, "# " before a heading's
    friend void PrintTo(const PasteCase &c, std::ostream *os) { *os << c.label; }
};

class HtmlPasteTest : public StudioTest, public testing::WithParamInterface<PasteCase> {
protected:
    void press(const QString &keys)
    {
        for (const QChar key : keys) {
            if (key == QLatin1Char('\n'))
                QTest::keyClick(&frm->pageEditor(), Qt::Key_Return);
            else if (key == QLatin1Char('^'))
                QTest::keyClick(&frm->pageEditor(), Qt::Key_Up);
            else if (key == QLatin1Char('<'))
                QTest::keyClick(&frm->pageEditor(), Qt::Key_Home);
            else
                type(QString(key));
        }
    }
    static std::string paragraphs(const QTextDocument &doc)
    {
        QStringList shown;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QString mark = b.textList()                        ? QStringLiteral("• ")
                                 : b.blockFormat().headingLevel() > 0 ? QStringLiteral("# ")
                                                                      : QString();
            shown << mark + b.text();
        }
        return shown.join(QStringLiteral(" | ")).toStdString();
    }
};

TEST_P(HtmlPasteTest, PastedParagraphsTakeTheEmptyParagraphsPlace)
{
    const PasteCase &c = GetParam();
    start();
    frm->pageEditor().setFocus();
    press(QString::fromUtf8(c.typedBefore));
    auto *mime = new QMimeData;
    mime->setHtml(QString::fromUtf8(c.html));
    QGuiApplication::clipboard()->setMimeData(mime);
    QTest::keyClick(&frm->pageEditor(), Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(paragraphs(*frm->pageEditor().document()), c.expected);
    QTextDocument stored;
    LoadRVFFromStream(stored, frm->openBook().content(frm->openBook().curRazdel()));
    EXPECT_EQ(paragraphs(stored), c.expected) << "the chapter table holds another chapter";
    EXPECT_TRUE(boxes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Studio, HtmlPasteTest,
    testing::Values(
        PasteCase{"list_after_a_paragraph", "one\n", "<ul><li>two</li></ul>", "one | • two"},
        PasteCase{"list_into_an_empty_chapter", "", "<ul><li>one</li></ul>", "• one"},
        PasteCase{"list_between_paragraphs", "before\n\nafter^", "<ol><li>one</li><li>two</li></ol>",
                  "before | • one | • two | after"},
        PasteCase{"list_at_a_paragraphs_start_ahead_of_more", "first\nlast<",
                  "<ul><li>a</li><li>b</li></ul><p>c</p>", "first | • a | • b | clast"},
        PasteCase{"heading_after_a_paragraph", "one\n", "<h2>Title</h2>", "one | # Title"}),
    [](const testing::TestParamInfo<PasteCase> &info) { return std::string(info.param.label); });

} // namespace
