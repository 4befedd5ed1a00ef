#pragma once

#include "PairedRuns.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <algorithm>
#include <functional>
#include <optional>

// Times the project's parse of a reply beside a bare QJsonDocument::fromJson
// of the same bytes as alternating pairs (PairedRuns), and prints the median
// of the paired ratios with its spread.
//
// A program registers its replies in initTestCase, hands AddRows to its
// _data function and Run to its test function, and prints from
// cleanupTestCase.
class ParseBench
{
public:
    // Parses one body the way the project does and returns how many entries
    // came out complete (an id and a name read); the record is made and
    // freed inside, since the caller pays for both.
    using Parse = std::function<int(const QByteArray&)>;

    static const QVector<int>& Sizes(); // 1,000, 10,000 and 50,000 entries

    // Records with an id and a name: what a reader that knows the reply's keys fills.
    template<class List> static int Complete(const List& list)
    {
        return int(std::count_if(list.cbegin(), list.cend(),
                                 [](const auto& e) { return e.index != 0 && !e.name.isEmpty(); }));
    }

    // Checks once that the parse reads every entry, so that a benchmark of a
    // reply whose keys the reader does not know fails instead of timing nothing.
    // The goal is Goal() unless the figure has one of its own.
    void Add(const QString& reply, int entries, const QByteArray& body, const Parse& project,
             const QString& goal = QString());
    void AddRows() const;
    void Run();
    // Also appends the rows to the file named by ZENTRO_BENCH_TABLE, for scripts/bench.
    void PrintTable() const;
    // The goal every parse figure has.
    static const char* Goal() { return "within 1.3x"; }

private:
    struct Case
    {
        QString reply;
        int entries = 0;
        QByteArray body;
        Parse project;
        QString goal;
        std::optional<PairedRuns> runs; // none until Run(), nor for a row left out by a filter
    };
    QVector<Case> cases_;
};
