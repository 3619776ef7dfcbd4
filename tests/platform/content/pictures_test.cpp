// Pictures keep their stored bytes through the content stream, and their item name, hot flag and
// size; pictures from elsewhere get a body; inserting never mixes up two pictures' bodies.
#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "sampledocument.h"

#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The image formats of the document's pictures, in document order.
QList<QTextImageFormat> picturesOf(const QTextDocument &doc)
{
    // Only the document's block list is walked; QTextDocument::begin()/next() also visits the
    // blocks inside tables and frames, so pictures in cells are found too.
    QList<QTextImageFormat> pictures;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                // One image fragment can hold several pictures, one object replacement character
                // each. Two adjacent insertions of the same format merge into a fragment of length
                // 2, which adds two entries here, so counts match the number of pictures shown.
                for (int i = 0; i < it.fragment().length(); ++i)
                    pictures.append(it.fragment().charFormat().toImageFormat());
            }
        }
    }
    return pictures;
}

// Builds a throwaway document holding only the given picture and returns its stream. addPicture
// gives the image format naming the body kept with `doc`, and inserting that format places the
// picture.
QByteArray documentWithPicture(const qv::PictureBody &body)
{
    QTextDocument doc;
    QTextCursor(&doc).insertImage(qv::addPicture(doc, body));
    return qv::SaveRVFToStream(doc);
}

struct BodyCase {
    const char *name;
    qv::PictureBody body;
};

// Runs the same check once per encoded format; the `name` field also becomes the test name suffix
// through the lambda in the instantiation below.
class PictureBodies : public ::testing::TestWithParam<BodyCase> { };

TEST_P(PictureBodies, BytesComeBackUnchangedAndShow)
{
    const qv::PictureBody body = GetParam().body;
    QTextDocument loaded;
    ASSERT_TRUE(qv::LoadRVFFromStream(loaded, documentWithPicture(body)));
    const QList<QTextImageFormat> pictures = picturesOf(loaded);
    ASSERT_EQ(pictures.size(), 1);
    // The whole PictureBody is compared, so both the format string and the exact bytes must come
    // back.
    EXPECT_EQ(qv::pictureBody(loaded, pictures[0].name()), body);
    // Asking the loaded document for the image resource must decode the stored bytes into a
    // non-null pixmap, so the picture can be displayed and not only stored.
    const QVariant shown = loaded.resource(QTextDocument::ImageResource, QUrl(pictures[0].name()));
    EXPECT_FALSE(shown.value<QPixmap>().isNull());
}

INSTANTIATE_TEST_SUITE_P(ContentPictures, PictureBodies,
    ::testing::Values(BodyCase{"png", {"png", pictureFile("png", {31, 17}, Qt::blue)}},
        BodyCase{"jpeg", {"jpeg", pictureFile("jpeg", {64, 48}, Qt::red)}},
        BodyCase{"bmp", {"bmp", pictureFile("bmp", {22, 12}, Qt::black)}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ContentPictures, JpegBodyIsNeverReencoded)
{
    // A JPEG decoded and encoded again would differ; the stored bytes must be the file's.
    QByteArray jpeg = pictureFile("jpeg", {64, 48}, Qt::red);
    // Extra bytes are spliced in before the final two bytes. Decoding and encoding again would
    // drop them, so the equality below holds only if the bytes are kept untouched.
    jpeg.insert(jpeg.size() - 2, QByteArray("trailing marker bytes kept as they are"));
    QTextDocument loaded;
    ASSERT_TRUE(qv::LoadRVFFromStream(loaded, documentWithPicture({"jpeg", jpeg})));
    EXPECT_EQ(qv::pictureBody(loaded, picturesOf(loaded).value(0).name()).bytes, jpeg);
}

TEST(ContentPictures, FormulaPictureKeepsItemNameHotFlagAlignmentAndSize)
{
    QTextDocument doc;
    QTextImageFormat formula
        = qv::addPicture(doc, {"bmp", pictureFile("bmp", {22, 12}, Qt::black)});
    qv::setPictureItemName(formula, QStringLiteral("@_@x^2"));
    qv::setHotPicture(formula, true);
    formula.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    // 44 x 24 is twice the 22 x 12 pixel size, so a loader that took the size from the decoded
    // pixels would fail the width and height checks.
    formula.setWidth(44);
    formula.setHeight(24);
    QTextCursor(&doc).insertImage(formula);

    QTextDocument loaded;
    ASSERT_TRUE(qv::LoadRVFFromStream(loaded, qv::SaveRVFToStream(doc)));
    const QTextImageFormat picture = picturesOf(loaded).value(0);
    EXPECT_EQ(qv::pictureItemName(picture), QStringLiteral("@_@x^2"));
    EXPECT_TRUE(qv::isHotPicture(picture));
    EXPECT_EQ(picture.verticalAlignment(), QTextCharFormat::AlignMiddle);
    EXPECT_EQ(picture.width(), 44);
    EXPECT_EQ(picture.height(), 24);
}

TEST(ContentPictures, BodyOfAFormatWeDoNotShowIsKept)
{
    // The length 21 must be given because the literal contains a NUL. Without it the QByteArray
    // constructor stops there and keeps 3 bytes. The bytes need not decode; only their return is
    // checked.
    const qv::PictureBody tiff{"tiff", QByteArray("II*\0not really a tiff", 21)};
    QTextDocument loaded;
    ASSERT_TRUE(qv::LoadRVFFromStream(loaded, documentWithPicture(tiff)));
    EXPECT_EQ(qv::pictureBody(loaded, picturesOf(loaded).value(0).name()), tiff);
}

TEST(ContentPictures, FormatIsFoundFromTheBytesWhenNotGiven)
{
    QTextDocument doc;
    // The body is given with an empty format, and the check shows that addPicture fills it in from
    // the bytes.
    const QTextImageFormat image = qv::addPicture(doc, {{}, pictureFile("jpeg", {8, 8}, Qt::red)});
    EXPECT_EQ(qv::pictureBody(doc, image.name()).format, "jpeg");
}

TEST(ContentPictures, ImageWithoutBodyIsSavedAsPng)
{
    // What a paste from another program leaves: an image resource and no body.
    QTextDocument doc;
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    // The image is added directly as a document resource and no body is stored for it. Saving must
    // therefore encode one, and the check below expects PNG.
    doc.addResource(QTextDocument::ImageResource, QUrl("pasted"), image);
    QTextCursor(&doc).insertImage("pasted");

    QTextDocument loaded;
    ASSERT_TRUE(qv::LoadRVFFromStream(loaded, qv::SaveRVFToStream(doc)));
    const qv::PictureBody body = qv::pictureBody(loaded, picturesOf(loaded).value(0).name());
    EXPECT_EQ(body.format, "png");
    // The decoded PNG is converted to RGB32 before comparing, so the test compares pixels and is
    // not thrown off by a different QImage format.
    EXPECT_EQ(QImage::fromData(body.bytes).convertToFormat(QImage::Format_RGB32), image);
}

TEST(ContentPictures, CopyOfADocumentKeepsItsPicturesWhenTheOriginalLoadsAnother)
{
    // Printing works on a clone; the editor may load the next chapter while a clone lives.
    const qv::PictureBody red{"png", pictureFile("png", {4, 4}, Qt::red)};
    QTextDocument editor;
    ASSERT_TRUE(qv::LoadRVFFromStream(editor, documentWithPicture(red)));
    // The clone is taken before the editor reloads. It must then hold its own resource and body
    // rather than look them up through the editor.
    std::unique_ptr<QTextDocument> copy(editor.clone());
    ASSERT_TRUE(qv::LoadRVFFromStream(
        editor, documentWithPicture({"png", pictureFile("png", {4, 4}, Qt::blue)})));

    const QString name = picturesOf(*copy).value(0).name();
    // Both documents use the same picture name for different images. Pixel (0, 0) lies in the
    // painted quarter from pictureFile, so a red pixel proves that the copy kept its own picture.
    ASSERT_EQ(name, picturesOf(editor).value(0).name());  // the same name, another picture
    const QImage shown
        = copy->resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(qv::pictureBody(*copy, name), red);
}

TEST(ContentPictures, APictureDecodedOnceIsNotDecodedAgainForAnotherDocument)
{
    // Switching chapters loads a fresh document each time; the same bytes decode once.
    const QByteArray stream = documentWithPicture({"png", pictureFile("png", {8, 6}, Qt::green)});
    // Each call loads into a fresh QTextDocument, so a shared cacheKey can only come from a
    // decoded pixmap reused across documents.
    auto shown = [&stream] {
        QTextDocument doc;
        EXPECT_TRUE(qv::LoadRVFFromStream(doc, stream));
        return doc.resource(QTextDocument::ImageResource, QUrl(picturesOf(doc).value(0).name())).value<QPixmap>();
    };
    const QPixmap first = shown();
    const QPixmap second = shown();
    EXPECT_EQ(first.size(), QSize(8, 6));
    EXPECT_EQ(second.cacheKey(), first.cacheKey());  // the same decoded pixels
}

TEST(ContentPictures, NameInOtherLetterCaseIsTheSamePicture)
{
    // Qt finds "QVPICTURE:1" under "qvpicture:1"; a reload once took it for another picture.
    const qv::PictureBody red{"png", pictureFile("png", {4, 4}, Qt::red)};
    QTextDocument doc;
    QTextImageFormat image = qv::addPicture(doc, red);
    // The format's name is upper-cased while the body stays under the name addPicture gave. The
    // load below must still find that body, and a second save must reproduce the first stream byte
    // for byte.
    image.setName(image.name().toUpper());
    QTextCursor(&doc).insertImage(image);

    QTextDocument loaded;
    ASSERT_TRUE(qv::LoadRVFFromStream(loaded, qv::SaveRVFToStream(doc)));
    const QString name = picturesOf(loaded).value(0).name();
    EXPECT_EQ(qv::pictureBody(loaded, name), red);
    const QByteArray saved = qv::SaveRVFToStream(loaded);
    QTextDocument again;
    ASSERT_TRUE(qv::LoadRVFFromStream(again, saved));
    EXPECT_EQ(qv::SaveRVFToStream(again), saved);
}

TEST(ContentPictures, InsertingKeepsBothPicturesWhenNamesClash)
{
    const qv::PictureBody red{"png", pictureFile("png", {4, 4}, Qt::red)};
    const qv::PictureBody blue{"png", pictureFile("png", {4, 4}, Qt::blue)};
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertImage(qv::addPicture(doc, red));
    // Each fresh document names its first picture the same way, so the blue picture arrives under
    // the red one's name.
    const QByteArray other = documentWithPicture(blue);  // its picture has the same name

    // The cursor sits after the red picture, so the inserted blue one comes second. Insertion must
    // rename it rather than let it reuse or overwrite red's body.
    ASSERT_TRUE(qv::InsertRVFFromStream(cursor, other));
    const QList<QTextImageFormat> pictures = picturesOf(doc);
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_NE(pictures[0].name(), pictures[1].name());
    EXPECT_EQ(qv::pictureBody(doc, pictures[0].name()), red);
    EXPECT_EQ(qv::pictureBody(doc, pictures[1].name()), blue);
}

TEST(ContentPictures, InsertingThePictureBackSharesItsBody)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertImage(qv::addPicture(doc, {"png", pictureFile("png", {4, 4}, Qt::red)}));
    // The stream is doc's own save, so inserting it back brings the identical body, and the same
    // name is expected to be shared rather than duplicated.
    const QByteArray copy = qv::SaveRVFToStream(doc);

    ASSERT_TRUE(qv::InsertRVFFromStream(cursor, copy));
    const QList<QTextImageFormat> pictures = picturesOf(doc);
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[0].name(), pictures[1].name());
}

} // namespace
