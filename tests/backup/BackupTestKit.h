#pragma once

// What the backup tests share: the in-process demo service with the demo
// user's tokens, the team and its names in the directory, a header link
// that words users by name, and a backup window run to its end.

#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/HeaderLink.h"
#include "backup/BackupBaseDlg.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"
#include "org/TeamPool.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace backupkit {

constexpr qint64 kTeam = 1;
constexpr qint64 kResearchTeam = 2;
constexpr qint64 kDemoUser = 1001;

// The header as the backups see it: the signed-in user and users by name.
class NameLink : public HeaderLink
{
public:
    qint64 myId = kDemoUser;
    qint64 MyUserId() const override { return myId; }
    QString UserDetailText(const user_info& user) const override { return user.name; }
};

class Fixture
{
public:
    std::unique_ptr<TestService> service;
    DemoService* demo = nullptr;
    NameLink link;

    // Fails the running test when the service does not listen.
    void start()
    {
        service = std::make_unique<TestService>();
        service->setRecording(true);
        demo = new DemoService(*service, service.get());
        demo->colleague().setActInterval(0);
        demo->setLog([](const QString&) {}, false);
        QVERIFY(service->listen());
        const ServerInfo s { false, service->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        const DemoSessions::Tokens tokens = demo->sessions().issue(kDemoUser);
        Zentroapi::SetTokens(QStringLiteral("Bearer"), tokens.access, tokens.refresh, tokens.expiresIn);
        link.myId = kDemoUser;
        HeaderLink::Install(&link, [this](const QWidget*) -> HeaderLink* { return &link; });
        TeamPool::instance()->ClearAll();
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
        team.index = kResearchTeam;
        team.name = QStringLiteral("Bluefield Research");
        TeamPool::instance()->AddTeam(team);
    }

    void stop()
    {
        HeaderLink::Install(nullptr, {});
        TeamPool::instance()->ClearAll();
        service.reset();
        demo = nullptr;
    }

    // Requests of this path prefix the service has received.
    int requestsTo(const QString& prefix) const
    {
        int count = 0;
        for (const TestRequest& r : service->requests())
            count += r.path.startsWith(prefix);
        return count;
    }
};

// The window shown and waited for to its end.
inline bool runToEnd(BackupBaseDlg* dialog, int timeoutMs = 20000)
{
    dialog->show();
    return QTest::qWaitFor([dialog] { return dialog->IsFinished(); }, timeoutMs);
}

inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

inline QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

} // namespace backupkit
