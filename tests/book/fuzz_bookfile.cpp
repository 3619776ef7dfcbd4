// Feeds arbitrary bytes to both readings of a book file: the studio's (all or nothing) and the
// reader's (what was read before a failure). Neither may crash, read outside its input or
// allocate beyond it; the tree rebuilt from what the reader kept must name only earlier nodes.

#include "book/bookfile.h"
#include "platform/core/errors.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const qv::BookData book = qv::decodeBook(bytes, qv::BookSettings{});
        if (book.chapters.isEmpty() || book.chapters.size() > qv::kMaxChapters)
            __builtin_trap();
    } catch (const qv::Error &) {
    }
    const qv::ReaderBook reader = qv::decodeReaderBook(bytes);
    if (reader.chapters.size() > qv::kMaxChapters)
        __builtin_trap();
    QList<qint32> levels;
    for (const qv::ReaderChapter &c : reader.chapters) {
        if (c.contentOffset < 0 || c.contentSize < 0 || c.contentSize > bytes.size() - c.contentOffset)
            __builtin_trap();
        levels.append(c.level);
    }
    const QList<int> parents = qv::parentsFromLevels(levels);
    for (int k = 0; k < parents.size(); ++k) {
        if (parents[k] < -1 || parents[k] >= k)
            __builtin_trap();
    }
    return 0;
}
