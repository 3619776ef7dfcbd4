// A document saved as a content stream and loaded again holds the same content, and saving it
// again gives the same bytes.
#include "platform/content/contentstream.h"
#include "platform/content/documentbackground.h"
#include "platform/content/picture.h"
#include "sampledocument.h"
#include "structuredump.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

TEST(ContentRoundTrip, EveryFeatureKeepsStructureHtmlAndBytes)
{
    QTextDocument original;
    buildEveryFeature(original);
    // This first save is the reference: the loaded document must match the original in structure
    // and HTML, and saving it again must give these exact bytes, which requires a deterministic
    // write order.
    const QByteArray first = qv::SaveRVFToStream(original);

    QTextDocument loaded;
    ASSERT_TRUE(qv::LoadRVFFromStream(loaded, first));
    EXPECT_EQ(dumpStructure(loaded).toStdString(), dumpStructure(original).toStdString());
    EXPECT_EQ(loaded.toHtml().toStdString(), original.toHtml().toStdString());
    EXPECT_EQ(qv::SaveRVFToStream(loaded), first);
}

// A whole font applied to a format writes every font property, stretch 0 ("any") included: the
// loader once refused its own stream for it.
TEST(ContentRoundTrip, WholeFontAppliedToTextLoadsBack)
{
    QTextDocument original;
    QTextCursor cursor(&original);
    QTextCharFormat format;
    // Constructing a QFont and applying it with setFont writes every font property to the format,
    // not just the family and size.
    format.setFont(QFont(QStringLiteral("Liberation Serif"), 14));
    cursor.insertText(QStringLiteral("font"), format);

    QTextDocument loaded;
    EXPECT_TRUE(qv::LoadRVFFromStream(loaded, qv::SaveRVFToStream(original)));
    EXPECT_EQ(dumpStructure(loaded).toStdString(), dumpStructure(original).toStdString());
}

TEST(ContentRoundTrip, EmptyStreamLoadsAsEmptyDocument)
{
    QTextDocument doc;
    buildEveryFeature(doc);
    // The target already holds every feature, so an empty stream must clear the title, custom
    // properties and background as well as the text.
    EXPECT_TRUE(qv::LoadRVFFromStream(doc, QByteArray()));
    EXPECT_TRUE(doc.isEmpty());
    // An emptied QTextDocument still keeps one empty block, which is why the count is 1 and not 0.
    EXPECT_EQ(doc.blockCount(), 1);
    EXPECT_EQ(doc.metaInformation(QTextDocument::DocumentTitle), QString());
    EXPECT_FALSE(doc.property("qvChapterNote").isValid());
    EXPECT_FALSE(qv::documentBackground(doc).isValid());
}

TEST(ContentRoundTrip, LoadingReplacesEverythingOfThePreviousChapter)
{
    QTextDocument empty;
    QTextDocument plain;
    plain.setPlainText("second chapter");
    // The empty document and the plain-text document are each loaded over a freshly built full
    // document. The structure dump must then equal the source's, with nothing left over from
    // before.
    for (const QTextDocument *next : {&empty, &plain}) {
        QTextDocument doc;
        buildEveryFeature(doc);
        ASSERT_TRUE(qv::LoadRVFFromStream(doc, qv::SaveRVFToStream(*next)));
        EXPECT_EQ(dumpStructure(doc).toStdString(), dumpStructure(*next).toStdString());
    }
}

TEST(ContentRoundTrip, LoadingIsNotUndoable)
{
    QTextDocument doc;
    doc.setPlainText("before");
    QTextDocument other;
    other.setPlainText("after");
    ASSERT_TRUE(qv::LoadRVFFromStream(doc, qv::SaveRVFToStream(other)));
    // The load leaves nothing to undo, yet undo stays enabled, so edits made after loading can
    // still be undone.
    EXPECT_FALSE(doc.isUndoAvailable());
    EXPECT_TRUE(doc.isUndoRedoEnabled());
    EXPECT_EQ(doc.toPlainText(), "after");
}

} // namespace
