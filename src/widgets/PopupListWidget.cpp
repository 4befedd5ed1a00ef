/*
 * Fills a frameless dialog with a list, reports a click on an enabled row as its row number and
 * then closes. Showing the dialog activates it, and the loss of that activation closes it without
 * a report.
 */
#include "widgets/PopupListWidget.h"

#include <QEvent>

PopupListWidget::PopupListWidget(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    list_.setParent(this);
    list_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_.setCursor(Qt::PointingHandCursor);
    connect(&list_, &QListWidget::itemClicked, this, &PopupListWidget::OnItemClicked);
}

// The member list is destroyed before the dialog and leaves its children then.
PopupListWidget::~PopupListWidget() = default;

void PopupListWidget::SetItemDisabled(int row, bool disabled)
{
    // QListWidget gives null for a row out of range, so such a row changes nothing.
    QListWidgetItem* item = list_.item(row);
    if (!item)
        return;
    item->setFlags(disabled ? item->flags() & ~Qt::ItemIsEnabled : item->flags() | Qt::ItemIsEnabled);
}

void PopupListWidget::OnItemClicked(QListWidgetItem* item)
{
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    // Emitted before the close, so a directly connected slot still finds the pop-up open.
    emit sig_itemClicked(list_.row(item));
    close();
}

bool PopupListWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        list_.doItemsLayout();
    else if (event->type() == QEvent::WindowDeactivate)
        close();
    return QDialog::event(event);
}

void PopupListWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    list_.move(0, 0);
    list_.resize(size());
}

void PopupListWidget::showEvent(QShowEvent* event)
{
    list_.clearSelection();
    QDialog::showEvent(event);
    // WindowDeactivate can only close a window that was active, hence the activation at each show.
    activateWindow();
}
