#pragma once

// The storage window against the in-process demo service: a signed-in demo
// session, a header link that lists the demo team's rooms and group feeds,
// and a window opened on a place.

#include "ChatListKit.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "storage/StorageChatRoomListWidget.h"
#include "storage/StorageFeedGroupListWidget.h"
#include "storage/StorageFileListView.h"
#include "storage/StorageFileModel.h"
#include "storage/StorageFileView.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace storagekit {

constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
constexpr qint64 kReleaseRoom = 5002; // four files
constexpr qint64 kWelcomeRoom = 5001; // one file
constexpr qint64 kClientGroup = 700;

// The header's lists of the demo team as the main window would hold them.
class DemoLink : public HeaderLink
{
public:
    QVector<room_info> rooms;
    QVector<feedgroups_info> groups;
    QStringList analytics;

    DemoLink()
    {
        for (qint64 id : { kWelcomeRoom, kReleaseRoom }) {
            room_info r;
            r.team = kTeam;
            r.room = id;
            r.roomtype = 2;
            r.name = id == kReleaseRoom ? QStringLiteral("Release") : QStringLiteral("Welcome");
            rooms << r;
        }
        feedgroups_info g;
        g.team = kTeam;
        g.feedgroup = kClientGroup;
        g.groupname = QStringLiteral("Desktop client");
        groups << g;
    }
    qint64 MyUserId() const override { return kMe; }
    QVector<room_info> CollectRooms(qint64 team) const override
    {
        return team == kTeam ? rooms : QVector<room_info>();
    }
    void CollectFeedGroups(QVector<feedgroups_info>& records) const override { records = groups; }
    void GAnalyticsSendEvent(const QString&, const QString&, const QString& label,
                             const QVariantMap&) override
    {
        analytics << label;
    }
};

inline bool waitFor(const std::function<bool()>& condition, int ms = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QTest::qWait(5);
    return condition();
}

// A shown window of the demo team on the place (0 for none).
inline std::unique_ptr<StorageFileView> openView(qint64 group, qint64 room)
{
    auto view = std::make_unique<StorageFileView>();
    view->SetLocation(kTeam, group, room, QString());
    view->resize(1000, 600);
    view->show();
    return view;
}

inline QStringList names(const StorageFileModel* model)
{
    QStringList list;
    for (const file_info& f : model->Files())
        list << f.name;
    return list;
}

} // namespace storagekit
