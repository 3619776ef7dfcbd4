// Links are chapter content: text links and hot pictures keep their targets through the
// content stream, the chapter slot and the book file, and still open after the book is read.

#include "linkstesting.h"

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/editing/hyperlinkedit.h"
#include "platform/ui/pageeditor.h"

#include <QAction>
#include <QTextDocument>

using namespace qv;
using namespace qv::test;

namespace {

class LinkPersistenceTest : public LinksTest {
protected:
    // A paragraph with a text link, then a hot picture with a target and a formula-like one.
    int writeLinks()
    {
        const int start = writeParagraph(QStringLiteral("see "), QStringLiteral("the site"),
                                         QStringLiteral("https://example.org/a?b=«ю»"), QStringLiteral(" "));
        placeCaret(start + 9);
        insertHotPicture(QStringLiteral("/docs/map.pdf"));
        insertHotPicture(QString());
        return start;
    }

    static void expectLinks(const QTextDocument &doc, int start)
    {
        // A read format holds its properties in the stream's order, not the order they were set.
        EXPECT_EQ(editing::formatAt(doc, start).properties(),
                  linkFormat(QStringLiteral("https://example.org/a?b=«ю»")).properties());
        EXPECT_EQ(editing::formatAt(doc, start + 8).properties(), boldText().properties());
        EXPECT_EQ(editing::hyperlinkTarget(doc, start + 9), QStringLiteral("/docs/map.pdf"));
        EXPECT_TRUE(isHotPicture(editing::formatAt(doc, start + 9).toImageFormat()));
        EXPECT_TRUE(isHotPicture(editing::formatAt(doc, start + 10).toImageFormat()));
        EXPECT_EQ(editing::hyperlinkTarget(doc, start + 10), QString());
    }
};

TEST_F(LinkPersistenceTest, TargetsSurviveTheContentStream)
{
    const int first = writeLinks();
    frm->StoreRVE();
    QTextDocument copy;
    ASSERT_TRUE(LoadRVFFromStream(copy, frm->openBook().content(frm->openBook().curRazdel())));
    expectLinks(copy, first);
}

TEST_F(LinkPersistenceTest, TargetsSurviveTheBookFileAndStillOpen)
{
    const int first = writeLinks();
    saveAnswer = path(QStringLiteral("links.qvb"));
    frm->action(QStringLiteral("rvActionSave1"))->trigger();
    ASSERT_FALSE(frm->openBook().isModified());

    const BookData saved = loadBookFile(path(QStringLiteral("links.qvb")), {});
    ASSERT_EQ(saved.chapters.size(), 1);
    QTextDocument fromFile;
    LoadRVFFromStream(fromFile, saved.chapters[0].content);
    expectLinks(fromFile, first);

    frm.reset();
    start({path(QStringLiteral("links.qvb"))});
    expectLinks(*frm->pageEditor().document(), first);
    clickCharacter(first + 2, Qt::ControlModifier);
    clickCharacter(first + 9, Qt::ControlModifier);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/a?b=«ю»")),
                                   QUrl::fromLocalFile(QStringLiteral("/docs/map.pdf"))}));

    // A link read back ends as one typed: the blank after it is plain.
    placeCaret(first + 8);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(formatAt(first + 8).properties(), boldText().properties());
    EXPECT_TRUE(formatAt(first + 7).isAnchor());
}

} // namespace
