#pragma once

// What every to-do test sets up once: the DPI factor, the user's settings,
// the test's header standing in for the program's, and the demo team.

#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"

#include <QObject>
#include <QString>

namespace todokit {

constexpr qint64 kTeam = 1;

inline void SetUp(QObject* owner, HeaderLink* header, const QString& account, qint64 team = kTeam)
{
    SetDpiScaleFactor(1.0f);
    UserConfig::Create(account, owner);
    HeaderLink::Install(header, [header](const QWidget*) { return header; });
    team_info record;
    record.index = team;
    record.name = QStringLiteral("Bluefield Ltd");
    TeamPool::instance()->AddTeam(record);
}

} // namespace todokit
