// The fuzzer's seed files are books the studio writes. They are made here: the test fails when
// the encoder's bytes for them change, and QV_WRITE_SEEDS=1 writes them anew.

#include "book/bookfile.h"
#include "tests/support/utf16.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qv;
using qv::test::u16;

namespace {

// One seed: its file name in the corpus directory and the book that is encoded into it.
struct Seed {
    const char *file;
    BookData book;
};

QList<Seed> seeds()
{
    BookData empty;
    empty.chapters = {{0, 0, u16(u"Новый раздел"), {}}};

    BookData tree;
    tree.settings.blNumb = true;
    tree.settings.numbFormat = 2;
    // Nine chapters whose levels climb and fall back. k*3%7 gives the second fields 0, 3, 6, 2, 5,
    // 1, 4, 0, 3. Titles run from "A", and content is 5k bytes of 'c', so the first chapter's
    // content is empty.
    for (qint32 level : {0, 1, 2, 1, 1, 2, 0, 1, 2}) {
        const int k = int(tree.chapters.size());
        tree.chapters.append({level, k * 3 % 7, QString(QChar(u'A' + k)), QByteArray(k * 5, 'c')});
    }

    BookData texts;
    texts.settings.infTitle = u16(u"\"кавычки\" и \\");
    texts.settings.infOpis = u16(u"строка\r\nстрока\tтаб \x01 \xd800");
    texts.settings.mrgTop = -7;
    // The explicit length 3 keeps the NUL and the 0xff bytes in the content. The second chapter
    // has an empty title and empty content.
    texts.chapters = {{0, 5, u16(u"Глава \"1\""), QByteArray("\x00\x01\xff", 3)}, {0, 2, {}, {}}};
    return {{"one-empty-chapter.qvb", empty}, {"tree.qvb", tree}, {"escaped-texts.qvb", texts}};
}

TEST(SeedCorpus, SeedsAreWhatTheEncoderWrites)
{
    const QDir dir(QDir::cleanPath(QStringLiteral(QV_TEST_DATA "/../corpus/fuzz_bookfile")));
    const bool write = qEnvironmentVariableIntValue("QV_WRITE_SEEDS") == 1;
    for (const Seed &seed : seeds()) {
        SCOPED_TRACE(seed.file);
        const QByteArray bytes = encodeBook(seed.book);
        QFile f(dir.filePath(QString::fromLatin1(seed.file)));
        // With QV_WRITE_SEEDS=1 each file is rewritten and nothing is checked. Otherwise the file
        // must equal the encoder's bytes, and decoding those bytes must give back the same
        // chapters.
        if (write) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
        EXPECT_EQ(decodeBook(bytes, BookSettings{}).chapters, seed.book.chapters);
    }
}

} // namespace
