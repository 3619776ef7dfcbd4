// Start-up of a compiled reader: the embedded book is taken from the program file's own bytes;
// a program file without a book, with a damaged block or with a damaged book starts with the
// default title and no chapter shown, without a message.

#include "testbook.h"

#include "bench/realisticbook/realisticbook.h"
#include "platform/core/workfolder.h"
#include "platform/resources/resourceblock.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/ribbon.h"
#include "platform/ui/treeview.h"
#include "reader/chapterview.h"
#include "reader/tform1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QDeadlineTimer>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// The title the reader shows when it has no book title; every refused or damaged book is expected
// to show it.
const QString kDefaultTitle = QStringLiteral("Без названия");

// The theme comes back from the reader as bookTexts().subject.
BookSettings namedBook()
{
    BookSettings s;
    s.infTitle = QStringLiteral("Книга");
    s.infAuthor = QStringLiteral("Автор");
    s.infTheme = QStringLiteral("Тема");
    return s;
}

// Three top-level chapters with the title, author and theme of namedBook().
QByteArray threeChapters() { return bookFile(numberedChapters({0, 0, 0}), namedBook()); }

// A book file of raw parts: header text, then records given as bytes.
QByteArray rawBook(const QString &header, const QByteArray &records = {})
{
    // The first four bytes hold the header length in UTF-16 code units, little-endian; for "{}"
    // that is 2, followed by 4 bytes of text and then the records, copied as they are.
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(qint32(header.size()), bytes.data());
    bytes.append(reinterpret_cast<const char *>(header.utf16()), header.size() * 2);
    return bytes + records;
}

QByteArray int32s(std::initializer_list<qint32> values)
{
    // Each value becomes four little-endian bytes, so {0, 0, 0, 0} gives 16 zero bytes.
    QByteArray bytes;
    for (qint32 v : values) {
        char le[4];
        qToLittleEndian<qint32>(v, le);
        bytes.append(le, 4);
    }
    return bytes;
}

class ReaderStartup : public testing::Test {
protected:
    // Each test starts with the temporary folder present and removes it at the end, so a 1.txt
    // from one test is never seen by another.
    void SetUp() override { QDir().mkpath(temporaryFolder()); }
    void TearDown() override { removeTemporaryFolder(); }
    static QString temporaryFolder() { return QDir(userTempFolder()).filePath(QStringLiteral("QVMS")); }
    static void removeTemporaryFolder() { QDir(temporaryFolder()).removeRecursively(); }

    std::unique_ptr<TForm1> startReader(const QByteArray &programFile)
    {
        // The window is built but not shown; tests that need the whole-book check run it through
        // checkedWhole(), which shows the window.
        return std::make_unique<TForm1>(writeFile(m_dir.path(), "reader", programFile));
    }
    static int nodeCount(const TForm1 &w)
    {
        // Counts items at every depth, unlike topLevelItemCount(), so nested and flat trees are
        // counted the same way.
        int count = 0;
        for (QTreeWidgetItemIterator it(w.tvContent); *it; ++it)
            ++count;
        return count;
    }
    // Shows the window and waits until the whole book has been checked away from the GUI:
    // whether it checked out, nothing when the check never ended.
    static std::optional<bool> checkedWhole(TForm1 &w)
    {
        // The window is shown first because the check of the whole book starts only once the
        // window is up.
        w.show();
        QDeadlineTimer deadline(120000);
        // Polls every 20 ms for up to 120 s; qWait also runs the event loop, so the window can
        // receive the result of the check while it waits.
        while (!(w.bookCheck() && w.bookCheck()->result()) && !deadline.hasExpired())
            QTest::qWait(20);
        return w.bookCheck() ? w.bookCheck()->result() : std::nullopt;
    }
    // After a book is refused the window is back to how it looks when no book was read at all.
    static void expectRefused(const TForm1 &w)
    {
        EXPECT_EQ(w.Ribbon1->caption(), kDefaultTitle);
        EXPECT_EQ(w.bookTexts().title, kDefaultTitle);
        EXPECT_EQ(nodeCount(w), 0);
        EXPECT_TRUE(w.rveText->document()->isEmpty());
        EXPECT_EQ(w.navigation().history(), QList<int>{0});
    }

    OwnTempPath m_temp;
    QTemporaryDir m_dir;
    // Any message box during start-up fails the test: the reader says nothing.
    MessageBoxAnswerer m_noMessages{[](const MessageBoxRequest &r) {
        ADD_FAILURE() << "message shown: " << r.text.toStdString();
        return QMessageBox::Ok;
    }};
};

// One way of damaging or replacing the program file, and what the reader is expected to keep from
// it.
struct DamagedCase {
    const char *name;
    std::function<QByteArray()> program;
    int nodes;             // nodes the tree keeps from what was read before the failure
    QString title;         // book title as the about-the-book page shows it
};
void PrintTo(const DamagedCase &c, std::ostream *os) { *os << c.name; }


// Compiles the good three-chapter book and then damages the program bytes in place, so every other
// part of the file stays valid.
QByteArray damagedBlock(const std::function<void(QByteArray &)> &damage)
{
    QByteArray program = compiledProgram(threeChapters());
    damage(program);
    return program;
}

// The three-chapter book with one bit changed in the first byte of one of its pieces: 0 holds the
// header and the first record's head, then each chapter's content and the next record's head.
QByteArray damagedPiece(int piece)
{
    const QByteArray book = threeChapters();
    // Each cut is an offset into the book; piece k, for k of 1 or more, starts at cuts[k - 1], and
    // piece 0 starts at the book's first byte.
    const QList<qint64> cuts = chapterContentCuts(book);
    QByteArray program = compiledProgram(book);
    // The first eight bytes of the trailer give where the block, and with it the embedded book,
    // starts in the program; bookStart() below reads them the same way.
    const qint64 blockStart = qFromLittleEndian<qint64>(program.constData() + program.size() - kTrailerSize);
    const qint64 at = blockStart + (piece == 0 ? 0 : cuts.at(piece - 1));
    // Flipping the lowest bit changes that byte and nothing else.
    program[at] = char(program[at] ^ 0x01);
    return program;
}

// The nodes column counts the tree nodes read before the failure: in book_cut_in_third_record the
// tree keeps all three nodes and the header's title, though the caption keeps the default title.
const DamagedCase kDamaged[] = {
    {"no_block", [] { return QByteArray("\x7f" "ELF reader without a book"); }, 0, kDefaultTitle},
    {"bad_magic", [] { return damagedBlock([](QByteArray &p) { p[p.size() - 2] = '?'; }); }, 0, kDefaultTitle},
    {"truncated_block", [] { return damagedBlock([](QByteArray &p) { p.remove(40, 30); }); }, 0, kDefaultTitle},
    {"lengths_past_the_end",
     [] { return damagedBlock([](QByteArray &p) {
              // Writes 0x7FFFFFFF into the four bytes that start 16 bytes into the trailer, a
              // length that goes past the end of the file.
              qToLittleEndian<quint32>(0x7FFFFFFF, p.data() + p.size() - kTrailerSize + 16); }); },
     0, kDefaultTitle},
    {"bad_crc", [] { return damagedBlock([](QByteArray &p) { p[60] = char(p[60] ^ 0x20); }); }, 0, kDefaultTitle},
    {"bad_crc_in_the_second_record_head", [] { return damagedPiece(2); }, 0, kDefaultTitle},
    {"bad_crc_in_the_last_record_head", [] { return damagedPiece(4); }, 0, kDefaultTitle},
    {"book_cut_in_third_record",
     [] { QByteArray b = threeChapters(); return compiledProgram(b.left(b.size() - 5)); },
     3, QStringLiteral("Книга")},
    {"header_longer_than_the_book",
     [] { QByteArray b = threeChapters(); qToLittleEndian<qint32>(1 << 30, b.data()); return compiledProgram(b); },
     0, kDefaultTitle},
    {"header_not_json", [] { return compiledProgram(rawBook("infTitle=Книга")); }, 0, kDefaultTitle},
    {"header_not_an_object", [] { return compiledProgram(rawBook("[\"infTitle\",\"Книга\"]")); }, 0, kDefaultTitle},
    {"header_without_chapters", [] { return compiledProgram(rawBook("{\"infTitle\":\"Книга\"}")); }, 0,
     QStringLiteral("Книга")},
    {"title_length_past_the_end",
     [] { return compiledProgram(rawBook("{}", int32s({0, 0, 1 << 30}))); }, 0, kDefaultTitle},
    {"content_length_past_the_end",
     [] { return compiledProgram(rawBook("{}", int32s({0, 0, 0, 0x7FFFFFFF}))); }, 1, kDefaultTitle},
    {"record_cut_in_its_level", [] { return compiledProgram(rawBook("{}", QByteArray(3, '\0'))); }, 0,
     kDefaultTitle},
};

// Runs each damaged case with the start-up fixture, so every case also fails if the reader shows
// any message.
class DamagedReader : public ReaderStartup, public testing::WithParamInterface<DamagedCase> {};

} // namespace

TEST_P(DamagedReader, StartsWithTheDefaultTitleAndNoChapterShown)
{
    const auto w = startReader(GetParam().program());
    EXPECT_EQ(w->Ribbon1->caption(), kDefaultTitle);
    EXPECT_TRUE(w->rveText->document()->isEmpty());
    EXPECT_EQ(nodeCount(*w), GetParam().nodes);
    // With no node there is nothing to select, so the selected index is -1; otherwise the first
    // node is selected.
    EXPECT_EQ(w->selectedIndex(), GetParam().nodes > 0 ? 0 : -1);
    EXPECT_EQ(w->bookTexts().title, GetParam().title);
    // The history is {0} whether or not a node was read.
    EXPECT_EQ(w->navigation().history(), QList<int>{0});
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedReader, testing::ValuesIn(kDamaged),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReaderStartup, ABookOfThreeChaptersShowsTheFirstAndItsTitle)
{
    const auto w = startReader(compiledProgram(threeChapters()));
    EXPECT_EQ(w->tvContent->topLevelItemCount(), 3);
    EXPECT_EQ(w->selectedIndex(), 0);
    EXPECT_EQ(w->rveText->toPlainText(), "Текст главы 0");
    EXPECT_EQ(w->Ribbon1->caption(), "Книга");
    EXPECT_EQ(w->bookTexts().author, "Автор");
    EXPECT_EQ(w->bookTexts().subject, "Тема");
}

TEST_F(ReaderStartup, TheHeaderIsReadByItsFiveKeysOnly)
{
    // One record with zero-length title and content, so only the header changes between the cases.
    const QByteArray records = int32s({0, 0, 0, 0});
    struct { const char *header; const char *title; const char *author; } cases[] = {
        {R"({"infAuthor":"А","x":[1,{}],"infTitle":"Т","mrgTop":"bad"})", "Т", "А"},
        {R"({"infAuthor":"А"})", "Без названия", "А"},
        {R"({"INFTITLE":"Т","infauthor":"А"})", "Без названия", "Неизвестный"},
        {R"({"infTitle":"Первый","infTitle":"Второй"})", "Второй", "Неизвестный"},
    };
    for (const auto &c : cases) {
        const auto w = startReader(compiledProgram(rawBook(QString::fromUtf8(c.header), records)));
        EXPECT_EQ(w->Ribbon1->caption(), QString::fromUtf8(c.title)) << c.header;
        EXPECT_EQ(w->bookTexts().author, QString::fromUtf8(c.author)) << c.header;
    }
}

TEST_F(ReaderStartup, MoreRecordsThanSlotsKeepTheTableWhole)
{
    QByteArray records;
    // kSlots + 1 records, each with a one-byte content, a letter cycling from 'a'.
    for (int k = 0; k < ReaderChapterTable::kSlots + 1; ++k)
        records += int32s({0, k, 0, 1}) + QByteArray(1, char('a' + k % 26));
    const auto w = startReader(compiledProgram(rawBook("{}", records)));
    EXPECT_EQ(w->tvContent->topLevelItemCount(), ReaderChapterTable::kSlots);
    EXPECT_EQ(w->chapters().at(ReaderChapterTable::kSlots - 1), QByteArray(1, char('a' + 10000 % 26)));
    // The slot past the table's end reads as empty.
    EXPECT_EQ(w->chapters().at(ReaderChapterTable::kSlots), QByteArray());
    // The header "{}" has no title, so the caption keeps the default.
    EXPECT_EQ(w->Ribbon1->caption(), kDefaultTitle);
}

TEST_F(ReaderStartup, AChainOfChaptersAsDeepAsTheTableOpensExpandsAndCloses)
{
    QByteArray records;
    // The first value of each record is its level, so record k sits one level below record k - 1
    // and the tree is one chain as deep as the table has slots.
    for (int k = 0; k < ReaderChapterTable::kSlots; ++k)
        records += int32s({k, k, 0, 0});
    auto w = startReader(compiledProgram(rawBook("{}", records)));
    w->show();
    EXPECT_EQ(nodeCount(*w), ReaderChapterTable::kSlots);
    w->rvActionExpandAll->trigger();
    w->rvActionLast->trigger();
    EXPECT_EQ(w->selectedIndex(), ReaderChapterTable::kSlots - 1);
    w->rvActionCollapseAll->trigger();
    // Destroying the window inside the test takes the whole chain down while the test is still
    // running.
    w.reset();
}

TEST_F(ReaderStartup, TheBookIsLeftAsOneTxtInTheTemporaryFolder)
{
    const QByteArray book = threeChapters();
    const auto w = startReader(compiledProgram(book));
    // Right after start-up, before the window is shown, no copy of the book exists yet.
    EXPECT_FALSE(QFile::exists(QDir(temporaryFolder()).filePath("1.txt")));  // not before the window is up
    EXPECT_EQ(checkedWhole(*w), true);
    QFile copy(QDir(temporaryFolder()).filePath("1.txt"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // Once the whole book has checked out, 1.txt holds exactly the book's bytes.
    EXPECT_EQ(copy.readAll(), book);
}

TEST_F(ReaderStartup, TheBookShowsWithoutTheTemporaryFolderWhichStaysMissing)
{
    removeTemporaryFolder();
    const auto w = startReader(compiledProgram(threeChapters()));
    EXPECT_EQ(w->rveText->toPlainText(), "Текст главы 0");
    EXPECT_EQ(w->Ribbon1->caption(), "Книга");
    EXPECT_EQ(checkedWhole(*w), true);
    // The reader does not create the folder again just to leave the copy there.
    EXPECT_FALSE(QFileInfo::exists(temporaryFolder()));
}

TEST_F(ReaderStartup, AStaleOneTxtIsNeverReadBack)
{
    // A valid one-chapter book in 1.txt, next to a program that carries no book: the reader shows
    // no chapter, so it never falls back to that file.
    writeFile(temporaryFolder(), "1.txt", bookFile(numberedChapters({0}), namedBook()));
    const auto w = startReader(QByteArray("\x7f" "ELF reader without a book"));
    EXPECT_EQ(w->tvContent->topLevelItemCount(), 0);
    EXPECT_EQ(w->Ribbon1->caption(), kDefaultTitle);
}

namespace {

// 10,000 short chapters of the realistic kind, each with a small picture of its own.
const QByteArray &tenThousandChapters()
{
    // Built once and shared by every test that uses it, since encoding it is slow.
    static const QByteArray book = encodeBook(bench::realisticBook({10000, 300, {48, 32}}));
    return book;
}

// Where the embedded book starts in a compiled program: it is the block's first entry.
qint64 bookStart(const QByteArray &program)
{
    // The trailer's first eight bytes, little-endian, give the offset of the block in the program,
    // and the book is the block's first entry.
    return qint64(qFromLittleEndian<quint64>(program.constData() + program.size() - kTrailerSize));
}

} // namespace

TEST_F(ReaderStartup, ATenThousandChapterBookShowsItsFirstAndLastChapters)
{
    const auto w = startReader(compiledProgram(tenThousandChapters()));
    EXPECT_EQ(nodeCount(*w), 10000);
    EXPECT_EQ(w->Ribbon1->caption(), "Книга для замера");
    EXPECT_TRUE(w->rveText->toPlainText().startsWith(bench::chapterHeading(0) + ' '));
    w->rvActionLast->trigger();
    EXPECT_EQ(w->selectedIndex(), 9999);
    EXPECT_TRUE(w->rveText->toPlainText().startsWith(bench::chapterHeading(9999) + ' '));
    // The last chapter's own picture shows on the page as an object replacement character.
    EXPECT_TRUE(w->rveText->toPlainText().contains(QChar::ObjectReplacementCharacter));  // its picture
    EXPECT_EQ(checkedWhole(*w), true);
    // The check of the whole book leaves the tree it finds as it is.
    EXPECT_EQ(nodeCount(*w), 10000);
}

TEST_F(ReaderStartup, ABookDamagedInItsLastChapterIsRefused)
{
    const ReaderBook placed = decodeReaderBook(tenThousandChapters());
    QByteArray program = compiledProgram(tenThousandChapters());
    // Ten bytes into the last chapter's content, so the header and every earlier chapter still
    // read as good.
    const qint64 damagedAt = bookStart(program) + placed.chapters.last().contentOffset + 10;
    program[damagedAt] = char(program[damagedAt] ^ 0x01);

    // Found when the chapter is read...
    auto w = startReader(program);
    // Only the first chapter has been read at this point, so the title is shown.
    EXPECT_EQ(w->Ribbon1->caption(), "Книга для замера");  // its first chapter checked out
    // Loading the damaged last chapter is what finds the damage here.
    w->rvActionLast->trigger();
    expectRefused(*w);

    // ...or by the check of the whole book once the window is up, whichever comes first.
    w = startReader(program);
    // The second reader never loads the last chapter; the whole-book check finds the damage,
    // refuses the book and writes no 1.txt.
    EXPECT_EQ(checkedWhole(*w), false);
    expectRefused(*w);
    EXPECT_FALSE(QFile::exists(QDir(temporaryFolder()).filePath("1.txt")));
}
