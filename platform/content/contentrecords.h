#pragma once
// Tags, version and limits of the content stream, shared by its writer and reader. What each
// record holds is the table at the top of contentreader.h.

#include <QtGlobal>

namespace qv::content {

inline constexpr char kMagic[4] = {'Q', 'V', 'C', 'S'};
inline constexpr quint16 kVersion = 1;
inline constexpr quint32 kNone = 0xFFFFFFFF;  // "no format", "no list"

// Records of the stream and of containers.
enum Tag : quint16 {
    TagMeta = 1,
    TagDocProperty = 2,
    TagRootFrame = 3,
    TagFormat = 4,
    TagList = 5,
    TagPicture = 6,
    TagBlock = 10,
    TagTable = 11,
    TagFrame = 12,
    TagCell = 13,
    TagText = 20,
    TagImage = 21,
};

// Value kinds: the tags of value records inside formats, lists and document properties.
enum ValueKind : quint16 {
    KindBool = 1,
    KindInt = 2,
    KindInt64 = 3,
    KindReal = 4,
    KindString = 5,
    KindStringList = 6,
    KindColor = 7,
    KindBrush = 8,
    KindPen = 9,
    KindLength = 10,
    KindList = 11,
    KindBytes = 12,
};

// Fixed caps the reader checks before it allocates or builds anything, besides what remains of
// the input. Real chapters stay far below each.
// Levels of tables and frames inside each other: more than pasted pages bring; a table of single
// cells this deep is also about what kMaxCellWork below lets through.
inline constexpr int kMaxDepth = 16;
inline constexpr qint64 kMaxTextBytes = 64 << 20;      // one text run
inline constexpr qint64 kMaxValueBytes = 1 << 20;      // one string value (href, tooltip...)
inline constexpr qint64 kMaxNameBytes = 256;           // property names, image format names
inline constexpr qint64 kMaxPictureBytes = 256 << 20;  // one picture body
inline constexpr quint32 kMaxListItems = 4096;         // items of a list value
inline constexpr quint32 kMaxFormats = 1 << 20;
inline constexpr quint32 kMaxLists = 1 << 16;
inline constexpr quint32 kMaxPictures = 10000;
inline constexpr quint32 kMaxTableRows = 10000;
inline constexpr quint32 kMaxTableColumns = 1000;
// Qt lays a nested table out again for each pass over the table around it, so a table costs its
// cells times 2 to the power of its depth; all tables of a stream together stay below this
// (about a second of layout).
inline constexpr qint64 kMaxCellWork = 100000;
inline constexpr qint64 kMaxPicturePixels = 64LL << 20;  // all decoded pictures together
// Any number in a format: Qt lays text out in 26.6 fixed point, where a few lengths this long
// still add up without overflowing.
inline constexpr double kMaxMagnitude = 1e6;

} // namespace qv::content
