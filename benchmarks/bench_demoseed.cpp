// The demo service's start: reading the built-in seed, whose rooms generate
// 100,000 and more messages, beside the same seed with no generated
// messages, and a whole demo service made on a test service.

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

} // namespace

class BenchDemoSeed : public QObject
{
    Q_OBJECT
private slots:
    void readSeed_data()
    {
        QTest::addColumn<bool>("generated");
        QTest::newRow("baseline: no generated messages") << false;
        QTest::newRow("built-in seed") << true;
    }

    void readSeed()
    {
        QFETCH(bool, generated);
        const QByteArray builtIn = DemoSeed::builtIn();
        const QByteArray seed = generated ? builtIn : withoutGenerated(builtIn);
        QBENCHMARK
        {
            DemoContents contents;
            QString error;
            if (!DemoSeed::read(seed, 1700000000, &contents, &error))
                QFAIL(qPrintable(error));
        }
    }

    void startService()
    {
        TestService service;
        QBENCHMARK
        {
            DemoService demo(service);
        }
    }
};

QTEST_MAIN(BenchDemoSeed)
#include "bench_demoseed.moc"
