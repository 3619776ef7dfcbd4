#pragma once
// What every benchmark program starts with: an application on the offscreen platform, the
// counts of its command line, and the short hash printed beside a figure to show that a faster
// run did the same work.

#include <QByteArray>

namespace qv::bench {

// Call before the application object is made: the program runs on the offscreen platform unless
// QT_QPA_PLATFORM names another.
void runHeadless();

// The count given as command-line argument `position` (1 = the first): a whole number of at
// least 1, or `fallback` when the argument is not given.
int countArgument(int argc, char **argv, int position, int fallback);

// The first 12 hex digits of a digest, and of the SHA-1 of some bytes.
QByteArray shortHex(const QByteArray &digest);
QByteArray outputHash(const QByteArray &bytes);

} // namespace qv::bench
