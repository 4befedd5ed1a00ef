#include "widgets/FeedDetailScrollArea.h"

#include "common/StyleSheets.h"

#include <QAction>
#include <QEvent>
#include <QScrollBar>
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
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, k.slot);
        addAction(action);
    }
    // The bar also comes and goes when only the contents change size.
    verticalScrollBar()->installEventFilter(this);
}

void FeedDetailScrollArea::CheckScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    if (!bar || bar->isVisibleTo(this) == scrollBarShown_)
        return;
    scrollBarShown_ = bar->isVisibleTo(this);
    if (scrollBarShown_)
        SetScrollBarStyle(bar);
    emit sig_ScrollShowHide();
}

bool FeedDetailScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        CheckScrollBar();
    return QScrollArea::eventFilter(watched, event);
}

void FeedDetailScrollArea::StartScrollTimer()
{
    if (timerId_ == 0)
        timerId_ = startTimer(kReportDelayMs, Qt::CoarseTimer);
}

QRect FeedDetailScrollArea::VisibleContentsRect() const
{
    if (!widget())
        return QRect();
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
    CheckScrollBar();
    StartScrollTimer();
}

void FeedDetailScrollArea::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId_ || timerId_ == 0) {
        QScrollArea::timerEvent(event);
        return;
    }
    if (QScrollBar* bar = verticalScrollBar()) {
        QRect view = viewport()->rect();
        view.moveTop(bar->value());
        emit sig_ScrollVisibleRect(view);
    }
    killTimer(timerId_);
    timerId_ = 0;
}
