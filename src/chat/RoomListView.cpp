/*
 * Shows the chat rooms and turns mouse, keyboard and drag input on a row into signals, a profile
 * window or a new current row. Each handler finds its row with indexAt and the model's RoomAt,
 * which gives null for a point on no row. Scrolling and resizing restart one timer, and its expiry
 * reports the rows at the top and bottom of the viewport. Data changes schedule a layout, which
 * painting completes before it decides between the rows and the empty picture.
 */
#include "chat/RoomListView.h"

#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "chat/RoomListItemDelegate.h"
#include "chat/RoomListModel.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int kRangeDelayMs = 1500;
} // namespace

RoomListView::RoomListView(QWidget* parent)
    : QListView(parent), model_(new RoomListModel(this)), delegate_(new RoomListItemDelegate(this)),
      emptyPicture_(ResourcePixmap(QStringLiteral("icon_empty_chat.png")))
{
    setModel(model_);
    setItemDelegate(delegate_);
    // Without tracking, moves arrive only while a button is held, and the hand cursor over a
    // picture would not appear.
    setMouseTracking(true);
    SetScrollBarStyle(this);
}

void RoomListView::EmitVisibleRange()
{
    // Cleared before the signal, so a slot that scrolls the view can start a new timer that stays
    // running.
    if (rangeTimer_ != 0) {
        killTimer(rangeTimer_);
        rangeTimer_ = 0;
    }
    // Either index may be invalid: when the rows end above the bottom edge, the second one is.
    emit sig_ScrollVisibleUser(indexAt(QPoint(1, 1)), indexAt(QPoint(1, viewport()->height() - 1)));
}

void RoomListView::RestartRangeTimer()
{
    // Each scroll step starts the wait again: ten steps 100 ms apart give one report, 1.5 s after
    // the last.
    if (rangeTimer_ != 0)
        killTimer(rangeTimer_);
    rangeTimer_ = startTimer(kRangeDelayMs, Qt::CoarseTimer);
}

void RoomListView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == rangeTimer_ && rangeTimer_ != 0) {
        EmitVisibleRange();
        return;
    }
    QListView::timerEvent(event);
}

void RoomListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    RestartRangeTimer();
}

void RoomListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    RestartRangeTimer();
}

void RoomListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    // Delayed, so a run of changes costs one layout.
    scheduleDelayedItemsLayout();
}

void RoomListView::doItemsLayout()
{
    delegate_->ReadSettings();
    QListView::doItemsLayout();
}

void RoomListView::paintEvent(QPaintEvent* event)
{
    // The row test below needs current positions, so a pending layout is finished first.
    executeDelayedItemsLayout();
    {
        // The block ends this painter before the base class opens its own on the same viewport;
        // two cannot be active on it at once.
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), Qt::white);
    }
    // Tests a point and not the row count: rows of height 0 stay in the model, so a list holding
    // only those still gets the empty picture.
    if (indexAt(QPoint(5, 5)).isValid()) {
        QListView::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    const QRect r = viewport()->rect();
    // For a viewport 600 high and a picture 100 high this is 300 - 200 - 15 = 85, and the text
    // starts at 85 + 100 + 15 = 200.
    const int pictureTop = r.height() / 2 - 2 * emptyPicture_.height() - 15;
    painter.drawPixmap((r.width() - emptyPicture_.width()) / 2, pictureTop, emptyPicture_);
    const QRect textRect(r.left() + 20, pictureTop + emptyPicture_.height() + 15, r.width() - 40,
                         r.bottom() - (pictureTop + emptyPicture_.height() + 15));
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    if (loading) {
        DrawTextInRect(&painter, textRect, flags, tr("Loading..."), 9, false, QColor(0x4B, 0x4B, 0x4B), false,
                       false);
        return;
    }
    const QRect first = DrawTextInRect(&painter, textRect, flags, tr("There is no chatting room."), 9, false,
                                       QColor(0x4B, 0x4B, 0x4B), false, true);
    // Placed from the rectangle the first call returned, so a wrapped first text pushes the second
    // one down.
    const QRect second(textRect.left(), first.bottom() + 15, textRect.width(), r.bottom() - first.bottom() - 15);
    DrawTextInRect(&painter, second, flags,
                   tr("Select a contact from the organization Begin your conversation by right-clicking."), 9,
                   false, QColor(0xA5, 0xA5, 0xA5), false, false);
}

bool RoomListView::OnClickableAvatar(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    const room_item_info* row = model_->RoomAt(index);
    if (!row || !delegate_->AvatarRect(index).contains(point))
        return false;
    return (row->roomtype == 1 && row->users.size() == 1) || row->roomtype == 0;
}

void RoomListView::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        pressPos_ = event->pos();
}

void RoomListView::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->pos());
    const room_item_info* row = model_->RoomAt(index);
    if (!row) {
        viewport()->setCursor(Qt::ArrowCursor);
    } else if (event->button() == Qt::RightButton) {
        emit sig_RButtonClicked(event->globalPos(), index);
    } else if (event->button() == Qt::LeftButton) {
        // A press and release this close count as a click: 12 across and 7 down make 19 and pass,
        // 12 and 8 make 20 and do not.
        if ((event->pos() - pressPos_).manhattanLength() < 20 && delegate_->AvatarRect(index).contains(event->pos())) {
            const qint64 team = row->team;
            qint64 user = 0;
            if (row->roomtype == 1 && row->users.size() == 1)
                user = row->users.first();
            else if (row->roomtype == 0)
                user = row->user;
            if (user != 0)
                Header()->ShowProfile(this, team, user, 0);
        }
        pressPos_ = QPoint();
    }
    setFocus();
}

void RoomListView::mouseMoveEvent(QMouseEvent* event)
{
    QListView::mouseMoveEvent(event);
    viewport()->setCursor(OnClickableAvatar(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void RoomListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    const room_item_info* row = model_->RoomAt(index);
    // The first click's release has already opened the profile, so the double click on the picture
    // stops here and does not also activate the room.
    if (row && row->roomtype == 1 && row->users.size() == 1 && delegate_->AvatarRect(index).contains(event->pos())) {
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void RoomListView::keyPressEvent(QKeyEvent* event)
{
    UserConfig* config = UserConfig::instance();
    const bool showLeft = !config || config->GetShowExitRoom();
    // The last row may be a left room with no height, so End goes to the last row whose state is
    // not 0: states 1, 1, 0 select row 1.
    if (event->key() == Qt::Key_End && !showLeft && model_->rowCount() > 0) {
        const QVector<room_item_info>& rows = model_->Rows();
        for (int i = rows.size() - 1; i >= 0; --i) {
            if (rows.at(i).state != 0) {
                setCurrentIndex(model_->index(i));
                break;
            }
        }
        event->ignore();
        return;
    }
    QListView::keyPressEvent(event);
}

void RoomListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->dropAction() == Qt::CopyAction && event->mimeData()->hasUrls())
        event->accept();
}

void RoomListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->dropAction() != Qt::CopyAction)
        return;
    const QModelIndex index = indexAt(event->pos());
    const room_item_info* row = model_->RoomAt(index);
    if (!row) {
        event->ignore();
        return;
    }
    setCurrentIndex(index);
    if (row->state == 0) {
        // A left room becomes current but takes no files: the drag is answered with no action.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }
    // The copy the drag offers, which is its proposed action here.
    event->accept();
}

void RoomListView::dropEvent(QDropEvent* event)
{
    if (event->dropAction() != Qt::CopyAction)
        return;
    const room_item_info* row = model_->RoomAt(indexAt(event->pos()));
    if (!row || row->state == 0) {
        event->ignore();
        return;
    }
    // Copied out, because a slot that changes the model would leave row dangling.
    const qint64 room = row->room;
    if (event->mimeData()->hasUrls()) {
        // A local list, as the signal hands it over by non-const reference and a slot may alter
        // it.
        QList<QUrl> urls = event->mimeData()->urls();
        std::sort(urls.begin(), urls.end());
        emit sig_DropFile(room, urls);
    }
    event->accept();
}
