#include "platform/resources/crc32.h"

#include <array>

namespace qv {

namespace {

// Reflected table of the polynomial 0xEDB88320, built at compile time.
constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> kTable = makeTable();

} // namespace

quint32 crc32(QByteArrayView bytes, quint32 crc)
{
    crc = ~crc;
    for (const char ch : bytes)
        crc = kTable[(crc ^ quint8(ch)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

} // namespace qv
