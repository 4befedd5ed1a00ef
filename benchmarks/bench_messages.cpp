#include "ParseBench.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A page of chat messages as the service sends it: every message with bot or
// answer extras, every third with an attachment, every fifth answering
// another, every seventh with a vote.
QByteArray messagePage(int count)
{
    QJsonArray msgs;
    for (int i = 0; i < count; ++i) {
        const qint64 id = 900000000LL + count - i;
        QJsonObject m { { "msg", id },
                        { "user", 1000 + i % 40 },
                        { "type", 1 },
                        { "len", 60 + i % 7 },
                        { "content",
                          QStringLiteral("Message %1 about the release plan, see the notes below").arg(i) },
                        { "tagfeeds", "" },
                        { "created", 1700000000 + i },
                        { "users", QJsonArray() } };
        if (i % 2 == 0) {
            QJsonArray buttons;
            for (int b = 0; b < 3; ++b)
                buttons.append(QJsonObject { { "id", QStringLiteral("b%1").arg(b) },
                                             { "type", "text" },
                                             { "button_text", QStringLiteral("Choice %1").arg(b) },
                                             { "response_text", QStringLiteral("choice %1").arg(b) } });
            m.insert(
                "extras",
                QJsonObject {
                    { "2",
                      QJsonObject { { "type", "bot" },
                                    { "message_buttons", buttons },
                                    { "bottom", QJsonObject { { "type", "text" }, { "id", "q1" } } } } } });
        } else {
            m.insert("extras",
                     QJsonArray { QJsonObject {
                         { "version", 1 },
                         { "type", "answer" },
                         { "msg_buttons",
                           QJsonArray { QJsonObject { { "text", "Open" },
                                                      { "type", "url" },
                                                      { "url", "https://example.com/x" } } } } } });
        }
        if (i % 3 == 0)
            m.insert("file",
                     QJsonObject { { "id", QStringLiteral("f%1").arg(i) },
                                   { "owner", 1001 },
                                   { "type", "image" },
                                   { "name", "shot.png" },
                                   { "size", 123456 },
                                   { "thumbnail",
                                     QJsonObject { { "host", "thumbs.example" },
                                                   { "path", "/t/1" },
                                                   { "width", 320 },
                                                   { "height", 200 } } } });
        if (i % 5 == 0)
            m.insert("parentMsg",
                     QJsonObject { { "msg", id - 3 },
                                   { "user", 1001 },
                                   { "type", 1 },
                                   { "len", 5 },
                                   { "content", "hello" },
                                   { "created", 1699999999 },
                                   { "existence", true } });
        if (i % 7 == 0)
            m.insert("vote",
                     QJsonObject { { "voteSeq", 77 + i },
                                   { "userSeq", 1001 },
                                   { "title", "Lunch?" },
                                   { "endTime", 1700086400 },
                                   { "status", "ING" },
                                   { "voteOptionInfoList",
                                     QJsonArray { QJsonObject { { "optionType", "MULTI_CHOICE" },
                                                                { "status", "YES" } } } } });
        msgs.append(m);
    }
    return QJsonDocument(QJsonObject { { "msgs", msgs } }).toJson(QJsonDocument::Compact);
}

} // namespace

// A page of chat messages with their extras, read as the shared parser reads an accepted answer.
class BenchMessages : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        for (int n : { 1000, 10000 }) {
            bench_.Add("get_messages", n, messagePage(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_messages_Ret>();
                record->arg.direction = 1;
                ParseAcceptedBody<&Zentroapi::get_messages_finished>(body, record.get());
                return int(std::count_if(record->msgs.cbegin(), record->msgs.cend(), [](const msg_info& m) {
                    return m.msg != 0 && !m.content.isEmpty() && m.extras.version != 0;
                }));
            });
        }
    }

    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

QTEST_GUILESS_MAIN(BenchMessages)
#include "bench_messages.moc"
