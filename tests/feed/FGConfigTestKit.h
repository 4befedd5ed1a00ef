#pragma once

// What the group-feed settings tests share: a header that records what the
// pages tell it, the group records they open, and a body in a form a table
// can hold.

#include "api/records/feed_group_records.h"
#include "app/HeaderLink.h"
#include "feed/FGConfigDlg.h"
#include "widgets/FGConfigTabButton.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <memory>

namespace fgconfig {

constexpr qint64 kTeam = 7;
constexpr qint64 kGroup = 40;
constexpr qint64 kMe = 500;

class SettingsHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return kMe; }
    bool GetFeedGroupRecord(qint64 group, feedgroups_info& record) const override
    {
        if (!listed || group != listedRecord.feedgroup)
            return false;
        record = listedRecord;
        return true;
    }
    void UpdateFeedGroup(const feedgroups_info& record) override
    {
        updated.append(record);
        calls << QStringLiteral("UpdateFeedGroup");
    }
    void UpdateGroupName(qint64 group, const QString& name) override
    {
        calls << QStringLiteral("UpdateGroupName %1 %2").arg(group).arg(name);
    }
    void OnPublicGroupQuit(qint64 team, qint64 group, bool deleted, int count, int value) override
    {
        calls << QStringLiteral("OnPublicGroupQuit %1 %2 %3 %4 %5").arg(team).arg(group).arg(int(deleted)).arg(count).arg(
                     value);
    }
    void RemoveFeedGroup(qint64 team, qint64 group, bool showNews) override
    {
        calls << QStringLiteral("RemoveFeedGroup %1 %2 %3").arg(team).arg(group).arg(int(showNews));
    }
    void RequestFrozenFeedGroups() override { calls << QStringLiteral("RequestFrozenFeedGroups"); }
    void RequestFeedGroupInfo(qint64 group) override { calls << QStringLiteral("RequestFeedGroupInfo %1").arg(group); }
    void RefreshGroupFeedWidget() override { calls << QStringLiteral("RefreshGroupFeedWidget"); }
    bool SelectImageFiles(QWidget*, QString* path) override
    {
        if (pickedFile.isEmpty())
            return false;
        *path = pickedFile;
        return true;
    }

    QMetaObject::Connection OnThemeChanged(QObject* context, const std::function<void()>& slot) override
    {
        themed.append(qMakePair(QPointer<QObject>(context), slot));
        return QMetaObject::Connection();
    }
    void EmitThemeChanged() override
    {
        for (const auto& entry : themed) {
            if (entry.first)
                entry.second();
        }
    }

    void reset()
    {
        calls.clear();
        updated.clear();
        listed = false;
        listedRecord = feedgroups_info();
        pickedFile.clear();
    }

    QList<QPair<QPointer<QObject>, std::function<void()>>> themed;
    QStringList calls;
    QVector<feedgroups_info> updated;
    bool listed = false;
    feedgroups_info listedRecord;
    QString pickedFile;
};

inline feedgroup_info group(int membertype = 2)
{
    feedgroup_info record;
    record.team = kTeam;
    record.feedgroup = kGroup;
    record.groupname = QStringLiteral("Desktop client");
    record.description = QStringLiteral("The desktop client team");
    record.usercount = 5;
    record.membertype = membertype;
    record.alert = { kGroup, 1, true, true };
    return record;
}

// A settings window of the group on screen, at the tab of the page (the
// first one shows when Page is null); kept when closed, for the test to read.
template <class Page> std::unique_ptr<FGConfigDlg> shownAt(const feedgroup_info& record, Page** page)
{
    auto dlg = std::make_unique<FGConfigDlg>(record);
    dlg->setAttribute(Qt::WA_DeleteOnClose, false);
    dlg->show();
    if (!QTest::qWaitForWindowExposed(dlg.get()))
        return nullptr;
    *page = dlg->template FindPage<Page>();
    for (FGConfigTabButton* tab : dlg->Tabs()) {
        if (*page && dlg->PageOf(tab) == *page)
            tab->click();
    }
    return *page ? std::move(dlg) : nullptr;
}

inline QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace fgconfig
