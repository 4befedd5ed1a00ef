/*
 * Holds the picker's rows with an index by id, paints a picture in their place while loading or
 * empty, and turns movement into signals. Scrolling, resizing and newly added pages start one
 * timer, which reports the rows in view and whether the bottom is reached. The index points at
 * items the tree owns, so both must be filled and emptied together, through AddFile and Clear.
 */
#include "storage/MyCloudTreeWidget.h"

#include "common/DateTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "storage/MyCloudTreeWidgetItem.h"
#include "storage/MyCloudTreeWidgetItemDelegate.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>

namespace {

constexpr int kFolder = 4;
constexpr int kScrollRestMs = 500;

} // namespace

MyCloudTreeWidget::MyCloudTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    loadingPixmap = ResourcePixmap(QStringLiteral("loading.png"));
    emptyPixmap = ResourcePixmap(QStringLiteral("img_folder_none.png"));
    setItemDelegate(new MyCloudTreeWidgetItemDelegate(this));
    SetScrollBarStyle(this);
}

void MyCloudTreeWidget::AddFile(const file_info& file)
{
    auto* item = new MyCloudTreeWidgetItem(file);
    item->setText(0, file.name);
    // Dates are 64-bit on the service; the text is read from the whole value.
    item->setText(1, DateTimeText(file.created));
    // A negative size is shown as 0; cast straight to unsigned it would become a huge number.
    item->setText(
        2, file.type == kFolder ? QStringLiteral("-") : FileSizeText(quint64(qMax<qint64>(0, file.size))));
    addTopLevelItem(item);
    itemsById.insert(file.id, item);
}

void MyCloudTreeWidget::Clear()
{
    clear();
    // Left filled, the index would point at deleted items and Contains would turn their records
    // away.
    itemsById.clear();
}

bool MyCloudTreeWidget::Contains(const file_info& file) const
{
    return file.id.isEmpty() || itemsById.contains(file.id);
}

const file_info* MyCloudTreeWidget::FileAt(int row) const
{
    const auto* item = static_cast<const MyCloudTreeWidgetItem*>(topLevelItem(row));
    return item ? &item->fileRecord : nullptr;
}

// A running timer is not restarted, so during a long scroll it fires about every 500 ms, not only
// after the last move.
void MyCloudTreeWidget::StartScrollTimer()
{
    if (scrollTimerId == 0)
        scrollTimerId = startTimer(kScrollRestMs, Qt::CoarseTimer);
}

void MyCloudTreeWidget::timerEvent(QTimerEvent* event)
{
    if (scrollTimerId != 0 && event->timerId() == scrollTimerId) {
        // Stopped and zeroed before the signals, so that a slot which moves or fills the list can
        // start a new one.
        killTimer(scrollTimerId);
        scrollTimerId = 0;
        const QModelIndex first = indexAt(QPoint(1, 1));
        const QModelIndex last = indexAt(QPoint(1, viewport()->rect().bottom() - 1));
        emit sig_scrollStop(first, last);
        QScrollBar* bar = verticalScrollBar();
        // A maximum of 0 means all rows fit, which does not count as reaching the end.
        if (bar->maximum() != 0 && bar->value() == bar->maximum())
            emit sig_scrollEnd();
    }
    // QTreeView runs timers of its own, so the event has to go on to it.
    QTreeView::timerEvent(event);
}

void MyCloudTreeWidget::mousePressEvent(QMouseEvent* event)
{
    // A right click neither selects nor starts a drag.
    if (event->button() == Qt::RightButton) {
        event->setAccepted(false);
        return;
    }
    QTreeView::mousePressEvent(event);
}

void MyCloudTreeWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace) {
        emit sig_backSpaceKey();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (QTreeWidgetItem* item = currentItem())
            emit itemDoubleClicked(item, 0);
    }
    QTreeView::keyPressEvent(event);
}

void MyCloudTreeWidget::paintEvent(QPaintEvent* event)
{
    if (displayState != LoadingState && displayState != EmptyState) {
        QTreeView::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    const QRect r = rect();
    const QPixmap& picture = displayState == LoadingState ? loadingPixmap : emptyPixmap;
    // At scale 1, a 100 high empty picture in a 400 high widget gets top = 199 - 50 - 60 = 89, and
    // its text starts at 89 + 100 + 20 = 209.
    const int raise = DpiScaled(displayState == LoadingState ? 30 : 60);
    const int left = (r.left() + r.right()) / 2 - picture.width() / 2;
    const int top = (r.top() + r.bottom()) / 2 - picture.height() / 2 - raise;
    painter.drawPixmap(left, top, picture);
    if (displayState == EmptyState) {
        const QRect textRect(r.left(), top + picture.height() + DpiScaled(20), r.width(),
                             r.bottom() - (top + picture.height() + DpiScaled(20)));
        DrawTextInRect(&painter, textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
                       tr("there are no files in the current path."), 9, true, QColor(176, 176, 176), true,
                       false);
    }
}

void MyCloudTreeWidget::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // A taller view can reveal rows without any scrolling.
    StartScrollTimer();
}

void MyCloudTreeWidget::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    StartScrollTimer();
}

void MyCloudTreeWidget::startDrag(Qt::DropActions supportedActions)
{
    QAbstractItemView::startDrag(supportedActions);
}
