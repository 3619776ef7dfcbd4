// Speed of keeping the chapter table current: storing the shown chapter after one keystroke
// (done after every edit), switching between two chapters, and switching round three (so that
// no chapter is still at hand in the editor), each compared in the same run with what Qt's own
// HTML round trip costs for the same chapter.
//
// Usage: studio_bench [size factor, default 1] [rounds, default 40]
// A chapter is 15,000 characters times the size factor with three pictures; the random text
// and pictures come from a fixed seed. One warm-up round runs before the timed loop; each line
// gives the median of the rounds.

#include "book/bookfile.h"
#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/treeview.h"
#include "studio/studiowindows.h"
#include "studio/tfrmmain.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace qv;

namespace {

QByteArray pngPicture(QRandomGenerator &random)
{
    QImage image(480, 320, QImage::Format_RGB32);
    QPainter painter(&image);
    image.fill(Qt::white);
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.drawEllipse(random.bounded(480), random.bounded(320), 20 + random.bounded(120), 20 + random.bounded(80));
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString words(QRandomGenerator &random, int characters)
{
    static const QStringList vocabulary = {QStringLiteral("книга"), QStringLiteral("раздел"), QStringLiteral("страница"),
                                           QStringLiteral("автор"), QStringLiteral("текст"), QStringLiteral("глава"),
                                           QStringLiteral("формула"), QStringLiteral("читатель")};
    QString text;
    while (text.size() < characters)
        text += vocabulary[random.bounded(int(vocabulary.size()))] + QLatin1Char(' ');
    return text.left(characters);
}

// About 15,000 characters × factor in paragraphs of 300 with bold and italic runs, and three
// pictures spread through the text.
QByteArray chapter(QRandomGenerator &random, int factor)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    const int paragraphs = 50 * factor;
    for (int p = 0; p < paragraphs; ++p) {
        QTextCharFormat plain;
        QTextCharFormat marked;
        marked.setFontWeight(p % 2 ? QFont::Bold : QFont::Normal);
        marked.setFontItalic(p % 3 == 0);
        cursor.insertText(words(random, 200), plain);
        cursor.insertText(words(random, 100), marked);
        if (p % (paragraphs / 3) == paragraphs / 6)
            cursor.insertImage(addPicture(doc, {"png", pngPicture(random)}));
        cursor.insertBlock();
    }
    return SaveRVFToStream(doc);
}

// The median time of one step: steady against other work on the machine.
double microseconds(int rounds, const std::function<void()> &step)
{
    step();  // warm-up: fonts load, caches fill
    QElapsedTimer timer;
    std::vector<qint64> times;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed());
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[rounds / 2] / 1000.0;
}

void report(int number, const char *name, double ours, const char *baseline, double theirs, const QByteArray &produced)
{
    const QByteArray hash = QCryptographicHash::hash(produced, QCryptographicHash::Sha1).toHex().left(12);
    std::printf("%d %-28s %10.0f us   %-22s %10.0f us   ratio %.2f (target <= 1.00)   output %s\n", number, name,
                ours, baseline, theirs, ours / theirs, hash.constData());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int factor = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 40;

    QRandomGenerator random(20240601);
    BookData book;
    book.chapters = {{0, 0, QStringLiteral("Первая"), chapter(random, factor)},
                     {0, 1, QStringLiteral("Вторая"), chapter(random, factor)},
                     {0, 2, QStringLiteral("Третья"), chapter(random, factor)}};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.qvb"));
    saveBookFile(file, book);
    const auto frm = createStudioWindows({file}, dir.path());
    frm->resize(1409, 850);
    frm->show();
    QApplication::processEvents();
    PageEditor &editor = *frm->srvText;
    std::printf("chapters of %lld characters and 3 pictures, %lld bytes stored\n",
                qlonglong(editor.document()->characterCount()), qlonglong(book.chapters[0].content.size()));

    // 1. The store that follows every keystroke, against writing the same chapter as HTML.
    const double store = microseconds(rounds, [&] {
        {
            PageEditor::Silence quiet(editor);
            editor.textCursor().insertText(QStringLiteral("ж"));
        }
        frm->StoreRVE();
    });
    QString html;
    const double toHtml = microseconds(rounds, [&] { html = editor.document()->toHtml(); });
    report(1, "StoreRVE after keystroke", store, "toHtml()", toHtml, frm->arrRazdel[frm->curRazdel]);

    // 2. Switching between the two chapters, against reading one as HTML and laying it out.
    TreeView &tree = *frm->tvContent;
    int target = 1;
    const double switching = microseconds(rounds, [&] {
        tree.setCurrentItem(tree.itemAtAbsoluteIndex(target));
        target = 1 - target;
        frm->SwitchRazdel();
        editor.document()->size();
    });
    QHash<QString, QByteArray> pictures;  // the same pictures, decoded again by the HTML document
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                const QString name = format.toImageFormat().name();
                pictures.insert(name, pictureBody(*editor.document(), name).bytes);
            }
        }
    }
    html = editor.document()->toHtml();
    const qreal width = editor.document()->textWidth();
    const double setHtml = microseconds(rounds, [&] {
        QTextDocument doc;
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
            doc.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
        doc.setDefaultFont(editor.document()->defaultFont());
        doc.setHtml(html);
        doc.setTextWidth(width);
        doc.size();
    });
    report(2, "SwitchRazdel", switching, "setHtml()+layout", setHtml, frm->arrRazdel[0] + frm->arrRazdel[1]);

    // 3. Switching round three chapters, so every chapter is read and its pictures decoded.
    const double cycling = microseconds(rounds, [&] {
        tree.setCurrentItem(tree.itemAtAbsoluteIndex(target));
        target = (target + 1) % 3;
        frm->SwitchRazdel();
        editor.document()->size();
    });
    report(3, "SwitchRazdel, read afresh", cycling, "setHtml()+layout", setHtml,
           frm->arrRazdel[0] + frm->arrRazdel[1] + frm->arrRazdel[2]);
    return 0;
}
