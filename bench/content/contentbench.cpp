// Content stream against Qt's HTML on one chapter: about 15,000 characters of formatted text with
// a list, a table, links and three pictures. Targets: saving takes no longer than toHtml(),
// loading at most half as long as setHtml(). Neither load decodes pictures: the stream's are
// decoded when first shown, and HTML carries none.
//
// Usage: bench_contentstream [size factor]  (repetitions = 20 x factor)
// One line per case: number, name, milliseconds per run, hash of what it produced; then the
// ratios. Fixed random seed, so two builds bench the same chapter.
#include "bench/benchsetup.h"
#include "bench/roundtimes.h"
#include "platform/content/contentstream.h"
#include "platform/content/picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <cstdio>
#include <functional>

namespace {

constexpr quint32 kSeed = 20261212;
// The loop in buildChapter stops at the first paragraph that brings the document to at least this
// many characters, so the chapter ends up a little longer.
constexpr int kTargetCharacters = 15000;

// Fills the image with 16-pixel squares of random colours and returns the encoded file bytes, not
// the image.
QByteArray pictureFile(QSize size, const char *format, QRandomGenerator &random)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < size.height(); y += 16) {
        for (int x = 0; x < size.width(); x += 16)
            painter.fillRect(x, y, 16, 16, QColor::fromRgb(random.generate() | 0xFF000000));
    }
    painter.end();
    return qv::encodePicture(image, format).bytes;
}

QString words(QRandomGenerator &random, int count)
{
    // Static, so the list is built once and shared by every call.
    static const QStringList vocabulary = {"глава", "книга", "автор", "формула", "рисунок",
        "таблица", "раздел", "текст", "page", "chapter", "reader", "studio", "quire", "vane",
        "lume", "и", "в", "на", "with", "the"};
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(vocabulary.at(int(random.bounded(quint32(vocabulary.size())))));
    return out.join(' ');
}

void buildChapter(QTextDocument &doc)
{
    // A fresh generator with the fixed seed on each call, so every build of the chapter draws the
    // same pictures and words.
    QRandomGenerator random(kSeed);
    QTextCursor c(&doc);
    QTextCharFormat plain, bold, italic, link;
    bold.setFontWeight(QFont::Bold);
    italic.setFontItalic(true);
    italic.setForeground(QColor(90, 0, 0));
    link.setAnchor(true);
    link.setAnchorHref("https://example.org/");
    link.setFontUnderline(true);
    QTextBlockFormat body, centred;
    body.setTextIndent(20);
    body.setAlignment(Qt::AlignJustify);
    centred.setAlignment(Qt::AlignHCenter);

    // The pictures are drawn before any text, from the same generator, so changing their sizes or
    // order changes every word that follows.
    const QByteArray pictures[] = {pictureFile({400, 300}, "png", random),
        pictureFile({640, 480}, "jpeg", random), pictureFile({160, 48}, "bmp", random)};
    const char *formats[] = {"png", "jpeg", "bmp"};
    int paragraph = 0;
    while (doc.characterCount() < kTargetCharacters) {
        // Every ninth paragraph (0, 9, 18, ...) is centred; the rest are indented and justified.
        c.insertBlock(paragraph % 9 == 0 ? centred : body);
        c.insertText(words(random, 12), plain);
        c.insertText(" " + words(random, 3) + " ", bold);
        c.insertText(words(random, 10), plain);
        c.insertText(" " + words(random, 2), link);
        c.insertText(" " + words(random, 8) + ".", italic);
        // Only paragraphs 5, 17 and 29 pass this test, and they take pictures 0, 1 and 2 in turn.
        if (paragraph % 12 == 5 && paragraph / 12 < 3) {
            const int i = paragraph / 12;
            QTextImageFormat image = qv::addPicture(doc, {formats[i], pictures[i]});
            // Only the third picture gets an item name.
            if (i == 2)
                qv::setPictureItemName(image, "@_@x^2+y^2");
            c.insertImage(image);
        }
        // Paragraph 20 gets a 4 × 3 table filled row by row: cell 7 is row 2, column 1.
        if (paragraph == 20) {
            QTextTable *table = c.insertTable(4, 3);
            for (int cell = 0; cell < 12; ++cell)
                table->cellAt(cell / 3, cell % 3)
                    .firstCursorPosition()
                    .insertText(words(random, 3));
            // Moves the cursor out of the table so that later blocks follow it instead of going
            // into its last cell.
            c.movePosition(QTextCursor::End);
        }
        // Paragraph 30 is followed by a five-item decimal list.
        if (paragraph == 30) {
            c.insertBlock();
            c.createList(QTextListFormat::ListDecimal);
            for (int item = 0; item < 5; ++item) {
                c.insertText(words(random, 6));
                c.insertBlock();
            }
            // Gives the empty block left after the fifth item the body format.
            c.setBlockFormat(body);
        }
        ++paragraph;
    }
}

// One warm-up run, then the mean of `runs` timed runs, in milliseconds.
double timeMs(int runs, const std::function<void()> &run)
{
    // The warm-up result is discarded, so loading fonts and filling caches stay out of the figure.
    run();
    // One timer spans all runs, and the total is divided by the count: 20 runs taking 100 ms give
    // 5 ms.
    return qv::nanosecondsOf([&] {
               for (int i = 0; i < runs; ++i)
                   run();
           })
           / 1e6 / runs;
}

void report(int number, const char *name, double ms, const QByteArray &hash)
{
    std::printf("%3d  %-34s %9.3f ms   %s\n", number, name, ms, hash.constData());
}

} // namespace

int main(int argc, char **argv)
{
    qv::bench::runHeadless();
    QGuiApplication app(argc, argv);
    const int factor = qv::bench::countArgument(argc, argv, 1, 1);
    // Factor 1 gives 20 runs per case; factor 3 gives 60.
    const int runs = 20 * factor;

    QTextDocument chapter;
    buildChapter(chapter);
    std::printf("chapter: %d characters, %d paragraphs, 3 pictures; %d runs per case\n",
        chapter.characterCount(), chapter.blockCount(), runs);

    QByteArray stream;
    // Each run overwrites `stream`, and the last one is what case 3 loads.
    const double save = timeMs(runs, [&] { stream = qv::SaveRVFToStream(chapter); });
    report(1, "save content stream", save, qv::bench::outputHash(stream));

    QString html;
    const double toHtml = timeMs(runs, [&] { html = chapter.toHtml(); });
    report(2, "toHtml()", toHtml, qv::bench::outputHash(html.toUtf8()));

    QTextDocument loaded;
    // Every run loads into the same document, and its plain text is hashed so it can be compared
    // with case 4's.
    const double load = timeMs(runs, [&] { qv::LoadRVFFromStream(loaded, stream); });
    report(3, "load content stream", load, qv::bench::outputHash(loaded.toPlainText().toUtf8()));

    QTextDocument parsed;
    const double setHtml = timeMs(runs, [&] { parsed.setHtml(html); });
    report(4, "setHtml()", setHtml, qv::bench::outputHash(parsed.toPlainText().toUtf8()));

    // A ratio below 1 means the stream saves faster than HTML.
    std::printf("ratio save / toHtml()  %.2f  (target <= 1.00)\n", save / toHtml);
    std::printf("ratio load / setHtml() %.2f  (target <= 0.50)\n", load / setHtml);
    std::printf("stream %lld bytes (pictures included), HTML %lld bytes (pictures not included)\n",
        qlonglong(stream.size()), qlonglong(html.toUtf8().size()));
    return 0;
}
