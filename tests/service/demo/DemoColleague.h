#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVector>

class DemoStore;
struct DemoMessage;

// The seed's colleague, a second demo user who makes the service feel alive:
// on a timer it takes turns to change its presence, change its status
// message, say something in its room with the demo account, write a post in
// a group feed they share, send them a system notice and send them a note;
// then, for the toasts, a message of two lines and a file message, a post
// that tags them and one sent with compulsory notification, a reply to their
// newest post and a reply that tags them, a to-do it assigns them and then
// changes, a meeting it invites them to, a note it takes back unread, and the reminders of to-dos, schedules and votes (turn by turn
// with and without their contents, two of a team before the other team's), a post with a file and
// a picture in its room with the user, and a file it puts into the stash of their drive;
// and it answers every message that somebody else writes in a room it is in,
// and writes in a room that somebody begins to save.
// It also plays the seed's group writer, another member who says something
// in a group room now and then, and the bots: a bot answers every message in
// its rooms with its next question (a date, a choice of buttons, a typed
// answer), after the same delay as the colleague's answers.
// The timers can be set, to 0 as well, and act() and writeInGroup() run one
// turn at once, so tests drive it without waiting. Lives on the thread that
// created it.
class DemoColleague : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultActIntervalMs = 45000;
    static constexpr int DefaultAnswerDelayMs = 2000;
    static constexpr int DefaultGroupIntervalMs = 60000;
    // A schedule reminder comes this many minutes before the schedule starts.
    static constexpr int ScheduleRemindMinutes = 10;

    explicit DemoColleague(DemoStore& store, QObject* parent = nullptr);

    qint64 userId() const; // 0 when the seed has no colleague
    // 0 stops acting on its own, the group writer's turns as well: a quiet demo.
    void setActInterval(int ms);
    void setAnswerDelay(int ms); // 0 answers as soon as the event loop runs
    void setGroupInterval(int ms); // 0 stops the group writer
    void act(); // the next turn of its routine, now
    // The turn of that kind now (one of ActKinds(), as "POST /demo/act?kind="
    // names it); false for a kind it does not know.
    bool act(const QString& kind);
    static QStringList ActKinds(); // in the order of its routine
    void writeInGroup(); // the group writer's next line, now
    // Somebody wrote a post: the colleague likes it and answers it after the
    // answer delay, when it reads the post's group feed.
    void onFeedPosted(qint64 feed, qint64 writer);
    // The user answered in a thread the colleague started: she likes the
    // post and answers the reply after the answer delay.
    void onReplyPosted(qint64 feed, qint64 reply, qint64 writer);
    // The colleague was put in a group feed: she says hello there after the
    // answer delay.
    void onInvited(qint64 group);
    // Somebody sent the colleague a note: it answers, to the sender alone,
    // after the answer delay.
    void onNoteSent(qint64 team, qint64 sender, const QString& title);
    // Reads a note it was sent, a little later: its sender sees the read count rise.
    void onNoteToRead(qint64 note);
    // Somebody answered a vote: where the colleague may vote in it, it gives
    // the same answer after the answer delay, so a reload shows a second voter.
    void onVoted(qint64 vote, qint64 voter, const QVector<qint64>& items);
    // Somebody began saving a room to files: a member writes in it at once,
    // so the backup meets a message that arrives while it pages.
    void onRoomSaved(qint64 room, qint64 reader);
    // A bot's message: the question of that turn, with the extras of its input mode.
    static QJsonObject botExtras(int turn);
    static QString botQuestion(int turn);

private:
    void onMessagePosted(qint64 room, qint64 message, qint64 sender);
    void answerWaiting();
    void answerPosts();
    qint64 botOf(const QVector<qint64>& members) const; // the first bot among them, 0 for none
    // The other members of its room with the demo account, and the room's team.
    QVector<qint64> roomPartners(qint64* team) const;
    // The partners and the colleague itself; empty without partners.
    QJsonArray roomMembers(qint64* team) const;
    void post(const QString& text);
    void sendNotice(int round);
    qint64 sendNote(const QString& text); // the note's id, 0 when it has nobody to send to
    // The turns that raise the client's toasts.
    void sayInRoom(const DemoMessage& message);
    void postInGroup(const QString& text, bool push, bool tagPartners);
    void replyToPartner();
    void replyTagging();
    void assignTodo();
    void assignSchedule();
    void changeTodo();
    // Comments on the to-do the partner changed last and sets its state back.
    void answerTodo();
    // Takes back her newest note a partner has not read (they hear "removenote");
    // with none, sends one by mistake and takes it back after the answer delay.
    void retrieveNote();
    void remind(const QString& kind, int round);
    // The first group of the team that its partners read too; newest: the one of the highest id.
    qint64 sharedGroup(qint64 team, bool newest = false) const;
    void postFile(int round); // a post with one of the seed's files in the newest shared group
    QVector<qint64> partnerTeams() const; // the teams of its room partner, in order

    DemoStore& m_store;
    QTimer m_actTimer;
    QTimer m_answerTimer;
    QTimer m_groupTimer;
    QTimer m_postTimer;
    QVector<qint64> m_postsWaiting; // posts to like and answer, oldest first
    QVector<QPair<qint64, qint64>> m_repliesWaiting; // (post, reply) to answer, oldest first
    QVector<qint64> m_waiting; // rooms with a message to answer, oldest first
    QVector<qint64> m_conferenceRooms; // of them, those whose last message invites to a conference
    QVector<qint64> m_botWaiting; // rooms whose bot owes its next question
    int m_turn = 0;
    int m_lines = 0;
    int m_groupLines = 0;
    int m_savedLines = 0;
    int m_botTurn = 1; // the seed's bot rooms end with question 0
    qint64 m_todo = 0; // the newest to-do it assigned
    QMap<QString, int> m_acted; // turns taken, by kind
};
