/*
 * Answers the demo service's requests for notes, votes and system notices, and sends reserved
 * notes once their time has come. The constructor fills m_store from the built-in seed and starts
 * a timer, and install() registers the handlers. A handler reads its numbers and body first,
 * replies with a bad request when they do not parse, then asks m_store on behalf of the signed-in
 * user and turns the answer into JSON. Notes and votes meet in two places: a note carries the
 * summary of its vote, and a vote sent by note is named after that note. Sent notes and cast votes
 * are also passed to the demo colleague through queued calls, so no reply waits for it.
 */
#include "DemoNoteRoutes.h"

#include "DemoColleague.h"
#include "DemoSeed.h"
#include "DemoService.h"
#include "DemoStorageRoutes.h"
#include "DemoStore.h"
#include "TestService.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

// A path number; false when it is none.
bool number(const TestRequest& request, const char* name, qint64* out)
{
    // A failed conversion leaves 0 in `out`, so the result has to be checked before the value is
    // used. Zero and negative numbers are accepted here; a route that cannot take them tests the
    // range itself.
    bool ok = false;
    *out = request.params.value(QLatin1String(name)).toLongLong(&ok);
    return ok;
}

// A query number, or the fallback when it is not given; false when it is given but no number.
bool queryNumber(const TestRequest& request, const char* key, qint64 fallback, qint64* out)
{
    // Whether the key is there decides about the fallback, not whether its text is empty. With
    // fallback 20, a query without "count" gives 20, "count=5" gives 5, and "count=" is refused
    // because an empty text is no number.
    const QString text = request.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    if (!request.query.hasQueryItem(QLatin1String(key))) {
        *out = fallback;
        return true;
    }
    bool ok = false;
    *out = text.toLongLong(&ok);
    return ok;
}

// A missing key and an empty value both give an empty text, which the filters below take as no
// filter.
QString queryText(const TestRequest& request, const char* key)
{
    return request.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

// A body id: a number or a decimal text; false on anything else.
bool bodyId(const QJsonValue& v, qint64* out)
{
    // A JSON number is cut to its whole part before the test, so 12.7 becomes 12 while 0.5 becomes
    // 0 and is refused. A double holds whole numbers exactly only up to 2^53, so larger ids have
    // to come as text.
    if (v.isDouble()) {
        *out = qint64(v.toDouble());
        return *out > 0;
    }
    // Null, booleans, arrays and objects give an empty text here and fail the conversion. Zero and
    // negative ids fail as well, which lets the callers use 0 for "no id".
    bool ok = false;
    *out = v.toString().toLongLong(&ok);
    return ok && *out > 0;
}

QJsonArray idArray(const QVector<qint64>& ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(id);
    return list;
}

// The ids 3 and 8 become "3|8"; an empty list becomes an empty text.
QString barText(const QVector<qint64>& ids)
{
    QStringList parts;
    for (qint64 id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char('|'));
}

// One page of a newest-first list by way and pivot: 0 the newest, 1 older than
// the pivot, 2 newer than it (the page next to the pivot).
template<class T, class IdOf>
QVector<T> page(const QVector<T>& list, int way, qint64 pivot, int count, IdOf id)
{
    // The list must already be newest first with falling ids, since the page is cut in list order
    // and nothing is sorted here. A count of 0 gives an empty page in every way.
    QVector<T> out;
    if (way == 2) {
        // Walking from the oldest end finds the entries closest to the pivot first, and prepending
        // puts them back in newest-first order. With ids 9, 7, 5, 3, pivot 3 and count 2 the
        // result is 7, 5; 9 is left for the next page. Walking from the front would return 9, 7
        // and skip 5.
        for (auto it = list.crbegin(); it != list.crend() && out.size() < count; ++it) {
            if (id(*it) > pivot)
                out.prepend(*it);
        }
        return out;
    }
    for (const T& item : list) {
        if (out.size() >= count)
            break;
        // The pivot itself is left out, so a client can pass the last id it has. With ids 9, 7, 5,
        // 3, pivot 7 and count 2 the page is 5, 3. Way 1 with pivot 0 has no starting point and
        // gives the newest entries, as does a way that is neither 1 nor 2.
        if (way != 1 || pivot == 0 || id(item) < pivot)
            out.append(item);
    }
    return out;
}

TestReply noContentOr(bool done)
{
    return done ? TestReply::empty(204) : DemoService::notFound();
}

} // namespace

// Being a QObject child of the service ties the lifetime of this object to it. m_demo has to be
// set before m_store, whose clock and events come from the same service.
DemoNoteRoutes::DemoNoteRoutes(DemoService& demo)
    : QObject(&demo), m_demo(demo), m_store(demo.clock(), demo.events())
{
    // A seed that does not load is only logged; the object is still built and its timer still
    // runs.
    QString error;
    if (!loadSeed(QJsonDocument::fromJson(DemoSeed::builtIn()).object(), &error))
        qWarning("demo service: the built-in notes are broken: %s", qPrintable(error));
    // Reserved notes are polled once a second, so one goes out up to about a second after its send
    // time. noteObject allows for that gap when it reports the status.
    m_reservedTimer.setInterval(1000);
    connect(&m_reservedTimer, &QTimer::timeout, this, &DemoNoteRoutes::deliverReserved);
    m_reservedTimer.start();
}

void DemoNoteRoutes::deliverReserved()
{
    // The send route does not call answerNote for a note whose time is still ahead, so the
    // colleague hears of such a note from here.
    for (const DemoNote& note : m_store.deliverDue())
        answerNote(note);
}

void DemoNoteRoutes::answerNote(const DemoNote& note)
{
    // The colleague answers what it is sent, on its own thread.
    DemoColleague* colleague = &m_demo.colleague();
    // The lambda keeps its own copy of the note, because the reference may be gone by the time the
    // colleague's thread runs it. Passing the colleague as the context object makes the call run
    // on its thread, and Qt drops the call if the colleague is destroyed first.
    if (note.recipients().contains(colleague->userId()))
        QMetaObject::invokeMethod(
            colleague, [colleague, note] { colleague->onNoteSent(note.team, note.sender, note.title); },
            Qt::QueuedConnection);
    // Qt delivers queued calls to one receiver in the order they were posted, so onNoteSent runs
    // before onNoteToRead.
    if (note.recipients().contains(colleague->userId()))
        QMetaObject::invokeMethod(
            colleague, [colleague, note] { colleague->onNoteToRead(note.index); }, Qt::QueuedConnection);
}

bool DemoNoteRoutes::loadSeed(const QJsonObject& seed, QString* error)
{
    // A seed without this key hands the store an empty object. The store's verdict and its `error`
    // text go back to the caller unchanged.
    return m_store.load(seed.value("notes_votes_notices").toObject(), error);
}

void DemoNoteRoutes::install()
{
    installNotes();
    installVotes();
    installNotices();
}

QJsonObject DemoNoteRoutes::voteSummary(qint64 id, qint64 viewer) const
{
    DemoVote v;
    // Id 0 stands for no vote. The deleted votes are asked second, so a note can still show the
    // summary of a vote that has since been deleted. When neither lookup finds it the result is an
    // empty object, which noteObject takes as "leave the key out".
    if (!id || (!m_store.vote(id, viewer, &v) && !m_store.deletedVote(id, &v)))
        return QJsonObject();
    return summaryOf(v);
}

QJsonObject DemoNoteRoutes::messageVoteSummary(qint64 id, qint64 msg) const
{
    DemoVote v;
    // The vote is looked up by the message that carries it rather than by a viewer. Id 0 or a
    // failed lookup gives an empty object, as in voteSummary.
    if (!id || !m_store.messageVote(id, msg, &v))
        return QJsonObject();
    return summaryOf(v);
}

QString DemoNoteRoutes::voteOrigin(const DemoVote& v, qint64 viewer) const
{
    // Each source falls through to the next when it has nothing to show, so the result is never
    // empty: a room gives its name, then its members' names; a note gives its title; what is left
    // becomes a text such as "vote-12" for vote 12.
    if (v.sendType == QLatin1String("CHAT")) {
        DemoRoom room;
        if (m_demo.store().room(v.send2, &room)) {
            if (!room.name.isEmpty())
                return room.name;
            // A room without a name goes by its other members.
            QStringList names;
            // In an unnamed room with users 1, 2 and 3, viewer 1 gets the names of 2 and 3, so the
            // same vote can carry a different origin for each viewer. Ids the store does not know
            // are passed over. qAsConst keeps the loop from detaching the shared list.
            for (qint64 member : qAsConst(room.users)) {
                DemoUser user;
                if (member != viewer && m_demo.store().user(member, &user))
                    names << user.name;
            }
            if (!names.isEmpty())
                return names.join(QStringLiteral(", "));
        }
    } else if (v.sendType == QLatin1String("NOTE")) {
        // The note is looked up for the viewer, so its title is used only when the store gives
        // that viewer the note.
        DemoNote note;
        if (m_store.note(v.send1, viewer, &note) && !note.title.isEmpty())
            return note.title;
    }
    return QStringLiteral("vote-%1").arg(v.index);
}

QJsonObject DemoNoteRoutes::summaryOf(const DemoVote& v)
{
    QJsonArray options;
    for (const auto& o : v.options)
        options.append(QJsonObject { { "optionType", o.first }, { "status", o.second } });
    // Deletion outranks the end: a vote that ended and was then deleted reads "NO", not "END".
    return QJsonObject { { "voteSeq", v.index },
                         { "userSeq", v.creator },
                         { "title", v.title },
                         { "endTime", v.endTime },
                         { "status", v.deleted ? "NO" : v.ended ? "END" : "YES" },
                         { "voteOptionInfoList", options } };
}

QJsonObject DemoNoteRoutes::noteObject(const DemoNote& n, qint64 viewer, bool full) const
{
    // A person without an entry in the maps gets the map's default value, so each row has both
    // time keys whether or not the note was read or retrieved.
    const auto people = [&](const QVector<qint64>& users) {
        QJsonArray list;
        for (qint64 u : users) {
            list.append(QJsonObject { { "user", u },
                                      { "readtime", n.readTimes.value(u) },
                                      { "retrievetime", n.retrieveTimes.value(u) } });
        }
        return list;
    };
    // Blind copies show only to the sender, and to each blind recipient themself.
    QVector<qint64> bcc;
    // For a note from 1 with blind copies to 5 and 6, viewer 1 sees both, viewer 5 sees only 5,
    // and viewer 2 gets an empty list. The output must use this filtered list and not n.bcc.
    for (qint64 u : n.bcc) {
        if (viewer == n.sender || viewer == u)
            bcc.append(u);
    }
    // The top-level "readtime" is the viewer's own, while those in the lists belong to the people
    // listed. The status is worked out from the clock because the stored one may lag until the
    // next timer tick: a note with status 1 and send time 100 already reads 2 at second 100. The
    // file count covers uploaded and seeded files, so list entries can show it without the files
    // themselves.
    QJsonObject o { { "team", n.team },
                    { "note", n.index },
                    { "user", n.sender },
                    { "to", people(n.to) },
                    { "cc", people(n.cc) },
                    { "bcc", people(bcc) },
                    { "title", n.title },
                    { "created", n.created },
                    { "readtime", n.readTimes.value(viewer) },
                    { "sendtime", qint64(n.sendTime) },
                    // A reserved note waits (1) until its time, then is delivered (2).
                    { "status", n.status == 1 && n.sendTime <= m_demo.clock().nowSecs() ? 2 : n.status },
                    { "filecount", n.files.size() + n.seededFiles.size() } };
    // The key is left out when there is no vote, so a client never receives an empty vote object.
    const QJsonObject vote = voteSummary(n.vote, viewer);
    if (!vote.isEmpty())
        o.insert("vote", vote);
    // Only the route for a single note asks for these fields; the list and the search send the
    // short form.
    if (full) {
        o.insert("type", n.type);
        o.insert("content", n.content);
        o.insert("tagusers", barText(n.tagUsers));
        o.insert("tagfeeds", barText(n.tagFeeds));
        QJsonArray files;
        // The files uploaded for the note, as the drive keeps them.
        const auto* storage = m_demo.findChild<DemoStorageRoutes*>();
        // A file that cannot be looked up is still listed, under its id as the name. Its kind and
        // size then start from the defaults of DemoFeedFile, "normal" and 0.
        for (const QString& id : n.files) {
            DemoFeedFile f;
            if (!storage || !storage->listedFile(id, &f))
                f.name = id;
            files.append(QJsonObject { { "id", id },
                                       { "type", f.type },
                                       { "name", f.name },
                                       { "size", f.size },
                                       { "owner", n.sender } });
        }
        // A seeded thumbnail without a host is served by this service.
        for (const QJsonValue& v : n.seededFiles) {
            // Qt's JSON objects are values, so both are copies: the changed thumbnail has to be
            // put back into the file, and the file into the list, or the host would be lost. A
            // thumbnail that names its own host keeps it.
            QJsonObject file = v.toObject();
            QJsonObject thumbnail = file.value("thumbnail").toObject();
            if (!thumbnail.isEmpty() && !thumbnail.contains("host")) {
                thumbnail.insert("host", m_demo.service().url().toString());
                file.insert("thumbnail", thumbnail);
            }
            files.append(file);
        }
        o.insert("files", files);
    }
    return o;
}

void DemoNoteRoutes::installNotes()
{
    // "inbox" means sent by someone else, so a note a user sends to themself appears only under
    // "sent". Another or missing box name lets every note through.
    const auto inBox = [](const DemoNote& n, qint64 user, const QString& box) {
        if (box == QLatin1String("sent"))
            return n.sender == user;
        if (box == QLatin1String("inbox"))
            return n.sender != user;
        return true;
    };

    m_demo.routeSignedIn(
        "GET", "/v3/notes/{count}/{way}/{pivot}", [this, inBox](qint64 user, const TestRequest& request) {
            qint64 count = 0, way = 0, pivot = 0, team = 0;
            if (!number(request, "count", &count) || !number(request, "way", &way)
                || !number(request, "pivot", &pivot) || !queryNumber(request, "team", 0, &team) || count < 0)
                return DemoService::badRequest();
            const QString box = queryText(request, "box");
            const QString filter = queryText(request, "filtertype");
            // The time is read once, so all notes of the list are judged against the same second.
            const qint64 now = m_demo.clock().nowSecs();
            QVector<DemoNote> list;
            for (const DemoNote& n : m_store.notesOf(user)) {
                if ((team && n.team != team) || !inBox(n, user, box))
                    continue;
                // The user's own notes never count as unread, whether or not they have a read time
                // for the sender.
                if (filter == QLatin1String("unread") && (n.sender == user || n.readTimes.contains(user)))
                    continue;
                // Keeps the notes whose send time is still ahead. The filters run before the page
                // is cut, so `count` refers to matching notes and a page is short only when the
                // matches run out.
                if (filter == QLatin1String("reserve") && n.sendTime <= now)
                    continue;
                list.append(n);
            }
            QJsonArray notes;
            for (const DemoNote& n :
                 page(list, int(way), pivot, int(count), [](const DemoNote& n) { return n.index; }))
                notes.append(noteObject(n, user, false));
            // An empty page is answered with 204 and no body, unlike the search below, which sends
            // an empty "notes" array.
            return notes.isEmpty() ? TestReply::empty(204)
                                   : TestReply::json(QJsonObject { { "notes", notes } });
        });

    m_demo.routeSignedIn("GET", "/v3/note/{note}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        DemoNote n;
        if (!number(request, "note", &id))
            return DemoService::badRequest();
        // Opening a note in full goes through readNote, while the summary route below uses the
        // plain note lookup. Keep the two apart when changing either route.
        if (!m_store.readNote(id, user, &n))
            return DemoService::notFound();
        return TestReply::json(noteObject(n, user, true));
    });

    m_demo.routeSignedIn("GET", "/v3/note/summary/{note}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        DemoNote n;
        if (!number(request, "note", &id))
            return DemoService::badRequest();
        if (!m_store.note(id, user, &n))
            return DemoService::notFound();
        return TestReply::json(QJsonObject {
            { "team", n.team }, { "user", n.sender }, { "title", n.title }, { "created", n.created } });
    });

    m_demo.routeSignedIn("GET", "/v3/note/search/{team}/{count}/{pivot}",
                         [this, inBox](qint64 user, const TestRequest& request) {
                             qint64 team = 0, count = 0, pivot = 0;
                             if (!number(request, "team", &team) || !number(request, "count", &count)
                                 || !number(request, "pivot", &pivot) || count <= 0)
                                 return DemoService::badRequest();
                             const QString text = queryText(request, "query");
                             const QString box = queryText(request, "box");
                             QJsonArray notes;
                             for (const DemoNote& n : m_store.notesOf(user)) {
                                 // The loop ends as soon as enough matches are collected, so the
                                 // result follows the order of notesOf.
                                 if (notes.size() >= count)
                                     break;
                                 // The pivot is exclusive and 0 means none: with pivot 7 the notes
                                 // 7 and above are passed over. Unlike in the list route, the team
                                 // is always compared, so 0 does not stand for all teams.
                                 if (n.team != team || !inBox(n, user, box) || (pivot && n.index >= pivot))
                                     continue;
                                 // One hit in either the title or the content is enough, and case
                                 // does not matter. An empty query matches every note.
                                 if (!text.isEmpty() && !n.title.contains(text, Qt::CaseInsensitive)
                                     && !n.content.contains(text, Qt::CaseInsensitive))
                                     continue;
                                 notes.append(noteObject(n, user, false));
                             }
                             return TestReply::json(QJsonObject { { "notes", notes } });
                         });

    m_demo.routeTunnelled("DELETE", "/v3/note/{note}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "note", &id))
            return DemoService::badRequest();
        return noContentOr(m_store.deleteNote(id, user));
    });

    m_demo.routeTunnelled("DELETE", "/v3/notes/{kind}", [this](qint64 user, const TestRequest& request) {
        qint64 kind = 0;
        // 1 received, 2 sent, 4 reserved, 5 read: nothing else is a batch.
        if (!number(request, "kind", &kind) || (kind != 1 && kind != 2 && kind != 4 && kind != 5))
            return DemoService::badRequest();
        // A batch is answered with 204 whatever it removed, whereas deleting a single note reports
        // one that could not be deleted.
        m_store.deleteNotes(user, int(kind));
        return TestReply::empty(204);
    });

    m_demo.routeSignedIn("POST", "/v3/note/{team}/{kind}", [this](qint64 user, const TestRequest& request) {
        qint64 team = 0, kind = 0, parent = 0;
        QJsonObject body;
        if (!number(request, "team", &team) || !number(request, "kind", &kind) || (kind != 1 && kind != 2)
            || !queryNumber(request, "parent", 0, &parent) || !DemoService::readJson(request, &body))
            return DemoService::badRequest();
        DemoNote note;
        note.team = team;
        note.sender = user;
        note.title = body.value("title").toString();
        note.content = body.value("content").toString().trimmed();
        // The content is trimmed first, so a text of blanks alone is refused. The title may be
        // empty.
        if (note.content.isEmpty())
            return DemoService::badRequest();
        // Unfit recipients are collected across all three roles instead of stopping at the first,
        // so a single reply can name them all.
        QVector<qint64> refused;
        for (const char* role : { "to", "cc", "bcc" }) {
            // The first letter of the role picks the list: 't' for to, 'c' for cc, the rest for
            // bcc. A further role would need its own case, or it would land among the blind
            // copies.
            QVector<qint64>& list = role[0] == 't' ? note.to : (role[0] == 'c' ? note.cc : note.bcc);
            for (const QJsonValue& v : body.value(QLatin1String(role)).toArray()) {
                qint64 id = 0;
                DemoUser member;
                if (!bodyId(v.toObject().value("user"), &id))
                    return DemoService::badRequest();
                // A malformed id ends the request at once, but an unknown user or one outside the
                // team is only noted. Such an id still enters the list, which does no harm because
                // the refusal below returns before the note is stored.
                if (!m_demo.store().user(id, &member) || !member.isMember(team))
                    refused.append(id);
                list.append(id);
                note.names.insert(id, v.toObject().value("name").toString());
            }
        }
        if (!refused.isEmpty())
            return TestReply::json(
                QJsonObject { { "error", "invalid_users" }, { "invalid_users", idArray(refused) } }, 403);
        if (note.recipients().isEmpty())
            return DemoService::badRequest();
        // Exactly MaxRecipients people still pass; one more is answered with 413 and the limit, so
        // the client can name it.
        if (note.recipients().size() > MaxRecipients)
            return TestReply::json(QJsonObject { { "error", "max_usercount" },
                                                 { "max_usercount", DemoNoteRoutes::MaxRecipients } },
                                   413);
        for (const QJsonValue& v : body.value("tagusers").toArray())
            note.tagUsers.append(v.toVariant().toLongLong());
        for (const QJsonValue& v : body.value("tagfeeds").toArray())
            note.tagFeeds.append(v.toVariant().toLongLong());
        for (const QJsonValue& v : body.value("files").toArray())
            note.files.append(v.toString());
        // Both a number and a decimal text are read. A missing send time becomes 0, which lies in
        // the past, so the note counts as due at once.
        note.sendTime = body.value("sendtime").toVariant().toLongLong();
        // A vote that has ended already is refused with the service's code.
        const QJsonObject vote = body.value("vote").toObject();
        // A vote ending in this very second counts as ended, and so does one without an "endTime",
        // which reads as 0. The test has to come before sendNote so that a refused vote leaves no
        // note behind.
        if (!vote.isEmpty() && vote.value("endTime").toVariant().toLongLong() <= m_demo.clock().nowSecs())
            return TestReply::json(QJsonObject { { "errorCode", 1019 }, { "status", 400 } }, 400);
        note.type = int(kind);
        const qint64 id = m_store.sendNote(note, body.value("vote").toObject());
        // A reserved note is answered once it is delivered.
        if (note.sendTime <= m_demo.clock().nowSecs())
            answerNote(note);
        // The id goes out as text here, for example "42", while the note objects carry it as a
        // number.
        return TestReply::json(QJsonObject { { "note", QString::number(id) } });
    });

    // After the route above: the same shape, a fixed second segment.
    m_demo.routeSignedIn("POST", "/v3/note/retrieve/{note}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "note", &id))
            return DemoService::badRequest();
        // Only a negative count means failure; 0 is a valid answer and is sent as "cnt": 0.
        const int count = m_store.retrieveNote(id, user);
        return count < 0 ? DemoService::notFound() : TestReply::json(QJsonObject { { "cnt", count } });
    });
}

void DemoNoteRoutes::installVotes()
{
    const auto boxEntry = [](const DemoVote& v, qint64 user) {
        const QJsonObject vote { { "voteSeq", v.index },
                                 { "userSeq", v.creator },
                                 { "team", v.team },
                                 { "title", v.title },
                                 { "endTime", v.endTime },
                                 { "itemType", v.itemType },
                                 { "description", v.description },
                                 { "created", v.created },
                                 { "status", v.ended ? "END" : "YES" } };
        // Taking part is decided by the user having an entry in `picks`, the same test the
        // "status" filter of the box uses.
        return QJsonObject { { "isCreated", v.creator == user ? "YES" : "NO" },
                             { "isParticipation", v.picks.contains(user) ? "YES" : "NO" },
                             { "vote", vote } };
    };

    m_demo.routeSignedIn("GET", "/v3/vote", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        DemoVote v;
        if (!queryNumber(request, "voteSeq", 0, &id))
            return DemoService::badRequest();
        if (!m_store.vote(id, user, &v))
            return DemoService::notFound();
        QJsonArray items;
        int best = 0;
        for (const DemoVoteItem& item : v.items) {
            int count = 0;
            // `picks` maps each voter to the items they chose, so a ballot adds at most one to an
            // item. With ballots {1, 2} and {2}, item 1 counts 1, item 2 counts 2, and `best` ends
            // at 2.
            for (const QVector<qint64>& picks : v.picks)
                count += picks.contains(item.seq) ? 1 : 0;
            best = std::max(best, count);
            QJsonObject file { { "fileId", item.fileId }, { "team", v.team }, { "voteFileType", item.fileType } };
            // A seeded picture's thumbnail without a host is served by this service.
            if (!item.file.isEmpty()) {
                // Changed as a copy and put back, as with a note's seeded files.
                QJsonObject info = item.file;
                QJsonObject thumbnail = info.value("thumbnail").toObject();
                if (!thumbnail.isEmpty() && !thumbnail.contains("host")) {
                    thumbnail.insert("host", m_demo.service().url().toString());
                    info.insert("thumbnail", thumbnail);
                }
                file.insert("fileInfo", info);
            }
            items.append(QJsonObject { { "itemSeq", item.seq },
                                       { "userSeq", item.user },
                                       { "itemTitle", item.title },
                                       { "count", count },
                                       { "voteFileInfo", file } });
        }
        QJsonArray first;
        // This needs a second pass because `best` is final only after the last item. Items that
        // tie for the lead are all listed; with no ballots `best` stays 0 and the list stays
        // empty, otherwise every item would lead.
        for (const QJsonValue& item : items) {
            if (best > 0 && item.toObject().value("count").toInt() == best)
                first.append(item.toObject().value("itemSeq"));
        }
        QJsonArray options;
        for (const auto& o : v.options)
            options.append(QJsonObject { { "optionType", o.first }, { "status", o.second } });
        QJsonArray voters;
        // Each user of the vote lands in exactly one of the two lists, depending on whether they
        // have a ballot.
        QVector<qint64> absent;
        for (qint64 u : v.users) {
            if (v.picks.contains(u)) {
                QJsonArray picked;
                for (qint64 seq : v.picks.value(u))
                    picked.append(seq);
                voters.append(QJsonObject { { "userSeq", u }, { "userItemInfoList", picked } });
            } else {
                absent.append(u);
            }
        }
        const QJsonObject result {
            { "voteSeq", v.index },
            { "userSeq", v.creator },
            { "team", v.team },
            { "title", v.title },
            { "endTime", v.endTime },
            { "itemType", v.itemType },
            { "description", v.description },
            { "created", v.created },
            { "status", v.ended ? "END" : "YES" },
            // Where it was sent, by name.
            { "shareStr", voteOrigin(v, user) },
            { "firstGradeItemSeqList", first },
            { "voteSenderInfo",
              QJsonObject { { "sendType", v.sendType }, { "send1Seq", v.send1 }, { "send2Seq", v.send2 } } },
            { "voteItemInfoList", items },
            { "voteOptionInfoList", options },
            { "userVoteResult",
              QJsonObject { { "participationUserList", voters },
                            { "nonParticipationUserList", idArray(absent) } } }
        };
        return TestReply::json(QJsonObject { { "result", result } });
    });

    m_demo.routeSignedIn("GET", "/v3/vote/box", [this, boxEntry](qint64 user, const TestRequest& request) {
        qint64 team = 0, count = 0, start = 0, way = 0;
        // The team is required: its fallback 0 fails the range test. The fallback -1 for `way`
        // matches neither direction.
        if (!queryNumber(request, "team", 0, &team) || team <= 0 || !queryNumber(request, "count", 20, &count)
            || !queryNumber(request, "start", 0, &start) || !queryNumber(request, "way", -1, &way))
            return DemoService::badRequest();
        const QString status = queryText(request, "status");
        const QString text = queryText(request, "search");
        QVector<DemoVote> list;
        for (const DemoVote& v : m_store.votesOf(user, team)) {
            const bool voted = v.picks.contains(user);
            // "NO" keeps open votes the user has not answered, "YES" keeps those they answered
            // even if ended, and "END" keeps the ended ones. Another or missing status keeps all.
            if ((status == QLatin1String("NO") && (voted || v.ended))
                || (status == QLatin1String("YES") && !voted) || (status == QLatin1String("END") && !v.ended))
                continue;
            if (!text.isEmpty() && !v.title.contains(text, Qt::CaseInsensitive))
                continue;
            list.append(v);
        }
        // Both sorts put the latest first and are stable, so votes with equal times keep the
        // store's order and paging stays repeatable.
        if (queryText(request, "sort") == QLatin1String("ENDED"))
            std::stable_sort(list.begin(), list.end(),
                             [](const DemoVote& a, const DemoVote& b) { return a.endTime > b.endTime; });
        else
            std::stable_sort(list.begin(), list.end(),
                             [](const DemoVote& a, const DemoVote& b) { return a.created > b.created; });
        // Reversing before the page is cut makes "after the pivot" mean further down the list as
        // the client sees it, in both directions of the sort.
        if (queryText(request, "orderBy") == QLatin1String("ASC"))
            std::reverse(list.begin(), list.end());
        // The box pages by place in its own sort: way 2 the rows after the
        // pivot vote, way 1 the rows just before it, otherwise the first page.
        int from = 0, to = int(std::min<qint64>(count, list.size()));
        // The pivot is searched in the filtered list, so a vote that no longer fits the status or
        // search counts as not listed.
        const auto at = std::find_if(list.cbegin(), list.cend(),
                                     [start](const DemoVote& v) { return v.index == start; });
        if (start != 0 && at == list.cend())
            from = to = 0; // a pivot no longer listed has no neighbours
        else if (start != 0) {
            // With 10 rows, the pivot at place 4 and count 3, way 2 gives places 5 to 7 and way 1
            // gives places 1 to 3. At the edges the page is shorter: with the pivot at place 1,
            // way 1 gives only place 0.
            const int pivot = int(at - list.cbegin());
            if (way == 2) {
                from = pivot + 1;
                to = int(std::min<qint64>(list.size(), from + count));
            } else if (way == 1) {
                to = pivot;
                from = int(std::max<qint64>(0, to - count));
            }
        }
        QJsonArray result;
        for (int i = from; i < to; ++i)
            result.append(boxEntry(list.at(i), user));
        return TestReply::json(QJsonObject { { "result", result } });
    });

    m_demo.routeTunnelled("DELETE", "/v3/vote/delete", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!queryNumber(request, "voteSeq", 0, &id))
            return DemoService::badRequest();
        return noContentOr(m_store.deleteVote(id, user));
    });

    m_demo.routeSignedIn("POST", "/v3/vote/item", [this](qint64 user, const TestRequest& request) {
        QJsonObject body;
        qint64 id = 0;
        // The title is trimmed only for this test; the item keeps it as it was sent.
        if (!DemoService::readJson(request, &body) || !bodyId(body.value("voteSeq"), &id)
            || body.value("itemTitle").toString().trimmed().isEmpty())
            return DemoService::badRequest();
        const QJsonObject file = body.value("voteFileInfo").toObject();
        DemoVoteItem item;
        item.title = body.value("itemTitle").toString();
        item.fileId = file.value("fileId").toString();
        // "ITEM" is used when the type is missing or is not a text.
        item.fileType = file.value("voteFileType").toString(QStringLiteral("ITEM"));
        const qint64 seq = m_store.addVoteItem(id, user, item);
        // The store answers with the new item's number, and 0 means it was not added.
        return seq ? TestReply::json(QJsonObject { { "result", seq } }) : DemoService::notFound();
    });

    m_demo.routeSignedIn("POST", "/v3/vote/user/pick", [this](qint64 user, const TestRequest& request) {
        QJsonObject body;
        qint64 id = 0;
        // The list has to be present but may be empty; an empty one is passed on to the store like
        // any other choice.
        if (!DemoService::readJson(request, &body) || !bodyId(body.value("voteSeq"), &id)
            || !body.value("pickItemSeqList").isArray())
            return DemoService::badRequest();
        QVector<qint64> picks;
        for (const QJsonValue& v : body.value("pickItemSeqList").toArray())
            picks.append(v.toVariant().toLongLong());
        if (!m_store.pick(id, user, picks))
            return DemoService::notFound();
        // The colleague answers after the user, on its own thread.
        DemoColleague* colleague = &m_demo.colleague();
        // Posted only after the store took the pick. The ids and picks are copied into the lambda,
        // since this handler has returned its reply by the time the colleague acts on them.
        QMetaObject::invokeMethod(
            colleague, [colleague, id, user, picks] { colleague->onVoted(id, user, picks); },
            Qt::QueuedConnection);
        return TestReply::json(QJsonObject { { "result", "SUCCESS" } });
    });

    m_demo.routeTunnelled("PUT", "/v3/vote/end", [this](qint64 user, const TestRequest& request) {
        QJsonObject body;
        qint64 id = 0;
        if (!DemoService::readJson(request, &body) || !bodyId(body.value("voteSeq"), &id))
            return DemoService::badRequest();
        // Success is an empty JSON object here, not the 204 that deleting a vote gives.
        return m_store.endVote(id, user) ? TestReply::json(QJsonObject()) : DemoService::notFound();
    });
}

void DemoNoteRoutes::installNotices()
{
    const auto noticeObject = [](const DemoNotice& n) {
        QJsonArray links;
        for (const auto& l : n.links)
            links.append(QJsonObject { { "key", l.first }, { "link", l.second } });
        return QJsonObject { { "notice", n.index },
                             { "category", n.category },
                             { "categoryname", n.categoryName },
                             { "title", n.title },
                             { "content", n.content },
                             { "sender", n.sender },
                             { "sendername", n.senderName },
                             { "displaytype", n.displayType },
                             { "readtype", n.readType },
                             // The client reads the read state here: 0 unread.
                             { "type", n.readType == 2 ? 1 : 0 },
                             { "url", links },
                             { "created", n.created } };
    };
    // The filters of the list and the search; false when one is no number.
    const auto filtered = [this](qint64 user, const TestRequest& request, QVector<DemoNotice>* out) {
        // For the type and display type 0 is a real value, so -1 stands for "not given"; the
        // category uses 0 for that. All numbers are parsed before the first notice is added, so
        // `out` is untouched when this fails.
        qint64 category = 0, type = -1, display = -1;
        if (!queryNumber(request, "category", 0, &category) || !queryNumber(request, "type", -1, &type)
            || !queryNumber(request, "displaytype", -1, &display))
            return false;
        const QString text = queryText(request, "query");
        for (const DemoNotice& n : m_store.noticesOf(user)) {
            // Type 0 asks for unread notices and 1 for read ones, matching the "type" that
            // noticeObject sends, where only a read type of 2 counts as read. Other type values do
            // not filter.
            if ((category && n.category != category) || (type == 0 && n.readType == 2)
                || (type == 1 && n.readType != 2) || (display != -1 && n.displayType != display))
                continue;
            if (!text.isEmpty() && !n.title.contains(text, Qt::CaseInsensitive)
                && !n.content.contains(text, Qt::CaseInsensitive))
                continue;
            out->append(n);
        }
        return true;
    };

    m_demo.routeSignedIn("GET", "/v3/system/notices/{count}/{way}/{pivot}",
                         [noticeObject, filtered](qint64 user, const TestRequest& request) {
                             qint64 count = 0, way = 0, pivot = 0;
                             QVector<DemoNotice> list;
                             if (!number(request, "count", &count) || !number(request, "way", &way)
                                 || !number(request, "pivot", &pivot) || !filtered(user, request, &list))
                                 return DemoService::badRequest();
                             QJsonArray notis;
                             for (const DemoNotice& n : page(list, int(way), pivot, int(count),
                                                             [](const DemoNotice& n) { return n.index; }))
                                 notis.append(noticeObject(n));
                             return TestReply::json(QJsonObject { { "notis", notis } });
                         });

    m_demo.routeSignedIn("GET", "/v3/system/notice/search/{count}/{pivot}",
                         [noticeObject, filtered](qint64 user, const TestRequest& request) {
                             qint64 count = 0, pivot = 0;
                             QVector<DemoNotice> list;
                             if (!number(request, "count", &count) || !number(request, "pivot", &pivot)
                                 || !filtered(user, request, &list))
                                 return DemoService::badRequest();
                             QJsonArray notis;
                             // The search always pages towards older notices. Pivot 0 starts at
                             // the newest, and the last id received continues from there.
                             for (const DemoNotice& n : page(list, 1, pivot, int(count),
                                                             [](const DemoNotice& n) { return n.index; }))
                                 notis.append(noticeObject(n));
                             return TestReply::json(QJsonObject { { "notis", notis } });
                         });

    m_demo.routeSignedIn("GET", "/v3/system/notice/summary/{notice}",
                         [this, noticeObject](qint64 user, const TestRequest& request) {
                             qint64 id = 0;
                             DemoNotice n;
                             if (!number(request, "notice", &id))
                                 return DemoService::badRequest();
                             if (!m_store.notice(id, user, &n))
                                 return DemoService::notFound();
                             return TestReply::json(QJsonObject { { "noti", noticeObject(n) } });
                         });

    m_demo.routeSignedIn("GET", "/v3/system/notice/news/", [this](qint64 user, const TestRequest&) {
        // The map keeps the categories in order of their id, which makes the reply's order stable.
        // A category gets its entry, starting from 0, at its first unread notice, so those with
        // everything read do not appear. Two unread in category 3 and one in 5 give counts 2 and
        // 1, in that order.
        QMap<qint64, QPair<QString, int>> counts;
        for (const DemoNotice& n : m_store.noticesOf(user)) {
            if (n.readType != 2) {
                counts[n.category].first = n.categoryName;
                ++counts[n.category].second;
            }
        }
        if (counts.isEmpty())
            return TestReply::empty(204);
        QJsonArray notis;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            notis.append(QJsonObject {
                { "category", it.key() }, { "categoryname", it->first }, { "cnt", it->second } });
        return TestReply::json(QJsonObject { { "notis", notis } });
    });

    m_demo.routeTunnelled("PUT", "/v3/system/notice/{notice}/{state}",
                          [this](qint64 user, const TestRequest& request) {
                              qint64 id = 0, state = 0;
                              // The two states are the values kept as the read type, so 2 marks a
                              // notice read and 1 sets it back to unread.
                              if (!number(request, "notice", &id) || !number(request, "state", &state)
                                  || (state != 1 && state != 2))
                                  return DemoService::badRequest();
                              return noContentOr(m_store.setNoticeRead(id, user, int(state)));
                          });

    // Serves both paths below. The category is parsed only if the path has one, because number()
    // would fail on the path without it; there the store gets 0.
    const auto readAll = [this](qint64 user, const TestRequest& request) {
        qint64 category = 0;
        if (request.params.contains("category") && !number(request, "category", &category))
            return DemoService::badRequest();
        m_store.readNotices(user, category);
        return TestReply::empty(204);
    };
    m_demo.routeTunnelled("PUT", "/v3/system/notices", readAll);
    m_demo.routeTunnelled("PUT", "/v3/system/notices/{category}", readAll);

    // Also serves two paths: with an id in the path it aims at one notice, without it the id stays
    // 0 and the category and type from the query make the selection.
    const auto remove = [this](qint64 user, const TestRequest& request) {
        qint64 id = 0, category = 0, type = -1;
        if ((request.params.contains("notice") && !number(request, "notice", &id))
            || !queryNumber(request, "category", 0, &category) || !queryNumber(request, "type", -1, &type))
            return DemoService::badRequest();
        // One notice that is not there is an error; a selection may well be empty.
        const int count = m_store.deleteNotices(user, id, category, int(type));
        // If notice 7 is asked for and nothing was deleted, the reply is not found; a selection
        // that matched nothing still gets 204.
        return id && !count ? DemoService::notFound() : TestReply::empty(204);
    };
    m_demo.routeTunnelled("DELETE", "/v3/system/notice", remove);
    m_demo.routeTunnelled("DELETE", "/v3/system/notice/{notice}", remove);
}
