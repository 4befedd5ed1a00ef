#pragma once

// The generated colleagues of the organisation benchmarks: their names, and
// the signed-in user known to the header.

#include "api/records/org_records.h"
#include "main/HeadWidget.h"
#include "people/MyProfileWidget.h"

#include <QString>

namespace benchfig {

// "Mina Kim 0", "Joon Kim 1", ... "Seo Lim 99", and so on with the number.
inline QString OrgColleagueName(int i)
{
    static const char* const first[]
        = { "Mina", "Joon", "Sora", "Hana", "Tae", "Yuri", "Dae", "Eun", "Kyung", "Seo" };
    static const char* const last[]
        = { "Kim", "Lee", "Park", "Choi", "Jung", "Kang", "Cho", "Yoon", "Jang", "Lim" };
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(first[i % 10]), QLatin1String(last[(i / 10) % 10]))
        .arg(i);
}

inline void SignInOrgUser(qint64 team, qint64 me)
{
    user_info self;
    self.index = me;
    self.teamIndex = team;
    self.name = QStringLiteral("Me");
    HeadWidget::instance()->Form().profileWidget_->SetRecords({ self });
}

} // namespace benchfig
