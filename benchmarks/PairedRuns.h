#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include <functional>

// One figure of ours beside a bare baseline that does the same work, timed
// in the same run as alternating pairs (the side that goes first changes
// from pair to pair), so that a change in the machine's load falls on both.
// The figure is the median of the paired ratios, with their spread (the
// distance between the first and the third quartile); the medians of each
// side are printed beside it.
//
// Report() prints the row and appends it to the file named by
// ZENTRO_BENCH_TABLE, where scripts/bench gathers every program's rows into
// one table. ZENTRO_BENCH_PAIRS overrides the pairs a Run() makes.
class PairedRuns
{
public:
    // One run of a side; returns what it measured (in the figure's unit):
    // a run may leave its own setting up out of the time.
    using Side = std::function<double()>;

    explicit PairedRuns(const QString& figure, const QString& goal = QString(),
                        const QString& unit = QStringLiteral("ms"));

    // Each side once to warm up, then the pairs.
    void Run(int pairs, const Side& ours, const Side& baseline);
    // Only the alternation, for runs that record several figures at once:
    // ours then the baseline in even pairs, the baseline first in odd ones,
    // and after each pair `done`.
    static void Alternate(int pairs, const std::function<void()>& ours, const std::function<void()>& baseline,
                          const std::function<void()>& done);
    void Add(double ours, double baseline);

    int Pairs() const { return int(ours_.size()); }
    double Ours() const;
    double Baseline() const;
    // Not a number when no pair had a baseline above zero.
    double Ratio() const;
    double Spread() const;

    void Report() const;

    // A figure against a fixed budget (a frame of 16 ms, say) instead of a
    // baseline: the ratio is the value over the budget, with no spread.
    static void ReportAgainstBudget(const QString& figure, double value, double budget, const QString& unit,
                                    const QString& goal, int runs);

    template<class F> static double TimeMs(F&& run)
    {
        QElapsedTimer timer;
        timer.start();
        run();
        return double(timer.nsecsElapsed()) / 1e6;
    }
    // This thread's processor time so far: what the main thread spends,
    // without the time other processes had the core.
    static double ThreadCpuMs();

private:
    static void write(const QString& figure, double ours, double baseline, const QString& unit, double ratio,
                      double spread, int pairs, const QString& goal);

    QString figure_;
    QString goal_;
    QString unit_;
    QVector<double> ours_;
    QVector<double> baseline_;
};
