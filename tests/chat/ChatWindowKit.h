#pragma once

// What the chat window tests share: the demo service in-process with the
// demo account signed in, rooms and messages made through the demo store for
// each test, and a real chat window opened on one of them.

#include "ChatListKit.h"
#include "DemoRoomRow.h"
#include "Settle.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "chat/ChattingDlg.h"
#include "common/AppFont.h"
#include "demo/DemoStore.h"
#include "image/DpiScale.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"

#include <QPointer>

// Outside the namespace: the resource initialiser is a global symbol.
inline void initApp(QObject* owner)
{
    Q_INIT_RESOURCE(zentro);
    if (!AppConfig::instance())
        new AppConfig(owner);
    SetDpiScaleFactor(1.0f);
    AppFont::SetTextScale(100);
    UserConfig::Create(QStringLiteral("demo@zentro.example"), owner);
}

namespace chatwin {

using namespace chatkit;

struct DemoChat
{
    DemoSession session;
    qint64 me = 0;
    qint64 colleague = 0;
    qint64 team = 0;

    DemoStore& store() { return session.demo->store(); }

    bool start()
    {
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
        TeamPool::instance()->ClearAll();
        if (!session.start())
            return false;
        session.service->setRecording(true);
        me = store().userIdByAccount(QStringLiteral("demo@zentro.example"));
        colleague = store().colleague();
        const QVector<DemoTeam> teams = store().teams();
        for (const DemoTeam& t : teams) {
            if (store().members(t.index).size() > 1) {
                team = t.index;
                break;
            }
        }
        DemoUser user;
        store().user(me, &user);
        signIn(me, user.name, team);
        DemoUser other;
        store().user(colleague, &other);
        addUser(colleague, other.name, team);
        return me && colleague && team;
    }

    void stop() { session.stop(); }

    // A room of the demo account and the given others (none: the own room).
    qint64 makeRoom(const QVector<qint64>& others, const QString& name = QString())
    {
        QVector<qint64> refused;
        return store().createRoom(team, me, others, name, &refused);
    }

    // Messages written by the colleague (or by sender), oldest first.
    QVector<qint64> write(qint64 room, int count, qint64 sender = 0, const QString& stem = QStringLiteral("line"))
    {
        QVector<qint64> ids;
        for (int i = 0; i < count; ++i)
            ids << store().postMessage(room, sender ? sender : colleague, QStringLiteral("%1 %2").arg(stem).arg(i));
        return ids;
    }

    // The room's row as the room list would hand it over.
    room_item_info row(qint64 room)
    {
        room_item_info item = demoRoomRow(store(), room, me);
        DemoRoom r;
        store().room(room, &r);
        const DemoSeat seat = r.seats.value(me);
        for (const DemoMessage& m : r.messages) {
            if (m.index > seat.lastRead && m.user != me) {
                if (!item.newmsg)
                    item.newmsg = m.index;
                ++item.newcount;
            }
        }
        if (!r.messages.isEmpty()) {
            const DemoMessage& last = r.messages.last();
            item.msg = last.index;
            item.user = last.user;
            item.msgtype = last.type;
            item.content = last.content;
            item.created = last.createdSecs;
        }
        return item;
    }

    int requests(const QByteArray& method, const QString& pattern) const
    {
        return session.service->requests(method, pattern).size();
    }

    // The marker of a "nothing happened" check: every request of the
    // window answered and its reply handled, the service caught up.
    bool settle() { return testkit::settle(*session.service); }
};

// A chat window on the row, shown and (when asked) active.
inline ChattingDlg* openWindow(const room_item_info& row, bool activate = true, const chat_start_param& start = {})
{
    auto* dlg = new ChattingDlg(row.team);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->SetRoomItem(row);
    if (!start.IsEmpty())
        dlg->SetStartContent(start);
    dlg->show();
    if (!QTest::qWaitForWindowExposed(dlg))
        return dlg;
    if (activate) {
        dlg->activateWindow();
        if (!QTest::qWaitForWindowActive(dlg))
            qWarning("the chat window did not become active");
    }
    return dlg;
}

// The rows' kinds top-down, for comparing a whole list at once: 'L' load
// more, 'D' date, 'M' read marker, 'N' notice, 'S' sending, 'F' failed, and
// the message id for server rows.
inline QStringList shape(const MsgListModel& model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        const msg_info* m = model.MessageAtRow(i);
        switch (m->type) {
        case MsgKind::LoadMore: out << QStringLiteral("L"); break;
        case MsgKind::DateLine: out << QStringLiteral("D"); break;
        case MsgKind::ReadMarker: out << QStringLiteral("M"); break;
        case MsgKind::Notice: out << QStringLiteral("N"); break;
        case MsgKind::SendingText: out << QStringLiteral("S"); break;
        case MsgKind::FailedText: out << QStringLiteral("F"); break;
        default: out << QString::number(m->msg); break;
        }
    }
    return out;
}

inline int countRowsOf(const MsgListModel& model, qint64 msg)
{
    int n = 0;
    for (int i = 0; i < model.rowCount(); ++i)
        n += model.MessageAtRow(i)->msg == msg ? 1 : 0;
    return n;
}

} // namespace chatwin
