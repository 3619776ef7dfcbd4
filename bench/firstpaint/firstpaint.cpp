/*
 * Measures how long real programs take from process start to the first paint of their window, and
 * their peak memory at that point. For each program, startToFirstPaint launches it with widget
 * painting logs on, watches its merged output for the first flush of the named window class, then
 * reads the peak resident memory before killing it. compareStartUps runs a warm-up pass over every
 * case, then interleaves the cases round by round and prints each case against the first.
 */
#include "bench/firstpaint/firstpaint.h"
#include "bench/benchsetup.h"
#include "bench/roundtimes.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace qv::bench {

namespace {

// Read on the steady clock, which the log's boot-time stamps are compared against.
qint64 monotonicMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double peakMiBOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression hwm(QStringLiteral("VmHWM:\\s*(\\d+) kB"));
    const QRegularExpressionMatch m = hwm.match(QString::fromLatin1(status.readAll()));
    // -1 means the status file or its VmHWM line could not be read.
    return m.hasMatch() ? m.captured(1).toDouble() / 1024 : -1;
}

struct StartRound {
    // -1 marks a round in which no paint was seen.
    double milliseconds = -1;
    double peakMiB = -1;
};

StartRound startToFirstPaint(const QString &program, const QStringList &arguments, const QString &windowClass)
{
    // Matches a line starting with the log's seconds.milliseconds stamp followed by a flush of a
    // window of the given class, whose name is escaped.
    const QRegularExpression flushed(
        QStringLiteral("^\\s*(\\d+)\\.(\\d{3}) Flushing QRegion.* of %1\\(").arg(QRegularExpression::escape(windowClass)),
        QRegularExpression::MultilineOption);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time boot} %{message}"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const qint64 started = monotonicMilliseconds();
    process.start(program, arguments);
    QByteArray log;
    StartRound round;
    // waitForReadyRead returns false on a one-minute silence or when the process exits, which ends
    // the loop with the round unset.
    while (process.waitForReadyRead(60000)) {
        log += process.readAll();
        // The whole log is matched again each time, because a line can arrive split across two
        // reads.
        const QRegularExpressionMatch m = flushed.match(QString::fromLatin1(log));
        if (m.hasMatch()) {
            // A stamp of 12.345 becomes 12345 ms, and the start moment is subtracted.
            round.milliseconds = double(m.captured(1).toLongLong() * 1000 + m.captured(2).toLongLong() - started);
            // Read while the process is still alive, since its status file disappears once it
            // ends.
            round.peakMiB = peakMiBOf(process.processId());
            break;
        }
    }
    // The program is killed even after a successful round, because it would otherwise keep
    // running.
    process.kill();
    process.waitForFinished();
    if (round.milliseconds < 0)
        qFatal("%s never painted its window", qPrintable(program));
    return round;
}

double minimum(const std::vector<double> &values) { return *std::min_element(values.begin(), values.end()); }

} // namespace

StartArguments startArguments(int argc, char *argv[], const QList<int> &defaultChapters)
{
    StartArguments arguments;
    // The first argument is the round count, defaulting to the struct's 7.
    arguments.rounds = countArgument(argc, argv, 1, arguments.rounds);
    // Each later argument is one chapter count, each at least 1.
    for (int i = 2; i < argc; ++i)
        arguments.chapters << countArgument(argc, argv, i, 1);
    if (arguments.chapters.isEmpty())
        arguments.chapters = defaultChapters;
    return arguments;
}

void compareStartUps(const QList<StartCase> &cases, const QString &windowClass, int rounds)
{
    std::vector<std::vector<double>> times(cases.size()), peaks(cases.size());
    // Warm-up results are discarded.
    for (const StartCase &c : cases)
        startToFirstPaint(c.program, c.arguments, windowClass);
    for (int r = 0; r < rounds; ++r) {
        for (qsizetype k = 0; k < cases.size(); ++k) {
            const StartRound round = startToFirstPaint(cases[k].program, cases[k].arguments, windowClass);
            times[k].push_back(round.milliseconds);
            peaks[k].push_back(round.peakMiB);
        }
    }
    std::printf("%d rounds; start to first paint in ms (min / median), ratio to the first case; peak RSS in MiB "
                "(median)\n",
                rounds);
    constexpr double kMiB = 1024.0 * 1024.0;
    for (qsizetype k = 0; k < cases.size(); ++k) {
        // The extra is measured against the first case's median peak, so the first case's own
        // extra is 0.
        const double extra = medianOf(peaks[k]) - medianOf(peaks[0]);
        std::printf("%lld %-44s %6.0f / %6.0f ms  ratio %.2f / %.2f  peak %6.1f MiB (+%.1f MiB = %.3f of the book)\n",
                    qlonglong(k + 1), qPrintable(cases[k].name), minimum(times[k]), medianOf(times[k]),
                    minimum(times[k]) / minimum(times[0]), medianOf(times[k]) / medianOf(times[0]), medianOf(peaks[k]),
                    extra, cases[k].bookBytes ? extra / (double(cases[k].bookBytes) / kMiB) : 0.0);
    }
}

} // namespace qv::bench
