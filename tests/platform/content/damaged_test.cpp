// Damaged and hostile content streams: the reader never crashes, hangs, reads outside its input
// or allocates without bound; it keeps what it could read and reports the stream incomplete.
#include "platform/content/contentrecords.h"
#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/content/propertyvalue.h"
#include "platform/content/recordstream.h"
#include "sampledocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace qv::content;

// A stream written record by record. Format 0 is a block format, format 1 a character format.
class Craft {
public:
    // The header is four magic bytes, a 16-bit version and a 32-bit size left at zero until
    // stream() fills it; the two formats that follow get ids 0 and 1 in the order written, which
    // every crafted text run relies on.
    Craft()
    {
        w.raw("QVCS");
        w.u16(kVersion);
        w.u32(0);
        format(QTextFormat::BlockFormat);
        format(QTextFormat::CharFormat);
    }
    Craft &format(int type)
    {
        w.beginRecord(TagFormat);
        w.u32(quint32(type));
        w.endRecord();
        return *this;
    }
    // One paragraph of one text run: the block's three fields are 0, 1 and kNone as in every
    // ordinary crafted block, and the run names character format 1.
    Craft &paragraph(const QString &text)
    {
        w.beginRecord(TagBlock);
        w.u32(0);
        w.u32(1);
        w.u32(kNone);
        w.beginRecord(TagText);
        w.u32(1);
        w.string(text);
        w.endRecord();
        w.endRecord();
        return *this;
    }
    // A record of the given tag whose payload `body` writes.
    Craft &record(quint16 tag, const std::function<void(RecordWriter &)> &body)
    {
        // Records nest: `body` may open and close records of its own inside this one.
        w.beginRecord(tag);
        body(w);
        w.endRecord();
        return *this;
    }
    // The stream with the size of its records in the header.
    QByteArray stream() const
    {
        // The bytes are copied, so records can still be added after a call and stream() called
        // again.
        QByteArray out = bytes;
        // The size counts everything after the 10-byte header and goes into the header's last four
        // bytes, at offset 6, in big-endian order.
        qToBigEndian(quint32(out.size() - kHeader), out.data() + kHeader - 4);
        return out;
    }

    // 4 magic bytes + 2 version bytes + 4 size bytes.
    static constexpr int kHeader = 10;
    QByteArray bytes;
    // Declared after `bytes`, so `bytes` is constructed before the writer is given its address.
    RecordWriter w{&bytes};
};

void table(Craft &c, quint32 rows, quint32 columns)
{
    // A table record with its rows, its columns and kNone as its format, and no cells at all.
    c.record(TagTable, [=](RecordWriter &w) {
        w.u32(rows);
        w.u32(columns);
        w.u32(kNone);
    });
}

struct Loaded {
    bool complete;
    QString text;
};

Loaded load(const QByteArray &stream)
{
    QTextDocument doc;
    // The flag is what the loader returns, false in every damaged case below, while what it could
    // read is left in `doc`.
    const bool complete = qv::LoadRVFFromStream(doc, stream);
    doc.toHtml();  // everything loaded must also be fit to write out
    return {complete, doc.toPlainText()};
}

TEST(ContentDamage, EveryTruncationLoadsAPrefixAndIsIncomplete)
{
    const QByteArray stream
        = Craft().paragraph("first").paragraph("second").paragraph("third").stream();
    // The intact stream must load completely, or no cut of it could be judged.
    ASSERT_TRUE(load(stream).complete);
    const QString full = load(stream).text;
    // Every proper prefix, from one byte to one short of the whole, must be incomplete and its
    // text must begin the full text.
    for (qsizetype size = 1; size < stream.size(); ++size) {
        const Loaded cut = load(stream.left(size));
        EXPECT_FALSE(cut.complete) << "cut at " << size;
        EXPECT_TRUE(full.startsWith(cut.text)) << "cut at " << size;
    }
    // Dropping the last byte cuts the third paragraph's record, so only the first two paragraphs
    // remain.
    EXPECT_EQ(load(stream.left(stream.size() - 1)).text, "first\nsecond");
}

TEST(ContentDamage, EveryTruncationOfARichChapterIsSafe)
{
    // The stream comes from a real save of the document buildEveryFeature fills, so the cuts land
    // inside records the writer actually produces.
    QTextDocument doc;
    buildEveryFeature(doc);
    // Saved once; the loop then cuts it at every size below 2000 and in steps of 97 after that: 1,
    // 2, ..., 1999, 2000, 2097, 2194 and on.
    const QByteArray stream = qv::SaveRVFToStream(doc);
    // Every byte up to the content, then a stride through the picture bodies and the rest.
    for (qsizetype size = 1; size < stream.size(); size += size < 2000 ? 1 : 97)
        EXPECT_FALSE(load(stream.left(size)).complete) << "cut at " << size;
}

TEST(ContentDamage, UnknownRecordsAreSkippedAndTheRestLoaded)
{
    // Tag 999 is not one the reader knows; its record is passed over and the paragraph after it
    // still loads.
    const QByteArray stream
        = Craft()
              .paragraph("one")
              .record(999, [](RecordWriter &w) { w.string("from a newer version"); })
              .paragraph("two")
              .stream();
    const Loaded loaded = load(stream);
    // A skipped record still marks the load incomplete.
    EXPECT_FALSE(loaded.complete);
    EXPECT_EQ(loaded.text, "one\ntwo");
}

// A table of `rows` x `columns` inside `depth` 1 x 1 tables.
QByteArray nestedTable(int depth, quint32 rows, quint32 columns)
{
    // Format ids follow the Craft's order: 0 block, 1 character, and 2 the frame format added
    // below for every table.
    constexpr quint32 kCharFormat = 1;
    constexpr quint32 kTableFormat = 2;
    QByteArray inner;
    {
        RecordWriter w(&inner);
        w.beginRecord(TagTable);
        w.u32(rows);
        w.u32(columns);
        w.u32(kTableFormat);
        w.endRecord();
    }
    // With depth 0 the loop does nothing and the stream holds the inner table alone; depth n gives
    // n + 1 tables.
    for (int level = 0; level < depth; ++level) {
        QByteArray outer;
        RecordWriter w(&outer);
        w.beginRecord(TagTable);
        w.u32(1);
        w.u32(1);
        w.u32(kTableFormat);
        w.beginRecord(TagCell);
        // The cell's four fields are written 0, 0, 1, 1, then its character format.
        for (int i = 0; i < 4; ++i)
            w.u32(i < 2 ? 0 : 1);
        w.u32(kCharFormat);
        w.raw(inner);
        w.endRecord();
        w.endRecord();
        inner = outer;
    }
    Craft craft;
    craft.format(QTextFormat::FrameFormat);
    craft.w.raw(inner);
    return craft.stream();
}

TEST(ContentDamage, TablesStayWithinTheLayoutAllowance)
{
    // Qt lays a nested table out once per pass over its parent: a big table deep inside others
    // took seconds to lay out.
    struct Case {
        const char *name;
        int depth;
        quint32 rows, columns;
        bool loads;
    } cases[] = {
        {"long table on the page", 0, 5000, 10, true},
        {"table in a table", 1, 200, 100, true},
        {"big table deep inside", 4, 255, 258, false},
        {"small table twelve deep", 11, 4, 4, true},
        {"one cell deepest allowed", kMaxDepth - 1, 1, 1, true},
        {"one cell too deep", kMaxDepth, 1, 1, false},
    };
    // Each case loads into a fresh document and checks completeness. The depth counts only
    // wrapping tables, so kMaxDepth - 1 wrappers make kMaxDepth tables in all and still load,
    // while kMaxDepth wrappers make one too many.
    for (const Case &c : cases) {
        QTextDocument doc;
        EXPECT_EQ(qv::LoadRVFFromStream(doc, nestedTable(c.depth, c.rows, c.columns)), c.loads)
            << c.name;
    }
}

TEST(ContentDamage, MoreHeaderRowsThanRowsAreCut)
{
    // Qt's layout crashed on a table with collapsed borders and more header rows than rows; one
    // more is already too many, as many as the rows is whole.
    struct Case {
        const char *name;
        int headerRows;
        bool complete;
    } cases[] = {
        {"every row a header row", 3, true},
        {"one header row more than rows", 4, false},
        {"two header rows more", 5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        QTextTableFormat format;
        format.setBorderCollapse(true);
        format.setHeaderRowCount(c.headerRows);
        // A 3 x 3 table is saved with the asked header row count; the loader must keep the table
        // but never with more header rows than rows.
        QTextCursor(&doc).insertTable(3, 3, format);
        const QByteArray stream = qv::SaveRVFToStream(doc);

        QTextDocument loaded;
        EXPECT_EQ(qv::LoadRVFFromStream(loaded, stream), c.complete);
        auto *table = qobject_cast<QTextTable *>(loaded.rootFrame()->childFrames().value(0));
        ASSERT_NE(table, nullptr);
        // Even when 4 or 5 were saved, the loaded table has 3 header rows, as many as its rows.
        EXPECT_EQ(table->format().headerRowCount(), 3);
        // Forcing a layout of the loaded table exercises it with its header rows cut.
        loaded.setTextWidth(600);
        loaded.documentLayout()->documentSize();
    }
}

// A paragraph whose one text run names character format `format` and claims `byteCount` bytes
// of UTF-16 text, followed by the text "ab" (4 bytes).
void textBlock(Craft &c, quint32 format, quint32 byteCount)
{
    // The run's bytes are two 16-bit units, while byteCount is written on its own and may disagree
    // with them.
    c.record(TagBlock, [=](RecordWriter &w) {
        w.u32(0);
        w.u32(1);
        w.u32(kNone);
        w.beginRecord(TagText);
        w.u32(format);
        w.u32(byteCount);
        w.raw(QByteArray("\0a\0b", 4));
        w.endRecord();
    });
}

// Each hostile text run fails for its own reason: the same run with that one field made valid
// loads whole (the first row), so a case cannot pass on a fault of the stream around it.
TEST(ContentDamage, HostileTextRunsFailForTheirOwnReason)
{
    struct Case {
        const char *name;
        quint32 format, byteCount;
        bool complete;
        QString text;  // after "good\n"
    } cases[] = {
        {"valid run", 1, 4, true, "ab"},
        {"text length beyond the record", 1, 0xFFFFFFF0, false, ""},
        {"odd text length", 1, 3, false, ""},
        {"format id out of range", 0x7FFFFFFF, 4, false, "ab"},
        {"text with a block format", 0, 4, false, "ab"},
    };
    // Cases with a bad length lose the run's text; cases with a bad format keep "ab" but report
    // the stream incomplete. 3 is odd, so it cannot be whole 16-bit units, and 0xFFFFFFF0 is far
    // beyond the run's four bytes.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Craft craft;
        craft.paragraph("good");
        textBlock(craft, c.format, c.byteCount);
        const Loaded loaded = load(craft.stream());
        EXPECT_EQ(loaded.complete, c.complete);
        EXPECT_EQ(loaded.text, "good\n" + c.text);
    }
}

TEST(ContentDamage, RefusedTableLeavesTheParagraphsApart)
{
    Craft craft;
    craft.paragraph("before");
    // A table with no rows is refused, yet the paragraphs on either side still load as two
    // separate lines.
    table(craft, 0, 3);
    craft.paragraph("after");
    const Loaded loaded = load(craft.stream());
    EXPECT_FALSE(loaded.complete);
    EXPECT_EQ(loaded.text, "before\nafter");
}

TEST(ContentDamage, UnknownValueKindLeavesTheOtherProperties)
{
    Craft craft;
    craft.record(TagFormat, [](RecordWriter &w) {
        w.u32(QTextFormat::CharFormat);
        // Kind 77 carries a key and a value the reader cannot interpret; it is passed over, and
        // the next property, italic on, still applies.
        w.beginRecord(77);  // a kind this reader does not know
        w.i32(QTextFormat::FontItalic);
        w.u32(12345);
        w.endRecord();
        w.beginRecord(KindBool);
        w.i32(QTextFormat::FontItalic);
        w.u8(1);
        w.endRecord();
    });
    craft.record(TagBlock, [](RecordWriter &w) {
        w.u32(0);
        w.u32(1);
        w.u32(kNone);
        w.beginRecord(TagText);
        // Format 2 is the character format just written, after the Craft's own 0 and 1.
        w.u32(2);
        w.string("italic");
        w.endRecord();
    });
    QTextDocument doc;
    EXPECT_FALSE(qv::LoadRVFFromStream(doc, craft.stream()));
    QTextCursor c(&doc);
    // Position 3 lies inside "italic", so the cursor reads that run's format.
    c.setPosition(3);
    EXPECT_TRUE(c.charFormat().fontItalic());
}

TEST(ContentDamage, WrongMagicOrVersionLoadsNothing)
{
    QByteArray stream = Craft().paragraph("text").stream();
    QByteArray magic = stream;
    // Four bad inputs: a wrong first magic byte, a changed byte 5 inside the 16-bit version field
    // at offsets 4 and 5, a magic cut to three bytes, and a header that stops after one version
    // byte.
    magic[0] = 'X';
    QByteArray version = stream;
    version[5] = 2;
    for (const QByteArray &bad : {magic, version, QByteArray("QVC"), QByteArray("QVCS\0", 5)}) {
        QTextDocument doc;
        doc.setPlainText("old");
        EXPECT_FALSE(qv::LoadRVFFromStream(doc, bad));
        // Even when refused, the load leaves the document empty: "old" is gone.
        EXPECT_TRUE(doc.isEmpty());
    }
}

TEST(ContentDamage, DeepNestingStopsAtTheCap)
{
    // Tables nested in their first cell far deeper than the reader goes.
    const QByteArray stream = nestedTable(200, 1, 1);
    QTextDocument doc;
    EXPECT_FALSE(qv::LoadRVFFromStream(doc, stream));
    int depth = 0;
    // Depth counts the chain of first child frames from the root, one per table loaded.
    for (QTextFrame *frame = doc.rootFrame(); !frame->childFrames().isEmpty(); ++depth)
        frame = frame->childFrames().first();
    // 200 wrappers make 201 tables, but only kMaxDepth of them are kept.
    EXPECT_EQ(depth, kMaxDepth);
}

// Streams with one hostile record after a good paragraph: the paragraph stays, nothing breaks.
struct HostileCase {
    const char *name;
    std::function<void(Craft &)> add;
};

class HostileRecords : public ::testing::TestWithParam<HostileCase> { };

TEST_P(HostileRecords, GoodPartStaysAndStreamIsIncomplete)
{
    Craft craft;
    craft.paragraph("good");
    // Each case appends its one hostile record after the good paragraph.
    GetParam().add(craft);
    const Loaded loaded = load(craft.stream());
    EXPECT_FALSE(loaded.complete);
    EXPECT_TRUE(loaded.text.startsWith("good"));
}

void cell(Craft &c, std::array<quint32, 4> where)
{
    // A 2 x 2 table with a single cell whose four fields are `where`, in the order the nested
    // tables write 0, 0, 1, 1 for their only cell.
    c.record(TagTable, [=](RecordWriter &w) {
        w.u32(2);
        w.u32(2);
        w.u32(kNone);
        w.beginRecord(TagCell);
        for (quint32 v : where)
            w.u32(v);
        w.u32(kNone);
        w.endRecord();
    });
}

void property(
    Craft &c, int type, quint16 kind, qint32 key, const std::function<void(RecordWriter &)> &value)
{
    // A format record of `type` holding one property record of `kind`, its key, and whatever
    // `value` writes.
    c.record(TagFormat, [=](RecordWriter &w) {
        w.u32(quint32(type));
        w.beginRecord(kind);
        w.i32(key);
        value(w);
        w.endRecord();
    });
}

INSTANTIATE_TEST_SUITE_P(ContentDamage, HostileRecords,
    ::testing::Values(HostileCase{"record_longer_than_input",
                          [](Craft &c) {
                              // Written by hand with no endRecord: the block tag, then 0x7FFFFFFF,
                              // then only five bytes.
                              c.w.u16(TagBlock);
                              c.w.u32(0x7FFFFFFF);
                              c.w.raw("short");
                          }},
        HostileCase{
            "table_of_four_billion_rows", [](Craft &c) { table(c, 0xFFFFFFFF, 0xFFFFFFFF); }},
        HostileCase{"table_beyond_cell_budget",
            [](Craft &c) { table(c, kMaxTableRows, kMaxTableColumns); }},
        HostileCase{"table_without_rows", [](Craft &c) { table(c, 0, 3); }},
        HostileCase{"cell_outside_table",
            [](Craft &c) {
                cell(c, {5, 0, 1, 1});
            }},
        HostileCase{"cell_span_beyond_table",
            [](Craft &c) {
                cell(c, {1, 1, 2, 0xFFFFFFFF});
            }},
        HostileCase{"cell_without_span",
            [](Craft &c) {
                cell(c, {0, 0, 0, 0});
            }},
        HostileCase{"list_value_of_four_billion_items",
            [](Craft &c) {
                // Only the count is written: it claims 0xFFFFFFFF items with no item behind it.
                property(c, QTextFormat::FrameFormat, KindList,
                    QTextFormat::TableColumnWidthConstraints,
                    [](RecordWriter &w) { w.u32(0xFFFFFFFF); });
            }},
        HostileCase{"list_nested_in_list",
            [](Craft &c) {
                property(c, QTextFormat::FrameFormat, KindList,
                    QTextFormat::TableColumnWidthConstraints, [](RecordWriter &w) {
                        // One item, and that item is itself an empty list.
                        w.u32(1);
                        w.beginRecord(KindList);
                        w.u32(0);
                        w.endRecord();
                    });
            }},
        HostileCase{"string_list_of_four_billion_strings",
            [](Craft &c) {
                property(c, QTextFormat::CharFormat, KindStringList, QTextFormat::FontFamilies,
                    [](RecordWriter &w) { w.u32(0xFFFFFFFF); });
            }},
        HostileCase{"font_size_not_a_number",
            [](Craft &c) {
                property(c, QTextFormat::CharFormat, KindReal, QTextFormat::FontPointSize,
                    [](RecordWriter &w) { w.f64(std::nan("")); });
            }},
        HostileCase{"font_size_of_a_house",
            [](Craft &c) {
                property(c, QTextFormat::CharFormat, KindReal, QTextFormat::FontPointSize,
                    [](RecordWriter &w) { w.f64(50000); });
            }},
        HostileCase{"picture_wider_than_a_page",
            [](Craft &c) {
                property(c, QTextFormat::CharFormat, KindReal, QTextFormat::ImageWidth,
                    [](RecordWriter &w) { w.f64(1e6); });
            }},
        HostileCase{"border_style_beyond_its_names",  // toHtml() looked the name up out of bounds
            [](Craft &c) {
                c.record(TagRootFrame, [](RecordWriter &w) {
                    w.u32(QTextFormat::FrameFormat);
                    w.beginRecord(KindInt);
                    w.i32(QTextFormat::FrameBorderStyle);
                    w.i32(0xFFFFFF);
                    w.endRecord();
                });
            }},
        HostileCase{"cell_border_of_a_billion",  // overflowed Qt's fixed point: layout hung
            [](Craft &c) {
                // 1 << 30 is 1073741824.
                property(c, QTextFormat::CharFormat, KindInt, QTextFormat::TableCellBottomBorder,
                    [](RecordWriter &w) { w.i32(1 << 30); });
            }},
        HostileCase{"cell_spans_as_properties",
            [](Craft &c) {
                property(c, QTextFormat::CharFormat, KindInt, QTextFormat::TableCellRowSpan,
                    [](RecordWriter &w) { w.i32(1000000); });
            }},
        HostileCase{"object_index_property",
            [](Craft &c) {
                property(c, QTextFormat::BlockFormat, KindInt, QTextFormat::ObjectIndex,
                    [](RecordWriter &w) { w.i32(0); });
            }},
        HostileCase{"format_of_unknown_type",
            [](Craft &c) { c.record(TagFormat, [](RecordWriter &w) { w.u32(0x99); }); }},
        HostileCase{"meta_count_of_four_billion",
            [](Craft &c) { c.record(TagMeta, [](RecordWriter &w) { w.u32(0xFFFFFFFF); }); }},
        HostileCase{"property_that_qt_declares",
            [](Craft &c) {
                // maximumBlockCount is a property QTextDocument declares itself; a value of 1
                // would limit the document to one block.
                c.record(TagDocProperty, [](RecordWriter &w) {
                    w.bytes("maximumBlockCount");
                    w.beginRecord(KindInt);
                    w.i32(1);
                    w.endRecord();
                });
            }},
        HostileCase{"property_name_with_nul",  // set a property named "" that did not save back
            [](Craft &c) {
                c.record(TagDocProperty, [](RecordWriter &w) {
                    // Two bytes: a NUL, then x.
                    w.bytes(QByteArray("\0x", 2));
                    w.beginRecord(KindInt);
                    w.i32(1);
                    w.endRecord();
                });
            }},
        HostileCase{"picture_body_beyond_input",
            [](Craft &c) {
                c.record(TagPicture, [](RecordWriter &w) {
                    w.string("qvpicture:1");
                    w.bytes("png");
                    // A body length of 0x7FFFFFFF with no bytes after it.
                    w.u32(0x7FFFFFFF);
                });
            }},
        HostileCase{"picture_without_bytes",  // showed nothing, and lost its name on reload
            [](Craft &c) {
                c.record(TagPicture, [](RecordWriter &w) {
                    w.string("qvpicture:1");
                    w.bytes("png");
                    // An empty byte string as the body.
                    w.bytes({});
                });
            }},
        HostileCase{"list_never_declared",
            [](Craft &c) {
                c.record(TagBlock, [](RecordWriter &w) {
                    w.u32(0);
                    w.u32(1);
                    // The third block field names a list, kNone in ordinary paragraphs; 12 names
                    // one never declared.
                    w.u32(12);
                });
            }},
        HostileCase{"list_id_equal_to_the_list_count",  // one list declared, id 1 named
            [](Craft &c) {
                c.format(QTextFormat::ListFormat);
                // The list record names format 2, the list format just added; the one list
                // declared has id 0, so the block's 1 is out of range.
                c.record(TagList, [](RecordWriter &w) { w.u32(2); });
                c.record(TagBlock, [](RecordWriter &w) {
                    w.u32(0);
                    w.u32(1);
                    w.u32(1);
                });
            }},
        HostileCase{"garbage_after_the_last_record", [](Craft &c) { c.w.raw("xyz"); }}),
    [](const auto &info) { return std::string(info.param.name); });

// A picture in a stream with no body, named after a picture file on disk, or a text run with
// the same name and an image's object type.
class ContentPictureNamedAfterFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A real 4 x 4 red PNG sits where the crafted format's name points, so a load that read
        // files by name would find one.
        ASSERT_TRUE(folder.isValid());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pictureFile("png", {4, 4}, Qt::red));
    }

    QByteArray stream(quint16 tag, const QString &text)
    {
        Craft craft;
        // Format 2 becomes an image format through its object type, named by the file's path.
        craft.record(TagFormat, [this](RecordWriter &w) {
            w.u32(QTextFormat::CharFormat);
            const QVariant properties[][2] = {{QTextFormat::ObjectType, QTextFormat::ImageObject},
                {QTextFormat::ImageName, path}};
            for (const auto &[key, value] : properties) {
                const qint32 k = key.toInt();
                qv::content::writeValue(w, value, &k);
            }
        });
        craft.record(TagBlock, [&](RecordWriter &w) {
            w.u32(0);
            w.u32(1);
            w.u32(kNone);
            w.beginRecord(tag);
            // The run names format 2; a text record also carries `text`, while any other tag
            // carries the format alone.
            w.u32(2);
            if (tag == TagText)
                w.string(text);
            w.endRecord();
        });
        return craft.stream();
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("secret.png");
};

TEST_F(ContentPictureNamedAfterFile, ImageRecordDoesNotReadTheFile)
{
    QTextDocument doc;
    // The image record with that format loads completely as an image, yet no picture body comes
    // from the file.
    EXPECT_TRUE(qv::LoadRVFFromStream(doc, stream(TagImage, {})));
    const QTextCharFormat format = doc.begin().begin().fragment().charFormat();
    ASSERT_TRUE(format.isImageFormat());
    EXPECT_TRUE(qv::pictureBody(doc, format.toImageFormat().name()).isNull());
}

TEST_F(ContentPictureNamedAfterFile, TextRunIsNoPicture)
{
    QTextDocument doc;
    // A text run holding the object replacement character under the image format loads as text,
    // not as an image.
    EXPECT_TRUE(qv::LoadRVFFromStream(doc, stream(TagText, QString(QChar::ObjectReplacementCharacter))));
    EXPECT_FALSE(doc.begin().begin().fragment().charFormat().isImageFormat());
}

TEST(ContentDamage, PictureClaimingHugeSizeIsKeptButNotDecoded)
{
    // A valid PNG header that claims 100000 x 100000 pixels, and nothing behind it.
    QByteArray png = pictureFile("png", {1, 1}, Qt::red);
    // PNG puts the IHDR width and height, each a big-endian 32-bit value, at bytes 16 to 23, after
    // the 8-byte signature and the chunk's length and type; 0x000186A0 is 100000.
    const char ihdr[] = {0x00, 0x01, char(0x86), char(0xA0), 0x00, 0x01, char(0x86), char(0xA0)};
    png.replace(16, 8, QByteArray(ihdr, 8));
    QTextDocument doc;
    QTextCursor(&doc).insertImage(qv::addPicture(doc, {"png", png}));
    const QString name = doc.begin().begin().fragment().charFormat().toImageFormat().name();
    EXPECT_EQ(qv::pictureBody(doc, name).bytes, png);
    // The bytes are kept exactly, but the resource does not decode to a pixmap.
    EXPECT_TRUE(doc.resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>().isNull());

    QTextDocument loaded;
    // The undecoded body survives a save and load unchanged.
    qv::LoadRVFFromStream(loaded, qv::SaveRVFToStream(doc));
    EXPECT_EQ(qv::pictureBody(loaded, name).bytes, png);
}

// Streams written before pens kept their brush pattern end the pen after its join: it loads
// as a solid pen, and whole.
TEST(ContentDamage, PenWithoutItsBrushPatternLoadsSolid)
{
    Craft craft;
    property(craft, QTextFormat::CharFormat, KindPen, QTextFormat::TextOutline, [](RecordWriter &w) {
        // The pen's fields in order: style, width, a colour flag, four 16-bit channels, cap and
        // join; nothing follows the join.
        w.u8(Qt::DashLine);
        w.f64(2);
        w.u8(1);  // a valid colour: red, green, blue, alpha
        for (quint16 channel : {0, 0, 0xFFFF, 0xFFFF})
            w.u16(channel);
        // Cap and join are written shifted down: RoundCap 0x20 >> 4 = 2, BevelJoin 0x40 >> 6 = 1.
        w.u8(Qt::RoundCap >> 4);
        w.u8(Qt::BevelJoin >> 6);
    });
    // The run uses format 2, the character format holding the pen, over the text "ab".
    textBlock(craft, 2, 4);
    QTextDocument doc;
    EXPECT_TRUE(qv::LoadRVFFromStream(doc, craft.stream()));
    QTextCursor cursor(&doc);
    cursor.setPosition(1);
    const QPen pen = cursor.charFormat().textOutline();
    // The missing brush pattern comes out solid, while the channels (0, 0, 0xFFFF) with full alpha
    // read as blue.
    EXPECT_EQ(pen.brush().style(), Qt::SolidPattern);
    EXPECT_EQ(pen.color(), QColor(Qt::blue));
    EXPECT_EQ(pen.style(), Qt::DashLine);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
}

} // namespace
