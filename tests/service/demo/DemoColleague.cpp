#include "DemoColleague.h"

#include "DemoStore.h"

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
    setActInterval(DefaultActIntervalMs);
    setAnswerDelay(DefaultAnswerDelayMs);
}

qint64 DemoColleague::userId() const
{
    return m_store.colleague();
}

void DemoColleague::setActInterval(int ms)
{
    if (ms > 0)
        m_actTimer.start(ms);
    else
        m_actTimer.stop();
}

void DemoColleague::setAnswerDelay(int ms)
{
    m_answerTimer.setInterval(qMax(0, ms));
}

void DemoColleague::act()
{
    const qint64 me = userId();
    if (!me)
        return;
    DemoUser self;
    m_store.user(me, &self);
    switch (m_turn++ % 3) {
    case 0:
        m_store.setPresence(me,
                            self.pcStatus == QLatin1String("on_line") ? QStringLiteral("left_seat")
                                                                      : QStringLiteral("on_line"));
        break;
    case 1:
        for (const DemoMembership& m : qAsConst(self.memberships))
            m_store.setStatusMessage(me, m.team, QString::fromUtf8(cycle(kStatusMessages, m_turn / 3)));
        break;
    default:
        m_store.postMessage(m_store.colleagueRoom(), me, QString::fromUtf8(cycle(kRemarks, m_turn / 3)));
        break;
    }
}

void DemoColleague::onMessagePosted(qint64 room, qint64, qint64 sender)
{
    const qint64 me = userId();
    if (!me || sender == me || m_waiting.contains(room))
        return;
    DemoRoom r;
    if (!m_store.room(room, &r) || !r.users.contains(me))
        return;
    m_waiting.append(room);
    if (!m_answerTimer.isActive())
        m_answerTimer.start();
}

void DemoColleague::answerWaiting()
{
    const QVector<qint64> rooms = m_waiting;
    m_waiting.clear();
    for (qint64 room : rooms)
        m_store.postMessage(room, userId(), QString::fromUtf8(cycle(kAnswers, m_lines++)));
}
