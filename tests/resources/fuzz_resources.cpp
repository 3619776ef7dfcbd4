// Feeds arbitrary bytes as a program file to the resource block reader.

#include "platform/resources/resourceblock.h"
#include "platform/resources/resources.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qv::MemoryByteSource file(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    (void)qv::findResource(file, qv::RT_RCDATA, QStringLiteral("qvm_info"));
    return 0;
}
