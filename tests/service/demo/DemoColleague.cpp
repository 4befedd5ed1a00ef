/*
 * Plays a scripted co-worker for the demo service, who acts on its own by timer and reacts to what
 * the signed-in user does. One timer walks through the kinds of act and another writes lines in a
 * group room. Messages, posts and replies from others are queued and answered in batches when a
 * single-shot timer fires, while invitations, notes and votes each get their own delayed answer.
 * Chat goes straight to the shared store; feeds, notes, schedules and storage are reached through
 * the route objects found under the parent, which must be a DemoService for those acts to do
 * anything. A colleague id of 0 means there is nobody to play, and the acts and most reactions
 * then do nothing.
 */
#include "DemoColleague.h"

#include "DemoClock.h"
#include "DemoEvents.h"
#include "DemoFeedRoutes.h"
#include "DemoNoteRoutes.h"
#include "DemoRecords.h"
#include "DemoScheduleRoutes.h"
#include "DemoService.h"
#include "DemoStorageRoutes.h"
#include "DemoStore.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

// Chat answers and feed replies take their lines from here through the same counter, so a line
// used in a chat is not repeated at once under a post.
const char* const kAnswers[] = {
    "Thanks, got it!",
    "Sounds good to me.",
    "Let me check and come back to you.",
    "Good point. I'll add it to the list.",
    "Sure, how about after lunch?",
    "Done. Anything else?",
};

const char* const kRemarks[] = {
    "Coffee break, anyone?",
    "The build is green again.",
    "I've pushed the notes from this morning's meeting.",
    "Reminder: team lunch on Friday.",
};

const char* const kStatusMessages[] = { "In a meeting", "Working from home", "Back at 3 pm", "" };

const char* const kPosts[] = {
    "The release notes for this week are up. Comments welcome!",
    "Photos from the team day are in the shared folder.",
    "Who else is coming to the workshop on Thursday?",
};

const char* const kNotes[] = {
    "Could you review the slides before the meeting?",
    "The customer call moved to 4 pm.",
};

const char* const kTwoLines[] = {
    "Quick update on the release:\nthe installer is signed and uploaded.",
    "Two things for tomorrow:\nthe slides and the demo laptop.",
};

const char* const kTagPosts[] = {
    "Could you have a look at the crash reports from last night?",
    "Thanks for the quick fix on the login screen!",
};

const char* const kForcedPosts[] = {
    "Everyone: the office is closed on Monday for maintenance.",
    "Please install the security update before Friday.",
};

const char* const kGroupLines[] = {
    "Stand-up in five minutes.",
    "Who is taking notes today?",
    "The test servers restart at noon.",
    "Lunch order closes at 11:30.",
    "Please update your tickets before the weekly review.",
};

const char* const kSavingLines[] = {
    "Adding one more while you save this room.",
    "Still writing here: is the backup keeping up?",
};

// The order is tied to the cases in botExtras(): the day goes with the calendar, the second
// question with the two buttons, the minutes with the text field. A question added here needs its
// case there.
const char* const kBotQuestions[] = {
    "Which day shall I book the meeting room for?",
    "How did the meeting go?",
    "Anything to add to the minutes?",
};

// The seed's "att-colleague-N" files the colleague posts in turn.
constexpr int kSharedFiles = 3;

// The array length is deduced from the argument, so a list can grow or shrink without a count to
// keep in step. A pointer would not compile here; the array itself must be passed.
template<std::size_t N> const char* cycle(const char* const (&lines)[N], int n)
{
    return lines[n % int(N)];
}

} // namespace

// The store is kept by reference and must outlive this object. The connections are made first and
// the intervals set last, since setting them starts the act and group timers.
DemoColleague::DemoColleague(DemoStore& store, QObject* parent) : QObject(parent), m_store(store)
{
    // A lambda, because act() is overloaded and a plain member pointer would be ambiguous.
    connect(&m_actTimer, &QTimer::timeout, this, [this] { act(); });
    // Single shot: one firing answers the whole batch of waiting rooms, and the next message that
    // needs an answer starts the timer again.
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &DemoColleague::answerWaiting);
    // Queued: messages are posted on the service's thread, under the store's lock.
    connect(&m_store, &DemoStore::messagePosted, this, &DemoColleague::onMessagePosted, Qt::QueuedConnection);
    connect(&m_groupTimer, &QTimer::timeout, this, &DemoColleague::writeInGroup);
    // Single shot for the same reason: posts and replies that gather during the delay are answered
    // together.
    m_postTimer.setSingleShot(true);
    connect(&m_postTimer, &QTimer::timeout, this, &DemoColleague::answerPosts);
    // The act interval comes before the group interval, because an act interval of 0 also stops
    // the group timer; in this order the group setting has the last word.
    setActInterval(DefaultActIntervalMs);
    setAnswerDelay(DefaultAnswerDelayMs);
    setGroupInterval(DefaultGroupIntervalMs);
}

// Asked of the store on each call instead of being kept, so delayed lambdas that call it again use
// the colleague of the moment they run.
qint64 DemoColleague::userId() const
{
    return m_store.colleague();
}

// Zero or less silences the colleague's unprompted activity, the group lines included. A later
// positive value restarts the acts alone; the group lines need setGroupInterval() as well. Answers
// to the user go on either way.
void DemoColleague::setActInterval(int ms)
{
    if (ms > 0) {
        m_actTimer.start(ms);
    } else {
        m_actTimer.stop();
        m_groupTimer.stop();
    }
}

// Zero or less stops the group lines and leaves the acts running. A positive value restarts the
// wait from now, even when the timer was already running.
void DemoColleague::setGroupInterval(int ms)
{
    if (ms > 0)
        m_groupTimer.start(ms);
    else
        m_groupTimer.stop();
}

void DemoColleague::writeInGroup()
{
    // The writer is the store's choice and need not be the colleague. With a writer of 0 nothing
    // is posted and the line counter stays where it is.
    const qint64 writer = m_store.groupWriter();
    if (writer)
        m_store.postMessage(m_store.groupRoom(), writer,
                            QString::fromUtf8(cycle(kGroupLines, m_groupLines++)));
}

// Gives the text for a turn; botExtras() with the same turn gives the input that belongs to it.
QString DemoColleague::botQuestion(int turn)
{
    return QString::fromUtf8(cycle(kBotQuestions, turn));
}

// Builds the input shown under a bot's question: a calendar, two buttons or a text field,
// repeating after three turns. Turn 4, for example, gives 4 % 3 = 1 and so the buttons.
QJsonObject DemoColleague::botExtras(int turn)
{
    QJsonObject bottom;
    switch (turn % 3) {
    case 0:
        bottom = { { "type", "calendar" }, { "range", false }, { "id", "meeting-day" } };
        break;
    case 1:
        // A button carries both its label and the text meant as the response, so "Well" on the
        // button stands for "It went well." as the answer.
        bottom = { { "type", "button" },
                   { "buttons",
                     QJsonArray { QJsonObject { { "id", "well" },
                                                { "type", "text" },
                                                { "button_text", "Well" },
                                                { "response_text", "It went well." } },
                                  QJsonObject { { "id", "badly" },
                                                { "type", "text" },
                                                { "button_text", "Not so well" },
                                                { "response_text", "Not so well." } } } } };
        break;
    default:
        bottom = { { "type", "text" }, { "id", "minutes" } };
        break;
    }
    // The part sits under the key "2" with its own type. onMessagePosted() looks under the same
    // key for "videooffice", so the type "bot" keeps a question from being taken for a conference
    // invitation.
    return QJsonObject { { "2", QJsonObject { { "type", "bot" }, { "bottom", bottom } } } };
}

// Returns the first bot in the list, or 0 when there is none; ids the store does not know are
// passed over. Called with a single id it serves as the test whether that user is a bot.
qint64 DemoColleague::botOf(const QVector<qint64>& members) const
{
    for (qint64 id : members) {
        DemoUser u;
        if (m_store.user(id, &u) && u.bot)
            return id;
    }
    return 0;
}

// The post timer's interval is also read by the one-off answers to invitations, notes and votes,
// so this one setting governs them too. A negative delay counts as 0, which answers on the next
// pass of the event loop.
void DemoColleague::setAnswerDelay(int ms)
{
    m_answerTimer.setInterval(qMax(0, ms));
    m_postTimer.setInterval(qMax(0, ms));
}

// Queues a post for answerPosts(). The colleague's own posts are left out, and a post already
// waiting is not queued twice, so it gets one like and one answer per batch.
void DemoColleague::onFeedPosted(qint64 feed, qint64 writer)
{
    if (writer == userId() || !userId() || m_postsWaiting.contains(feed))
        return;
    m_postsWaiting.append(feed);
    // A running timer is left alone. Restarting it for each new post would put the answer off for
    // as long as posts keep coming.
    if (!m_postTimer.isActive())
        m_postTimer.start();
}

// Replies are queued without a check for duplicates, unlike posts, because each one is answered in
// its own thread: three replies under one post get three answers.
void DemoColleague::onReplyPosted(qint64 feed, qint64 reply, qint64 writer)
{
    // The colleague's own replies are dropped here; otherwise an answer it wrote could call for a
    // further answer.
    if (writer == userId() || !userId())
        return;
    m_repliesWaiting.append(qMakePair(feed, reply));
    if (!m_postTimer.isActive())
        m_postTimer.start();
}

void DemoColleague::onInvited(qint64 group)
{
    if (!userId())
        return;
    // With this object as the timer's context the lambda is not run once the colleague is
    // destroyed. The service and its routes are looked up when the delay is over, so nothing found
    // earlier has to stay valid in between.
    QTimer::singleShot(m_postTimer.interval(), this, [this, group] {
        auto* demo = qobject_cast<DemoService*>(parent());
        auto* feeds = demo ? demo->findChild<DemoFeedRoutes*>() : nullptr;
        if (feeds)
            feeds->store().addPost(group, userId(), 1,
                                   QStringLiteral("Thanks for the invitation, glad to join!"), false, {}, {},
                                   {});
    });
}

// Answers a note after the delay with one to its sender alone, in the same team. Notes from the
// colleague itself are ignored, which keeps its answers from being answered in turn.
void DemoColleague::onNoteSent(qint64 team, qint64 sender, const QString& title)
{
    if (sender == userId() || !userId())
        return;
    // The values are captured by copy, since the reference to the title would not outlast this
    // call.
    QTimer::singleShot(m_postTimer.interval(), this, [this, team, sender, title] {
        auto* demo = qobject_cast<DemoService*>(parent());
        auto* notes = demo ? demo->findChild<DemoNoteRoutes*>() : nullptr;
        if (!notes)
            return;
        DemoNote note;
        note.team = team;
        note.sender = userId();
        note.title = QStringLiteral("Re: ") + title;
        note.content = QStringLiteral("Thanks, I read your note.");
        note.to = { sender };
        // Taken from the service's clock when the answer goes out, so a test that moves the clock
        // on during the delay sees the later time.
        note.sendTime = demo->clock().nowSecs();
        notes->store().sendNote(note, QJsonObject());
    });
}

void DemoColleague::onNoteToRead(qint64 note)
{
    if (!userId())
        return;
    // Half the answer delay, so that reading comes before answering: with a delay of 1000 ms a
    // note is read after 500 ms, and an answer from onNoteSent() begun at the same moment follows
    // after 1000 ms.
    QTimer::singleShot(m_postTimer.interval() / 2, this, [this, note] {
        auto* demo = qobject_cast<DemoService*>(parent());
        auto* notes = demo ? demo->findChild<DemoNoteRoutes*>() : nullptr;
        // readNote() hands the note back through this variable; only the marking as read matters
        // here.
        DemoNote read;
        if (notes)
            notes->store().readNote(note, userId(), &read);
    });
}

// Copies the voter: after the delay the colleague picks the same items in the same vote. Its own
// pick is ignored, so it does not set off another.
void DemoColleague::onVoted(qint64 vote, qint64 voter, const QVector<qint64>& items)
{
    if (voter == userId() || !userId())
        return;
    QTimer::singleShot(m_postTimer.interval(), this, [this, vote, items] {
        auto* demo = qobject_cast<DemoService*>(parent());
        auto* notes = demo ? demo->findChild<DemoNoteRoutes*>() : nullptr;
        // The store refuses a vote it may not answer or that has ended.
        if (notes)
            notes->store().pick(vote, userId(), items);
    });
}

// Runs when the post timer fires. Replies are handled before posts, so with the line counter at 0
// and one of each waiting, the reply gets "Thanks, got it!" and the post "Sounds good to me."
void DemoColleague::answerPosts()
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* feeds = demo ? demo->findChild<DemoFeedRoutes*>() : nullptr;
    // Both queues are copied and emptied before anything is written, so entries added while the
    // answers go out are kept for the next batch. They are emptied even when there are no feed
    // routes to answer through.
    const QVector<qint64> posts = m_postsWaiting;
    m_postsWaiting.clear();
    const QVector<QPair<qint64, qint64>> answered = m_repliesWaiting;
    m_repliesWaiting.clear();
    if (!feeds)
        return;
    const qint64 me = userId();
    // The user's replies: the post is liked (once) and each reply answered in its thread.
    for (const auto& entry : answered) {
        DemoFeedPost post;
        // A post the store does not give the colleague is skipped, with neither a like nor a line
        // used up.
        if (!feeds->store().post(entry.first, me, &post))
            continue;
        feeds->store().setLike(entry.first, me, true);
        // Takes the id that addReply() hands back, which is not needed here. Inside this block the
        // name hides QObject::parent(), one reason to look the service up before the loops.
        qint64 parent = 0;
        feeds->store().addReply(entry.first, me, entry.second, QString::fromUtf8(cycle(kAnswers, m_lines++)), {},
                                {}, {}, &parent);
    }
    for (qint64 feed : posts) {
        DemoFeedPost post;
        if (!feeds->store().post(feed, me, &post))
            continue;
        feeds->store().setLike(feed, me, true);
        qint64 parent = 0;
        // The 0 in the place of a reply's id makes this an answer to the post itself, while the
        // loop above passes the reply it answers.
        feeds->store().addReply(feed, me, 0, QString::fromUtf8(cycle(kAnswers, m_lines++)), {}, {}, {},
                                &parent);
    }
}

// The order is the order in which the timer plays the acts, and the names are those act(kind)
// accepts. A kind added here needs a branch there too, or it ends up in remind().
QStringList DemoColleague::ActKinds()
{
    return { QStringLiteral("presence"),
             QStringLiteral("status"),
             QStringLiteral("message"),
             QStringLiteral("post"),
             QStringLiteral("notice"),
             QStringLiteral("note"),
             QStringLiteral("two-lines"),
             QStringLiteral("file"),
             QStringLiteral("tag-post"),
             QStringLiteral("forced"),
             QStringLiteral("reply"),
             QStringLiteral("tag"),
             QStringLiteral("todo"),
             QStringLiteral("todo-change"),
             QStringLiteral("todo-remind"),
             QStringLiteral("schedule-remind"),
             QStringLiteral("vote-remind"),
             QStringLiteral("vote-end"),
             QStringLiteral("schedule-assign"),
             QStringLiteral("shared-file"),
             QStringLiteral("todo-answer"),
             QStringLiteral("note-retrieve"),
             QStringLiteral("picture"),
             QStringLiteral("stash") };
}

// Plays the next kind in the list. Without a colleague it leaves before the turn is counted, so
// the sequence starts from the same place once there is one.
void DemoColleague::act()
{
    if (!userId())
        return;
    const QStringList kinds = ActKinds();
    // There are 24 kinds, so turn 24 is "presence" again.
    act(kinds.at(m_turn++ % kinds.size()));
}

// False means that the kind is unknown. True says only that the kind exists: an act with no
// colleague, partner or routes to work with does nothing and still returns true.
bool DemoColleague::act(const QString& kind)
{
    if (!ActKinds().contains(kind))
        return false;
    const qint64 me = userId();
    if (!me)
        return true;
    DemoUser self;
    m_store.user(me, &self);
    // Each kind counts its own rounds, starting at 0, so the third "post" uses the third post text
    // whatever was played in between. The round is counted even when the act then finds nothing to
    // do.
    const int round = m_acted[kind]++;
    if (kind == QLatin1String("presence")) {
        // Flips between two states, so the act always brings a change to see: someone on line
        // leaves the seat, and any other state becomes on line.
        m_store.setPresence(me,
                            self.pcStatus == QLatin1String("on_line") ? QStringLiteral("left_seat")
                                                                      : QStringLiteral("on_line"));
    } else if (kind == QLatin1String("status")) {
        // A status message belongs to a membership, so the same text is set in each of the
        // colleague's teams.
        for (const DemoMembership& m : qAsConst(self.memberships))
            m_store.setStatusMessage(me, m.team, QString::fromUtf8(cycle(kStatusMessages, round)));
    } else if (kind == QLatin1String("message")) {
        m_store.postMessage(m_store.colleagueRoom(), me, QString::fromUtf8(cycle(kRemarks, round)));
    } else if (kind == QLatin1String("post")) {
        post(QString::fromUtf8(cycle(kPosts, round)));
    } else if (kind == QLatin1String("shared-file")) {
        postFile(round);
    } else if (kind == QLatin1String("notice")) {
        sendNotice(round);
    } else if (kind == QLatin1String("note")) {
        sendNote(QString::fromUtf8(cycle(kNotes, round)));
    } else if (kind == QLatin1String("two-lines")) {
        m_store.postMessage(m_store.colleagueRoom(), me, QString::fromUtf8(cycle(kTwoLines, round)));
    } else if (kind == QLatin1String("file")) {
        // The id contains the round, so a second agenda is a different file from the first
        // although both show the same name. The size is given as a string, as in the picture
        // below.
        DemoMessage message;
        message.type = 2;
        message.attached.insert(QStringLiteral("file"),
                                QJsonObject { { "id", QStringLiteral("file-demo-agenda-%1").arg(round) },
                                              { "owner", me },
                                              { "type", "normal" },
                                              { "name", "Agenda.pdf" },
                                              { "size", "20480" } });
        m_store.postMessage(m_store.colleagueRoom(), me, message);
    } else if (kind == QLatin1String("picture")) {
        // A picture in its room with the user, for the room's viewer to page to.
        DemoMessage message;
        // Sent like the agenda, with the file type "image" telling them apart. The first round has
        // the id file-demo-sketch-0 and the name "Whiteboard sketch 1.png": ids count from 0,
        // names from 1.
        message.type = 2;
        message.attached.insert(QStringLiteral("file"),
                                QJsonObject { { "id", QStringLiteral("file-demo-sketch-%1").arg(round) },
                                              { "owner", me },
                                              { "type", "image" },
                                              { "name", QStringLiteral("Whiteboard sketch %1.png").arg(round + 1) },
                                              { "size", "412000" } });
        m_store.postMessage(m_store.colleagueRoom(), me, message);
    } else if (kind == QLatin1String("tag-post")) {
        postInGroup(QString::fromUtf8(cycle(kTagPosts, round)), false, true);
    } else if (kind == QLatin1String("forced")) {
        postInGroup(QString::fromUtf8(cycle(kForcedPosts, round)), true, false);
    } else if (kind == QLatin1String("reply")) {
        replyToPartner();
    } else if (kind == QLatin1String("tag")) {
        replyTagging();
    } else if (kind == QLatin1String("todo")) {
        assignTodo();
    } else if (kind == QLatin1String("todo-change")) {
        changeTodo();
    } else if (kind == QLatin1String("todo-answer")) {
        answerTodo();
    } else if (kind == QLatin1String("note-retrieve")) {
        retrieveNote();
    } else if (kind == QLatin1String("schedule-assign")) {
        assignSchedule();
    } else if (kind == QLatin1String("stash")) {
        // A file into the stash of their first team's drive; storage has no
        // event, so the user sees it on the next listing (F5 in the picker).
        auto* demo = qobject_cast<DemoService*>(parent());
        auto* storage = demo ? demo->findChild<DemoStorageRoutes*>() : nullptr;
        // A colleague without a membership has no team drive to put the file into, and first()
        // needs a list that is not empty.
        if (storage && !self.memberships.isEmpty()) {
            DemoStorageStore::Entry e;
            e.name = QStringLiteral("Shared note %1.txt").arg(round + 1);
            e.content = QStringLiteral("%1 put this into the stash.\n").arg(self.name).toUtf8();
            e.owner = me;
            e.stash = true;
            storage->store().addFile(self.memberships.first().team, e, demo->clock().nowSecs());
        }
    } else {
        // What is left are the four reminders: to-do, schedule, vote and the end of a vote. They
        // share one method because they are all events to the partners about something the partner
        // has.
        remind(kind, round);
    }
    return true;
}

// Returns the members of the colleague's own room without the colleague; these are the people most
// acts are aimed at. The team is written only when the room exists, so callers set it to 0 first.
// An empty list means there is no such room or nobody else in it.
QVector<qint64> DemoColleague::roomPartners(qint64* team) const
{
    const qint64 me = userId();
    DemoRoom room;
    if (!m_store.room(m_store.colleagueRoom(), &room))
        return {};
    if (team)
        *team = room.team;
    QVector<qint64> others = room.users;
    others.removeAll(me);
    return others;
}

// Returns the partners followed by the colleague, for assigning work to everyone in the room. With
// partners 5 and 6 and colleague 7 that is [5, 6, 7].
QJsonArray DemoColleague::roomMembers(qint64* team) const
{
    const QVector<qint64> partners = roomPartners(team);
    QJsonArray members;
    for (qint64 partner : partners)
        members.append(partner);
    // The colleague is not added to an empty list, so that callers can take an empty result to
    // mean there is nobody to share with.
    if (!members.isEmpty())
        members.append(userId());
    return members;
}

// Finds a feed group of the team that has all the room's partners in it, so that they can see what
// is posted there. Returns the first match in the store's order, or with newest the one with the
// highest index, and 0 when there is none.
qint64 DemoColleague::sharedGroup(qint64 team, bool newest) const
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* feeds = demo ? demo->findChild<DemoFeedRoutes*>() : nullptr;
    if (!feeds)
        return 0;
    const QVector<qint64> partners = roomPartners(nullptr);
    qint64 found = 0;
    for (const DemoFeedGroup& group : feeds->store().groupsOf(userId())) {
        bool shared = group.team == team;
        // One missing partner rules the group out. With no partners at all the team alone decides.
        for (qint64 partner : partners)
            shared = shared && group.users.contains(partner);
        if (shared && !newest)
            return group.index;
        if (shared)
            found = qMax(found, group.index);
    }
    return found;
}

void DemoColleague::post(const QString& text)
{
    postInGroup(text, false, false);
}

// Posts in a group shared with the partners, and does nothing when there is none. push and
// tagPartners are independent: "forced" uses the first, "tag-post" the second, a plain post
// neither.
void DemoColleague::postInGroup(const QString& text, bool push, bool tagPartners)
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* feeds = demo ? demo->findChild<DemoFeedRoutes*>() : nullptr;
    qint64 team = 0;
    const QVector<qint64> partners = roomPartners(&team);
    if (const qint64 group = feeds ? sharedGroup(team) : 0)
        feeds->store().addPost(group, userId(), 1, text, push, tagPartners ? partners : QVector<qint64>(), {},
                               {});
}

void DemoColleague::postFile(int round)
{
    // Into the newest group they share, so the older groups' file lists stay as seeded.
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* feeds = demo ? demo->findChild<DemoFeedRoutes*>() : nullptr;
    qint64 team = 0;
    // Called for the team alone; the partners are looked up again in sharedGroup().
    roomPartners(&team);
    // The rounds count from 0 and the files from 1: rounds 0, 1 and 2 give files 1, 2 and 3, and
    // round 3 starts again with file 1.
    const QString file = QStringLiteral("att-colleague-%1").arg(round % kSharedFiles + 1);
    if (const qint64 group = feeds ? sharedGroup(team, true) : 0)
        feeds->store().addPost(group, userId(), 1, QStringLiteral("A new file for everyone."), false, {}, {},
                               { file });
}

void DemoColleague::replyToPartner()
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* feeds = demo ? demo->findChild<DemoFeedRoutes*>() : nullptr;
    if (!feeds)
        return;
    // The partners' newest post it can read; without one there is nothing to answer.
    const QVector<qint64> partners = roomPartners(nullptr);
    // An index of 0 stands for no post found yet, and the test after the loop relies on it. The
    // highest index counts as the newest, so the order of the store's list does not matter.
    DemoFeedPost newest;
    for (const DemoFeedPost& p : feeds->store().postsSeenBy(userId())) {
        if (partners.contains(p.user) && p.index > newest.index)
            newest = p;
    }
    qint64 parent = 0;
    if (newest.index)
        feeds->store().addReply(newest.index, userId(), 0, QStringLiteral("Good idea, count me in."), {}, {},
                                {}, &parent);
}

// Differs from replyToPartner() in its choice: it takes the newest post of the shared group
// whoever wrote it, the colleague's own included, and tags the partners in the answer.
void DemoColleague::replyTagging()
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* feeds = demo ? demo->findChild<DemoFeedRoutes*>() : nullptr;
    qint64 team = 0;
    const QVector<qint64> partners = roomPartners(&team);
    const qint64 group = feeds ? sharedGroup(team) : 0;
    if (!group)
        return;
    // The group's newest post, answered with its partners tagged.
    DemoFeedPost newest;
    for (const DemoFeedPost& p : feeds->store().postsSeenBy(userId())) {
        if (p.group == group && p.index > newest.index)
            newest = p;
    }
    qint64 parent = 0;
    if (newest.index)
        feeds->store().addReply(newest.index, userId(), 0, QStringLiteral("Could you take this one?"),
                                partners, {}, {}, &parent);
}

// Makes a to-do for the whole room, due two hours from the service's time, and does nothing when
// there is no partner to share it with.
void DemoColleague::assignTodo()
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* items = demo ? demo->findChild<DemoScheduleRoutes*>() : nullptr;
    qint64 team = 0;
    const QJsonArray assigned = roomMembers(&team);
    if (!items || assigned.isEmpty())
        return;
    // The id is remembered because changeTodo() goes on working with this to-do, and answerTodo()
    // falls back on it when it finds no other.
    m_todo = items->store().addTodo(userId(),
                                    QJsonObject { { "teamSeq", team },
                                                  { "title", "Prepare the customer demo" },
                                                  { "describe", "Slides, demo account and a spare laptop." },
                                                  { "deadline", demo->clock().nowSecs() + 2 * 3600 },
                                                  { "todoType", "PLAN" },
                                                  { "assignUsers", assigned } });
}

// A meeting tomorrow with the room's partners: they hear of it (event 60)
// and find it in their schedule notifications.
void DemoColleague::assignSchedule()
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* items = demo ? demo->findChild<DemoScheduleRoutes*>() : nullptr;
    qint64 team = 0;
    const QJsonArray attendees = roomMembers(&team);
    if (!items || attendees.isEmpty())
        return;
    // Tomorrow is counted from the service's clock, so a test that sets the clock moves the
    // meeting along. Adding a day to the date, not to the text, carries it over the end of a
    // month.
    const QString day
        = QDateTime::fromSecsSinceEpoch(demo->clock().nowSecs()).date().addDays(1).toString("yyyyMMdd");
    items->store().addSchedule(userId(),
                               QJsonObject { { "teamSeq", team },
                                             { "title", "Project sync" },
                                             { "description", "Where the release stands." },
                                             { "place", "Room 2" },
                                             { "startDate", day },
                                             { "startTime", "1000" },
                                             { "endDate", day },
                                             { "endTime", "1100" },
                                             { "attendees", attendees } });
}

// Changes the to-do the colleague made last in three ways at once: state, deadline and people in
// charge.
void DemoColleague::changeTodo()
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* items = demo ? demo->findChild<DemoScheduleRoutes*>() : nullptr;
    if (!items)
        return;
    // Covers both the first call and a to-do that has since been removed: a fresh one is made and
    // changed straight away.
    if (!m_todo || items->store().todo(m_todo).isEmpty())
        assignTodo();
    // Read again, because assignTodo() may have replaced the id. It is still empty when no to-do
    // could be made.
    const QJsonObject todo = items->store().todo(m_todo);
    if (todo.isEmpty())
        return;
    // Its state, its deadline and who is in charge: it takes itself off, or back on.
    QJsonArray users;
    bool mine = false;
    for (const QJsonValue& id : todo.value("assignUsers").toArray()) {
        // JSON numbers are doubles, so the id is turned back into an integer before it is
        // compared.
        if (qint64(id.toDouble()) == userId())
            mine = true;
        else
            users.append(id);
    }
    // With [5, 7] assigned and colleague 7, this call leaves [5] and the next one makes it [5, 7]
    // again.
    if (!mine)
        users.append(userId());
    // PLAN becomes PROGRESS, and any other state goes back to PLAN. The deadline moves on a day
    // from its present value, so repeated calls add up.
    items->store().changeTodo(
        userId(), m_todo,
        QJsonObject { { "todoType", todo.value("todoType") == QLatin1String("PLAN") ? "PROGRESS" : "PLAN" },
                      { "deadline", todo.value("deadline").toDouble() + 24 * 3600 },
                      { "users", users } });
}

// Reacts to what the first partner did with a to-do by leaving a comment and switching its state.
// The search covers the first of that partner's teams.
void DemoColleague::answerTodo()
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* items = demo ? demo->findChild<DemoScheduleRoutes*>() : nullptr;
    const QVector<qint64> partners = roomPartners(nullptr);
    const QVector<qint64> teams = partnerTeams();
    if (!items || partners.isEmpty() || teams.isEmpty())
        return;
    // The to-do both see that the partner changed last, else the newest both see.
    DemoScheduleStore& store = items->store();
    qint64 chosen = 0;
    // Below the lowest rank, which is 0 for a to-do the partner has not changed.
    qint64 when = -1;
    for (const QJsonObject& t : store.todosOf(userId(), teams.first())) {
        if (!store.seesTodo(partners.first(), t))
            continue;
        const qint64 id = qint64(t.value("todoSeq").toDouble());
        qint64 changed = 0;
        // The log may hold several changes by several people; the partner's latest one gives the
        // to-do its rank.
        for (const QJsonObject& e : store.changeLog(id)) {
            if (qint64(e.value("userSeq").toDouble()) == partners.first())
                changed = qMax(changed, qint64(e.value("created").toDouble()));
        }
        const qint64 rank = changed != 0 ? changed : 0;
        // The comparison is strict, so the first listed wins a tie. Ranks of 0, 50, 50 choose the
        // second to-do, and when the partner has changed none the first one stays.
        if (chosen == 0 || rank > when) {
            chosen = id;
            when = rank;
        }
    }
    // The two share no to-do yet, so one is made for the room and answered at once.
    if (chosen == 0) {
        assignTodo();
        chosen = m_todo;
    }
    const QJsonObject todo = store.todo(chosen);
    if (todo.isEmpty())
        return;
    // The comment is written before the state changes, so the explanation is already there when
    // the change is reported.
    store.addComment(userId(), chosen, QStringLiteral("I saw your change; putting the state back until we talk."));
    store.changeTodo(userId(), chosen,
                     QJsonObject { { "todoType", todo.value("todoType") == QLatin1String("PLAN") ? "PROGRESS" : "PLAN" } });
}

// Returns the teams of the first partner in the order of the memberships, or an empty list without
// a partner the store knows. The colleague need not belong to all of them.
QVector<qint64> DemoColleague::partnerTeams() const
{
    const QVector<qint64> partners = roomPartners(nullptr);
    DemoUser partner;
    QVector<qint64> teams;
    if (partners.isEmpty() || !m_store.user(partners.first(), &partner))
        return teams;
    for (const DemoMembership& m : qAsConst(partner.memberships))
        teams.append(m.team);
    return teams;
}

// Sends the partners a reminder event directly instead of waiting for one to fall due. Where the
// partner has no suitable to-do or schedule, it is created first; a vote must already exist.
void DemoColleague::remind(const QString& kind, int round)
{
    auto* demo = qobject_cast<DemoService*>(parent());
    const QVector<qint64> partners = roomPartners(nullptr);
    const QVector<qint64> teams = partnerTeams();
    if (!demo || partners.isEmpty() || teams.isEmpty())
        return;
    // Two reminders of a team, then two of the next; contents shown, then not.
    const qint64 team = teams.at((round / 2) % teams.size());
    // Together with the team this makes a cycle. With two teams, rounds 0 to 3 are the first team
    // with contents, the first without, the second with, the second without.
    const QString view = round % 2 == 0 ? QStringLiteral("YES") : QStringLiteral("NO");
    const qint64 partner = partners.first();
    const qint64 now = demo->clock().nowSecs();
    DemoScheduleStore* items
        = demo->findChild<DemoScheduleRoutes*>() ? &demo->findChild<DemoScheduleRoutes*>()->store() : nullptr;
    if (kind == QLatin1String("todo-remind") && items) {
        // The partner's own to-dos of the team, two made quietly where it has fewer.
        QVector<QJsonObject> todos = items->todosOf(partner, team);
        while (todos.size() < 2) {
            items->addTodo(
                partner,
                QJsonObject { { "teamSeq", team },
                              { "title", todos.isEmpty() ? "Send the weekly report" : "Renew the licences" },
                              { "deadline", now + 3600 },
                              { "todoType", "PLAN" },
                              { "assignUsers", QJsonArray { partner } } });
            // Read again after each addition, because both the end of the loop and the next title
            // depend on the size: an empty list gets the weekly report, a list of one the
            // licences.
            todos = items->todosOf(partner, team);
        }
        // The loop above leaves at least two entries, so both indexes exist.
        const QJsonObject todo = todos.at(round % 2);
        demo->events().push(partners,
                            DemoEvents::record(QStringLiteral("todo"), QStringLiteral("remind"),
                                               QJsonObject { { "team", team },
                                                             { "todo", todo.value("todoSeq") },
                                                             { "title", todo.value("title") },
                                                             { "contentView", view },
                                                             { "endTime", todo.value("deadline") } }));
    } else if (kind == QLatin1String("schedule-remind") && items) {
        // One of two schedules the partner keeps to themself in the team,
        // made or moved (quietly: nobody attends) to start ten minutes from
        // now, when the service reminds of it.
        const QDateTime start = QDateTime::fromSecsSinceEpoch((now / 60 + ScheduleRemindMinutes) * 60);
        // The start is cut to a whole minute because the stored time has no seconds. With ten
        // minutes' notice, a clock at 1000 s gives 16 + 10 = 26 minutes, or 1560 s. The end has
        // its own date, since a start at 23:30 ends on the next day.
        const QDateTime end = start.addSecs(3600);
        const QJsonObject times { { "startDate", start.date().toString("yyyyMMdd") },
                                  { "startTime", start.time().toString("HHmm") },
                                  { "endDate", end.date().toString("yyyyMMdd") },
                                  { "endTime", end.time().toString("HHmm") },
                                  { "attendees", QJsonArray() } };
        const QString title = round % 2 == 0 ? QStringLiteral("Design review") : QStringLiteral("Team lunch");
        qint64 id = 0;
        // Looks for the schedule an earlier round made, so that rounds move the same two instead
        // of adding more. The creator and the empty attendee list are checked as well as the
        // title, which leaves alone a shared schedule that happens to have the same name.
        for (const QJsonObject& s : items->schedulesOf(partner, team)) {
            if (s.value("title").toString() == title && qint64(s.value("creatorSeq").toDouble()) == partner
                && s.value("attendees").toArray().isEmpty())
                id = qint64(s.value("scheduleSeq").toDouble());
        }
        if (!id) {
            QJsonObject schedule = times;
            schedule.insert("teamSeq", team);
            schedule.insert("title", title);
            id = items->addSchedule(partner, schedule);
        }
        // Moves a schedule that was found to the new start; for one just added it sets the same
        // times again.
        items->changeSchedule(partner, id, times);
        // Read back from the store, so the event carries the date and title as stored.
        const QJsonObject schedule = items->schedule(id);
        demo->events().push(partners,
                            DemoEvents::record(QStringLiteral("schedule"), QStringLiteral("remind"),
                                               QJsonObject { { "team", team },
                                                             { "schedule", id },
                                                             { "startDate", schedule.value("startDate") },
                                                             { "title", schedule.value("title") },
                                                             { "contentView", view },
                                                             { "startTime", start.toSecsSinceEpoch() } }));
    } else if (auto* notes = demo->findChild<DemoNoteRoutes*>()) {
        // Votes of the team, else of any team the partner votes in.
        QVector<DemoVote> votes = notes->store().votesOf(partner, team);
        for (int i = 0; votes.isEmpty() && i < teams.size(); ++i)
            votes = notes->store().votesOf(partner, teams.at(i));
        if (votes.isEmpty())
            return;
        // Successive rounds go through the votes in turn. The list is known not to be empty here,
        // which the remainder needs.
        const DemoVote& vote = votes.at(round % votes.size());
        const bool ended = kind == QLatin1String("vote-end");
        // The team is taken from the vote, because the vote may have come from another of the
        // partner's teams than the one this round chose.
        QJsonObject data {
            { "team", vote.team }, { "vote", vote.index }, { "title", vote.title }, { "contentView", view }
        };
        // A reminder says when the vote ends; the event for a vote that has ended goes without the
        // time.
        if (!ended)
            data.insert("endTime", vote.endTime);
        demo->events().push(partners,
                            DemoEvents::record(QStringLiteral("vote"),
                                               ended ? QStringLiteral("end") : QStringLiteral("remind"),
                                               data));
    }
}

// Sends each partner a notice of their own, alternating between the new version in even rounds and
// the network maintenance in odd ones.
void DemoColleague::sendNotice(int round)
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* notes = demo ? demo->findChild<DemoNoteRoutes*>() : nullptr;
    if (!notes)
        return;
    // Fetched for the name, which is stored in the notice next to the sender's id.
    DemoUser self;
    m_store.user(userId(), &self);
    for (qint64 partner : roomPartners(nullptr)) {
        DemoNotice notice;
        notice.user = partner;
        notice.category = 1;
        notice.categoryName = QStringLiteral("Service");
        notice.title = round % 2 == 0 ? QStringLiteral("New version available")
                                      : QStringLiteral("Network maintenance tonight");
        notice.content = round % 2 == 0
            ? QStringLiteral("Version 2.4 of the desktop client is ready to install.")
            : QStringLiteral("The office network is down from 22:00 to 23:00.");
        notice.sender = userId();
        notice.senderName = self.name;
        notes->store().addNotice(notice);
    }
}

// Sends the room's partners a note with the text as both title and content. Returns the id the
// store gives, which retrieveNote() needs to take it back, or 0 when there is nobody to write to
// or no note routes.
qint64 DemoColleague::sendNote(const QString& text)
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* notes = demo ? demo->findChild<DemoNoteRoutes*>() : nullptr;
    if (!notes)
        return 0;
    qint64 team = 0;
    const QVector<qint64> partners = roomPartners(&team);
    if (partners.isEmpty())
        return 0;
    DemoNote note;
    note.team = team;
    note.sender = userId();
    note.title = text;
    note.content = text;
    note.to = partners;
    note.sendTime = demo->clock().nowSecs();
    return notes->store().sendNote(note, QJsonObject());
}

// Takes back one note per call. An unread one is preferred; without one a new note is sent and
// then withdrawn.
void DemoColleague::retrieveNote()
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* notes = demo ? demo->findChild<DemoNoteRoutes*>() : nullptr;
    if (!notes)
        return;
    const qint64 me = userId();
    const QVector<qint64> partners = roomPartners(nullptr);
    // Her newest note that a partner has not read yet; newest first.
    for (const DemoNote& n : notes->store().notesOf(me)) {
        // The list also holds notes the colleague received, and those are not its to take back.
        // Notes not yet delivered are passed over as well.
        if (n.sender != me || !n.delivered)
            continue;
        for (qint64 partner : partners) {
            if (n.recipients().contains(partner) && !n.readTimes.contains(partner)
                && !n.retrieveTimes.contains(partner)) {
                // One partner who has not read the note is enough, even if others have. The return
                // keeps older unread notes for later calls.
                notes->store().retrieveNote(n.index, me);
                return;
            }
        }
    }
    // Everything was read: a note sent by mistake, taken back after the answer delay.
    const qint64 sent = sendNote(QStringLiteral("Sorry, wrong person"));
    if (!sent)
        return;
    // Withdrawn after the delay and not at once, which gives the partners time to see the note
    // arrive.
    QTimer::singleShot(m_postTimer.interval(), this, [this, sent] {
        auto* demo = qobject_cast<DemoService*>(parent());
        auto* notes = demo ? demo->findChild<DemoNoteRoutes*>() : nullptr;
        if (notes)
            notes->store().retrieveNote(sent, userId());
    });
}

// Notes which rooms wait for the colleague, for a bot or for both, and leaves the writing to
// answerWaiting(). The room is fetched by id, because this runs some time after the message was
// posted.
void DemoColleague::onMessagePosted(qint64 room, qint64, qint64 sender)
{
    const qint64 me = userId();
    DemoRoom r;
    // The colleague's own messages end here, before the bot check too, so its answers set off
    // neither itself nor a bot.
    if (sender == me || !m_store.room(room, &r))
        return;
    // A room waits once however many messages come in, so a burst of five gets a single answer.
    if (me && r.users.contains(me) && !m_waiting.contains(room))
        m_waiting.append(room);
    // A video-conference invitation is answered as one.
    if (me && r.users.contains(me) && !r.messages.isEmpty()) {
        // Conference rooms are kept in a list of their own, besides the waiting list, which only
        // changes the words of the answer.
        const QJsonObject extras = r.messages.last().attached.value(QLatin1String("extras")).toObject();
        if (extras.value(QLatin1String("2")).toObject().value(QLatin1String("type")).toString()
                == QLatin1String("videooffice")
            && !m_conferenceRooms.contains(room))
            m_conferenceRooms.append(room);
    }
    // A bot answers people, not itself or another bot.
    const qint64 bot = botOf(r.users);
    // The single-id call tests whether the sender is a bot; without it a bot's question would lead
    // to its next one.
    if (bot && !botOf({ sender }) && !m_botWaiting.contains(room))
        m_botWaiting.append(room);
    // The delay runs from the first message of a batch; later ones do not extend it.
    if ((!m_waiting.isEmpty() || !m_botWaiting.isEmpty()) && !m_answerTimer.isActive())
        m_answerTimer.start();
}

// Writes into a room while somebody is saving it, so that the backup meets a new message. The
// reader is excluded as the writer, since the message has to come from somebody else.
void DemoColleague::onRoomSaved(qint64 room, qint64 reader)
{
    DemoRoom r;
    if (!m_store.room(room, &r))
        return;
    // The colleague itself when it is a member, else another person of the room.
    qint64 writer = r.users.contains(userId()) && userId() != reader ? userId() : 0;
    // Runs only when the colleague cannot write, and stops at the first member who is neither the
    // reader nor a bot. In a room of just those two nothing is posted.
    for (int i = 0; !writer && i < r.users.size(); ++i) {
        const qint64 member = r.users.at(i);
        if (member != reader && !botOf({ member }))
            writer = member;
    }
    if (writer)
        m_store.postMessage(room, writer, QString::fromUtf8(cycle(kSavingLines, m_savedLines++)));
}

// Answers the waiting rooms, first as the colleague and then as the bots, so a room that waits for
// both gets the colleague's line before the bot's question.
void DemoColleague::answerWaiting()
{
    // Copied and cleared before posting, so that a room can be queued afresh by messages that
    // arrive later.
    const QVector<qint64> rooms = m_waiting;
    m_waiting.clear();
    for (qint64 room : rooms) {
        // Removing the room is also the test: a count above 0 means an invitation was waiting, and
        // the mark is gone afterwards, so the next answer there is an ordinary one. The conference
        // reply does not use up a line.
        if (m_conferenceRooms.removeAll(room) > 0)
            m_store.postMessage(room, userId(), QStringLiteral("Joining the video conference now \U0001F3A5"));
        else
            m_store.postMessage(room, userId(), QString::fromUtf8(cycle(kAnswers, m_lines++)));
    }
    const QVector<qint64> botRooms = m_botWaiting;
    m_botWaiting.clear();
    for (qint64 room : botRooms) {
        DemoRoom r;
        // A room that has gone in the meantime is skipped without using up a turn.
        if (!m_store.room(room, &r))
            continue;
        DemoMessage question;
        question.content = botQuestion(m_botTurn);
        question.attached.insert(QStringLiteral("extras"), botExtras(m_botTurn));
        // Counted only after both the question and its extras are built; moving on between the two
        // would put, for instance, the buttons under the question about the day.
        ++m_botTurn;
        m_store.postMessage(room, botOf(r.users), question);
    }
}
