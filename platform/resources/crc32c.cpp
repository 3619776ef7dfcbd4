/*
 * Computes CRC-32C in two ways that give equal values. One is a portable slicing-by-8 table loop;
 * the other uses the SSE4.2 instruction on x86-64 under GCC or Clang, chosen by a run-time
 * processor check. Both keep the usual inverted-register convention, so a result can be passed
 * back in to continue over the next chunk.
 */
#include "platform/resources/crc32c.h"

#include <QtEndian>
#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <nmmintrin.h>
// The macro is defined only where the compiler can target the instruction and run-time detection
// exists.
#define QV_CRC32C_SSE42 1
#endif

namespace qv {

namespace {

constexpr quint32 kPolynomial = 0x82F63B78u;  // Castagnoli, reflected

// Eight tables built at compile time: table 0 is the classic byte table, table k advances a
// byte's CRC by k further zero bytes, so the loop takes eight bytes a step ("slicing by 8").
using Tables = std::array<std::array<quint32, 256>, 8>;

constexpr Tables makeTables()
{
    Tables t{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? kPolynomial ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (quint32 i = 0; i < 256; ++i) {
        for (int k = 1; k < 8; ++k)
            t[k][i] = t[0][t[k - 1][i] & 0xFF] ^ (t[k - 1][i] >> 8);
    }
    return t;
}

constexpr Tables kTables = makeTables();

#ifdef QV_CRC32C_SSE42
// The target attribute allows SSE4.2 in this function alone. It is only called after
// hasCrcInstruction() returned true.
__attribute__((target("sse4.2"))) quint32 crc32cInstruction(const uchar *p, qsizetype n, quint32 crc)
{
    quint64 c = crc;
    for (; n >= 8; n -= 8, p += 8) {
        quint64 word;
        // memcpy reads eight bytes without any alignment or aliasing requirement.
        std::memcpy(&word, p, 8);
        // The instruction works on the raw register without inverting it, so crc32c does the
        // inversion around this call.
        c = _mm_crc32_u64(c, word);
    }
    crc = quint32(c);
    for (; n > 0; --n, ++p)
        crc = _mm_crc32_u8(crc, *p);
    return crc;
}

bool hasCrcInstruction()
{
    // The static local runs the processor check once; its initialisation is thread-safe.
    static const bool has = __builtin_cpu_supports("sse4.2");
    return has;
}
#endif

} // namespace

quint32 crc32cPortable(QByteArrayView bytes, quint32 crc)
{
    crc = ~crc;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    qsizetype n = bytes.size();
    for (; n >= 8; n -= 8, p += 8) {
        // The first four bytes are combined with the running CRC and the next four are taken
        // plain. Table 7 serves the byte furthest from the end of the eight. Reading little-endian
        // keeps the byte order the same on any host.
        const quint32 low = qFromLittleEndian<quint32>(p) ^ crc;
        const quint32 high = qFromLittleEndian<quint32>(p + 4);
        crc = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^ kTables[5][(low >> 16) & 0xFF]
            ^ kTables[4][low >> 24] ^ kTables[3][high & 0xFF] ^ kTables[2][(high >> 8) & 0xFF]
            ^ kTables[1][(high >> 16) & 0xFF] ^ kTables[0][high >> 24];
    }
    // The last 0 to 7 bytes go one at a time.
    for (; n > 0; --n, ++p)
        crc = kTables[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

quint32 crc32c(QByteArrayView bytes, quint32 crc)
{
#ifdef QV_CRC32C_SSE42
    if (hasCrcInstruction())
        return ~crc32cInstruction(reinterpret_cast<const uchar *>(bytes.data()), bytes.size(), ~crc);
#endif
    return crc32cPortable(bytes, crc);
}

} // namespace qv
