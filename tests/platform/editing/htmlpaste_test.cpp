// HTML pasted from another program names its pictures by address. A picture in an ordinary
// local file of a picture's kind is read once and kept in the document; every other address (a
// device, a FIFO nobody writes to, a kernel file, another kind of file, the web) is read from
// nowhere, whether the editor lays the paste out or saves it, and the paste never waits.

#include "editingfixture.h"

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/ui/pageeditor.h"
#include "tests/support/fifowatch.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>

#include <sys/stat.h>

using namespace qv;
using namespace qv::test;

namespace {

struct PastedPicture {
    const char *label;
    const char *html;  // %1 is a folder with "small.png" (12 x 8), "notes.txt" and "fifo"
    bool kept;         // the pasted picture is kept in the document, body and all
    int width = 12;
    friend void PrintTo(const PastedPicture &c, std::ostream *os) { *os << c.label; }
};

class PastedPictures : public EditingTest, public ::testing::WithParamInterface<PastedPicture> {
protected:
    PastedPictures()
    {
        m_small = pictureBytes("png");
        QFile picture(m_dir.filePath(QStringLiteral("small.png")));
        picture.open(QIODevice::WriteOnly);
        picture.write(m_small);
        QFile notes(m_dir.filePath(QStringLiteral("notes.txt")));
        notes.open(QIODevice::WriteOnly);
        notes.write("not a picture at all");
        ::mkfifo(QFile::encodeName(fifo()).constData(), 0600);
    }
    QString folder() const { return m_dir.path(); }
    QString fifo() const { return m_dir.filePath(QStringLiteral("fifo")); }

    QTemporaryDir m_dir;
    QByteArray m_small;
};

TEST_P(PastedPictures, ComeOnlyFromOrdinaryPictureFiles)
{
    const PastedPicture &c = GetParam();
    auto *mime = new QMimeData;
    mime->setHtml(QString::fromUtf8(c.html).arg(folder()));
    QGuiApplication::clipboard()->setMimeData(mime);

    FifoWatch watch(fifo());
    run(QStringLiteral("rvActionPaste1"));
    // What follows every paste: the chapter is stored, and laid out to be shown.
    const QByteArray saved = SaveRVFToStream(*editor.document());
    editor.document()->documentLayout()->documentSize();
    EXPECT_EQ(watch.stop(), 0) << "the paste sat waiting for someone to write to a FIFO";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();

    QList<QTextImageFormat> pictures;
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                pictures << it.fragment().charFormat().toImageFormat();
        }
    }
    if (!c.kept) {
        for (const QTextImageFormat &picture : pictures)
            EXPECT_TRUE(pictureBody(*editor.document(), picture.name()).isNull()) << picture.name().toStdString();
        return;
    }
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictureBody(*editor.document(), pictures[0].name()), (PictureBody{"png", m_small}));
    EXPECT_EQ(pictures[0].width(), c.width);
    QTextDocument loaded;
    ASSERT_TRUE(LoadRVFFromStream(loaded, saved));
    EXPECT_EQ(pictureBody(loaded, pictures[0].name()), (PictureBody{"png", m_small})) << "not saved with the chapter";
}

INSTANTIATE_TEST_SUITE_P(
    Editing, PastedPictures,
    ::testing::Values(
        PastedPicture{"picture_by_file_address", "<p>a<img src=\"file://%1/small.png\">b</p>", true},
        PastedPicture{"picture_by_path_at_its_given_width", "<img src=\"%1/small.png\" width=\"30\">", true, 30},
        PastedPicture{"text_file", "<img src=\"%1/notes.txt\">", false},
        PastedPicture{"endless_device", "<img src=\"/dev/zero\">", false},
        PastedPicture{"endless_device_by_file_address", "<img src=\"file:///dev/zero\">", false},
        PastedPicture{"kernel_file", "<img src=\"/proc/self/environ\">", false},
        PastedPicture{"fifo", "<img src=\"%1/fifo\">", false},
        PastedPicture{"fifo_as_style_sheet", "<link rel=\"stylesheet\" href=\"%1/fifo\"><p>text</p>", false},
        PastedPicture{"fifo_as_background", "<p style=\"background-image: url(%1/fifo)\">text</p>", false},
        PastedPicture{"fifo_as_table_background", "<table background=\"%1/fifo\"><tr><td>cell</td></tr></table>", false},
        PastedPicture{"web_address", "<img src=\"http://127.0.0.1:9/x.png\">", false}),
    [](const ::testing::TestParamInfo<PastedPicture> &info) { return std::string(info.param.label); });

// Qt's own paste (the middle button; a drop takes the same way) into the page editor goes in as
// the paste command does: what the HTML names is read from nowhere, neither while it is parsed
// nor when the page is laid out or stored.
TEST(PageEditorPaste, QtsOwnPasteReadsNothingTheHtmlNames)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    PageEditor editor;
    const EditingActions commands(&editor, &editor);
    editor.show();
    auto *mime = new QMimeData;
    mime->setHtml(QStringLiteral("<p style=\"background-image: url(%1)\">a<img src=\"%1\">"
                                 "<img src=\"/dev/zero\"></p>").arg(fifo));
    QGuiApplication::clipboard()->setMimeData(mime);

    FifoWatch watch(fifo);
    editor.paste();
    editor.document()->documentLayout()->documentSize();
    editor.saveContent();
    EXPECT_EQ(watch.stop(), 0) << "the paste sat waiting for someone to write to a FIFO";
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("a") + QChar::ObjectReplacementCharacter + QChar::ObjectReplacementCharacter);
}

} // namespace
