// The demo service's start: reading the built-in seed, whose rooms generate
// 100,000 and more messages, beside the same seed with no generated
// messages, and a whole demo service made on a test service beside reading
// its seed alone. PairedRuns rows.

#include "PairedRuns.h"
#include "TestService.h"
#include "demo/DemoSeed.h"
#include "demo/DemoService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QByteArray withoutGenerated(const QByteArray& seed)
{
    QJsonObject root = QJsonDocument::fromJson(seed).object();
    QJsonArray rooms = root.value("rooms").toArray();
    for (int i = 0; i < rooms.size(); ++i) {
        QJsonObject room = rooms.at(i).toObject();
        room.remove("generate");
        rooms[i] = room;
    }
    root.insert("rooms", rooms);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool readSeed(const QByteArray& seed)
{
    DemoContents contents;
    QString error;
    return DemoSeed::read(seed, 1700000000, &contents, &error);
}

} // namespace

class BenchDemoSeed : public QObject
{
    Q_OBJECT
private slots:
    void readSeed()
    {
        const QByteArray builtIn = DemoSeed::builtIn();
        const QByteArray bare = withoutGenerated(builtIn);
        QVERIFY(::readSeed(builtIn));
        PairedRuns runs(QStringLiteral("demo service: the built-in seed read, beside the seed without its "
                                       "generated messages"));
        runs.Run(
            9, [&] { return PairedRuns::TimeMs([&] { ::readSeed(builtIn); }); },
            [&] { return PairedRuns::TimeMs([&] { ::readSeed(bare); }); });
        runs.Report();
    }

    void startService()
    {
        TestService service;
        const QByteArray builtIn = DemoSeed::builtIn();
        PairedRuns runs(
            QStringLiteral("demo service: made on a test service, beside reading its seed alone"));
        runs.Run(
            9, [&] { return PairedRuns::TimeMs([&] { DemoService demo(service); }); },
            [&] { return PairedRuns::TimeMs([&] { ::readSeed(builtIn); }); });
        runs.Report();
    }
};

QTEST_MAIN(BenchDemoSeed)
#include "bench_demoseed.moc"
