#include "storage/StorageFeedGroupListWidget.h"

#include "api/Zentroapi.h"
#include "api/records/storage_records.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "common/SkinImages.h"
#include "storage/StorageFeedGroupListItemDelegate.h"
#include "storage/StorageFeedGroupListWidgetItem.h"
#include "widgets/PixPool.h"

#include <QMouseEvent>
#include <QTimerEvent>

namespace {

constexpr int kScrollRestMs = 500;

// One fetch at a time for every group picker of the process.
bool updatingCovers = false;

} // namespace

StorageFeedGroupListWidget::StorageFeedGroupListWidget(QWidget* parent)
    : QListWidget(parent),
      defaultCover_(ResourcePixmap(QStringLiteral("cover_01.png"))),
      favouriteIcon_(ResourcePixmap(QStringLiteral("btn_fav_list_on_off.png"), QRect(0, 0, 12, 12))),
      api_(std::make_unique<Zentroapi>())
{
    setItemDelegate(new StorageFeedGroupListItemDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &StorageFeedGroupListWidget::sig_scrollStop, this,
            &StorageFeedGroupListWidget::UpdateThumbnail);
}

StorageFeedGroupListWidget::~StorageFeedGroupListWidget() = default;

QString StorageFeedGroupListWidget::CoverKey(const feedgroups_info& group)
{
    return PixPool::ImageUrl(group.host, group.path, kCoverSize);
}

void StorageFeedGroupListWidget::showEvent(QShowEvent* event)
{
    if (loadOnShow_) {
        loadOnShow_ = false;
        clear();
        if (qint64(teamId) == SessionState::CurrentTeamId()) {
            QVector<feedgroups_info> groups;
            Header()->CollectFeedGroups(groups);
            SetFeedGroups(groups);
        } else {
            get_feedgroups_Arg arg;
            arg.team = qint64(teamId);
            api_->get_feedgroups(arg, this, &StorageFeedGroupListWidget::OnFeedGroupsLoaded);
        }
    }
    QListWidget::showEvent(event);
}

void StorageFeedGroupListWidget::OnFeedGroupsLoaded(void* self, get_feedgroups_Ret* reply)
{
    // A failed request leaves the picker empty.
    if (reply->result == 0)
        static_cast<StorageFeedGroupListWidget*>(self)->SetFeedGroups(reply->feedgroups);
}

void StorageFeedGroupListWidget::SetFeedGroups(const QVector<feedgroups_info>& groups)
{
    for (const feedgroups_info& group : groups) {
        if (group.team == 0 || group.feedgroup == 0)
            continue;
        auto* item = new StorageFeedGroupListWidgetItem(group, this);
        if (quint64(group.feedgroup) == groupId && groupId != 0) {
            item->setSelected(false);
            item->setSelected(true);
            scrollToItem(item);
        }
    }
    StartScrollTimer();
}

QString StorageFeedGroupListWidget::SelectedGroupName() const
{
    const QList<QListWidgetItem*> items = selectedItems();
    const auto* item
        = items.isEmpty() ? nullptr : dynamic_cast<const StorageFeedGroupListWidgetItem*>(items.first());
    return item ? item->Group().groupname : QString();
}

void StorageFeedGroupListWidget::StartScrollTimer()
{
    if (scrollTimer_ == 0)
        scrollTimer_ = startTimer(kScrollRestMs, Qt::CoarseTimer);
}

void StorageFeedGroupListWidget::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    StartScrollTimer();
}

void StorageFeedGroupListWidget::timerEvent(QTimerEvent* event)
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

void StorageFeedGroupListWidget::UpdateThumbnail(QModelIndex firstIndex, QModelIndex lastIndex)
{
    if (updatingCovers)
        return;
    updatingCovers = true;
    if (firstIndex.isValid() && lastIndex.isValid() && lastIndex.row() >= firstIndex.row()) {
        for (int row = firstIndex.row(); row <= lastIndex.row(); ++row) {
            const auto* entry = dynamic_cast<const StorageFeedGroupListWidgetItem*>(item(row));
            if (!entry || entry->Group().feedgroup == 0)
                continue;
            const QString key = CoverKey(entry->Group());
            if (key.isEmpty() || PixPool::Instance()->Contains(key))
                continue;
            get_thumb_file_Arg arg;
            arg.requestUrl = key;
            api_->get_thumb_file(arg, this, &StorageFeedGroupListWidget::OnThumbLoaded);
        }
    }
    updatingCovers = false;
}

void StorageFeedGroupListWidget::OnThumbLoaded(void* self, get_thumb_file_Ret* reply)
{
    auto* list = static_cast<StorageFeedGroupListWidget*>(self);
    const QString key = reply->arg.requestUrl;
    QPixmap cover;
    if (reply->result == 0 && cover.loadFromData(reply->imageData) && !cover.isNull()) {
        PixPool::Instance()->AddPixmap(key, cover, true, true);
    } else {
        // The built-in cover stands for it from now on: a failed cover is
        // not asked for again.
        PixPool::Instance()->AddPixmap(key, list->defaultCover_, false, true);
    }
    list->viewport()->update();
}

bool StorageFeedGroupListWidget::KeepsCurrentRow(QMouseEvent* event) const
{
    return event->modifiers() == Qt::ControlModifier && currentIndex().isValid()
        && indexAt(event->pos()) == currentIndex();
}

void StorageFeedGroupListWidget::mousePressEvent(QMouseEvent* event)
{
    if (KeepsCurrentRow(event))
        return;
    QListWidget::mousePressEvent(event);
}

void StorageFeedGroupListWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (KeepsCurrentRow(event))
        return;
    QListWidget::mouseMoveEvent(event);
}
