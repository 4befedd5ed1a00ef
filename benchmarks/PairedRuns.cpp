#include "PairedRuns.h"

#include "BenchFigures.h"

#include <QFile>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

QVector<double> ratiosOf(const QVector<double>& ours, const QVector<double>& baseline)
{
    QVector<double> ratios;
    for (int i = 0; i < ours.size(); ++i) {
        if (baseline.at(i) > 0)
            ratios.append(ours.at(i) / baseline.at(i));
    }
    return ratios;
}

QString number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("-");
    const double magnitude = std::fabs(value);
    return QString::number(value, 'f', magnitude >= 100 ? 1 : magnitude >= 1 ? 2 : 3);
}

} // namespace

PairedRuns::PairedRuns(const QString& figure, const QString& goal, const QString& unit)
    : figure_(figure), goal_(goal), unit_(unit)
{
}

void PairedRuns::Run(int pairs, const Side& ours, const Side& baseline)
{
    const int asked = qEnvironmentVariableIntValue("ZENTRO_BENCH_PAIRS");
    if (asked > 0)
        pairs = asked;
    ours();
    baseline();
    double o = 0;
    double b = 0;
    Alternate(
        pairs, [&] { o = ours(); }, [&] { b = baseline(); }, [&] { Add(o, b); });
}

void PairedRuns::Alternate(int pairs, const std::function<void()>& ours,
                           const std::function<void()>& baseline, const std::function<void()>& done)
{
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            ours();
            baseline();
        } else {
            baseline();
            ours();
        }
        done();
    }
}

void PairedRuns::Add(double ours, double baseline)
{
    ours_.append(ours);
    baseline_.append(baseline);
}

double PairedRuns::Ours() const
{
    return benchfig::median(ours_);
}

double PairedRuns::Baseline() const
{
    return benchfig::median(baseline_);
}

double PairedRuns::Ratio() const
{
    const QVector<double> ratios = ratiosOf(ours_, baseline_);
    return ratios.isEmpty() ? std::numeric_limits<double>::quiet_NaN() : benchfig::median(ratios);
}

double PairedRuns::Spread() const
{
    const QVector<double> ratios = ratiosOf(ours_, baseline_);
    if (ratios.size() < 2)
        return std::numeric_limits<double>::quiet_NaN();
    return benchfig::percentile(ratios, 75) - benchfig::percentile(ratios, 25);
}

void PairedRuns::Report() const
{
    write(figure_, Ours(), Baseline(), unit_, Ratio(), Spread(), Pairs(), goal_);
}

void PairedRuns::ReportAgainstBudget(const QString& figure, double value, double budget, const QString& unit,
                                     const QString& goal, int runs)
{
    write(figure, value, budget, unit, budget > 0 ? value / budget : std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::quiet_NaN(), runs, goal);
}

double PairedRuns::ThreadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void PairedRuns::write(const QString& figure, double ours, double baseline, const QString& unit, double ratio,
                       double spread, int pairs, const QString& goal)
{
    std::printf("FIGURE %s: ours %s %s, baseline %s %s, ratio %s, spread %s, %d pairs%s (load average %s)\n",
                qPrintable(figure), qPrintable(number(ours)), qPrintable(unit), qPrintable(number(baseline)),
                qPrintable(unit), qPrintable(number(ratio)), qPrintable(number(spread)), pairs,
                goal.isEmpty() ? "" : qPrintable(QStringLiteral("; goal ") + goal),
                qPrintable(benchfig::loadAverage()));
    std::fflush(stdout);
    QFile table(qEnvironmentVariable("ZENTRO_BENCH_TABLE"));
    if (table.fileName().isEmpty() || !table.open(QIODevice::Append | QIODevice::Text))
        return;
    // Tabs and line ends would break the row.
    QString name = figure;
    name.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    table.write(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                    .arg(name, number(ours), number(baseline), unit, number(ratio), number(spread))
                    .arg(pairs)
                    .arg(goal.isEmpty() ? QStringLiteral("-") : goal)
                    .toUtf8());
}
