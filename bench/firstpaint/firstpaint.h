#pragma once
// The start-up of a real program, measured from outside: from the moment its process is started
// to the moment its window is first painted, and its peak memory until then.
//
// The moment of the first paint is the program's own: Qt's widget painting log says when the
// window is first flushed to the screen, stamped with the system's monotonic clock in
// milliseconds (the resolution of these figures); the log is on for every program alike. The
// program runs on the offscreen platform. Its peak resident memory is read from the kernel
// (VmHWM) at that moment, before the process is ended.

#include <QList>
#include <QString>
#include <QStringList>

namespace qv::bench {

struct StartCase {
    QString name;
    QString program;
    QStringList arguments;
    qint64 bookBytes = 0;  // the book the program starts with, if any
};

// The command line of a start-up benchmark: [rounds, default 7] [chapters...].
struct StartArguments {
    int rounds = 7;
    QList<int> chapters;
};
StartArguments startArguments(int argc, char *argv[], const QList<int> &defaultChapters);

// Starts every case once to warm up (program files and fonts come into the page cache), then
// each case once per round, in turn, so that a passing load on the machine falls on all of them
// alike. Prints a line a case: minimum and median time to the first paint of the program's
// window, the top-level widget of class `windowClass` ("qv::TForm1"), their ratios to the
// first case, and the median peak memory, with what it adds to the first case's as a part of
// the book. A program that paints no window within a minute ends the benchmark.
void compareStartUps(const QList<StartCase> &cases, const QString &windowClass, int rounds);

} // namespace qv::bench
