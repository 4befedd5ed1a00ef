#pragma once

// What the vote tests share: the demo service in-process with the demo
// account signed in, and a real vote window opened on one of its votes.

#include "ChatListKit.h"
#include "Settle.h"
#include "common/AppFont.h"
#include "demo/DemoNoteRoutes.h"
#include "demo/DemoStore.h"
#include "image/DpiScale.h"
#include "vote/VoteCheckWidget.h"
#include "vote/VoteWidget.h"
#include "widgets/MsgBox.h"

#include <QPointer>
#include <QPushButton>
#include <QtTest>

inline void initVoteApp(QObject* owner)
{
    Q_INIT_RESOURCE(zentro);
    if (!AppConfig::instance())
        new AppConfig(owner);
    SetDpiScaleFactor(1.0f);
    AppFont::SetTextScale(100);
}

namespace votekit {

// The seed's votes of team 1 as the demo account (1001) sees them.
constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
constexpr qint64 kOpenOwn = 1; // single choice, item add, mine, not answered
constexpr qint64 kOpenOther = 2; // the colleague's, not answered
constexpr qint64 kAnsweredOwn = 3; // mine, answered, posted in a chat
constexpr qint64 kEndedOther = 4; // ended, answered, posted in a feed
constexpr qint64 kAnonymousOwn = 5;
constexpr qint64 kMultiOther = 6; // multiple choice, item ids past 32 bits
constexpr qint64 kDates = 7; // date items, posted in a note
constexpr qint64 kEndedOwn = 8;
// Votes 9 to 33 are the colleague's paging polls, open and not answered;
// the last is mine, posted in a feed.
constexpr qint64 kOwnPollInFeed = 33;

struct DemoVotes
{
    chatkit::DemoSession session;

    DemoStore& store() { return session.demo->store(); }
    DemoNoteStore& notes() { return session.demo->findChild<DemoNoteRoutes*>()->store(); }

    bool start()
    {
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
        TeamPool::instance()->ClearAll();
        if (!session.start())
            return false;
        session.service->setRecording(true);
        chatkit::signIn(kMe, QStringLiteral("Alex Morgan"), kTeam);
        return true;
    }

    void stop() { session.stop(); }

    bool settle() { return testkit::settle(*session.service); }

    QList<TestRequest> requests(const QByteArray& method, const QString& path) const
    {
        return session.service->requests(method, path);
    }
};

// A vote window shown and loaded; null when it never loaded.
inline VoteWidget* openVote(qint64 vote, QPointer<VoteWidget>* keep)
{
    auto* w = new VoteWidget(vote);
    w->setAttribute(Qt::WA_DeleteOnClose);
    *keep = w;
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    QElapsedTimer t;
    t.start();
    while (*keep && !(*keep)->IsLoaded() && t.elapsed() < 10000)
        QTest::qWait(10);
    return *keep && (*keep)->IsLoaded() ? w : nullptr;
}

// Waits for the window's next load after an action.
inline bool waitLoads(const QPointer<VoteWidget>& w, int loads)
{
    QElapsedTimer t;
    t.start();
    while (w && w->Loads() < loads && t.elapsed() < 10000)
        QTest::qWait(10);
    return w && w->Loads() >= loads;
}

inline void clickRow(VoteCheckWidget* row, const QPoint& at = QPoint(60, 20))
{
    QTest::mouseClick(row->VoteButton(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace votekit
