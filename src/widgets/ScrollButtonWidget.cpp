/*
 * Places a row of text buttons over the bottom of the parent and scrolls it while an arrow is
 * held. SetupForm builds the two arrows with the list between them; a filter on the parent runs
 * UpdateLayout after each of its resizes, which decides between arrows and centring. A press
 * starts a timer for its side, each tick scrolls one step through the list, and the release stops
 * it. Adding or clearing items does not lay the strip out, so the caller has to run UpdateLayout
 * afterwards.
 */
#include "widgets/ScrollButtonWidget.h"

#include "image/DpiScale.h"
#include "widgets/ScrollButtonListWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimerEvent>

namespace {

constexpr int kRepeatMs = 10;

} // namespace

ScrollButtonWidget::ScrollButtonWidget(QWidget* parent) : QWidget(parent)
{
    // Comes first because the connections below need the arrows and the list.
    SetupForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (parent)
        parent->installEventFilter(this);
    // A click scrolls one step by itself, so a press shorter than a timer tick still moves the
    // row.
    connect(leftButton_, &QPushButton::clicked, this, &ScrollButtonWidget::ScrollLeft);
    connect(leftButton_, &QPushButton::pressed, this, &ScrollButtonWidget::OnLeftButtonPressed);
    connect(leftButton_, &QPushButton::released, this, &ScrollButtonWidget::OnLeftButtonReleased);
    connect(rightButton_, &QPushButton::clicked, this, &ScrollButtonWidget::ScrollRight);
    connect(rightButton_, &QPushButton::pressed, this, &ScrollButtonWidget::OnRightButtonPressed);
    connect(rightButton_, &QPushButton::released, this, &ScrollButtonWidget::OnRightButtonReleased);
    connect(scrollButtonList_, &QListWidget::itemClicked, this, &ScrollButtonWidget::OnItemClicked);
    ScaleWidgetTreeForDpi(this);
}

void ScrollButtonWidget::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ScrollButtonWidget"));
    resize(414, 47);
    // Equal minimum and maximum heights hold the strip's height, which UpdateLayout relies on,
    // while the width stays free to follow the parent.
    setMinimumSize(0, 47);
    setMaximumSize(16777215, 47);
    setWindowTitle(QStringLiteral("ScrollButtonWidget"));

    horizontalLayout_ = new QHBoxLayout(this);
    horizontalLayout_->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout_->setSpacing(4);
    horizontalLayout_->setContentsMargins(3, 0, 3, 0);

    const QString arrowStyle = QStringLiteral("background: rgba(0,0,0,0%);\ncolor: #00A8FF;");
    leftButton_ = new QPushButton(this);
    leftButton_->setObjectName(QStringLiteral("leftButton_"));
    leftButton_->setFixedSize(30, 30);
    leftButton_->setCursor(Qt::PointingHandCursor);
    leftButton_->setStyleSheet(arrowStyle);
    leftButton_->setText(tr("\u25C0"));
    horizontalLayout_->addWidget(leftButton_);

    scrollButtonList_ = new ScrollButtonListWidget(this);
    scrollButtonList_->setObjectName(QStringLiteral("scrollButtonList_"));
    scrollButtonList_->setMinimumSize(0, 47);
    scrollButtonList_->setMaximumSize(16777215, 47);
    scrollButtonList_->viewport()->setCursor(Qt::PointingHandCursor);
    horizontalLayout_->addWidget(scrollButtonList_);

    rightButton_ = new QPushButton(this);
    rightButton_->setObjectName(QStringLiteral("rightButton_"));
    rightButton_->setFixedSize(30, 30);
    rightButton_->setCursor(Qt::PointingHandCursor);
    rightButton_->setStyleSheet(arrowStyle);
    rightButton_->setText(tr("\u25B6"));
    horizontalLayout_->addWidget(rightButton_);
}

void ScrollButtonWidget::AddItem(QListWidgetItem* item)
{
    scrollButtonList_->addItem(item);
}

void ScrollButtonWidget::Clear()
{
    // The list deletes its items here, so a pointer received through itemClicked must not be used
    // after this call.
    scrollButtonList_->clear();
}

void ScrollButtonWidget::ScrollToStart()
{
    scrollButtonList_->ScrollToStart();
}

void ScrollButtonWidget::ScrollLeft()
{
    scrollButtonList_->OnLeftButtonClicked();
}

void ScrollButtonWidget::ScrollRight()
{
    scrollButtonList_->OnRightButtonClicked();
}

void ScrollButtonWidget::UpdateLayout()
{
    // Painting is held back until the end, so the passing state without arrows is not shown.
    setUpdatesEnabled(false);
    if (QWidget* owner = parentWidget()) {
        QRect area(0, 0, owner->width(), owner->height());
        // The strip keeps its height and sits on the bottom edge: in a parent 400 high, a strip of
        // 47 gets its top at 353.
        area.moveTop(owner->height() - height());
        const auto* list = qobject_cast<QListView*>(owner);
        // Only a parent that is itself a list view has its vertical bar allowed for; with any
        // other parent the strip takes the full width.
        if (list && list->verticalScrollBar()->isVisible())
            area.setRight(area.right() + 1 - style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        move(area.topLeft());
        resize(area.width(), height());
    }
    // Drops the centring margin of the previous pass, which would otherwise narrow the list that
    // is measured below.
    setContentsMargins(0, 0, 0, 0);
    updateGeometry();

    // Measured with the arrows hidden, so whether the row fits does not
    // depend on how the previous row was laid out.
    leftButton_->hide();
    rightButton_->hide();
    horizontalLayout_->invalidate();
    // The layout runs at once because IsOverflowing reads the list's actual width. At the unscaled
    // sizes a strip of 414 leaves the list 408 with the arrows hidden and 340 with them shown.
    horizontalLayout_->activate();
    if (scrollButtonList_->IsOverflowing()) {
        leftButton_->show();
        rightButton_->show();
    } else {
        const int content = scrollButtonList_->ContentWidth();
        scrollButtonList_->resize(content, scrollButtonList_->height());
        // The left margin alone does the centring: content of 100 in a strip of 400 gives a margin
        // of 150.
        setContentsMargins((width() - content) / 2, 0, 0, 0);
        updateGeometry();
    }
    setUpdatesEnabled(true);
}

void ScrollButtonWidget::RestartTimer(int* timer)
{
    // A running timer is ended before its id is overwritten; with the id lost, nothing could stop
    // its ticks.
    if (*timer != 0)
        killTimer(*timer);
    *timer = startTimer(kRepeatMs, Qt::CoarseTimer);
}

void ScrollButtonWidget::StopTimer(int* timer)
{
    // An id of 0 means that no timer runs, so a release without a running timer does nothing.
    if (*timer != 0)
        killTimer(*timer);
    *timer = 0;
}

void ScrollButtonWidget::OnLeftButtonPressed()
{
    RestartTimer(&leftTimer_);
}

void ScrollButtonWidget::OnRightButtonPressed()
{
    RestartTimer(&rightTimer_);
}

void ScrollButtonWidget::OnLeftButtonReleased()
{
    StopTimer(&leftTimer_);
}

void ScrollButtonWidget::OnRightButtonReleased()
{
    StopTimer(&rightTimer_);
}

void ScrollButtonWidget::OnItemClicked(QListWidgetItem* item)
{
    emit itemClicked(item);
}

void ScrollButtonWidget::timerEvent(QTimerEvent* event)
{
    // Each side has its own timer and is tested on its own. The test for 0 keeps an idle side from
    // matching.
    if (event->timerId() != 0 && event->timerId() == leftTimer_)
        ScrollLeft();
    if (event->timerId() != 0 && event->timerId() == rightTimer_)
        ScrollRight();
    QObject::timerEvent(event);
}

bool ScrollButtonWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parentWidget() || event->type() != QEvent::Resize)
        return false;
    // The parent handles its resize first (its scroll bar may come or go),
    // then the strip follows; the event is then reported as handled, so the
    // parent's own layout is laid out again here.
    auto* owner = static_cast<QWidget*>(watched);
    // QWidget declares event() protected while QObject has it public, hence the cast. The call is
    // virtual, so the parent's own handler still runs.
    static_cast<QObject*>(owner)->event(event);
    if (QLayout* layout = owner->layout()) {
        layout->invalidate();
        layout->activate();
    }
    UpdateLayout();
    // Ends the delivery, so the parent does not get the same resize twice. Filters installed on
    // the parent before this one do not see it either.
    return true;
}
