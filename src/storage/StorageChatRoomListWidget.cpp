#include "storage/StorageChatRoomListWidget.h"

#include "api/Zentroapi.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "org/TeamPool.h"
#include "storage/StorageChatRoomListItemDelegate.h"
#include "storage/StorageChatRoomListWidgetItem.h"
#include "widgets/PixPool.h"
#include "widgets/RoomMembersText.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTimerEvent>

namespace {

constexpr int kScrollRestMs = 500;

// One fetch at a time for every room picker of the process.
bool updatingThumbnails = false;

} // namespace

StorageChatRoomListWidget::StorageChatRoomListWidget(QWidget* parent)
    : QListWidget(parent), api_(std::make_unique<Zentroapi>())
{
    setItemDelegate(new StorageChatRoomListItemDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &StorageChatRoomListWidget::sig_scrollStop, this,
            &StorageChatRoomListWidget::UpdateThumbnail);
}

StorageChatRoomListWidget::~StorageChatRoomListWidget() = default;

void StorageChatRoomListWidget::showEvent(QShowEvent* event)
{
    if (loadOnShow_) {
        loadOnShow_ = false;
        clear();
        const QVector<room_info> rooms = Header()->CollectRooms(qint64(teamId));
        QVector<quint64> users;
        for (const room_info& room : rooms) {
            users.append(quint64(room.user));
            for (qint64 member : room.users)
                users.append(quint64(member));
        }
        TeamPool::LoadContext context;
        context.receiver = this;
        const QPointer<StorageChatRoomListWidget> guard(this);
        TeamPool::instance()->LoadUsers(teamId, users, context, [guard](TeamPool::LoadContext&) {
            if (guard)
                guard->viewport()->update();
        });
        SetRooms(rooms);
    }
    QListWidget::showEvent(event);
}

void StorageChatRoomListWidget::SetRooms(const QVector<room_info>& rooms)
{
    UserConfig* config = UserConfig::instance();
    const bool showLeft = !config || config->GetShowExitRoom();
    for (const room_info& room : rooms) {
        if (room.team == 0 || room.room == 0)
            continue;
        if (room.state == 0 && !showLeft)
            continue;
        auto* item = new StorageChatRoomListWidgetItem(room, this);
        if (quint64(room.room) == roomId && roomId != 0) {
            item->setSelected(false);
            item->setSelected(true);
            scrollToItem(item);
        }
    }
    StartScrollTimer();
}

QString StorageChatRoomListWidget::SelectedRoomTitle() const
{
    const QList<QListWidgetItem*> items = selectedItems();
    const auto* item
        = items.isEmpty() ? nullptr : dynamic_cast<const StorageChatRoomListWidgetItem*>(items.first());
    return item ? RoomMembersText(item->Room(), nullptr) : QString();
}

void StorageChatRoomListWidget::StartScrollTimer()
{
    if (scrollTimer_ == 0)
        scrollTimer_ = startTimer(kScrollRestMs, Qt::CoarseTimer);
}

void StorageChatRoomListWidget::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    StartScrollTimer();
}

void StorageChatRoomListWidget::timerEvent(QTimerEvent* event)
{
    if (scrollTimer_ != 0 && event->timerId() == scrollTimer_) {
        killTimer(scrollTimer_);
        scrollTimer_ = 0;
        const QModelIndex first = indexAt(QPoint(1, 1));
        QModelIndex last = indexAt(QPoint(1, viewport()->height() - 1));
        if (!last.isValid() && count() > 0)
            last = model()->index(count() - 1, 0);
        emit sig_scrollStop(first, last);
    }
    QListWidget::timerEvent(event);
}

void StorageChatRoomListWidget::UpdateThumbnail(QModelIndex firstIndex, QModelIndex lastIndex)
{
    if (updatingThumbnails)
        return;
    updatingThumbnails = true;
    if (firstIndex.isValid() && lastIndex.isValid() && lastIndex.row() >= firstIndex.row()) {
        for (int row = firstIndex.row(); row <= lastIndex.row(); ++row) {
            const auto* entry = dynamic_cast<const StorageChatRoomListWidgetItem*>(item(row));
            if (!entry)
                continue;
            const room_info room = entry->Room();
            // A group room always shows the group picture.
            if (room.room == 0 || room.roomtype == 2)
                continue;
            QString path;
            if (room.roomtype == 0)
                path = Header()->FindMyTeamUser(room.team).profile_image;
            else if (!room.users.isEmpty())
                path = TeamPool::instance()
                           ->GetUser(quint64(room.team), quint64(room.users.first()))
                           .profile_image;
            const QString key = PixPool::ResizedImageUrl(path, kPictureSize);
            if (!key.isEmpty() && !PixPool::Instance()->Contains(key))
                PixPool::Instance()->RequestProfileThumb(api_.get(), path, kPictureSize, viewport());
        }
    }
    updatingThumbnails = false;
}

bool StorageChatRoomListWidget::KeepsCurrentRow(QMouseEvent* event) const
{
    return event->modifiers() == Qt::ControlModifier && currentIndex().isValid()
        && indexAt(event->pos()) == currentIndex();
}

void StorageChatRoomListWidget::mousePressEvent(QMouseEvent* event)
{
    if (KeepsCurrentRow(event))
        return;
    QListWidget::mousePressEvent(event);
}

void StorageChatRoomListWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (KeepsCurrentRow(event))
        return;
    QListWidget::mouseMoveEvent(event);
}
