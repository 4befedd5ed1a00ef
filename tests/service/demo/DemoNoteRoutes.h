#pragma once

#include <QJsonObject>

#include "DemoNoteStore.h"

#include <QObject>
#include <QTimer>

class DemoService;
struct TestReply;
struct TestRequest;

// The note, vote and system notice calls: box pages, one note, its heading,
// search, deleting, sending and taking back notes; one vote, the vote box,
// new items, picks, ending and deleting votes; notice pages, search, one
// notice, the counts per category, the read state and deleting notices.
// Every answer is what the signed-in user sees of the store. A child of the
// demo service, which removes the routes before it goes.
class DemoNoteRoutes : public QObject
{
    Q_OBJECT
public:
    explicit DemoNoteRoutes(DemoService& demo);
    void install();
    // Replaces this family's data with the seed's (its part of the whole seed object).
    bool loadSeed(const QJsonObject& seed, QString* error);

    DemoNoteStore& store() { return m_store; }
    // Delivers the reserved notes whose time has come, which the colleague
    // then answers; a timer calls it every second.
    void deliverReserved();

    // The service takes this many recipients in one note; more is refused with 413.
    static constexpr int MaxRecipients = 30;

    // A vote's summary as a note or a chat message carries it; empty for a
    // vote the viewer may not see.
    QJsonObject voteSummary(qint64 vote, qint64 viewer) const;
    // The summary a chat message carries of the vote sent with it, as the
    // vote stands now (ended, deleted); empty when the message sent no vote
    // of the store's.
    QJsonObject messageVoteSummary(qint64 vote, qint64 msg) const;

private:
    void installNotes();
    void installVotes();
    void installNotices();
    QJsonObject noteObject(const DemoNote& note, qint64 viewer, bool full) const;
    // The name of the room or note a vote was sent in.
    QString voteOrigin(const DemoVote& vote, qint64 viewer) const;
    static QJsonObject summaryOf(const DemoVote& vote);

    void answerNote(const DemoNote& note);

    DemoService& m_demo;
    DemoNoteStore m_store;
    QTimer m_reservedTimer;
};
