#pragma once
// What a benchmark prints of its timed rounds: the minimum (the machine at its quietest) and the
// median (what an author typically waits), in microseconds.

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace qv {

struct Times {
    double min = 0;
    double median = 0;
};

inline Times timesOf(std::vector<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return {nanoseconds.front() / 1000.0, nanoseconds[nanoseconds.size() / 2] / 1000.0};
}

} // namespace qv
