#pragma once

// What the reply row and reply list tests share: a signed-in user through the
// header seam, a team with three members, reply records and a local service.

#include "CallTestKit.h"
#include "api/records/feed_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"

#include <QVector>

inline void initZentroResources()
{
    Q_INIT_RESOURCE(zentro);
}

namespace replykit {

constexpr qint64 kTeam = 4;
constexpr qint64 kMe = 2001;
constexpr qint64 kMina = 2002;
constexpr qint64 kJonas = 2003;

class MeHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return kMe; }
    void ShowProfile(QWidget*, qint64 team, qint64 user, qint64) override
    {
        profiles << qMakePair(team, user);
    }
    void GAnalyticsSendScreen(const QString& screen, const QVariantMap&) override { screens << screen; }
    void GAnalyticsSendEvent(const QString&, const QString&, const QString& label, const QVariantMap&) override
    {
        events << label;
    }
    QList<QPair<qint64, qint64>> profiles;
    QStringList screens;
    QStringList events;
};

inline void addUser(qint64 id, const QString& name)
{
    user_info u;
    u.index = id;
    u.teamIndex = kTeam;
    u.name = name;
    u.status = QStringLiteral("approval");
    TeamPool::instance()->AddUser(u);
}

inline void setUp(QObject* owner, MeHeader* header)
{
    initZentroResources();
    if (!AppConfig::instance())
        new AppConfig(owner);
    SetDpiScaleFactor(1.0f);
    AppFont::SetTextScale(100);
    HeaderLink::Install(header, [header](const QWidget*) { return header; });
    team_info team;
    team.index = kTeam;
    team.name = QStringLiteral("Orbit");
    TeamPool::instance()->AddTeam(team);
    addUser(kMe, QStringLiteral("Alex"));
    addUser(kMina, QStringLiteral("Mina"));
    addUser(kJonas, QStringLiteral("Jonas"));
}

inline reply_info reply(qint64 id, qint64 parent, qint64 user,
                        const QString& text = QStringLiteral("a reply"))
{
    reply_info r;
    r.reply = id;
    r.parent = parent;
    r.user = user;
    r.content = text;
    r.len = text.size();
    r.created = 1700000000;
    return r;
}

inline file_info picture(const QString& id, int type = 2)
{
    file_info f;
    f.id = id;
    f.owner = kMina;
    f.type = type;
    f.name = id + QStringLiteral(".png");
    f.size = 100;
    f.thumbnail.host = QStringLiteral("img.example");
    f.thumbnail.path = QStringLiteral("/t/") + id;
    f.thumbnail.width = 40;
    f.thumbnail.height = 30;
    return f;
}

inline int countRequests(const TestService& service, const QByteArray& method, const QString& path)
{
    int n = 0;
    for (const TestRequest& r : service.requests())
        n += r.method == method && r.path == path;
    return n;
}

} // namespace replykit
