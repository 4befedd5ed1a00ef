#pragma once

#include <QObject>
#include <QTimer>
#include <QVector>

class DemoStore;

// The seed's colleague, a second demo user who makes the service feel alive:
// on a timer it takes turns to change its presence, change its status
// message, say something in its room with the demo account, write a post in
// a group feed they share, send them a system notice and send them a note;
// and it answers every message that somebody else writes in a room it is in.
// Both timers can be set, to 0 as well, and act() runs one turn at once, so
// tests drive it without waiting. Lives on the thread that created it.
class DemoColleague : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultActIntervalMs = 45000;
    static constexpr int DefaultAnswerDelayMs = 2000;

    explicit DemoColleague(DemoStore& store, QObject* parent = nullptr);

    qint64 userId() const; // 0 when the seed has no colleague
    void setActInterval(int ms); // 0 stops acting on its own
    void setAnswerDelay(int ms); // 0 answers as soon as the event loop runs
    void act(); // the next turn of its routine, now

private:
    void onMessagePosted(qint64 room, qint64 message, qint64 sender);
    void answerWaiting();
    // The other members of its room with the demo account, and the room's team.
    QVector<qint64> roomPartners(qint64* team) const;
    void post(const QString& text);
    void sendNotice(int round);
    void sendNote(const QString& text);

    DemoStore& m_store;
    QTimer m_actTimer;
    QTimer m_answerTimer;
    QVector<qint64> m_waiting; // rooms with a message to answer, oldest first
    int m_turn = 0;
    int m_lines = 0;
};
