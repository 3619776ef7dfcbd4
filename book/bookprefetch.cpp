/*
 * Keeps at most one background read in a function-local static. startReadingBookFile replaces it
 * with a std::async load; loadBookFileStarted always empties it and uses its result only for the
 * same path with default settings.
 */
#include "book/bookprefetch.h"

#include <future>
#include <optional>

namespace qv {

namespace {

struct StartedRead {
    QString path;
    std::future<BookData> result;
};

std::optional<StartedRead> &startedRead()
{
    static std::optional<StartedRead> read;
    return read;
}

} // namespace

void startReadingBookFile(const QString &path)
{
    startedRead() = StartedRead{path, std::async(std::launch::async, [path] { return loadBookFile(path, {}); })};
}

BookData loadBookFileStarted(const QString &path, const BookSettings &previous)
{
    // A future from std::async waits for its read when it is dropped.
    std::optional<StartedRead> started = std::exchange(startedRead(), std::nullopt);
    if (started && started->path == path && previous == BookSettings())
        return started->result.get();
    return loadBookFile(path, previous);
}

} // namespace qv
