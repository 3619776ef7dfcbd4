/*
 * Helpers shared by the benchmarks: offscreen platform choice, count arguments, and short SHA-1
 * hashes of output.
 */
#include "bench/benchsetup.h"

#include <QCryptographicHash>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace qv::bench {

void runHeadless()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int countArgument(int argc, char **argv, int position, int fallback)
{
    // Non-numeric text reads as 0 through atoi, so it and any negative become 1.
    return argc > position ? std::max(1, std::atoi(argv[position])) : fallback;
}

QByteArray shortHex(const QByteArray &digest) { return digest.toHex().left(12); }

QByteArray outputHash(const QByteArray &bytes)
{
    return shortHex(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
}

} // namespace qv::bench
