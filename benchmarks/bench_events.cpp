#include "ParseBench.h"
#include "ReplyMaker.h"
#include "api/ApiBinding.h"
#include "api/JsonValues.h"
#include "api/records/event_records.h"

#include <QJsonDocument>
#include <QtTest>
#include <memory>

namespace {

// What the poll does with an accepted answer: the classification's check of
// the body, then the scan of its "events".
void scanEvents(JsonScanner& reply, get_events_Ret* record)
{
    record->ScanEvents(reply);
}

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
            bench_.Add("get_events", n, ReplyMaker::Events(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_events_Ret>();
                ParseAcceptedBody<&scanEvents>(body, record.get());
                return known(*record);
            });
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
