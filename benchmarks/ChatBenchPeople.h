#pragma once

// The people of the message-list benchmarks: the signed-in user, known to
// the header and the team pool, and colleagues 1002 on, at 100 % text scale.

#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"

namespace benchfig {

inline void SetUpChatPeople(QObject* owner, qint64 team, qint64 me, int colleagues)
{
    new AppConfig(owner);
    SetDpiScaleFactor(1.0f);
    AppFont::SetTextScale(100);
    user_info self;
    self.teamIndex = team;
    self.index = me;
    self.name = QStringLiteral("Alex Morgan");
    HeadWidget::instance()->Form().profileWidget_->SetRecords({ self });
    TeamPool::instance()->AddUser(self);
    for (int i = 0; i < colleagues; ++i) {
        user_info u;
        u.teamIndex = team;
        u.index = 1002 + i;
        u.name = QStringLiteral("Colleague %1").arg(i);
        TeamPool::instance()->AddUser(u);
    }
}

} // namespace benchfig
