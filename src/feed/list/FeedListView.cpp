#include "feed/list/FeedListView.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "feed/list/FeedListItemDelegate.h"
#include "feed/list/FeedListModel.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/ToolTipHelpers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimerEvent>
#include <QToolTip>

FeedListView::FeedListView(QWidget* parent)
    : QListView(parent),
      model_(new FeedListModel(this)),
      delegate_(new FeedListItemDelegate(this)),
      api_(new Zentroapi(this))
{
    setModel(model_);
    setItemDelegate(delegate_);
    emptyImage_ = ResourcePixmap(QStringLiteral("icon_empty_feed.png"));
    connect(this, &QAbstractItemView::clicked, this, &FeedListView::OnItemClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &FeedListView::OnItemDoubleClicked);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, LightFillColor);
    viewport()->setPalette(palette);
    SetScrollBarStyle(this);
}

void FeedListView::doItemsLayout()
{
    QListView::doItemsLayout();
}

void FeedListView::StartVisibleRangeTimer()
{
    StartRangeTimer(1000);
}

void FeedListView::StartRangeTimer(int ms)
{
    if (timerId_ == 0)
        timerId_ = startTimer(ms, Qt::CoarseTimer);
}

// ---------------------------------------------------------------- clicks

QString FeedListView::LinkAt(const QModelIndex& index, const QPoint& point) const
{
    const QRect card = delegate_->ItemRect(index);
    const QRect contents = delegate_->ContentsRect(card, index);
    QTextDocument* document = model_->GetDocument(index);
    QString link;
    if (!document || contents.isNull() || !contents.contains(point)
        || !LinkAtDocumentPoint(document, QPointF(point - contents.topLeft()), &link))
        return QString();
    return link;
}

void FeedListView::OnItemClicked(const QModelIndex& index)
{
    const feed_item* item = model_->ItemAt(index);
    if (!item)
        return;
    const QPoint point = clickPos_;
    if (item->kind == feed_item::GroupCardRow) {
        const QRect row = visualRect(index);
        if (delegate_->CardInviteRect(row, index).contains(point))
            emit sig_GroupMemberClicked();
        else if (delegate_->CardFilesRect(row, index).contains(point))
            emit sig_GroupFilesClicked();
        else if (delegate_->CardSettingRect(row, index).contains(point))
            emit sig_GroupConfigClicked();
        else if (delegate_->CardFavoriteRect(row, index).contains(point))
            emit sig_GroupFavoriteClicked();
        else if (delegate_->CardSubscribeRect(row, index).contains(point))
            emit sig_GroupSubscribeClicked();
        else {
            QVector<FeedListItemDelegate::PinEntry> pins;
            delegate_->CardPinRects(row, index, &pins);
            for (const FeedListItemDelegate::PinEntry& pin : qAsConst(pins)) {
                if (pin.rect.contains(point)) {
                    emit sig_GroupPinClicked(qulonglong(pin.feed));
                    break;
                }
            }
        }
        return;
    }
    if (item->FeedId() == 0)
        return;
    const QRect card = delegate_->ItemRect(index);
    if (delegate_->ProfileRect(card, index).contains(point)
        || delegate_->NameRect(card, index).contains(point)) {
        emit sig_UserProfileClicked(index);
        return;
    }
    if (delegate_->GroupNameRect(card, index).contains(point) && !item->feed.groupname.isEmpty()) {
        emit sig_FeedGroupClicked(index);
        return;
    }
    if (delegate_->LikeRect(card, index).contains(point)) {
        emit sig_LikeIconClicked(index);
        return;
    }
    if (delegate_->FeedNumberRect(card, index).contains(point)) {
        emit sig_FeedNumberClicked(index);
        return;
    }
    if (delegate_->NewWindowRect(card, index).contains(point)) {
        emit sig_NewWindowClicked(index);
        return;
    }
    for (const TagRange& tag : delegate_->TagRegions(card, index)) {
        if (RectsContainPoint(tag.rects, point)) {
            emit sig_TagClicked(qulonglong(item->feed.team), tag);
            return;
        }
    }
    const QString link = LinkAt(index, point);
    if (!link.isEmpty()) {
        emit sig_WebLinkURLClicked(link);
        return;
    }
    if (delegate_->MoreViewRect(card, index).contains(point)
        || delegate_->FilesRect(card, index).contains(point))
        emit sig_feed_clicked(index, false);
    else if (delegate_->ReplyRect(card, index).contains(point))
        emit sig_feed_clicked(index, true);
    else if (delegate_->BookmarkRect(card, index).contains(point))
        emit sig_BookmarkIconClicked(index);
}

void FeedListView::OnItemDoubleClicked(const QModelIndex& index)
{
    emit sig_feed_clicked(index, false);
}

void FeedListView::mousePressEvent(QMouseEvent* event)
{
    clickPos_ = event->pos();
    QListView::mousePressEvent(event);
}

void FeedListView::mouseReleaseEvent(QMouseEvent* event)
{
    clickPos_ = event->pos();
    QListView::mouseReleaseEvent(event);
}

void FeedListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::RightButton)
        return;
    QListView::mouseDoubleClickEvent(event);
}

void FeedListView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid())
        emit doubleClicked(currentIndex());
    QListView::keyPressEvent(event);
}

QModelIndex FeedListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const QModelIndex moved = QListView::moveCursor(cursorAction, modifiers);
    if (!current.isValid() || moved == current)
        return moved;
    int row = -1;
    if (cursorAction == MovePageDown && moved.row() < current.row())
        row = current.row() + 1;
    else if (cursorAction == MovePageUp && moved.row() > current.row())
        row = current.row() - 1;
    if (row == -1)
        return moved;
    const QModelIndex next = model_->index(row, 0);
    return next.isValid() ? next : current;
}

// ---------------------------------------------------------------- hovering

void FeedListView::mouseMoveEvent(QMouseEvent* event)
{
    QListView::mouseMoveEvent(event);
    const QPoint point = event->pos();
    const QModelIndex index = indexAt(point);
    const feed_item* item = model_->ItemAt(index);
    if (!item) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    const QPoint global = viewport()->mapToGlobal(point);
    if (item->kind == feed_item::GroupCardRow) {
        const QRect row = visualRect(index);
        const struct
        {
            QRect rect;
            QString tip;
        } buttons[] = { { delegate_->CardFavoriteRect(row, index), tr("Favorite") },
                        { delegate_->CardInviteRect(row, index), tr("Invite members") },
                        { delegate_->CardFilesRect(row, index), tr("File box") },
                        { delegate_->CardSettingRect(row, index), tr("Groupfeed setting") } };
        Qt::CursorShape shape = Qt::ArrowCursor;
        for (const auto& b : buttons) {
            if (b.rect.contains(point)) {
                ShowToolTipThrottled(global, b.tip);
                shape = Qt::PointingHandCursor;
            }
        }
        QVector<FeedListItemDelegate::PinEntry> pins;
        delegate_->CardPinRects(row, index, &pins);
        bool overPin = false;
        for (const FeedListItemDelegate::PinEntry& pin : qAsConst(pins))
            overPin = overPin || pin.rect.contains(point);
        if (overPin || delegate_->CardSubscribeRect(row, index).contains(point))
            shape = Qt::PointingHandCursor;
        viewport()->setCursor(shape);
        viewport()->update(row);
        return;
    }
    if (item->FeedId() == 0)
        return;
    const QRect card = delegate_->ItemRect(index);
    const QVector<TagRange> tags = delegate_->TagRegions(card, index);
    const TagRange* overTag = nullptr;
    for (const TagRange& tag : tags) {
        if (RectsContainPoint(tag.rects, point))
            overTag = &tag;
    }
    bool hand = overTag != nullptr || !LinkAt(index, point).isEmpty();
    for (const QRect& r : { delegate_->ProfileRect(card, index), delegate_->NameRect(card, index),
                            delegate_->MoreViewRect(card, index), delegate_->FilesRect(card, index),
                            delegate_->LikeRect(card, index), delegate_->ReplyRect(card, index),
                            delegate_->FeedNumberRect(card, index), delegate_->NewWindowRect(card, index),
                            delegate_->BookmarkRect(card, index) })
        hand = hand || r.contains(point);
    if (!item->feed.groupname.isEmpty())
        hand = hand || delegate_->GroupNameRect(card, index).contains(point);
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);

    if (delegate_->NewWindowRect(card, index).contains(point))
        ShowToolTipThrottled(global, tr("Open in new window"));
    else if (delegate_->FeedNumberRect(card, index).contains(point))
        ShowToolTipThrottled(global, tr("Copy Feed number to clipboard"));
    else if (delegate_->BookmarkRect(card, index).contains(point))
        ShowToolTipThrottled(global, tr("BookMark"));
    else if (overTag && overTag->kind == TagRange::FeedTag)
        ShowSummaryTip(qint64(overTag->id), global);
    else
        QToolTip::hideText();
    viewport()->update(visualRect(index));
}

// ---------------------------------------------------------------- summary tips

void FeedListView::ShowSummaryTip(qint64 feed, const QPoint& globalPos)
{
    if (summaryPending_)
        return;
    if (summaryFeed_ != 0 && summaryFeed_ == feed) {
        ShowToolTipThrottled(globalPos, summaryText_);
        return;
    }
    get_feed_summary_Arg arg;
    arg.feed = feed;
    arg.flag = false;
    arg.viewPos = globalPos;
    summaryPending_ = api_->get_feed_summary(arg, this, &FeedListView::OnFeedSummary);
}

void FeedListView::OnFeedSummary(void* self, get_feed_summary_Ret* record)
{
    auto* view = static_cast<FeedListView*>(self);
    view->summaryPending_ = false;
    const QPoint at = record->arg.viewPos;
    if (record->result == 403) {
        ShowToolTipThrottled(at, tr("You do not have permission."));
        return;
    }
    if (record->result == 404) {
        view->summaryFeed_ = record->arg.feed;
        view->summaryText_ = tr("the post was deleted.");
        ShowToolTipThrottled(at, view->summaryText_);
        return;
    }
    if (record->result != 0)
        return;
    const get_feed_summary_Ret summary = *record;
    TeamPool::LoadContext context;
    context.receiver = view;
    const QPointer<FeedListView> guard(view);
    TeamPool::instance()->LoadUsers(quint64(summary.team), { quint64(summary.user) }, context,
                                    [guard, summary, at](TeamPool::LoadContext&) {
                                        if (!guard)
                                            return;
                                        guard->summaryFeed_ = summary.arg.feed;
                                        guard->summaryText_
                                            = HeaderLink::OfOrProgram(guard)->UserDisplayText(summary);
                                        // The helper shows the post's text as the characters it holds.
                                        ShowToolTipThrottled(at, guard->summaryText_);
                                    });
}

// ---------------------------------------------------------------- painting and the visible range

void FeedListView::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), LightFillColor);
        if (showEmpty) {
            const QRect r = rect();
            const int top = (r.top() + r.bottom()) / 2 - 2 * emptyImage_.height() - DpiScaled(30);
            painter.drawPixmap((r.width() - emptyImage_.width()) / 2, top, emptyImage_);
            const QRect text(QPoint(r.left() + DpiScaled(20), top + emptyImage_.height() + DpiScaled(20)),
                             QPoint(r.right() - DpiScaled(20), r.bottom()));
            painter.setFont(AppFont(this).SetPointSize(9, true).ToFont());
            painter.setPen(SecondaryTextColor);
            painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                             tr("There is no articles."));
        }
    }
    QListView::paintEvent(event);
}

void FeedListView::resizeEvent(QResizeEvent* event)
{
    const QModelIndex first = indexAt(QPoint(viewport()->width() / 2, 5));
    const QModelIndex last = indexAt(QPoint(viewport()->width() / 2, viewport()->height() - 5));
    if (first.isValid())
        emit model_->dataChanged(first, last.isValid() ? last : model_->index(model_->rowCount() - 1));
    QListView::resizeEvent(event);
    StartRangeTimer(500);
}

void FeedListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    if (dy != 0 || dx != 0)
        StartRangeTimer(500);
}

void FeedListView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId_ || timerId_ == 0) {
        QListView::timerEvent(event);
        return;
    }
    killTimer(timerId_);
    timerId_ = 0;
    emit sig_ScrollVisibleIndex(indexAt(QPoint(1, 1)), indexAt(QPoint(1, viewport()->height() - 1)));
    if (verticalScrollBar()->maximum() - verticalScrollBar()->value() <= 100)
        emit sig_VerticalScrollEnd();
}
