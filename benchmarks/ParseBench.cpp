#include "ParseBench.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

int bareParse(const QByteArray& body)
{
    // Some replies are a bare array.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() || document.isArray() ? 1 : 0;
}

// Pairs enough for about half a second of parsing on each side, within bounds.
int pairsFor(const QByteArray& body)
{
    const double ms = PairedRuns::TimeMs([&body] { bareParse(body); });
    return qBound(15, int(500 / qMax(ms, 0.01)), 201);
}

} // namespace

const QVector<int>& ParseBench::Sizes()
{
    static const QVector<int> sizes { 1000, 10000, 50000 };
    return sizes;
}

void ParseBench::Add(const QString& reply, int entries, const QByteArray& body, const Parse& project,
                     const QString& goal)
{
    QVERIFY2(bareParse(body) == 1,
             qPrintable(reply + QStringLiteral(": the generated reply is no JSON object or array")));
    const int read = project(body);
    QVERIFY2(read == entries,
             qPrintable(QStringLiteral("%1: %2 of %3 entries read").arg(reply).arg(read).arg(entries)));
    cases_.append(
        { reply, entries, body, project, goal.isEmpty() ? QString::fromLatin1(Goal()) : goal, std::nullopt });
}

void ParseBench::AddRows() const
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases_.size(); ++i) {
        const Case& c = cases_.at(i);
        QTest::newRow(QStringLiteral("%1/%2").arg(c.reply).arg(c.entries).toUtf8()) << i;
    }
}

void ParseBench::Run()
{
    QFETCH(int, index);
    Case& c = cases_[index];
    PairedRuns runs(
        QStringLiteral("parse %1, %2 entries, beside QJsonDocument::fromJson").arg(c.reply).arg(c.entries),
        c.goal);
    const QByteArray& body = c.body;
    const Parse& project = c.project;
    runs.Run(
        pairsFor(body), [&] { return PairedRuns::TimeMs([&] { project(body); }); },
        [&] { return PairedRuns::TimeMs([&] { bareParse(body); }); });
    c.runs = runs;
}

void ParseBench::PrintTable() const
{
    for (const Case& c : cases_) {
        if (c.runs)
            c.runs->Report();
    }
}
