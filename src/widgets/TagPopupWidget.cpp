#include "widgets/TagPopupWidget.h"

#include "api/Zentroapi.h"
#include "image/DpiScale.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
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
    list_->setParent(this);
    list_->setObjectName(QStringLiteral("tagList_"));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(list_);
    setFocusProxy(list_);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TagPopupWidget::OnItemDoubleClicked);
    list_->installEventFilter(this);
    ScaleWidgetTreeForDpi(this);
    // The width stays the design width, whatever the screen.
    resize(kWidth, height());
}

void TagPopupWidget::PaintRowBase(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    painter->fillRect(option.rect,
                      (option.state & QStyle::State_HasFocus) ? kCurrentRowColour : QColor(Qt::white));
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

void TagPopupWidget::OnItemDoubleClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    if (IsChoosable(item))
        emit sig_SelectTagItem(item);
    else
        hide();
}

void TagPopupWidget::AdjustHeight()
{
    const int rows = list_->count();
    if (rows > 0)
        resize(width(), qMin(rowHeight_ * rows, rowHeight_ * maxRows_) + 4);
}

void TagPopupWidget::MoveNearCursor(const QRect& globalRect)
{
    QWidget* area = parentWidget();
    const QRect r = area ? QRect(area->mapFromGlobal(globalRect.topLeft()), globalRect.size()) : globalRect;
    if (r.left() > r.right() || r.top() > r.bottom())
        return;
    const QRect bounds = area ? area->rect() : QRect();
    const int middle = (bounds.top() + bounds.bottom()) / 2;
    int top = r.bottom() + 3;
    if (r.bottom() > middle) {
        top = r.top() - 3 - height() + 1;
        if (top < bounds.top())
            top = bounds.top() + 10;
    }
    move(r.left(), top);
}

void TagPopupWidget::ShowAtCursor(const QRect& globalRect)
{
    AdjustHeight();
    MoveNearCursor(globalRect);
    show();
    raise();
}

void TagPopupWidget::ShowEmptyRow(QListWidgetItem* row, const QRect& globalRect)
{
    list_->clear();
    list_->addItem(row);
    ShowAtCursor(globalRect);
}

bool TagPopupWidget::eventFilter(QObject* watched, QEvent* event)
{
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
                OnItemDoubleClicked(current);
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // The list's own handling first, then the request to close.
        list_->removeEventFilter(this);
        QCoreApplication::sendEvent(list_, event);
        list_->installEventFilter(this);
        emit sig_FocusOut();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
