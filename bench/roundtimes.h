#pragma once
// Timed rounds of a benchmark and what it prints of them: the minimum (the machine at its
// quietest) and the median (what an author typically waits).

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <vector>

namespace qv {

// The middle value; of an even count, the upper of the two middle ones.
template <class T>
T medianOf(std::vector<T> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct Times {
    double min = 0;     // microseconds
    double median = 0;  // microseconds
};

inline Times timesOf(const std::vector<qint64> &nanoseconds)
{
    return {*std::min_element(nanoseconds.begin(), nanoseconds.end()) / 1000.0, medianOf(nanoseconds) / 1000.0};
}

inline qint64 nanosecondsOf(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed();
}

// The nanoseconds of each round of two sides run in turn, after one warm-up run of each (fonts
// load, caches fill), so that a passing load on the machine falls on both alike. `untimed`, when
// given, runs before each round, the warm-up included, outside the timing.
struct TurnTimes {
    std::vector<qint64> ours;
    std::vector<qint64> theirs;
};

inline TurnTimes takeTurns(int rounds, const std::function<void()> &ours, const std::function<void()> &theirs,
                           const std::function<void()> &untimed = {})
{
    const auto prepare = [&untimed] {
        if (untimed)
            untimed();
    };
    prepare();
    ours();
    theirs();
    TurnTimes times;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        times.ours.push_back(nanosecondsOf(ours));
        times.theirs.push_back(nanosecondsOf(theirs));
    }
    return times;
}

} // namespace qv
