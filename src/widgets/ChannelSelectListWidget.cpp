#include "widgets/ChannelSelectListWidget.h"

#include "api/records/chat_records.h"
#include "api/records/org_records.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "org/TeamPool.h"
#include "widgets/ChannelSelectListItem.h"
#include "widgets/ChannelSelectListItemDelegate.h"
#include "widgets/PixPool.h"
#include "widgets/RoomMembersText.h"

#include <QPair>

namespace {

ChannelSelectListWidget::OwnRecordFinder& ownRecordFinder()
{
    static ChannelSelectListWidget::OwnRecordFinder finder;
    return finder;
}

// Shared by every picker list: a report that comes while a pass runs (a
// repaint inside it can scroll) joins the running pass.
QList<QPair<QPersistentModelIndex, QPersistentModelIndex>>& pendingRanges()
{
    static QList<QPair<QPersistentModelIndex, QPersistentModelIndex>> ranges;
    return ranges;
}

bool passRunning = false;

} // namespace

ChannelSelectListWidget::ChannelSelectListWidget(QWidget* parent) : ScrollListWidget(parent)
{
    setItemDelegate(new ChannelSelectListItemDelegate(this));
    SetScrollBarStyle(this);
    connect(this, &ScrollListWidget::sig_scrollStop, this, &ChannelSelectListWidget::OnListScrollStop);
}

void ChannelSelectListWidget::SetOwnRecordFinder(const OwnRecordFinder& finder)
{
    ownRecordFinder() = finder;
}

void ChannelSelectListWidget::AddCreateChatItem()
{
    auto* item = new ChannelSelectListItem;
    item->SetKind(ChannelSelectListItem::CreateChat);
    item->SetName(tr("Create chat"));
    addItem(item);
}

void ChannelSelectListWidget::AddRooms(const QVector<room_info>& rooms)
{
    for (const room_info& room : rooms) {
        auto* item = new ChannelSelectListItem;
        item->SetKind(room.roomtype == 2 ? ChannelSelectListItem::GroupRoom : ChannelSelectListItem::PersonRoom);
        item->SetName(RoomMembersText(room, this));
        item->SetId(room.room);
        item->SetInactive(room.state == 0);
        if (room.roomtype == 0) {
            const OwnRecordFinder& finder = ownRecordFinder();
            if (finder)
                item->SetImageUrl(finder(room.team).profile_image);
        } else if (room.roomtype == 1 && room.users.size() == 1) {
            item->SetImageUrl(
                TeamPool::instance()->GetUser(quint64(room.team), quint64(room.users.first())).profile_image);
        }
        addItem(item);
    }
}

void ChannelSelectListWidget::AddFeedGroup(qint64 id, const QString& name, const QString& thumbHost,
                                           const QString& thumbPath)
{
    auto* item = new ChannelSelectListItem;
    item->SetKind(ChannelSelectListItem::GroupFeed);
    item->SetName(name);
    item->SetId(id);
    item->SetImageUrl(PixPool::ImageUrl(thumbHost, thumbPath, 500));
    addItem(item);
}

void ChannelSelectListWidget::OnListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    auto& ranges = pendingRanges();
    ranges.append({ QPersistentModelIndex(first), QPersistentModelIndex(last) });
    if (passRunning)
        return;
    passRunning = true;
    PixPool* pool = PixPool::Instance();
    while (!ranges.isEmpty()) {
        const auto range = ranges.takeFirst();
        if (!range.first.isValid()) {
            // The rest waits for the next report.
            passRunning = false;
            return;
        }
        const QAbstractItemModel* rows = range.first.model();
        auto* list = qobject_cast<ChannelSelectListWidget*>(rows ? rows->parent() : nullptr);
        if (!list)
            continue;
        const int from = range.first.row();
        const int to = range.second.isValid() ? range.second.row() : list->count() - 1;
        for (int row = from; row <= to; ++row) {
            auto* item = dynamic_cast<ChannelSelectListItem*>(list->item(row));
            if (!item || item->isHidden() || item->ImageUrl().isEmpty())
                continue;
            if (item->Kind() == ChannelSelectListItem::GroupFeed) {
                if (!pool->Contains(item->ImageUrl()))
                    pool->RequestThumb(list->Client(), item->ImageUrl(), list->viewport());
            } else if (item->Kind() == ChannelSelectListItem::PersonRoom) {
                pool->RequestProfileThumb(list->Client(), item->ImageUrl(), 80, list->viewport());
            }
        }
    }
    viewport()->update();
    passRunning = false;
}
