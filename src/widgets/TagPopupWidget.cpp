/*
 * Hosts a list in a pop-up placed beside a given rectangle, and turns clicks and keys in it into
 * signals. ShowAtCursor sizes, places and shows it; a click or Enter then reaches OnItemChosen,
 * which either announces the item or asks to close and hides. An event filter on the list and its
 * viewport handles keys, loss of focus and the time of the last release. After a click the same
 * filter also watches the whole application for a while, to swallow the second half of a double
 * click.
 */
#include "widgets/TagPopupWidget.h"

#include "api/Zentroapi.h"
#include "image/DpiScale.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 260;
constexpr int kHeight = 268;
const QColor kCurrentRowColour(218, 240, 255);
const QColor kLineColour(217, 217, 217);
} // namespace

TagPopupWidget::TagPopupWidget(QWidget* parent, QListWidget* list, const QString& name, int rowHeight,
                               int maxRows)
    : QWidget(parent), list_(list), api_(new Zentroapi(this)), rowHeight_(rowHeight), maxRows_(maxRows)
{
    setObjectName(name);
    resize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The list becomes a child, so it is destroyed with the pop-up.
    list_->setParent(this);
    list_->setObjectName(QStringLiteral("tagList_"));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(list_);
    // Focus given to the pop-up goes to the list, whose key events the filter reads.
    setFocusProxy(list_);
    connect(list_, &QListWidget::itemClicked, this, &TagPopupWidget::OnItemClicked);
    list_->installEventFilter(this);
    // Mouse events go to the viewport and keys to the list, so both need the filter.
    list_->viewport()->installEventFilter(this);
    ScaleWidgetTreeForDpi(this);
    // The width stays the design width, whatever the screen.
    resize(kWidth, height());
}

void TagPopupWidget::PaintRowBase(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    painter->fillRect(option.rect,
                      (option.state & QStyle::State_HasFocus) ? kCurrentRowColour : QColor(Qt::white));
    // A line under each row but the last: of three rows, rows 0 and 1 get one.
    if (index.row() + 1 < index.model()->rowCount(index.parent())) {
        painter->save();
        painter->setPen(kLineColour);
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
}

QSize TagPopupWidget::RowSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index,
                                  const QListWidget* list, int height)
{
    if (!option.widget || !index.isValid() || !list)
        return QSize(-1, -1);
    return QSize(list->viewport()->width(), DpiScaled(height));
}

void TagPopupWidget::OnItemChosen(QListWidgetItem* item)
{
    if (!item)
        return;
    // A choosable item is only announced; the pop-up is not hidden here, so that is left to the
    // signal's receivers.
    if (IsChoosable(item)) {
        emit sig_SelectTagItem(item);
        return;
    }
    // Asked to close first, while still shown: the editor takes the keyboard back.
    emit sig_FocusOut();
    hide();
}

void TagPopupWidget::OnItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    OnItemChosen(item);
    // The pop-up may be gone after the first click, and a double click's second press would then
    // land on whatever lies beneath. Hence the filter on the application, not just on the list.
    // Installing it again while still installed does not double it.
    tailArmed_ = true;
    tailPressed_ = false;
    QCoreApplication::instance()->installEventFilter(this);
}

bool TagPopupWidget::DropsDoubleClickTail(QEvent* event)
{
    if (!tailArmed_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Told by the events' own time stamps, as the toolkit tells a double click.
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const QStyleHints* hints = QGuiApplication::styleHints();
        // The stamps are unsigned: the first test keeps an earlier stamp from wrapping round in
        // the subtraction. With an interval of 400 ms and a release at 1000, a press at 1300
        // counts and one at 1500 does not.
        const bool soon = mouse->timestamp() >= releasedAt_
            && mouse->timestamp() - releasedAt_ <= ulong(qMax(0, hints->mouseDoubleClickInterval()));
        const bool near
            = (mouse->globalPos() - releasedAtPos_).manhattanLength() <= hints->startDragDistance();
        if (soon && near) {
            // Stays armed until the matching release, which is dropped too, so that no widget gets
            // a release without its press.
            tailPressed_ = true;
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (!tailPressed_)
            return false;
        tailArmed_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
        return true;
    // Other events, such as moves, pass through and leave the wait running.
    default:
        return false;
    }
    // A press too late or too far away is a new click: the wait ends and the press goes to its
    // target.
    tailArmed_ = false;
    tailPressed_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
    return false;
}

void TagPopupWidget::AdjustHeight()
{
    const int rows = list_->count();
    // With rows of 30 and at most 6, ten rows give min(300, 180) + 4 = 184. An empty list keeps
    // its present height.
    if (rows > 0)
        resize(width(), qMin(rowHeight_ * rows, rowHeight_ * maxRows_) + 4);
}

void TagPopupWidget::MoveNearCursor(const QRect& globalRect)
{
    QWidget* area = parentWidget();
    // A child is moved in its parent's coordinates, so the rectangle is mapped into them; without
    // a parent, global ones serve.
    const QRect r = area ? QRect(area->mapFromGlobal(globalRect.topLeft()), globalRect.size()) : globalRect;
    // An empty rectangle has its right edge left of its left one; the pop-up then stays where it
    // was.
    if (r.left() > r.right() || r.top() > r.bottom())
        return;
    // Only the part of the parent on the cursor's screen shows: beyond the
    // screen's free area, or the parent's edges, the list would be cut off.
    QRect bounds = area ? area->rect() : QRect();
    QScreen* screen = QGuiApplication::screenAt(globalRect.topLeft());
    if (!screen)
        screen = area ? area->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        const QRect usable
            = area ? QRect(area->mapFromGlobal(available.topLeft()), available.size()) : available;
        // Without a parent the bounds are still null, and the screen's free area alone counts.
        bounds = bounds.isNull() ? usable : bounds.intersected(usable);
    }
    const int middle = (bounds.top() + bounds.bottom()) / 2;
    int top = r.bottom() + 3;
    if (r.bottom() > middle) {
        // Above the rectangle when that ends in the lower half. With its top at 681 and a height
        // of 184, this gives 495, so the last pixel row is 678 and two stay free, as many as when
        // it opens below.
        top = r.top() - 3 - height() + 1;
        if (top < bounds.top())
            top = bounds.top() + 10;
    }
    // In from the right and bottom edges; where it does not fit, its left
    // and top edges show.
    const int left = qMax(bounds.left(), qMin(r.left(), bounds.right() - width() + 1));
    top = qMax(bounds.top(), qMin(top, bounds.bottom() - height() + 1));
    move(left, top);
}

void TagPopupWidget::ShowAtCursor(const QRect& globalRect)
{
    // The height comes first because the placement is worked out from it, and both precede show()
    // so the pop-up does not appear elsewhere and jump.
    AdjustHeight();
    MoveNearCursor(globalRect);
    show();
    raise();
}

void TagPopupWidget::ShowEmptyRow(QListWidgetItem* row, const QRect& globalRect)
{
    // clear() deletes the items in the list, so the row passed in must not be one of them. The
    // list owns the row from addItem on.
    list_->clear();
    list_->addItem(row);
    ShowAtCursor(globalRect);
}

bool TagPopupWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Comes before the checks on the watched object, since a swallowed press may be meant for any
    // object in the application.
    if (DropsDoubleClickTail(event))
        return true;
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        // Noted before the list handles the release and emits itemClicked, so the stamp and
        // position are ready when OnItemClicked arms the wait. Returning false lets the list see
        // the release.
        releasedAt_ = mouse->timestamp();
        releasedAtPos_ = mouse->globalPos();
        return false;
    }
    if (watched != list_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            emit sig_FocusOut();
            return false; // the list still gets it
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QListWidgetItem* current = list_->currentItem())
                OnItemChosen(current);
            // Enter is consumed even with no current item.
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // The list's own handling first, then the request to close.
        list_->removeEventFilter(this);
        // The list's filter is lifted meanwhile, or the event would come back here through it. The
        // list has then handled the event, so true below stops a second delivery.
        QCoreApplication::sendEvent(list_, event);
        list_->installEventFilter(this);
        emit sig_FocusOut();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
