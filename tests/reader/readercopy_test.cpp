// A copy from the reader's page: every format is on the clipboard at once, RTF that a word
// processor reads, the picture as an image, and a paste into the studio that keeps the
// pictures' bytes and the sizes the chapter sets whatever the zoom.

#include "testbook.h"

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/ui/pageeditor.h"
#include "reader/chaptercopy.h"
#include "reader/chapterview.h"
#include "reader/tform1.h"
#include "studio/window/tfrmmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// A picture whose bytes are its own: its pixels are not one colour.
PictureBody testPicture()
{
    QImage image(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 12, 200));
    return encodePicture(image, "png");
}

// Chapter 0 "Рисунок: <picture> конец", chapter 1 text only.
QByteArray bookWithAPicture()
{
    QTextDocument pictured;
    QTextCursor cursor(&pictured);
    cursor.insertText("Рисунок: ");
    cursor.insertImage(addPicture(pictured, testPicture()));
    cursor.insertText(" конец");
    BookData data;
    data.chapters = {{0, 0, "Глава 0", SaveRVFToStream(pictured)}, {0, 1, "Глава 1", chapterContent("Только текст")}};
    return encodeBook(data);
}

// The pictures of a document, in order: their format and their bytes.
QList<PictureBody> picturesOf(const QTextDocument &doc)
{
    QList<PictureBody> found;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                found << pictureBody(doc, it.fragment().charFormat().toImageFormat().name());
    return found;
}

// The text LibreOffice reads out of an RTF file; empty when it is not installed or fails.
QString textByLibreOffice(const QByteArray &rtf)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return {};
    QTemporaryDir dir;
    writeFile(dir.path(), "copy.rtf", rtf);
    QProcess process;
    process.start(soffice, {"--headless", "-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                            "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dir.path(), dir.filePath("copy.rtf")});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return {};
    QFile text(dir.filePath("copy.txt"));
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()).remove(QChar(0xFEFF)).trimmed() : QString();
}

class ReaderCopy : public testing::Test {
protected:
    void SetUp() override
    {
        reader = std::make_unique<TForm1>(writeFile(m_dir.path(), "reader", compiledProgram(bookWithAPicture())));
        reader->show();
    }
    // Selects [from, to) of the page, or all of it for to = -1, and copies it.
    const QMimeData *copy(int from = 0, int to = -1)
    {
        QTextCursor c(reader->rveText->document());
        if (to < 0)
            c.select(QTextCursor::Document);
        else {
            c.setPosition(from);
            c.setPosition(to, QTextCursor::KeepAnchor);
        }
        reader->rveText->setTextCursor(c);
        reader->rveText->copy();
        return QApplication::clipboard()->mimeData();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TForm1> reader;
};

} // namespace

TEST_F(ReaderCopy, EveryFormatIsOfferedAtOnceThePictureAsAnImage)
{
    struct Case {
        const char *what;
        int chapter, from, to;
        QString text;
        bool picture;
    };
    const QString object(QChar::ObjectReplacementCharacter);
    const Case cases[] = {
        {"text with a picture", 0, 0, -1, "Рисунок:  конец", true},
        {"the picture alone", 0, 9, 10, "", true},
        {"text before the picture", 0, 0, 7, "Рисунок", false},
        {"a chapter without pictures", 1, 0, -1, "Только текст", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.chapter == 1)
            reader->rvActionNext->trigger();
        const QMimeData *mime = copy(c.from, c.to);
        ASSERT_NE(mime, nullptr);
        for (const QString &format : {QStringLiteral("text/plain"), QStringLiteral("text/html"), kContentMimeType, kRtfMimeType})
            EXPECT_TRUE(mime->formats().contains(format)) << format.toStdString();
        EXPECT_EQ(mime->text(), c.text);
        EXPECT_EQ(mime->hasImage(), c.picture);
        if (c.picture) {
            QImage expected;
            expected.loadFromData(testPicture().bytes, "PNG");
            EXPECT_EQ(qvariant_cast<QImage>(mime->imageData()).convertToFormat(QImage::Format_RGB32),
                      expected.convertToFormat(QImage::Format_RGB32));
        }
        EXPECT_TRUE(mime->data(kRtfMimeType).startsWith("{\\rtf1"));
    }
}

TEST_F(ReaderCopy, AWordProcessorReadsTheRtfText)
{
    const QString text = textByLibreOffice(copy()->data(kRtfMimeType));
    if (text.isEmpty() && QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui) is not installed";
    EXPECT_TRUE(text.startsWith("Рисунок:")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("конец")) << text.toStdString();
}

// Pasted into the studio's editor, the picture is the chapter's own, byte for byte and at its
// own size, also when the reader showed it zoomed.
TEST_F(ReaderCopy, PastedIntoTheStudioThePictureKeepsItsBytesAndSize)
{
    QTemporaryDir programDir;
    TfrmMain studio(QStringList(), programDir.path());
    for (const float zoom : {100.0f, 200.0f}) {
        SCOPED_TRACE(zoom);
        reader->rveText->setZoomPercent(zoom);
        copy();
        studio.pageEditor().clearContent();
        studio.action("rvActionPaste1")->trigger();
        const QTextDocument &pasted = *studio.pageEditor().document();
        EXPECT_TRUE(pasted.toPlainText().startsWith("Рисунок: "));
        EXPECT_EQ(picturesOf(pasted), QList<PictureBody>{testPicture()});
        for (QTextBlock block = pasted.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                    EXPECT_TRUE(image.width() == 0 || image.width() == 40) << image.width();
                }
    }
}
