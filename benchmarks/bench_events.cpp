#include "ParseBench.h"
#include "ReplyMaker.h"
#include "api/JsonValues.h"
#include "api/records/event_records.h"

#include <QJsonDocument>
#include <QtTest>
#include <memory>

namespace {

int known(const get_events_Ret& record)
{
    return int(std::count_if(record.events.cbegin(), record.events.cend(),
                             [](const get_events_Ret::Event* e) { return e->EventType != 0; }));
}

} // namespace

// One answer of the event poll, read as Zentroapi::get_events reads it.
class BenchEvents : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        for (int n : ParseBench::Sizes()) {
            bench_.Add(
                "get_events", n, ReplyMaker::Events(n),
                [](const QByteArray& body) {
                    // What the poll does: one pass that checks the body, finds
                    // its "error" for the classification and reads the events.
                    const auto record = std::make_unique<get_events_Ret>();
                    record->ScanReply(body);
                    return known(*record);
                },
                QStringLiteral("within 1.2x"));
            // The object path the poll took before, for the figure beside it.
            bench_.Add("get_events (object path)", n, ReplyMaker::Events(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_events_Ret>();
                const QJsonObject object = QJsonDocument::fromJson(body).object();
                record->ParseEvents(ReadArray(object, "events"));
                return known(*record);
            });
        }
    }

    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

QTEST_GUILESS_MAIN(BenchEvents)
#include "bench_events.moc"
