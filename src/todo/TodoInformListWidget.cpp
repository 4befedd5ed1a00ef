#include "todo/TodoInformListWidget.h"

#include "app/Application.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "todo/TodoInformListItemDelegate.h"
#include "todo/TodoInformListWidgetItem.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

TodoInformListWidget::TodoInformListWidget(QWidget* parent) : ScrollListWidget(parent)
{
    setItemDelegate(new TodoInformListItemDelegate(this));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TodoInformListWidget::OnShowContextMenu);
    deleteReadAction_ = new QAction(tr("DeleteRead"), this);
    deleteAllAction_ = new QAction(tr("DeleteAll"), this);
    connect(deleteReadAction_, &QAction::triggered, this, &TodoInformListWidget::sig_MenuDeleteRead);
    connect(deleteAllAction_, &QAction::triggered, this, &TodoInformListWidget::sig_MenuDeleteAll);
    emptyPicture_ = ResourcePixmap(QStringLiteral("icon_empty_alarm.png"));
    SetScrollBarStyle(this);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &TodoInformListWidget::OnLanguageChanged);
}

void TodoInformListWidget::SetEmpty(bool empty)
{
    empty_ = empty;
    viewport()->repaint();
}

TodoInformListWidgetItem* TodoInformListWidget::Row(int row) const
{
    return dynamic_cast<TodoInformListWidgetItem*>(item(row));
}

TodoInformListWidgetItem* TodoInformListWidget::FindItem(quint64 notifyId) const
{
    for (int row = 0; row < count(); ++row) {
        TodoInformListWidgetItem* it = Row(row);
        if (it && quint64(it->Info().notiSeq) == notifyId)
            return it;
    }
    return nullptr;
}

void TodoInformListWidget::RemoveItem(QListWidgetItem* item)
{
    if (!item)
        return;
    const int at = row(item);
    if (at >= 0)
        delete takeItem(at);
}

void TodoInformListWidget::OnShowContextMenu(const QPoint& pos)
{
    if (!itemAt(pos))
        return;
    QMenu menu(QStringLiteral("TodoInformListWidgetContextMenu"), this);
    menu.addAction(deleteReadAction_);
    menu.addAction(deleteAllAction_);
    SetMenuStyle(&menu);
    menu.exec(viewport()->mapToGlobal(pos));
}

void TodoInformListWidget::OnLanguageChanged()
{
    deleteReadAction_->setText(tr("DeleteRead"));
    deleteAllAction_->setText(tr("DeleteAll"));
}

void TodoInformListWidget::mouseMoveEvent(QMouseEvent* event)
{
    ScrollListWidget::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const auto* delegate = static_cast<TodoInformListItemDelegate*>(itemDelegate());
    const bool hand = delegate->AvatarRect(index).contains(event->pos())
        || delegate->CloseButtonRect(visualRect(index)).contains(event->pos());
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TodoInformListWidget::leaveEvent(QEvent* event)
{
    ScrollListWidget::leaveEvent(event);
    viewport()->setCursor(Qt::ArrowCursor);
}

void TodoInformListWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        const QRect r = rect();
        painter.fillRect(r, QColor(240, 240, 240));
        if (empty_) {
            const int left = (r.left() + r.right()) / 2 - emptyPicture_.width() / 2;
            const int top = (r.top() + r.bottom()) / 2 - 2 * emptyPicture_.height() - 5;
            painter.drawPixmap(left, top, emptyPicture_);
            const QRect text(QPoint(r.left(), top + emptyPicture_.height() + 20), r.bottomRight());
            DrawTextInRect(&painter, text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
                           tr("No new normal notifications."), 9, false, QColor(75, 75, 75), false, false);
            return;
        }
    }
    ScrollListWidget::paintEvent(event);
}

void TodoInformListWidget::resizeEvent(QResizeEvent* event)
{
    ScrollListWidget::resizeEvent(event);
    doItemsLayout();
}
