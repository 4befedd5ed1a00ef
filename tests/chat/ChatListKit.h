/*
 * Builds message records by hand or fetches them from a demo service, and shows them in a real
 * list view. The makers fill plain msg_info values with fixed ids and one fixed time, so results
 * do not depend on the day of the run. Names and the signed-in user go into TeamPool and
 * HeadWidget, and DemoSession sets the servers and tokens of Zentroapi; these are shared by the
 * whole process and outlast a single helper call. fetchRoom needs a DemoSession that has started,
 * while everyKind needs no service, just the names from addEveryKindUsers.
 */
#pragma once

// What the chat list tests share: records of every kind, the signed-in user
// and the organisation cache they read, the shell recorder, and the demo
// room "Every kind" fetched into a list view.

#include "CallAnswer.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "api/records/org_records.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "chat/MsgKind.h"
#include "chat/MsgListItemDelegate.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "common/DateTexts.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"
#include "platform/Shell.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace chatkit {

// Stamped on the records by the makers below. A test that uses another team has to pass it to
// addUser, signIn and fetchRoom alike, or the names will not be found for its rows.
constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
constexpr qint64 kOther = 1003;
constexpr qint64 kRoom = 77;
constexpr qint64 kEveryKindRoom = 5004;
// 2024-03-05 09:30 UTC, a Tuesday.
constexpr qint64 kCreated = 1709631000;

// The pool is one instance for the process, so a name added here can still be seen by later tests
// of the same program.
inline void addUser(qint64 id, const QString& name, qint64 team = kTeam)
{
    user_info user;
    user.teamIndex = team;
    user.index = id;
    user.name = name;
    user.status = QStringLiteral("approval");
    TeamPool::instance()->AddUser(user);
}

// The header's record of the signed-in user, which the list reads for
// "own" rows.
inline void signIn(qint64 me = kMe, const QString& name = QStringLiteral("Alex Morgan"), qint64 team = kTeam)
{
    user_info user;
    user.teamIndex = team;
    user.index = me;
    user.name = name;
    user.is_primary = true;
    // The record goes to two places that must agree: the header decides which rows are the user's
    // own, the pool gives the name for the id. SetRecords gets a list of just this one record.
    HeadWidget::instance()->Form().profileWidget_->SetRecords({ user });
    TeamPool::instance()->AddUser(user);
}

inline msg_info text(qint64 msg, qint64 user, const QString& content)
{
    msg_info m;
    m.msg = msg;
    m.user = user;
    m.type = MsgKind::Text;
    m.content = content;
    // The length counts code points, not QChars: "ok 😀" has a length of 4 while its QString holds
    // 5.
    m.len = uint(content.toUcs4().size());
    m.created = kCreated;
    m.team = kTeam;
    m.room = kRoom;
    return m;
}

// A text of which only the head is at hand: content holds the head, len the length of the whole.
// The sample in everyKind has 23 characters and a length of 5000.
inline msg_info cut(qint64 msg, qint64 user, const QString& head, uint wholeLength)
{
    msg_info m = text(msg, user, head);
    m.len = wholeLength;
    m.isTruncated = true;
    return m;
}

// The answered message is copied into parentMsg as a quote. With exists false the quote keeps its
// content, so a view has to go by the existence flag and not by an empty text.
inline msg_info answer(qint64 msg, qint64 user, const QString& content, const msg_info& answered,
                       bool exists = true)
{
    msg_info m = text(msg, user, content);
    m.parentMsg.msg = answered.msg;
    m.parentMsg.user = answered.user;
    m.parentMsg.type = answered.type;
    m.parentMsg.content = answered.content;
    m.parentMsg.len = answered.len;
    m.parentMsg.created = answered.created;
    m.parentMsg.existence = exists;
    return m;
}

inline msg_info vote(qint64 msg, qint64 user, const QString& title, const QString& status)
{
    msg_info m = text(msg, user, QStringLiteral("[Vote] ") + title);
    // Derived from the message number, so the votes in everyKind have distinct numbers; message 19
    // gets vote 1019.
    m.vote.voteSeq = msg + 1000;
    m.vote.userSeq = user;
    m.vote.title = title;
    // Three days after kCreated, which is a fixed day in March 2024. The state comes from status
    // alone, so an "ING" vote stays open here however late the test runs.
    m.vote.endTime = kCreated + 86400 * 3;
    m.vote.status = status;
    m.vote.voteOptionInfoList.append({ QStringLiteral("ITEM_ADD"), QStringLiteral("YES") });
    m.vote.voteOptionInfoList.append({ QStringLiteral("ANONYMOUS"), QStringLiteral("YES") });
    return m;
}

inline extra_button_info button(const QString& type, const QString& label, const QString& url = QString(),
                                int version = 2)
{
    extra_button_info b;
    b.version = version;
    b.type = type;
    b.button_text = label;
    // Only a button of type "text" carries a response, the same words as its label; a "url" button
    // leaves it empty and has its url instead.
    b.response_text = type == QLatin1String("text") ? label : QString();
    b.url = url;
    b.id = label.toLower();
    return b;
}

// The buttons bring their own version, which is not adjusted here. A version 1 record therefore
// needs a 1 in each button() call as well as in this one, as the "bot v1" sample shows.
inline msg_info bot(qint64 msg, qint64 user, const QString& content,
                    const QVector<extra_button_info>& buttons, int version = 2)
{
    msg_info m = text(msg, user, content);
    m.extras.version = version;
    m.extras.type = version == 2 ? QStringLiteral("bot") : QStringLiteral("answer");
    m.extras.msgButtons = buttons;
    return m;
}

inline msg_info file(qint64 msg, qint64 user, const QString& name, qint64 size, int type = 1,
                     const QString& id = QStringLiteral("file-1"), qint64 owner = -2)
{
    msg_info m;
    m.msg = msg;
    m.user = user;
    m.type = MsgKind::File;
    m.created = kCreated;
    m.team = kTeam;
    m.room = kRoom;
    m.file.id = id;
    // The default owner -2 stands for the sender. Any other value is kept, so the "ownerless file"
    // sample can pass -1 and have it reach the record.
    m.file.owner = owner == -2 ? user : owner;
    m.file.type = type;
    m.file.name = name;
    m.file.size = size;
    m.file.msg = msg;
    m.file.room = kRoom;
    // Types 2 and 3 get a thumbnail of fixed size. Its host is the loopback address, so asking for
    // the picture never leaves the machine.
    if (type == 2 || type == 3) {
        m.file.thumbnail.host = QStringLiteral("http://127.0.0.1:9");
        m.file.thumbnail.path = QStringLiteral("/thumb/%1-640x360.png").arg(id);
        m.file.thumbnail.width = 640;
        m.file.thumbnail.height = 360;
    }
    return m;
}

// One kind can tell two stories: the "quit" sample is an Exit with neither users nor fromUser, the
// "banish" sample an Exit with both.
inline msg_info notice(int kind, qint64 user, const QVector<qint64>& users, qint64 fromUser = 0)
{
    msg_info m;
    m.msg = 0;
    m.user = user;
    m.type = kind;
    m.users = users;
    m.fromuser = fromUser;
    m.created = kCreated;
    m.team = kTeam;
    m.room = kRoom;
    return m;
}

// A row with no number, sender or time of its own; code that reads those fields finds their
// defaults.
inline msg_info line(int kind, const QString& content)
{
    msg_info m;
    m.type = kind;
    m.content = content;
    m.team = kTeam;
    m.room = kRoom;
    return m;
}

// Keeps the number, sender and time of a text but no content, and sets the length to 0 to match.
inline msg_info deleted(qint64 msg, qint64 user)
{
    msg_info m = text(msg, user, QString());
    m.type = MsgKind::Deleted;
    m.len = 0;
    return m;
}

// One named record of every kind the list paints from records alone.
struct Named
{
    QString name;
    msg_info record;
};

// The numbers run from 11 to 31, while notices and lines have none. Messages 9 and 10 exist only
// as the quotes of answers, so no row of the list stands for them.
inline QVector<Named> everyKind()
{
    const msg_info question = text(10, kMe, QStringLiteral("Is the build green?"));
    const QString longText = QStringLiteral("This line is long enough to wrap in a bubble of a narrow list: "
                                            "the quick brown fox jumps over the lazy "
                                            "dog, and again, and once more for good measure.");
    return {
        { "own text", text(11, kMe, QStringLiteral("Hi")) },
        { "other text", text(12, kOther, QStringLiteral("Hello there 😀 see https://zentro.example/a")) },
        { "long other text", text(13, kOther, longText) },
        { "feed tag", text(14, kOther, QStringLiteral("Read #{9002} please")) },
        { "cut text", cut(15, kOther, QStringLiteral("The head of a long text"), 5000) },
        { "own answer", answer(16, kMe, QStringLiteral("Yes"), text(9, kOther, QStringLiteral("Ready?"))) },
        { "other answer to mine", answer(17, kOther, QStringLiteral("Green."), question) },
        { "answer to deleted", answer(18, kOther, QStringLiteral("Gone?"), question, false) },
        { "open vote", vote(19, kOther, QStringLiteral("Lunch place"), QStringLiteral("ING")) },
        { "ended vote", vote(20, kMe, QStringLiteral("Photo day"), QStringLiteral("END")) },
        { "removed vote", vote(21, kOther, QStringLiteral("Old poll"), QStringLiteral("NO")) },
        { "bot v1",
          bot(22, kOther, QStringLiteral("Build ready"),
              { button("text", QStringLiteral("Ship it"), QString(), 1),
                button("url", QStringLiteral("Open page"), QStringLiteral("https://zentro.example"), 1) },
              1) },
        { "bot v2",
          bot(23, kOther, QStringLiteral("Choose"),
              { button("text", QStringLiteral("Quick <b>suite</b>")),
                button("url", QStringLiteral("Guide"), QStringLiteral("https://zentro.example/g")) }) },
        { "own file", file(24, kMe, QStringLiteral("Release plan.txt"), 2048) },
        { "other file", file(25, kOther, QStringLiteral("Quarterly report.pdf"), 482133) },
        { "expired file",
          file(26, kOther, QStringLiteral("Old minutes.docx"), 20480, 1, QStringLiteral("AA")) },
        { "ownerless file",
          file(27, kOther, QStringLiteral("Lost.pptx"), 1024, 1, QStringLiteral("f-lost"), -1) },
        { "other image",
          file(28, kOther, QStringLiteral("harbour.png"), 734003, 2, QStringLiteral("img-1")) },
        { "own video", file(29, kMe, QStringLiteral("walk.mp4"), 15728640, 3, QStringLiteral("vid-1")) },
        { "own deleted", deleted(30, kMe) },
        { "other deleted", deleted(31, kOther) },
        { "invite", notice(MsgKind::Invite, kOther, { 1011, 1012, 1004 }) },
        { "quit", notice(MsgKind::Exit, 1012, {}) },
        { "banish", notice(MsgKind::Exit, 1011, { 1012 }, kOther) },
        { "date line", line(MsgKind::DateLine, QStringLiteral("2024-03-05 Tue")) },
        { "notice", line(MsgKind::Notice, QStringLiteral("The transfer was cancelled.")) },
        { "read marker", line(MsgKind::ReadMarker, QStringLiteral("You've read this far.")) },
        { "load more", line(MsgKind::LoadMore, QString()) },
    };
}

// Names of the organisation cache for the records above.
inline void addEveryKindUsers()
{
    // Together with signIn this covers each id that appears in everyKind, the invited and removed
    // people included.
    signIn();
    addUser(kOther, QStringLiteral("Jonas Weber"));
    addUser(1004, QStringLiteral("Priya Natarajan"));
    addUser(1011, QStringLiteral("Kenji Tanaka"));
    addUser(1012, QStringLiteral("Sofia Lindqvist"));
}

// The shell requests made while it lives; nothing reaches the desktop.
struct ShellLog
{
    QList<platform::ShellRequest> requests;
    // Returned to the caller for each request; set it to false to see how the code under test
    // takes a refusal.
    bool answer = true;

    ShellLog()
    {
        // The recorder keeps a pointer to this object, so it must not be copied or moved. The
        // destructor sets an empty recorder and does not bring back an earlier one, so use one log
        // at a time.
        platform::SetShellRecorder([this](const platform::ShellRequest& r) {
            requests.append(r);
            return answer;
        });
    }
    ~ShellLog() { platform::SetShellRecorder({}); }

    // The targets come in the order of the requests, repeated ones included, so a test can also
    // count them.
    QStringList targets(platform::ShellRequest::Action action) const
    {
        QStringList list;
        for (const platform::ShellRequest& r : requests) {
            if (r.action == action)
                list << r.target;
        }
        return list;
    }
};

// Keeps the event loop running between the checks, which lets replies and timers arrive. The
// condition is asked once more at the end, so one that comes true during the last wait still
// counts; a timeout gives false and does not fail the test by itself.
inline bool waitFor(const std::function<bool()>& condition, int ms = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QTest::qWait(10);
    return condition();
}

// A list of the rows shown offscreen and laid out; null when it cannot be
// shown.
inline std::unique_ptr<MsgListView> showList(const QVector<msg_info>& rows, int width, int height,
                                             bool withScrollBar = true)
{
    auto view = std::make_unique<MsgListView>();
    // Set before the view is sized and shown, because the bar takes its width from the viewport
    // and rows wrap to what is left.
    if (!withScrollBar)
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->resize(width, height);
    QVector<msg_info> copy = rows;
    view->Model()->InsertMessages(0, std::move(copy));
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    // Item views put off their layout; doing it now means that row positions are valid as soon as
    // the view is handed over.
    view->doItemsLayout();
    return view;
}

// The row's size as the list's layout asks for it (the item views' own
// sizeHintForIndex passes no rectangle).
inline QSize rowHint(const MsgListView& view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.widget = &view;
    // The width is the viewport's, not the view's, so a visible scroll bar is already taken off.
    option.rect = QRect(0, 0, view.viewport()->width(), 10);
    return view.Painter()->sizeHint(option, index);
}

// A demo service in-process with the demo account signed in.
struct DemoSession
{
    // The demo object is given the service as its second argument and is not deleted here; stop()
    // only clears the pointer once the service is gone.
    std::unique_ptr<TestService> service;
    DemoService* demo = nullptr;

    // Returns false when the service cannot listen or the sign-in is refused. In the second case
    // the service is still running, so stop() is needed after a failure too.
    bool start()
    {
        service = std::make_unique<TestService>();
        demo = new DemoService(*service, service.get());
        demo->colleague().setActInterval(0);
        demo->colleague().setAnswerDelay(3600000);
        demo->setLog([](const QString&) {}, false);
        if (!service->listen())
            return false;
        // Taken once the service listens. The one address serves for all the server arguments, so
        // no call goes to a real host.
        const ServerInfo s { false, service->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        // Tokens left by an earlier test must not go along with the sign-in.
        Zentroapi::ClearSession();
        Zentroapi client;
        post_token_password_Arg arg;
        arg.username = QStringLiteral("demo@zentro.example");
        arg.password = QStringLiteral("zentro-demo-1");
        arg.client_id = AppConfig::instance()->ClientId();
        arg.client_secret = AppConfig::instance()->ClientSecret();
        // The leading :: picks the helper that sends a call and waits for its reply; the answer()
        // of this namespace builds a message record.
        const post_token_password_Ret token = ::answer(client, &Zentroapi::post_token_password, arg);
        if (token.result != 0)
            return false;
        Zentroapi::SetTokens(token.token_type, token.access_token, token.refresh_token, 3600);
        return true;
    }

    void stop()
    {
        // The session goes first, so no tokens are left for a service that no longer exists.
        // Calling this twice, or without start(), does no harm.
        Zentroapi::ClearSession();
        service.reset();
        demo = nullptr;
    }
};

// The room's messages oldest first, with a date line before the first row
// of each day; the names of their senders loaded into the organisation cache.
inline QVector<msg_info> fetchRoom(qint64 room = kEveryKindRoom, qint64 team = kTeam)
{
    Zentroapi client;
    get_messages_Arg arg;
    arg.room = room;
    // One request and no paging, so a room with more than 100 messages would not come back whole.
    arg.pageSize = 100;
    arg.direction = 0;
    arg.team = team;
    QVector<msg_info> fetched = ::answer(client, &Zentroapi::get_messages, arg).msgs;
    std::sort(fetched.begin(), fetched.end(),
              [](const msg_info& a, const msg_info& b) { return a.msg < b.msg; });
    QVector<quint64> users;
    for (const msg_info& m : fetched) {
        users.append(quint64(m.user));
        for (qint64 u : m.users)
            users.append(quint64(u));
        // Zero means that the message answers nothing. Otherwise the answered sender's name is
        // needed as well, for the quote.
        if (m.parentMsg.msg)
            users.append(quint64(m.parentMsg.user));
    }
    // std::unique drops only neighbours that are equal, so the ids are sorted first: 1003, 1001,
    // 1003 becomes 1001, 1003.
    std::sort(users.begin(), users.end());
    users.erase(std::unique(users.begin(), users.end()), users.end());
    bool loaded = false;
    QObject receiver;
    TeamPool::LoadContext context;
    context.receiver = &receiver;
    TeamPool::instance()->LoadUsers(quint64(team), users, context,
                                    [&loaded](TeamPool::LoadContext&) { loaded = true; });
    // The names arrive through a callback. The wait keeps receiver, context and loaded alive until
    // then and has the names in the cache before a caller paints the rows.
    waitFor([&] { return loaded; });
    QVector<msg_info> rows;
    QDate day;
    for (const msg_info& m : qAsConst(fetched)) {
        // The day is that of the local time zone. A message of 23:30 UTC falls on the next day in
        // a zone one hour ahead, so date lines can move with the machine's TZ.
        const QDate date = QDateTime::fromSecsSinceEpoch(m.created).date();
        // The day starts as an invalid date, which equals no real one, so the first message always
        // gets a date line. An empty room gives no rows at all.
        if (date != day) {
            day = date;
            msg_info dateLine;
            dateLine.type = MsgKind::DateLine;
            dateLine.content = WeekdayDateText(date);
            dateLine.team = team;
            dateLine.room = room;
            rows.append(dateLine);
        }
        rows.append(m);
    }
    return rows;
}

} // namespace chatkit
