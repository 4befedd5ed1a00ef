#include "DemoColleague.h"

#include "DemoFeedRoutes.h"
#include "DemoNoteRoutes.h"
#include "DemoService.h"
#include "DemoStore.h"

#include <QJsonArray>

namespace {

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

const char* const kGroupLines[] = {
    "Stand-up in five minutes.",
    "Who is taking notes today?",
    "The test servers restart at noon.",
    "Lunch order closes at 11:30.",
    "Please update your tickets before the weekly review.",
};

const char* const kBotQuestions[] = {
    "Which day shall I book the meeting room for?",
    "How did the meeting go?",
    "Anything to add to the minutes?",
};

template<std::size_t N> const char* cycle(const char* const (&lines)[N], int n)
{
    return lines[n % int(N)];
}

} // namespace

DemoColleague::DemoColleague(DemoStore& store, QObject* parent) : QObject(parent), m_store(store)
{
    connect(&m_actTimer, &QTimer::timeout, this, &DemoColleague::act);
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &DemoColleague::answerWaiting);
    // Queued: messages are posted on the service's thread, under the store's lock.
    connect(&m_store, &DemoStore::messagePosted, this, &DemoColleague::onMessagePosted, Qt::QueuedConnection);
    connect(&m_groupTimer, &QTimer::timeout, this, &DemoColleague::writeInGroup);
    m_postTimer.setSingleShot(true);
    connect(&m_postTimer, &QTimer::timeout, this, &DemoColleague::answerPosts);
    setActInterval(DefaultActIntervalMs);
    setAnswerDelay(DefaultAnswerDelayMs);
    setGroupInterval(DefaultGroupIntervalMs);
}

qint64 DemoColleague::userId() const
{
    return m_store.colleague();
}

void DemoColleague::setActInterval(int ms)
{
    if (ms > 0) {
        m_actTimer.start(ms);
    } else {
        m_actTimer.stop();
        m_groupTimer.stop();
    }
}

void DemoColleague::setGroupInterval(int ms)
{
    if (ms > 0)
        m_groupTimer.start(ms);
    else
        m_groupTimer.stop();
}

void DemoColleague::writeInGroup()
{
    const qint64 writer = m_store.groupWriter();
    if (writer)
        m_store.postMessage(m_store.groupRoom(), writer,
                            QString::fromUtf8(cycle(kGroupLines, m_groupLines++)));
}

QString DemoColleague::botQuestion(int turn)
{
    return QString::fromUtf8(cycle(kBotQuestions, turn));
}

QJsonObject DemoColleague::botExtras(int turn)
{
    QJsonObject bottom;
    switch (turn % 3) {
    case 0:
        bottom = { { "type", "calendar" }, { "range", false }, { "id", "meeting-day" } };
        break;
    case 1:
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
    return QJsonObject { { "2", QJsonObject { { "type", "bot" }, { "bottom", bottom } } } };
}

qint64 DemoColleague::botOf(const QVector<qint64>& members) const
{
    for (qint64 id : members) {
        DemoUser u;
        if (m_store.user(id, &u) && u.bot)
            return id;
    }
    return 0;
}

void DemoColleague::setAnswerDelay(int ms)
{
    m_answerTimer.setInterval(qMax(0, ms));
    m_postTimer.setInterval(qMax(0, ms));
}

void DemoColleague::onFeedPosted(qint64 feed, qint64 writer)
{
    if (writer == userId() || !userId() || m_postsWaiting.contains(feed))
        return;
    m_postsWaiting.append(feed);
    if (!m_postTimer.isActive())
        m_postTimer.start();
}

void DemoColleague::answerPosts()
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* feeds = demo ? demo->findChild<DemoFeedRoutes*>() : nullptr;
    const QVector<qint64> posts = m_postsWaiting;
    m_postsWaiting.clear();
    if (!feeds)
        return;
    const qint64 me = userId();
    for (qint64 feed : posts) {
        DemoFeedPost post;
        if (!feeds->store().post(feed, me, &post))
            continue;
        feeds->store().setLike(feed, me, true);
        qint64 parent = 0;
        feeds->store().addReply(feed, me, 0, QString::fromUtf8(cycle(kAnswers, m_lines++)), {}, {}, {},
                                &parent);
    }
}

void DemoColleague::act()
{
    const qint64 me = userId();
    if (!me)
        return;
    DemoUser self;
    m_store.user(me, &self);
    const int round = m_turn / 6;
    switch (m_turn++ % 6) {
    case 0:
        m_store.setPresence(me,
                            self.pcStatus == QLatin1String("on_line") ? QStringLiteral("left_seat")
                                                                      : QStringLiteral("on_line"));
        break;
    case 1:
        for (const DemoMembership& m : qAsConst(self.memberships))
            m_store.setStatusMessage(me, m.team, QString::fromUtf8(cycle(kStatusMessages, m_turn / 3)));
        break;
    case 2:
        m_store.postMessage(m_store.colleagueRoom(), me, QString::fromUtf8(cycle(kRemarks, m_turn / 3)));
        break;
    case 3:
        post(QString::fromUtf8(cycle(kPosts, round)));
        break;
    case 4:
        sendNotice(round);
        break;
    default:
        sendNote(QString::fromUtf8(cycle(kNotes, round)));
        break;
    }
}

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

void DemoColleague::post(const QString& text)
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* feeds = demo ? demo->findChild<DemoFeedRoutes*>() : nullptr;
    if (!feeds)
        return;
    const qint64 me = userId();
    qint64 team = 0;
    const QVector<qint64> partners = roomPartners(&team);
    // The first group of the room's team that the room's partners read too.
    for (const DemoFeedGroup& group : feeds->store().groupsOf(me)) {
        bool shared = group.team == team;
        for (qint64 partner : partners)
            shared = shared && group.users.contains(partner);
        if (shared) {
            feeds->store().addPost(group.index, me, 1, text, false, {}, {}, {});
            return;
        }
    }
}

void DemoColleague::sendNotice(int round)
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* notes = demo ? demo->findChild<DemoNoteRoutes*>() : nullptr;
    if (!notes)
        return;
    DemoUser self;
    m_store.user(userId(), &self);
    for (qint64 partner : roomPartners(nullptr)) {
        DemoNotice notice;
        notice.user = partner;
        notice.category = 1;
        notice.categoryName = QStringLiteral("Service");
        notice.title = round % 2 == 0 ? QStringLiteral("New version available")
                                      : QStringLiteral("Network maintenance tonight");
        notice.content = round % 2 == 0 ? QStringLiteral("Version 2.4 of the desktop client is ready to install.")
                                        : QStringLiteral("The office network is down from 22:00 to 23:00.");
        notice.sender = userId();
        notice.senderName = self.name;
        notes->store().addNotice(notice);
    }
}

void DemoColleague::sendNote(const QString& text)
{
    auto* demo = qobject_cast<DemoService*>(parent());
    auto* notes = demo ? demo->findChild<DemoNoteRoutes*>() : nullptr;
    if (!notes)
        return;
    qint64 team = 0;
    const QVector<qint64> partners = roomPartners(&team);
    if (partners.isEmpty())
        return;
    DemoNote note;
    note.team = team;
    note.sender = userId();
    note.title = text;
    note.content = text;
    note.to = partners;
    note.sendTime = quint32(demo->clock().nowSecs());
    notes->store().sendNote(note, QJsonObject());
}

void DemoColleague::onMessagePosted(qint64 room, qint64, qint64 sender)
{
    const qint64 me = userId();
    DemoRoom r;
    if (sender == me || !m_store.room(room, &r))
        return;
    if (me && r.users.contains(me) && !m_waiting.contains(room))
        m_waiting.append(room);
    // A bot answers people, not itself or another bot.
    const qint64 bot = botOf(r.users);
    if (bot && !botOf({ sender }) && !m_botWaiting.contains(room))
        m_botWaiting.append(room);
    if ((!m_waiting.isEmpty() || !m_botWaiting.isEmpty()) && !m_answerTimer.isActive())
        m_answerTimer.start();
}

void DemoColleague::answerWaiting()
{
    const QVector<qint64> rooms = m_waiting;
    m_waiting.clear();
    for (qint64 room : rooms)
        m_store.postMessage(room, userId(), QString::fromUtf8(cycle(kAnswers, m_lines++)));
    const QVector<qint64> botRooms = m_botWaiting;
    m_botWaiting.clear();
    for (qint64 room : botRooms) {
        DemoRoom r;
        if (!m_store.room(room, &r))
            continue;
        DemoMessage question;
        question.content = botQuestion(m_botTurn);
        question.attached.insert(QStringLiteral("extras"), botExtras(m_botTurn));
        ++m_botTurn;
        m_store.postMessage(room, botOf(r.users), question);
    }
}
