/*
 * Decides the vertical bar itself instead of leaving it to Qt, and reports scrolling late and in
 * batches. Show, resize and layout events lead to DecideScrollBar, which compares the contents'
 * height with the viewport's and sets policy and margin together; CheckScrollBar then signals a
 * change of visibility. Scrolls and resizes start one timer, whose timeout emits the visible
 * rectangle. The key actions only move the bar's value, so they take the same path as any other
 * scroll.
 */
#include "widgets/FeedDetailScrollArea.h"

#include "common/StyleSheets.h"

#include <QAction>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimerEvent>

namespace {
constexpr int kReportDelayMs = 500;
constexpr int kKeyStep = 100;
} // namespace

FeedDetailScrollArea::FeedDetailScrollArea(QWidget* parent) : QScrollArea(parent)
{
    const struct
    {
        QKeySequence key;
        void (FeedDetailScrollArea::*slot)();
    } keys[] = {
        { QKeySequence(Qt::Key_PageUp), &FeedDetailScrollArea::OnPageUp },
        { QKeySequence(Qt::Key_Up), &FeedDetailScrollArea::OnPageUp },
        { QKeySequence(Qt::Key_PageDown), &FeedDetailScrollArea::OnPageDown },
        { QKeySequence(Qt::Key_Down), &FeedDetailScrollArea::OnPageDown },
        { QKeySequence(Qt::Key_Home), &FeedDetailScrollArea::OnHome },
        { QKeySequence(Qt::Key_End), &FeedDetailScrollArea::OnEnd },
    };
    for (const auto& k : keys) {
        auto* action = new QAction(this);
        action->setShortcut(k.key);
        // The keys work while the focus is on this area or a child of it, and leave the rest of
        // the window alone.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, k.slot);
        addAction(action);
    }
    // Styled once: its width is the margin that takes its place.
    SetScrollBarStyle(verticalScrollBar());
    // The bar also comes and goes when only the contents change size.
    verticalScrollBar()->installEventFilter(this);
}

void FeedDetailScrollArea::CheckScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    // isVisibleTo(this) ignores whether the area itself is on screen, so hiding the whole window
    // does not count as the bar going.
    if (!bar || bar->isVisibleTo(this) == scrollBarShown_)
        return;
    scrollBarShown_ = bar->isVisibleTo(this);
    emit sig_ScrollShowHide();
}

int FeedDetailScrollArea::BarExtent() const
{
    const QScrollBar* bar = verticalScrollBar();
    // A transient bar is drawn over the contents and takes no width, so it needs no margin in its
    // place.
    if (style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar))
        return 0;
    return bar->sizeHint().width();
}

int FeedDetailScrollArea::ContentsHeight() const
{
    const QWidget* contents = widget();
    if (!contents)
        return 0;
    if (!widgetResizable())
        return contents->height();
    // Contents without height-for-width give -1 here and are measured by their minimum size hint
    // instead.
    int height = contents->hasHeightForWidth() ? contents->heightForWidth(viewport()->width()) : -1;
    if (height < 0)
        height = contents->minimumSizeHint().height();
    return qMax(height, contents->minimumHeight());
}

void FeedDetailScrollArea::DecideScrollBar()
{
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    // Changing the policy or margin can resize the viewport and lead back here, which deciding_
    // stops. A policy that is neither as needed nor the one set here last came from the owner and
    // is left alone.
    if (deciding_ || !isVisible() || (policy != ownBarPolicy_ && policy != Qt::ScrollBarAsNeeded))
        return;
    deciding_ = true;
    // The contents have the width beside the bar in either case, so their
    // height here is their height with the bar and without it.
    const bool show = ContentsHeight() > viewport()->height();
    ownBarPolicy_ = show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    const int margin = show ? 0 : BarExtent();
    // The order keeps the viewport from being wider than its final width in between. With an area
    // 400 wide and a bar of 10, it goes from 390 to 380 and back to 390 either way; the other
    // order would pass through 400 and lay the contents out at a width they should not get.
    if (show) {
        if (policy != ownBarPolicy_)
            setVerticalScrollBarPolicy(ownBarPolicy_);
        setViewportMargins(0, 0, margin, 0);
    } else {
        setViewportMargins(0, 0, margin, 0);
        if (policy != ownBarPolicy_)
            setVerticalScrollBarPolicy(ownBarPolicy_);
    }
    deciding_ = false;
    CheckScrollBar();
}

bool FeedDetailScrollArea::event(QEvent* event)
{
    const bool handled = QScrollArea::event(event);
    // The contents' size changed: the bar is decided for their new height.
    if (event->type() == QEvent::LayoutRequest)
        DecideScrollBar();
    return handled;
}

bool FeedDetailScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        CheckScrollBar();
    return QScrollArea::eventFilter(watched, event);
}

void FeedDetailScrollArea::StartScrollTimer()
{
    // A running timer is not restarted: scrolls at 0, 200 and 400 ms give one report at about 500
    // ms, with the position of that moment.
    if (timerId_ == 0)
        timerId_ = startTimer(kReportDelayMs, Qt::CoarseTimer);
}

QRect FeedDetailScrollArea::VisibleContentsRect() const
{
    if (!widget())
        return QRect();
    // Scrolled contents have a negative position: at y = -300, a viewport 400 high covers contents
    // rows 300 to 699, cut off where the contents end.
    const QRect view = viewport()->rect().translated(-widget()->pos());
    return view.intersected(widget()->rect());
}

void FeedDetailScrollArea::OnPageUp()
{
    QScrollBar* bar = verticalScrollBar();
    if (bar && bar->isVisible())
        bar->setValue(bar->value() - kKeyStep);
}

void FeedDetailScrollArea::OnPageDown()
{
    QScrollBar* bar = verticalScrollBar();
    if (bar && bar->isVisible())
        bar->setValue(bar->value() + kKeyStep);
}

void FeedDetailScrollArea::OnHome()
{
    QScrollBar* bar = verticalScrollBar();
    if (bar && bar->isVisible())
        bar->setValue(0);
}

void FeedDetailScrollArea::OnEnd()
{
    QScrollBar* bar = verticalScrollBar();
    if (bar && bar->isVisible())
        bar->setValue(bar->maximum());
}

void FeedDetailScrollArea::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    StartScrollTimer();
}

void FeedDetailScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    DecideScrollBar();
    // DecideScrollBar returns early for a hidden area or an owner's policy, so the bar is checked
    // here as well.
    CheckScrollBar();
    StartScrollTimer();
}

void FeedDetailScrollArea::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // Nothing is decided while the area is hidden, so the first decision falls here.
    DecideScrollBar();
}

void FeedDetailScrollArea::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId_ || timerId_ == 0) {
        QScrollArea::timerEvent(event);
        return;
    }
    if (QScrollBar* bar = verticalScrollBar()) {
        // Unlike VisibleContentsRect, this is not cut to the contents and keeps the viewport's own
        // left edge.
        QRect view = viewport()->rect();
        view.moveTop(bar->value());
        emit sig_ScrollVisibleRect(view);
    }
    // Qt timers repeat, so it is stopped after one report; the zero id lets the next scroll start
    // a new one.
    killTimer(timerId_);
    timerId_ = 0;
}
