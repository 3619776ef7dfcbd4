/*
 * Builds benchmark books that come out the same on every run. Each chapter draws its words,
 * formats and picture from a random generator seeded with a fixed seed plus the chapter index, so
 * an index always yields the same bytes. realisticChapter writes words into a QTextDocument until
 * the character budget is spent, adds one generated PNG, and saves it as a content stream.
 * realisticBook collects such chapters with repeating nesting levels, and keptRealisticBookFile
 * encodes one book into a temp folder once and reuses that file afterwards.
 */
#include "bench/realisticbook/realisticbook.h"

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

namespace qv::bench {

namespace {

constexpr quint32 kSeed = 20261212;
constexpr int kParagraphCharacters = 600;
constexpr int kPictureAfterParagraph = 3;
const int kLevels[] = {0, 1, 2, 1};

const QStringList &vocabulary()
{
    static const QStringList words = {
        QStringLiteral("книга"),   QStringLiteral("раздел"),  QStringLiteral("страница"), QStringLiteral("автор"),
        QStringLiteral("текст"),   QStringLiteral("глава"),   QStringLiteral("формула"),  QStringLiteral("читатель"),
        QStringLiteral("рисунок"), QStringLiteral("таблица"), QStringLiteral("book"),     QStringLiteral("chapter")};
    return words;
}

// A picture of coloured shapes drawn from the seed: PNG bytes of their own for every chapter.
QByteArray picture(QRandomGenerator &random, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < 24; ++i) {
        painter.setBrush(QColor::fromRgb(random.generate()));
        // Each ellipse is 10 plus up to a quarter of the side: a width of 480 gives bounded(121),
        // so widths run from 10 to 130.
        painter.drawEllipse(random.bounded(size.width()), random.bounded(size.height()),
                            10 + random.bounded(size.width() / 4 + 1), 10 + random.bounded(size.height() / 4 + 1));
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

} // namespace

QString chapterHeading(int index) { return QStringLiteral("Глава %1.").arg(index); }

QByteArray realisticChapter(int index, const BookShape &shape)
{
    QRandomGenerator random(kSeed + quint32(index));
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    const QStringList &words = vocabulary();

    int written = 0;
    int paragraph = 0;
    // An empty picture size starts this as true, so such chapters never get a picture.
    bool pictured = shape.picture.isEmpty();
    // The picture draws values from the same generator, so where it is inserted changes every word
    // that follows it.
    const auto insertPicture = [&] {
        cursor.insertBlock();
        cursor.insertImage(addPicture(doc, {"png", picture(random, shape.picture)}));
        pictured = true;
    };
    cursor.insertText(chapterHeading(index), plain);
    // The heading counts toward the chapter's character budget.
    written += int(chapterHeading(index).size());
    while (written < shape.characters) {
        int inParagraph = 0;
        // A paragraph ends at 600 characters or when the budget is spent, whichever comes first.
        // The last word may overshoot either limit by its own length.
        while (inParagraph < kParagraphCharacters && written < shape.characters) {
            // A value of 0 gives bold and 1 gives italic, each about one word in sixteen; the rest
            // are plain.
            const quint32 pick = random.bounded(16u);
            const QTextCharFormat &format = pick == 0 ? bold : pick == 1 ? italic : plain;
            const QString word = QLatin1Char(' ') + words[random.bounded(int(words.size()))];
            cursor.insertText(word, format);
            inParagraph += int(word.size());
            written += int(word.size());
        }
        // The picture gets its own block after the third paragraph. Setting pictured to true keeps
        // it to a single picture.
        if (++paragraph == kPictureAfterParagraph && !pictured)
            insertPicture();
        cursor.insertBlock();
    }
    // This covers a chapter with fewer than three paragraphs.
    if (!pictured)
        insertPicture();  // a short chapter has its picture at the end
    return SaveRVFToStream(doc);
}

BookData realisticBook(const BookShape &shape)
{
    BookData book;
    book.settings.infTitle = QStringLiteral("Книга для замера");
    book.chapters.reserve(shape.chapters);
    for (int k = 0; k < shape.chapters; ++k)
        book.chapters.append({kLevels[k % 4], k, QStringLiteral("Глава %1").arg(k), realisticChapter(k, shape)});
    return book;
}

QString keptRealisticBookFile(int chapters)
{
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("qv-bench-books"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("realistic-%1.qvb").arg(chapters));
    // Any file with this chapter count in its name is reused without looking at its contents.
    if (QFile::exists(path))
        return path;
    QElapsedTimer made;
    made.start();
    // Only the chapter count is given, so the default 15,000 characters and 480 × 320 picture
    // apply.
    const QByteArray bytes = encodeBook(realisticBook({chapters}));
    QFile kept(path);
    // A failed open or a short write stops the program.
    if (!kept.open(QIODevice::WriteOnly) || kept.write(bytes) != bytes.size())
        qFatal("cannot keep the book in %s", qPrintable(folder));
    std::printf("made a book of %d chapters in %.1f s\n", chapters, made.elapsed() / 1000.0);
    return path;
}

} // namespace qv::bench
