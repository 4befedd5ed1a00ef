// The demo service's data: the built-in seed, broken seeds, generated
// organisations, and which users a change reaches.

#include "TestMain.h"
#include "TestService.h"
#include "demo/DemoColleague.h"
#include "demo/DemoFeedRoutes.h"
#include "demo/DemoFeedStore.h"
#include "demo/DemoNoteRoutes.h"
#include "demo/DemoNoteStore.h"
#include "demo/DemoScheduleRoutes.h"
#include "demo/DemoScheduleStore.h"
#include "demo/DemoSeed.h"
#include "demo/DemoService.h"
#include "demo/DemoStorageRoutes.h"
#include "demo/DemoStorageStore.h"
#include "demo/DemoStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Edit = std::function<void(QJsonObject&)>;

// Parses the seed anew on every call, so a test can edit its copy freely and hand it back to
// loadSeed as JSON.
QJsonObject builtInSeed()
{
    return QJsonDocument::fromJson(DemoSeed::builtIn()).object();
}

// Changes one element of an array at a path of the seed.
void editArray(QJsonObject& seed, const char* key, int index, const std::function<void(QJsonObject&)>& edit)
{
    // QJsonArray and QJsonObject are values, so list and element are copies. The edited element
    // goes back into the list and the list back into the seed; leaving out either step would lose
    // the edit. The index has to exist.
    QJsonArray list = seed.value(key).toArray();
    QJsonObject element = list.at(index).toObject();
    edit(element);
    list[index] = element;
    seed.insert(key, list);
}

// The same for an array of one of the seed's parts ("feeds" > "groups").
void editPartArray(QJsonObject& seed, const char* part, const char* key, int index, const Edit& edit)
{
    // The same copy and write back, one level further out, with editArray doing the inner part.
    QJsonObject object = seed.value(part).toObject();
    editArray(object, key, index, edit);
    seed[QLatin1String(part)] = object;
}

// Counts the levels from a department up to its root, itself included: a root gives 1, its
// grandchild 3, and id 0 gives 0. The parents must not form a loop, or the walk would not end; the
// "parent loop" seed below is refused for that reason among others.
int depth(const QMap<qint64, DemoDepartment>& departments, qint64 id)
{
    int levels = 0;
    for (; id; id = departments.value(id).parent)
        ++levels;
    return levels;
}

// The store hands out a plain list, while depth() and the membership checks look departments up by
// id. If an id appeared twice, the later one would win, so comparing sizes also shows that ids are
// distinct.
QMap<qint64, DemoDepartment> byId(const QVector<DemoDepartment>& list)
{
    QMap<qint64, DemoDepartment> map;
    for (const DemoDepartment& d : list)
        map.insert(d.index, d);
    return map;
}

// Keeps the order of the queue, so the tests can check which event came first.
QStringList typesOf(const QList<QJsonObject>& events)
{
    QStringList types;
    for (const QJsonObject& e : events)
        types << e.value("type").toString();
    return types;
}

} // namespace

// Lets the std::function type be a column of the test tables and be fetched with QFETCH. The macro
// has to stand outside any namespace, which is why it follows the anonymous one.
Q_DECLARE_METATYPE(Edit)

class TestDemoStore : public QObject
{
    Q_OBJECT
private:
    // Replaced for every test. The demo service is created with it as parent and goes when it
    // goes, so demo_ is a plain pointer that is not deleted here.
    std::unique_ptr<TestService> service_;
    DemoService* demo_ = nullptr;

    // Usable only between init and cleanup, as it goes through demo_.
    DemoStore& store() { return demo_->store(); }

    // Runs what is queued, and the zero timers that it starts.
    static void settle()
    {
        // A fixed number of passes, so the tests that expect no answer come to an end as well.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

private slots:
    // Qt Test runs this before every test function and every data row. Each starts from the
    // built-in seed, which the exact ids and counts below rely on.
    void init()
    {
        service_ = std::make_unique<TestService>();
        demo_ = new DemoService(*service_, service_.get());
        // An interval of 0 stops the colleague from acting by itself; a message of its own could
        // otherwise become the last one in a room a test looks at.
        demo_->colleague().setActInterval(0);
        // Without a delay an answer is ready after a few passes of the event loop, which is what
        // settle() counts on.
        demo_->colleague().setAnswerDelay(0);
    }

    // Tears the service down between tests, so no queue, timer or changed record reaches the next
    // one.
    void cleanup() { service_.reset(); }

    void builtInSeedHasWhatTheReadmePromises()
    {
        // The accounts of the README's run section.
        struct Account
        {
            const char* account;
            const char* password;
            bool twoStep, active, expired;
        };
        for (const Account& a :
             { Account { "demo@zentro.example", "zentro-demo-1", false, true, false },
               Account { "twostep@zentro.example", "zentro-demo-2", true, true, false },
               Account { "inactive@zentro.example", "zentro-demo-3", false, false, false },
               Account { "expired@zentro.example", "zentro-demo-4", false, true, true } }) {
            // The lookup goes by account name first and then by id, so a missing account shows up
            // here, with its name in the failure message.
            DemoUser user;
            QVERIFY2(store().user(store().userIdByAccount(a.account), &user), a.account);
            QCOMPARE(user.password, QString(a.password));
            QCOMPARE(user.twoStep, a.twoStep);
            QCOMPARE(user.active, a.active);
            QCOMPARE(user.passwordExpired, a.expired);
        }
        DemoUser demo;
        // User 1001 is the demo account that most tests act as.
        QVERIFY(store().user(1001, &demo));
        QCOMPARE(demo.code, QString("123456"));
        QCOMPARE(demo.memberships.size(), 3);

        // Three teams, each with its own department tree; the first about 30
        // members deep in three levels, with titles, phones and pictures; the
        // third a small one without posts.
        const QVector<DemoTeam> teams = store().teams();
        QCOMPARE(teams.size(), 3);
        // Kept as maps because the loop below checks each member's departments against the first
        // team's tree.
        const auto first = byId(store().departments(teams.at(0).index));
        const auto second = byId(store().departments(teams.at(1).index));
        QVERIFY(!second.isEmpty());
        const QVector<DemoUser> members = store().members(teams.at(0).index);
        // (Two of them are the QB edition's chatbot accounts.)
        QVERIFY2(members.size() >= 28 && members.size() <= 44, qPrintable(QString::number(members.size())));
        int deepest = 0;
        for (const DemoUser& m : members) {
            const DemoMembership* membership = m.membership(teams.at(0).index);
            QVERIFY(!membership->entries.isEmpty());
            // A member can have several entries in one team, and every one has to name a
            // department of that same team.
            for (const DemoOrgEntry& e : membership->entries) {
                QVERIFY2(first.contains(e.department), qPrintable(m.name));
                QVERIFY2(!e.jobTitle.isEmpty() && !e.position.isEmpty(), qPrintable(m.name));
                deepest = qMax(deepest, depth(first, e.department));
            }
            QVERIFY2(!membership->phone.isEmpty() && !membership->profileImage.isEmpty(), qPrintable(m.name));
        }
        // An exact match, so a flatter tree fails as well as a deeper one.
        QCOMPARE(deepest, 3);

        DemoRoom room;
        QVERIFY(store().room(store().colleagueRoom(), &room));
        // Exactly these two, in this order: the room is a private one between the demo account and
        // the colleague.
        QCOMPARE(room.users, (QVector<qint64> { 1001, store().colleague() }));
    }

    // Each row is either raw text in the json column or an empty json with an edit that spoils the
    // built-in seed in one place. The expected error names the spot by the index that the edit
    // used, so the message has to lead to the right element.
    void brokenSeeds_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("error");

        // For the rows with raw text, where brokenSeeds does not call the edit.
        const Edit none = [](QJsonObject&) {};
        QTest::newRow("not JSON") << QByteArray("{\"teams\": [") << none << "seed: not JSON";
        QTest::newRow("an array") << QByteArray("[]") << none << "seed: must be a JSON object";
        QTest::newRow("no teams") << QByteArray() << Edit([](QJsonObject& s) { s.remove("teams"); })
                                  << "seed: \"teams\" must be an array";
        // A number written as text is refused, not converted.
        QTest::newRow("team id a text") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "teams", 1, [](QJsonObject& t) { t["index"] = "2"; });
        }) << "teams[1]: \"index\" must be a whole number above 0";
        // The third user takes the id of the demo account. The error names the later of the two
        // entries.
        QTest::newRow("user id twice") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "users", 2, [](QJsonObject& u) { u["index"] = 1001; });
        }) << "users[2]: user 1001 appears twice";
        // Differs from the demo account's name in case only, so accounts are compared without
        // regard to case, while the error quotes the name as the seed has it.
        QTest::newRow("account twice") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "users", 3, [](QJsonObject& u) { u["account"] = "DEMO@zentro.example"; });
        }) << "users[3]: account DEMO@zentro.example appears twice";
        QTest::newRow("unknown team") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "users", 0, [](QJsonObject& u) {
                u["teams"] = QJsonArray { QJsonObject { { "team", 7 } } };
            });
        }) << "users[0].teams[0]: team 7 is not in the seed";
        // Department 201 exists, but in another team; being somewhere in the seed is not enough.
        QTest::newRow("department of the other team") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "users", 0, [](QJsonObject& u) {
                u["teams"] = QJsonArray { QJsonObject { { "team", 1 }, { "department", 201 } } };
            });
        }) << "users[0].teams[0]: department 201 is not in team 1";
        // Closes a circle through three departments. The expected text carries no index, as any of
        // the three could be the one that is reported.
        QTest::newRow("parent loop") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "teams", 0, [](QJsonObject& t) {
                QJsonArray d = t["departments"].toArray();
                QJsonObject top = d.at(0).toObject();
                top["parent"] = 103; // 103's grandparent is this one
                d[0] = top;
                t["departments"] = d;
            });
        }) << "is its own ancestor";
        // Switches two-step on and takes away just the code; one missing value is enough for the
        // error that names both.
        QTest::newRow("two-step without a code") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "users", 0, [](QJsonObject& u) {
                u["two_step"] = true;
                u.remove("code");
            });
        }) << "users[0]: a two-step account needs a \"mobile\" and a \"code\"";
        QTest::newRow("unknown presence") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "users", 1, [](QJsonObject& u) { u["pc_status"] = "online"; });
        }) << "users[1]: unknown \"pc_status\" online";
        // Room members have to belong to the room's team, and 1002 is not in team 2.
        QTest::newRow("room member outside the team") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "rooms", 2, [](QJsonObject& r) { r["users"] = QJsonArray { 1001, 1002 }; });
        }) << "rooms[2]: user 1002 is not a member of team 2";
        QTest::newRow("message by an outsider") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "rooms", 0, [](QJsonObject& r) {
                r["messages"] = QJsonArray { QJsonObject { { "user", 1003 }, { "content", "hi" } } };
            });
        }) << "rooms[0].messages[0]: user 1003 is not in the room";
        // Both the user and the room exist; it is their combination that is refused.
        QTest::newRow("colleague outside its room") << QByteArray() << Edit([](QJsonObject& s) {
            s["colleague"] = QJsonObject { { "user", 1003 }, { "room", 5001 } };
        }) << "colleague: user 1003 is not in room 5001";
        QTest::newRow("group writer outside its room") << QByteArray() << Edit([](QJsonObject& s) {
            s["group_writer"] = QJsonObject { { "user", 1031 }, { "room", 5006 } };
        }) << "group_writer: user 1031 is not in room 5006";
        // Someone who left a room has to belong to the team and no longer to the room. User 1002
        // is still in it.
        QTest::newRow("leaver still a member") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "rooms", 0, [](QJsonObject& r) { r["left_by"] = QJsonArray { 1002 }; });
        }) << "rooms[0]: leaver 1002 is no other member of team 1";
        QTest::newRow("pinned by an outsider") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "rooms", 0, [](QJsonObject& r) { r["pinned_by"] = QJsonArray { 1003 }; });
        }) << "rooms[0]: pinner 1003 is not in the room";
        // Zero lies just below the allowed range of 1 to 1000000.
        QTest::newRow("no messages to generate") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "rooms", 0, [](QJsonObject& r) { r["generate"] = QJsonObject { { "count", 0 } }; });
        }) << "rooms[0].generate: \"count\" must be 1 to 1000000";
        QTest::newRow("generated by an outsider") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "rooms", 0, [](QJsonObject& r) {
                r["generate"] = QJsonObject { { "count", 5 }, { "senders", QJsonArray { 1003 } } };
            });
        }) << "rooms[0].generate: sender 1003 is not in the room";
        // One above the limit: 6 messages read where 5 are generated. The keys under "read" are
        // user ids written as text, as JSON keys must be.
        QTest::newRow("more read than generated") << QByteArray() << Edit([](QJsonObject& s) {
            editArray(s, "rooms", 0, [](QJsonObject& r) {
                r["generate"] = QJsonObject { { "count", 5 }, { "read", QJsonObject { { "1001", 6 } } } };
            });
        }) << "rooms[0].generate: \"read\" of 1001 must be a member's count of 0 to 5";
    }

    // A seed broken in one family's part changes no family.
    void brokenFamilySeeds_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("error");
        QTest::newRow("calendar") << Edit([](QJsonObject& s) {
            QJsonObject calendar = s["calendar"].toObject();
            // A number where a list belongs, in a part that the organisation itself does not need.
            calendar["schedules"] = 5;
            s["calendar"] = calendar;
        }) << "calendar.schedules: not an array";
        QTest::newRow("storage") << Edit([](QJsonObject& s) {
            editArray(s, "storage", 0, [](QJsonObject& d) { d["team"] = 0; });
        }) << "storage[0]: no team";
    }

    // Puts two valid changes into the seed beside the broken one. If loading applied the parts one
    // after another, the new user name or group name would be left behind when the later part
    // fails.
    void brokenFamilySeeds()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, error);
        QJsonObject seed = builtInSeed();
        editArray(seed, "users", 0, [](QJsonObject& u) { u["name"] = "Someone Else"; });
        editPartArray(seed, "feeds", "groups", 0, [](QJsonObject& g) { g["name"] = "Renamed"; });
        edit(seed);
        QString message;
        QVERIFY(!demo_->loadSeed(QJsonDocument(seed).toJson(), &message));
        // The row gives a part of the message, so the text around it may vary.
        QVERIFY2(message.contains(error), qPrintable(message));
        DemoUser user;
        QVERIFY(store().user(1001, &user));
        QVERIFY(user.name != QLatin1String("Someone Else"));
        for (const DemoFeedGroup& g : demo_->findChild<DemoFeedRoutes*>()->store().allGroups())
            QVERIFY(g.name != QLatin1String("Renamed"));
    }

    // Another seed sets up every family: feeds and groups, notes, the
    // calendar and the storage drives as well as the organisation.
    void seedCoversEveryFamily()
    {
        // Changes one visible name in each family and then looks for it in that family's own
        // store, since a family that was skipped would still show its old data.
        QJsonObject seed = builtInSeed();
        qint64 groupId = 0;
        editPartArray(seed, "feeds", "groups", 0, [&groupId](QJsonObject& g) {
            groupId = qint64(g["feedgroup"].toDouble());
            g["name"] = "Renamed group";
        });
        editPartArray(seed, "notes_votes_notices", "notes", 0,
                      [](QJsonObject& n) { n["title"] = "Another title"; });
        qint64 scheduleId = 0;
        editPartArray(seed, "calendar", "schedules", 0, [&scheduleId](QJsonObject& e) {
            scheduleId = qint64(e["scheduleSeq"].toDouble());
            e["title"] = "Another meeting";
        });
        // The drive is itself an object with an array in it, so the same helper serves for the
        // inner step.
        editArray(seed, "storage", 0, [](QJsonObject& drive) {
            editArray(drive, "folders", 0, [](QJsonObject& f) { f["name"] = "Other plans"; });
        });
        const qint64 driveTeam = qint64(seed["storage"].toArray()[0].toObject()["team"].toDouble());

        QString error;
        QVERIFY2(demo_->loadSeed(QJsonDocument(seed).toJson(), &error), qPrintable(error));
        bool renamed = false;
        for (const DemoFeedGroup& g : demo_->findChild<DemoFeedRoutes*>()->store().allGroups())
            renamed = renamed || (g.index == groupId && g.name == QLatin1String("Renamed group"));
        QVERIFY(renamed);
        QStringList titles;
        // Looks among the notes of the demo account, so the first note of the seed has to be one
        // that this user can see.
        for (const DemoNote& n : demo_->findChild<DemoNoteRoutes*>()->store().notesOf(1001))
            titles << n.title;
        QVERIFY2(titles.contains("Another title"), qPrintable(titles.join(", ")));
        DemoScheduleStore* items = nullptr;
        for (QObject* child : demo_->children()) {
            // dynamic_cast goes by the C++ type alone and needs no meta-object of the class,
            // unlike findChild.
            if (auto* routes = dynamic_cast<DemoScheduleRoutes*>(child))
                items = &routes->store();
        }
        // Stops the test here if no child matched, before the pointer is used.
        QVERIFY(items);
        QCOMPARE(items->schedule(scheduleId).value("title").toString(), QString("Another meeting"));
        // Searches the tree as text, so the folder is found at whatever depth it sits.
        const QByteArray tree
            = QJsonDocument(demo_->findChild<DemoStorageRoutes*>()->store().folderTree(driveTeam)).toJson();
        QVERIFY2(tree.contains("Other plans"), tree.constData());
    }

    void brokenSeeds()
    {
        QFETCH(QByteArray, json);
        QFETCH(Edit, edit);
        QFETCH(QString, error);
        // An empty json marks the rows that spoil the built-in seed; the others load their text as
        // it is.
        if (json.isEmpty()) {
            QJsonObject seed = builtInSeed();
            edit(seed);
            json = QJsonDocument(seed).toJson();
        }
        // Posted before the load and part of no seed, so finding it afterwards shows that the old
        // data is still in place and was not just loaded again.
        QVERIFY(store().postMessage(5001, 1001, "kept"));

        QString message;
        QVERIFY(!demo_->loadSeed(json, &message));
        QVERIFY2(message.contains(error), qPrintable(message));
        // Nothing is lost: the store goes on with what it had.
        DemoRoom room;
        QVERIFY(store().room(5001, &room));
        QCOMPARE(room.messages.last().content, QString("kept"));
        QVERIFY(store().userIdByAccount("demo@zentro.example"));
    }

    void anotherSeedReplacesTheData()
    {
        QJsonObject seed = builtInSeed();
        editArray(seed, "users", 0, [](QJsonObject& u) { u["name"] = "Someone Else"; });
        // The colleague is an optional part of a seed; leaving it out is not an error.
        seed.remove("colleague");
        QString error;
        QVERIFY2(demo_->loadSeed(QJsonDocument(seed).toJson(), &error), qPrintable(error));
        DemoUser user;
        QVERIFY(store().user(1001, &user));
        QCOMPARE(user.name, QString("Someone Else"));
        // Without a colleague nobody answers, and nothing breaks.
        QCOMPARE(demo_->colleague().userId(), qint64(0));
        // Called straight away, since the timer is switched off in init. Its return value does not
        // matter here.
        demo_->colleague().act();
        QVERIFY(store().postMessage(5001, 1001, "anyone?"));
        settle();
        DemoRoom room;
        QVERIFY(store().room(5001, &room));
        // The question is still the last message, so nothing answered it.
        QCOMPARE(room.messages.last().content, QString("anyone?"));
    }

    void colleagueAnswersInItsRooms_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<bool>("answered");
        QTest::newRow("its room with the demo account") << qint64(5001) << qint64(1001) << true;
        QTest::newRow("a group room it is in") << qint64(5002) << qint64(1011) << true;
        // A colleague that answered itself would go on without end, each answer calling for the
        // next.
        QTest::newRow("its own message") << qint64(5002) << qint64(1002) << false;
        // The sender belongs to the room, so the message is accepted and the missing answer is
        // down to the colleague alone.
        QTest::newRow("a room it is not in") << qint64(5003) << qint64(1031) << false;
    }

    void colleagueAnswersInItsRooms()
    {
        QFETCH(qint64, room);
        QFETCH(qint64, sender);
        QFETCH(bool, answered);
        const qint64 asked = store().postMessage(room, sender, "Hello?");
        QVERIFY(asked);
        settle();
        DemoRoom after;
        QVERIFY(store().room(room, &after));
        // Compares the last message with the one just posted: a different id means that an answer
        // came after it.
        QCOMPARE(after.messages.last().index != asked, answered);
        if (answered)
            QCOMPARE(after.messages.last().user, qint64(1002));
    }

    // The sizes meet the rule of one department for every 20 colleagues, and at least one: 1 gives
    // 1, 20 gives 1, 45 gives 2 and 2000 gives 100.
    void organisation_data()
    {
        QTest::addColumn<int>("colleagues");
        QTest::newRow("one") << 1;
        QTest::newRow("twenty") << 20;
        QTest::newRow("forty-five") << 45;
        QTest::newRow("two thousand") << 2000;
    }

    void organisation()
    {
        QFETCH(int, colleagues);
        const int teamsBefore = store().teams().size();
        // Taken before the call, so the test can show that the new organisation moved nobody out
        // of the first two teams.
        const int usersBefore = store().members(1).size() + store().members(2).size();
        QString error;
        QVERIFY2(demo_->addOrganisation(colleagues, &error), qPrintable(error));

        const QVector<DemoTeam> teams = store().teams();
        QCOMPARE(teams.size(), teamsBefore + 1);
        // Relies on the new team being added at the end of the list.
        const qint64 team = teams.last().index;
        const auto departments = byId(store().departments(team));
        QCOMPARE(departments.size(), qMax(1, colleagues / 20));
        const QVector<DemoUser> members = store().members(team);
        QCOMPARE(members.size(), colleagues + 1); // the demo account joins it
        QSet<QString> accounts;
        for (const DemoUser& m : members) {
            const DemoOrgEntry& entry = m.membership(team)->entries.first();
            QVERIFY(departments.contains(entry.department));
            // Even with 100 departments the tree stays within three levels, like the one in the
            // seed.
            QVERIFY(depth(departments, entry.department) <= 3);
            accounts.insert(m.account.toLower());
        }
        // The set holds the names in lower case, so equal sizes mean that no two accounts differ
        // in case only.
        QCOMPARE(accounts.size(), members.size());
        // The seed's people are all still there, under their own ids.
        QCOMPARE(store().members(1).size() + store().members(2).size(), usersBefore);
        // A null pointer asks whether the user exists without fetching the record.
        QVERIFY(store().user(1001, nullptr));
        QVERIFY(store().userIdByAccount("user1@org.example") > 1042);
    }

    // Covers both ends: zero and a negative number below the range, and the first value above it.
    void organisationOutOfRange_data()
    {
        QTest::addColumn<int>("colleagues");
        QTest::newRow("none") << 0;
        QTest::newRow("negative") << -5;
        QTest::newRow("too many") << DemoSeed::MaxOrganisation + 1;
    }

    void organisationOutOfRange()
    {
        QFETCH(int, colleagues);
        QString error;
        QVERIFY(!demo_->addOrganisation(colleagues, &error));
        QVERIFY2(error.contains("1 to 100000"), qPrintable(error));
        // The three teams of the seed and no more, so a refused call leaves nothing half built.
        QCOMPARE(store().teams().size(), 3);
    }

    void changesReachTheUsersConcerned()
    {
        // Only users with an open queue collect events, so opening one stands for signing in.
        DemoEvents& events = demo_->events();
        for (qint64 user : { 1001, 1002, 1031 })
            events.open(user);

        // Room 5003 holds the demo account and 1031; 1002 is not in it, and
        // 1011 is not signed in.
        const qint64 msg = store().postMessage(5003, 1031, "Lab results are in.");
        QVERIFY(msg > 0);
        // Reading a queue does not empty it. The later checks therefore see the earlier events
        // again, followed by the new ones.
        const QList<QJsonObject> queued = events.queued(1001);
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.first().value("type").toString(), QString("chat.message"));
        // The details sit in an object named after the first half of the type, "chat" for
        // "chat.message".
        const QJsonObject chat = queued.first().value("chat").toObject();
        QCOMPARE(chat.value("team").toInt(), 2);
        QCOMPARE(chat.value("room").toInt(), 5003);
        QCOMPARE(qint64(chat.value("msg").toDouble()), msg);
        QCOMPARE(chat.value("user").toInt(), 1031);
        QCOMPARE(chat.value("alert").toInt(), 1);
        QCOMPARE(typesOf(events.queued(1031)), QStringList { "chat.message" });
        QVERIFY(events.queued(1002).isEmpty());
        // Posting to a room does not open a queue for somebody who has none.
        QVERIFY(!events.isOpen(1011));

        // Reading reaches both members; reading again changes nothing.
        QVERIFY(store().markRead(5003, 1001, msg));
        // The second call succeeds too, yet the next check finds a single "chat.read" event.
        QVERIFY(store().markRead(5003, 1001, msg));
        QCOMPARE(typesOf(events.queued(1031)), QStringList({ "chat.message", "chat.read" }));
        QCOMPARE(events.queued(1031).last().value("chat").toObject().value("user").toInt(), 1001);

        // A closed queue gets nothing more.
        events.close(1001);
        // The post itself still works; a closed queue of one member does not hold it up.
        QVERIFY(store().postMessage(5003, 1031, "Anyone?"));
        QVERIFY(events.queued(1001).isEmpty());
        // The message, the read mark and the second message.
        QCOMPARE(events.queued(1031).size(), 3);
    }

    // Goes through an unknown room, a user outside the room, an empty text and a read mark by an
    // outsider. Each one returns 0 or false, and the demo account's open queue has to stay empty.
    void refusedChangesPushNothing()
    {
        demo_->events().open(1001);
        QCOMPARE(store().postMessage(9999, 1001, "nowhere"), qint64(0));
        QCOMPARE(store().postMessage(5003, 1002, "not a member"), qint64(0));
        QCOMPARE(store().postMessage(5001, 1001, ""), qint64(0));
        QVERIFY(!store().markRead(5003, 1002, 1));
        QVERIFY(demo_->events().queued(1001).isEmpty());
    }

    void storeIssuesIds()
    {
        // After the seed's messages, one counter for every room.
        DemoRoom room;
        // A snapshot of the room, taken before the posts below, so its last message is still one
        // of the seed's.
        QVERIFY(store().room(5002, &room));
        const qint64 first = store().postMessage(5001, 1001, "one");
        const qint64 second = store().postMessage(5002, 1001, "two");
        QVERIFY(first > room.messages.last().index);
        // The two messages go to different rooms and still get consecutive ids.
        QCOMPARE(second, first + 1);
        QCOMPARE(store().addRecord(DemoKind::Note, { { "title", "a" } }), qint64(1));
        QCOMPARE(store().addRecord(DemoKind::Note, { { "title", "b" } }), qint64(2));
        // Records count separately for each kind, so the first vote is 1 although two notes exist.
        QCOMPARE(store().addRecord(DemoKind::Vote, {}), qint64(1));
        QVERIFY(store().removeRecord(DemoKind::Note, 1));
        QCOMPARE(store().addRecord(DemoKind::Note, {}), qint64(3)); // ids are never used twice
        // Three notes were added and one removed, which leaves 2 and 3.
        QCOMPARE(store().recordCount(DemoKind::Note), 2);
        QCOMPARE(store().recordCount(DemoKind::Feed), 0);
    }

    // Pushes five events more than a queue holds. The events 0 to 4 drop out at the front, so the
    // oldest one left is number 5 and the length stays at the limit.
    void queueKeepsTheNewest()
    {
        DemoEvents& events = demo_->events();
        events.open(1001);
        for (int i = 0; i < DemoEvents::MaxQueued + 5; ++i)
            events.push({ 1001 }, DemoEvents::record("chat", "message", { { "msg", i } }));
        const QList<QJsonObject> queued = events.queued(1001);
        QCOMPARE(queued.size(), DemoEvents::MaxQueued);
        QCOMPARE(queued.first().value("chat").toObject().value("msg").toInt(), 5);
    }

    void colleagueActsOnItsTimer()
    {
        // Fetches the room again on every call, because room() fills in a copy that does not
        // follow later messages.
        auto messages = [this] {
            DemoRoom room;
            store().room(store().colleagueRoom(), &room);
            return room.messages;
        };
        const int before = messages().size();
        // Any interval above 0 starts the timer that init switched off.
        demo_->colleague().setActInterval(1);
        // Checks again and again while the event loop runs, so the timer can fire and the test
        // goes on as soon as a message is there.
        QTRY_VERIFY(messages().size() > before);
        // Stopped before the last message is looked at, so the room no longer changes under the
        // check.
        demo_->colleague().setActInterval(0);
        QCOMPARE(messages().last().user, store().colleague());
    }
};

ZENTRO_TEST_MAIN(TestDemoStore)
#include "tst_demostore.moc"
