/*
 * Shows the rows of one notification panel and turns mouse and menu input into cursor shapes and
 * signals. Painting takes one of two paths, chosen by the flag SetEmpty stores: the empty picture
 * with its text, or the base list's own painting over a grey ground. The delegate supplies the
 * rectangles that mouse movement is tested against, so the hit areas are defined in one place.
 */
#include "widgets/InformPanelListWidget.h"

#include "app/Application.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "widgets/InformPanelListItemDelegate.h"
#include "widgets/InformPanelListWidgetItem.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

InformPanelListWidget::InformPanelListWidget(QWidget* parent) : ScrollListWidget(parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &InformPanelListWidget::OnShowContextMenu);
    // The actions get no text here: DeleteReadText and DeleteAllText are pure virtual and must not
    // be called while this constructor runs. OnLanguageChanged sets the texts.
    deleteReadAction_ = new QAction(this);
    deleteAllAction_ = new QAction(this);
    connect(deleteReadAction_, &QAction::triggered, this, &InformPanelListWidget::sig_MenuDeleteRead);
    connect(deleteAllAction_, &QAction::triggered, this, &InformPanelListWidget::sig_MenuDeleteAll);
    emptyPicture_ = ResourcePixmap(QStringLiteral("icon_empty_alarm.png"));
    SetScrollBarStyle(this);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &InformPanelListWidget::OnLanguageChanged);
}

void InformPanelListWidget::SetEmpty(bool empty)
{
    empty_ = empty;
    viewport()->repaint();
}

InformPanelListWidgetItem* InformPanelListWidget::Row(int row) const
{
    return dynamic_cast<InformPanelListWidgetItem*>(item(row));
}

InformPanelListWidgetItem* InformPanelListWidget::FindItem(quint64 notifyId) const
{
    for (int row = 0; row < count(); ++row) {
        InformPanelListWidgetItem* it = Row(row);
        if (it && quint64(it->NotifySeq()) == notifyId)
            return it;
    }
    return nullptr;
}

void InformPanelListWidget::RemoveItem(QListWidgetItem* item)
{
    if (!item)
        return;
    // row gives -1 for an item that is not in this list, which is then left alone. takeItem hands
    // ownership to the caller, so the item is deleted here and pointers to it end with this call.
    const int at = row(item);
    if (at >= 0)
        delete takeItem(at);
}

void InformPanelListWidget::OnShowContextMenu(const QPoint& pos)
{
    // The position is in viewport coordinates, and a click below the last row opens no menu.
    if (!itemAt(pos))
        return;
    QMenu menu(QString::fromLatin1(metaObject()->className()) + QStringLiteral("ContextMenu"), this);
    menu.addAction(deleteReadAction_);
    menu.addAction(deleteAllAction_);
    SetMenuStyle(&menu);
    menu.exec(viewport()->mapToGlobal(pos));
}

void InformPanelListWidget::OnLanguageChanged()
{
    deleteReadAction_->setText(DeleteReadText());
    deleteAllAction_->setText(DeleteAllText());
}

void InformPanelListWidget::mouseMoveEvent(QMouseEvent* event)
{
    ScrollListWidget::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // The unchecked cast requires an InformPanelListItemDelegate to be set on the list before the
    // mouse moves over a row.
    const auto* delegate = static_cast<InformPanelListItemDelegate*>(itemDelegate());
    const bool hand = delegate->AvatarRect(index).contains(event->pos())
        || delegate->CloseButtonRect(visualRect(index)).contains(event->pos());
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void InformPanelListWidget::leaveEvent(QEvent* event)
{
    ScrollListWidget::leaveEvent(event);
    viewport()->setCursor(Qt::ArrowCursor);
}

void InformPanelListWidget::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before the base class paints the same viewport, as two
        // painters must not be active on one device.
        QPainter painter(viewport());
        const QRect r = rect();
        painter.fillRect(r, QColor(240, 240, 240));
        if (empty_) {
            const int left = (r.left() + r.right()) / 2 - emptyPicture_.width() / 2;
            // The picture sits above the middle: with the middle at 224 and a picture 100 high,
            // top is 224 - 200 - 5 = 19 and the text begins at 19 + 100 + 20 = 139.
            const int top = (r.top() + r.bottom()) / 2 - 2 * emptyPicture_.height() - 5;
            painter.drawPixmap(left, top, emptyPicture_);
            const QRect text(QPoint(r.left(), top + emptyPicture_.height() + 20), r.bottomRight());
            DrawTextInRect(&painter, text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
                           EmptyText(), 9, false, QColor(75, 75, 75), false, false);
            return;
        }
    }
    ScrollListWidget::paintEvent(event);
}

void InformPanelListWidget::resizeEvent(QResizeEvent* event)
{
    ScrollListWidget::resizeEvent(event);
    resizeLayout_.LayOut(this);
}
