/*
 * Builds room list replies as JSON text in the sizes ParseBench gives, and hands each to the
 * shared bench_ with a callback that parses it and counts the rooms that came out filled. Qt Test
 * calls initTestCase first and cleanupTestCase last, so the cases are in bench_ before parse_data
 * and parse use them, and the table comes after the runs.
 */
#include "ParseBench.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"

#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

// The room list of n rooms in the shape the service sends: one-to-one rooms
// and groups of up to 14 members, every third named, every ninth with a file
// as its last message.
QByteArray roomList(int n)
{
    QByteArray out = "{\"rooms\":[";
    for (int i = 0; i < n; ++i) {
        if (i)
            out += ',';
        const QByteArray id = QByteArray::number(500000 + i);
        const bool group = i % 3 != 0;
        out += "{\"team\":1,\"room\":" + id + ",\"roomtype\":" + (group ? "2" : "1")
            + ",\"state\":1,\"pinstate\":" + (i % 50 == 0 ? "1" : "0") + ",\"alert\":1";
        // Room 0 is one-to-one, room 1 a named group, room 2 a group with no name field at all,
        // and so on round.
        if (group && i % 3 == 1)
            out += ",\"name\":\"Release crew " + id + "\"";
        out += ",\"msgtype\":" + QByteArray(i % 9 == 0 ? "2" : "1")
            + ",\"msg\":" + QByteArray::number(9000000 + i) + ",\"user\":" + QByteArray::number(1001 + i % 40)
            + ",\"len\":42" + ",\"content\":\"Shall we move the review to Thursday afternoon? " + id + "\""
            + ",\"newcount\":" + QByteArray::number(i % 7) + ",\"newmsg\":" + QByteArray::number(8999990 + i)
            + ",\"users\":[";
        const int members = group ? 3 + i % 12 : 1;
        // The step of 31 shares no factor with 400, so a room never lists the same member twice;
        // the ids stay within 1001 to 1400.
        for (int m = 0; m < members; ++m)
            out += (m ? "," : "") + QByteArray::number(1001 + (i * 13 + m * 31) % 400);
        out += "],\"created\":" + QByteArray::number(1700000000 + i * 37);
        if (i % 9 == 0)
            out += ",\"file\":{\"id\":\"f-" + id + "\",\"owner\":1002,\"type\":\"normal\",\"name\":\"minutes "
                + id + ".pdf\",\"size\":40960,\"msg\":" + QByteArray::number(9000000 + i) + ",\"room\":" + id
                + ",\"created\":1700000000}";
        out += '}';
    }
    return out + "]}";
}

} // namespace

// The room list reply, read as the shared parser reads an accepted answer.
class BenchRooms : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        for (int n : ParseBench::Sizes()) {
            bench_.Add("get_rooms", n, roomList(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_rooms_Ret>();
                ParseAcceptedBody<&Zentroapi::get_rooms_finished>(body, record.get());
                // Every generated room has an id, at least one user and some content, so a
                // complete parse of n rooms returns n.
                return int(
                    std::count_if(record->rooms.cbegin(), record->rooms.cend(), [](const room_info& r) {
                        return r.room != 0 && !r.users.isEmpty() && !r.content.isEmpty();
                    }));
            });
        }
    }

    void parse_data() { bench_.AddRows(); }
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

QTEST_GUILESS_MAIN(BenchRooms)
#include "bench_rooms.moc"
