#include "ParseBench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>
#include <algorithm>
#include <cstdio>

namespace {

int bareParse(const QByteArray& body)
{
    // Some replies are a bare array.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() || document.isArray() ? 1 : 0;
}

double medianMs(QVector<qint64> ns)
{
    if (ns.isEmpty())
        return 0;
    const auto middle = ns.begin() + ns.size() / 2;
    std::nth_element(ns.begin(), middle, ns.end());
    return double(*middle) / 1e6;
}

} // namespace

const QVector<int>& ParseBench::Sizes()
{
    static const QVector<int> sizes { 1000, 10000, 50000 };
    return sizes;
}

void ParseBench::Add(const QString& reply, int entries, const QByteArray& body, const Parse& project)
{
    QVERIFY2(bareParse(body) == 1,
             qPrintable(reply + QStringLiteral(": the generated reply is no JSON object or array")));
    const int read = project(body);
    QVERIFY2(read == entries,
             qPrintable(QStringLiteral("%1: %2 of %3 entries read").arg(reply).arg(read).arg(entries)));
    cases_.append({ reply, entries, body, project, {}, {} });
}

void ParseBench::AddRows() const
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("project");
    for (int i = 0; i < cases_.size(); ++i) {
        const Case& c = cases_.at(i);
        const QByteArray name = QStringLiteral("%1/%2/").arg(c.reply).arg(c.entries).toUtf8();
        QTest::newRow(name + "bare") << i << false;
        QTest::newRow(name + "project") << i << true;
    }
}

void ParseBench::Run()
{
    QFETCH(int, index);
    QFETCH(bool, project);
    Case& c = cases_[index];
    const Parse parse = project ? c.project : Parse(bareParse);
    QVector<qint64>& times = project ? c.projectNs : c.bareNs;
    QElapsedTimer timer;
    QBENCHMARK
    {
        timer.start();
        parse(c.body);
        times.append(timer.nsecsElapsed());
    }
}

void ParseBench::PrintTable() const
{
    QFile file(qEnvironmentVariable("ZENTRO_BENCH_TABLE"));
    const bool toFile = !file.fileName().isEmpty() && file.open(QIODevice::Append | QIODevice::Text);
    std::printf("\n%-28s %8s %12s %12s %7s\n", "reply", "entries", "bare ms", "project ms", "ratio");
    for (const Case& c : cases_) {
        // Rows left out by a row filter on the command line.
        if (c.bareNs.isEmpty() || c.projectNs.isEmpty())
            continue;
        const double bare = medianMs(c.bareNs);
        const double own = medianMs(c.projectNs);
        const double ratio = bare > 0 ? own / bare : 0;
        std::printf("%-28s %8d %12.2f %12.2f %7.2f\n", qPrintable(c.reply), c.entries, bare, own, ratio);
        if (toFile)
            file.write(QStringLiteral("parse\t%1\t%2\t%3\t%4\t%5\n")
                           .arg(c.reply)
                           .arg(c.entries)
                           .arg(bare, 0, 'f', 2)
                           .arg(own, 0, 'f', 2)
                           .arg(ratio, 0, 'f', 2)
                           .toUtf8());
    }
    std::fflush(stdout);
}
