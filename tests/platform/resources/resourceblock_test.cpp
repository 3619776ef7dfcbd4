// The block reader against damaged program files: whatever the bytes, it finds nothing rather
// than trusting part of a block, and never reads outside the file.

#include "platform/resources/checkedresource.h"
#include "platform/resources/crc32c.h"
#include "platform/resources/resourceblock.h"
#include "platform/resources/resources.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// The program the block is appended after: 19 bytes repeated 20 times, 380 bytes, enough for the
// "program_cut_off" case to drop its first 100.
const QByteArray kProgram = QByteArray("\x7f" "ELF program bytes ") .repeated(20);
// 11 bytes repeated 50 times, 550 bytes, stored with no cuts, so as one piece.
const QByteArray kBook = QByteArray("book bytes ").repeated(50);
// A book cut into pieces: two heads and two contents.
const QByteArray kPieces = "head0" "content one" "head1" "content two";
// Cut offsets into kPieces: the pieces run 0–5 "head0", 5–16 "content one", 16–21 "head1" and
// 21–32 "content two", so the whole resource is 32 bytes.
const QList<qint64> kCuts = {5, 16, 21};


// A file with an intact block: the program followed by a block whose start is kProgram.size(),
// holding one resource of language 0.
QByteArray compiled()
{
    return kProgram + encodeResourceBlock(kProgram.size(), {{RT_RCDATA, "qvm_info", 0, kBook}});
}

// The trailer is the file's last kTrailerSize bytes; the cases below address its fields from here:
// block start at +0, directory offset at +8, directory size at +16, directory CRC at +20, entry
// count at +24 and version at +28.
qint64 trailerAt(const QByteArray &file) { return file.size() - kTrailerSize; }

template <typename T> void poke(QByteArray &bytes, qint64 at, T value)
{
    qToLittleEndian<T>(value, bytes.data() + at);
}
template <typename T> T peek(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<T>(bytes.constData() + at);
}

// Edits the first directory entry and makes the directory's CRC match again, so only the
// bounds checks stand between the reader and the bad value.
QByteArray withEntry(const std::function<void(QByteArray &entry)> &edit)
{
    QByteArray file = compiled();
    const qint64 t = trailerAt(file);
    // Offset and size come from the intact file's trailer, and the edit keeps the directory's
    // length, so the copy goes back at the same place.
    const qint64 dirOffset = qint64(peek<quint64>(file, t + 8));
    QByteArray dir = file.mid(dirOffset, peek<quint32>(file, t + 16));
    edit(dir);
    file.replace(dirOffset, dir.size(), dir);
    // Without re-signing, the directory CRC alone would reject every edit and the cases would
    // never reach the field check they are named after.
    poke<quint32>(file, t + 20, crc32c(dir));
    return file;
}

// Offsets inside the one directory entry "qvm_info" (8 code units of name).
constexpr qint64 kEntryNameLength = 6;
// The name starts at 8 and holds 8 code units of two bytes each, so the data offset follows at 8 +
// 16 = 24; the size sits at 32, the piece count at 40 and the first piece's size at 44.
constexpr qint64 kEntryOffset = 8 + 16;
constexpr qint64 kEntrySize = kEntryOffset + 8;
constexpr qint64 kEntryPieceCount = kEntrySize + 8;
constexpr qint64 kEntryFirstPieceSize = kEntryPieceCount + 4;

// make builds the file afresh for each run; state is what readResourceDirectory must report: None
// when no block is recognised at the end, Damaged when one is but fails a check.
struct DamagedCase {
    const char *name;
    std::function<QByteArray()> make;
    BlockState state;
};
// Lets gtest name a case in its output by its name rather than by its bytes.
void PrintTo(const DamagedCase &c, std::ostream *os) { *os << c.name; }


// The None cases lack the block's end or break its last byte; every other case keeps that end and
// breaks one thing behind it, so the reader must tell a file without a block from a file with a
// bad one.
const DamagedCase kDamaged[] = {
    {"no_block", [] { return kProgram; }, BlockState::None},
    {"empty_file", [] { return QByteArray(); }, BlockState::None},
    {"only_a_magic", [] { return QByteArray(kResourceBlockMagic.data(), 8); }, BlockState::None},
    {"bad_magic", [] { QByteArray f = compiled(); f[f.size() - 1] = 'X'; return f; },
     BlockState::None},
    {"truncated_block",
     [] { QByteArray f = compiled(); return f.remove(kProgram.size() + 10, 20); },
     BlockState::Damaged},
    {"program_cut_off",
     [] { QByteArray f = compiled(); return f.remove(0, 100); }, BlockState::Damaged},
    {"unknown_version",
     [] { QByteArray f = compiled(); poke<quint32>(f, trailerAt(f) + 28, 1); return f; },
     BlockState::Damaged},
    {"directory_offset_past_end",
     [] { QByteArray f = compiled(); poke<quint64>(f, trailerAt(f) + 8, quint64(-8)); return f; },
     BlockState::Damaged},
    {"directory_size_past_end",
     [] { QByteArray f = compiled(); poke<quint32>(f, trailerAt(f) + 16, 0xFFFFFFF0u); return f; },
     BlockState::Damaged},
    {"block_start_after_directory",
     [] { QByteArray f = compiled(); poke<quint64>(f, trailerAt(f), quint64(f.size())); return f; },
     BlockState::Damaged},
    {"entry_count_too_large",
     [] { QByteArray f = compiled(); poke<quint32>(f, trailerAt(f) + 24, 0xFFFFFFFFu); return f; },
     BlockState::Damaged},
    {"entry_count_beyond_directory",
     [] { QByteArray f = compiled(); poke<quint32>(f, trailerAt(f) + 24, 2); return f; },
     BlockState::Damaged},
    {"bad_directory_crc",
     [] { QByteArray f = compiled(); f[trailerAt(f) - 3] ^= 1; return f; }, BlockState::Damaged},
    {"bad_entry_crc",
     [] { QByteArray f = compiled(); f[kProgram.size() + 3] ^= 1; return f; }, BlockState::Damaged},
    {"name_length_past_directory",
     [] { return withEntry([](QByteArray &e) { poke<quint16>(e, kEntryNameLength, 300); }); },
     BlockState::Damaged},
    {"entry_size_past_end",
     [] { return withEntry([](QByteArray &e) { poke<quint64>(e, kEntrySize, quint64(1) << 62); }); },
     BlockState::Damaged},
    {"entry_size_wraps_around",
     [] { return withEntry([](QByteArray &e) { poke<quint64>(e, kEntrySize, quint64(-1)); }); },
     BlockState::Damaged},
    {"entry_offset_before_block",
     [] { return withEntry([](QByteArray &e) { poke<quint64>(e, kEntryOffset, 0); }); },
     BlockState::Damaged},
    {"entry_offset_past_end",
     [] { return withEntry([](QByteArray &e) { poke<quint64>(e, kEntryOffset, quint64(-2)); }); },
     BlockState::Damaged},
    {"no_pieces",
     [] { return withEntry([](QByteArray &e) { poke<quint32>(e, kEntryPieceCount, 0); }); },
     BlockState::Damaged},
    {"more_pieces_than_a_block_holds",
     [] { return withEntry([](QByteArray &e) { poke<quint32>(e, kEntryPieceCount, kMaxPieces + 1); }); },
     BlockState::Damaged},
    {"pieces_short_of_the_entry",
     [] { return withEntry([](QByteArray &e) { poke<quint64>(e, kEntryFirstPieceSize, kBook.size() - 1); }); },
     BlockState::Damaged},
    {"piece_past_the_entry",
     [] { return withEntry([](QByteArray &e) { poke<quint64>(e, kEntryFirstPieceSize, kBook.size() + 1); }); },
     BlockState::Damaged},
};

// Runs FindsNoResource once for each entry of kDamaged.
class DamagedProgram : public testing::TestWithParam<DamagedCase> {};

} // namespace

TEST(Crc32c, MatchesTheStandardCheckValuesWithAndWithoutTheInstruction)
{
    // The variant with the instruction and the portable one must give the same values, so the same
    // block checks out on any machine.
    for (const auto crc : {&crc32c, &crc32cPortable}) {
        EXPECT_EQ(crc("123456789", 0), 0xE3069283u);
        // The CRC of "12345" fed in as the starting value for "6789" must equal the CRC of all
        // nine bytes at once, which is what lets a resource be checked across parts.
        EXPECT_EQ(crc("6789", crc("12345", 0)), 0xE3069283u);
        EXPECT_EQ(crc("The quick brown fox jumps over the lazy dog", 0), 0x22620404u);
        EXPECT_EQ(crc("", 0), 0u);
    }
    // 100003 is odd and leaves a remainder after any whole number of 4- or 8-byte words, so both
    // variants are compared on a long run with a tail; the fill mixes i*131 with i>>7 so the bytes
    // do not repeat with a short period.
    QByteArray long_(100003, Qt::Uninitialized);
    for (qsizetype i = 0; i < long_.size(); ++i)
        long_[i] = char(i * 131 + (i >> 7));
    EXPECT_EQ(crc32c(long_), crc32cPortable(long_));
}

TEST(ResourceBlock, AnIntactBlockGivesItsResourceCaseInsensitively)
{
    MemoryByteSource file(compiled());
    BlockState state;
    const ResourceDirectory dir = readResourceDirectory(file, &state);
    EXPECT_EQ(state, BlockState::Valid);
    // blockStart equals the program's size because compiled() passed kProgram.size() to the
    // encoder.
    EXPECT_EQ(dir.blockStart, kProgram.size());
    ASSERT_EQ(dir.resources.size(), 1);
    // The name is matched without regard to case: "QVM_Info" finds "qvm_info"; another type or
    // another name finds nothing.
    EXPECT_EQ(findResource(file, RT_RCDATA, "QVM_Info"), kBook);
    EXPECT_EQ(findResource(file, RT_RCDATA + 1, "qvm_info"), std::nullopt);
    EXPECT_EQ(findResource(file, RT_RCDATA, "other"), std::nullopt);
}

TEST(ResourceBlock, AnEntryRewrittenAsItWasStillChecksOut)
{
    // The damaged cases below rewrite one entry field and re-sign the directory.
    MemoryByteSource file(withEntry([](QByteArray &entry) {
        // Writes back the value already there, so the only change is the re-signing, which must
        // leave a readable block; otherwise the damaged cases could fail because of the helper
        // rather than their own edit.
        poke<quint64>(entry, kEntrySize, peek<quint64>(entry, kEntrySize));
    }));
    EXPECT_EQ(findResource(file, RT_RCDATA, "qvm_info"), kBook);
}

TEST(ResourceBlock, ABlockWrittenByAnotherProgramReads)
{
    QFile pieces(QDir::cleanPath(QStringLiteral(QV_TEST_DATA "/../corpus/fuzz_resources/book_cut_at_chapters")));
    ASSERT_TRUE(pieces.open(QIODevice::ReadOnly));
    const QByteArray inPieces = pieces.readAll();
    // The prefix runs through the word "program" (7 bytes, hence +7); the rest must equal, byte
    // for byte, what encodeResourceBlock writes for the same resource and cuts.
    const QByteArray tiny = inPieces.left(inPieces.indexOf("program") + 7);
    EXPECT_EQ(inPieces, tiny + encodeResourceBlock(tiny.size(), {{RT_RCDATA, "qvm_info", 0, kPieces, kCuts}}));

    // The fuzz seed was written from the layout table by a separate script.
    QFile seed(QDir::cleanPath(QStringLiteral(QV_TEST_DATA "/../corpus/fuzz_resources/one_book")));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    const QByteArray bytes = seed.readAll();
    MemoryByteSource file(bytes);
    // The seed's one resource must read back as "book bytes" and re-encode to the same bytes, so
    // the fuzzer starts from an intact block.
    EXPECT_EQ(findResource(file, RT_RCDATA, "qvm_info"), "book bytes");
    const QByteArray program = bytes.left(bytes.indexOf("program") + 7);
    EXPECT_EQ(bytes, program + encodeResourceBlock(program.size(), {{RT_RCDATA, "qvm_info", 0, "book bytes"}}));
}

TEST(CheckedResource, GivesEachPieceOnceItChecksOutAndRefusesEverythingAfterADamagedOne)
{
    QByteArray bytes = kProgram + encodeResourceBlock(kProgram.size(), {{RT_RCDATA, "qvm_info", 0, kPieces, kCuts}});
    // Resource data begins at the block start, so byte 25 of kPieces falls in the piece 21–32.
    bytes[kProgram.size() + 25] = 'T';  // inside "content two"
    MemoryByteSource file(bytes);
    std::optional<CheckedResource> book = openResource(file, RT_RCDATA, "qvm_info");
    ASSERT_TRUE(book);
    EXPECT_EQ(book->read(0, 5), "head0");
    // Bytes 4–6 cross from "head0" into "content one"; both pieces check out and are given.
    EXPECT_EQ(book->read(4, 3), "0co");
    EXPECT_EQ(book->read(16, 5), "head1");
    EXPECT_FALSE(book->damaged());
    // Bytes 20–21 reach into the damaged last piece, so the read fails and marks the resource
    // damaged; from then on even the intact first piece is refused.
    EXPECT_EQ(book->read(20, 2), std::nullopt);
    EXPECT_TRUE(book->damaged());
    EXPECT_EQ(book->read(0, 5), std::nullopt);
    // Read whole, the same block is refused at once.
    BlockState state;
    // The directory read sees the same damage at once and gives no resources.
    EXPECT_TRUE(readResourceDirectory(file, &state).resources.isEmpty());
    EXPECT_EQ(state, BlockState::Damaged);
}

TEST(CheckedResource, PiecesReadAheadAreGivenCheckedAndADamagedOneDamagesOnlyWhenReadComesToIt)
{
    const QByteArray intact = kProgram + encodeResourceBlock(kProgram.size(), {{RT_RCDATA, "qvm_info", 0, kPieces, kCuts}});
    QByteArray bytes = intact;
    // Byte 17 falls in "head1", 16–21.
    bytes[kProgram.size() + 17] = 'E';  // inside "head1"
    // One and three threads must give the same result.
    for (const int threads : {1, 3}) {
        MemoryByteSource file(bytes);
        std::optional<CheckedResource> book = openResource(file, RT_RCDATA, "qvm_info");
        ASSERT_TRUE(book);
        // A size of 5 takes the two 5-byte heads but not the 11-byte contents; reading the damaged
        // head ahead must not yet mark the resource damaged.
        book->readSmallPiecesAhead(5, threads);  // the heads, not the contents
        EXPECT_FALSE(book->damaged());
        EXPECT_EQ(book->read(0, 16), "head0content one");
        EXPECT_FALSE(book->damaged());
        // Only when a read reaches "head1" is it refused and the resource marked damaged.
        EXPECT_EQ(book->read(16, 2), std::nullopt);
        EXPECT_TRUE(book->damaged());

        MemoryByteSource whole(intact);
        std::optional<CheckedResource> intactBook = openResource(whole, RT_RCDATA, "qvm_info");
        ASSERT_TRUE(intactBook);
        intactBook->readSmallPiecesAhead(5, threads);
        // On the intact copy, reads across pieces read ahead and pieces not read ahead give
        // exactly the bytes of kPieces.
        EXPECT_EQ(intactBook->read(3, 20), kPieces.mid(3, 20));
        EXPECT_EQ(intactBook->read(0, 32), kPieces);
        EXPECT_FALSE(intactBook->damaged());
    }
}

TEST(CheckedResource, ReadsOutsideTheResourceAreRefused)
{
    MemoryByteSource file(kProgram + encodeResourceBlock(kProgram.size(), {{RT_RCDATA, "qvm_info", 0, kPieces, kCuts}}));
    std::optional<CheckedResource> book = openResource(file, RT_RCDATA, "qvm_info");
    ASSERT_TRUE(book);
    // A negative offset, a length one past the 32 bytes, a start at the end and a negative length:
    // each is refused.
    for (const auto &[offset, length] : {std::pair<qint64, qint64>{-1, 2}, {0, 33}, {32, 1}, {5, -1}})
        EXPECT_EQ(book->read(offset, length), std::nullopt) << offset << " " << length;
    // Refused reads outside the resource do not mark it damaged; the whole 32 bytes still read.
    EXPECT_EQ(book->read(0, 32), kPieces);
    EXPECT_FALSE(book->damaged());
}

TEST(ResourceBlock, TheNeutralLanguageIsPreferredWhenANameHasSeveral)
{
    // Language 1049 comes first and the neutral language 0 second, so the order in the block must
    // not decide the result.
    MemoryByteSource file(kProgram + encodeResourceBlock(kProgram.size(),
                                                         {{RT_RCDATA, "qvm_info", 1049, "ru"},
                                                          {RT_RCDATA, "qvm_info", 0, "neutral"}}));
    EXPECT_EQ(findResource(file, RT_RCDATA, "qvm_info"), "neutral");
}

TEST_P(DamagedProgram, FindsNoResource)
{
    MemoryByteSource file(GetParam().make());
    BlockState state;
    const ResourceDirectory dir = readResourceDirectory(file, &state);
    EXPECT_EQ(state, GetParam().state);
    // Even when the state is Damaged, the directory reports no block and no resources, so nothing
    // from a partly valid block is used.
    EXPECT_FALSE(dir.hasBlock);
    EXPECT_TRUE(dir.resources.isEmpty());
    EXPECT_EQ(findResource(file, RT_RCDATA, "qvm_info"), std::nullopt);
}

// Case names become test name suffixes, so they hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, DamagedProgram, testing::ValuesIn(kDamaged),
                         [](const auto &info) { return std::string(info.param.name); });
