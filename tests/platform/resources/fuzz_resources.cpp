// Feeds arbitrary bytes as a program file to the resource block reader, read whole and read
// piece by piece (the first and last byte, then everything).

#include "platform/resources/checkedresource.h"
#include "platform/resources/resourceblock.h"
#include "platform/resources/resources.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qv::MemoryByteSource file(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const std::optional<QByteArray> whole = qv::findResource(file, qv::RT_RCDATA, QStringLiteral("qvm_info"));
    if (std::optional<qv::CheckedResource> book = qv::openResource(file, qv::RT_RCDATA, QStringLiteral("qvm_info"))) {
        (void)book->read(book->size() - 1, 1);
        (void)book->read(0, 1);
        const std::optional<QByteArray> pieces = book->read(0, book->size());
        // Read in pieces, a resource is what it is read whole (which also needs the other
        // resources of the block intact).
        if (whole && (!pieces || *pieces != *whole))
            __builtin_trap();
    }
    return 0;
}
