/*
 * Keeps rows of label, value and tick, and turns a left click in a drawn check box into a change
 * of that tick. The tick is the item's check state, which the counting and collecting methods read
 * row by row. Clicks are tested through the delegate, so ticking works only with the one set in
 * the constructor.
 */
#include "widgets/SimpleCheckListWidget.h"

#include "common/StyleSheets.h"
#include "widgets/SimpleCheckListItemDelegate.h"
#include "widgets/SimpleCheckListWidgetItem.h"

#include <QMouseEvent>

SimpleCheckListWidget::SimpleCheckListWidget(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new SimpleCheckListItemDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetScrollBarStyle(this);
}

void SimpleCheckListWidget::AddItem(const QString& label, qint64 value, bool ticked)
{
    auto* item = new SimpleCheckListWidgetItem(label, value);
    // Ticked before it joins the list, so the list sends no itemChanged for the starting state.
    // addItem then takes ownership of the item.
    if (ticked)
        item->setCheckState(Qt::Checked);
    addItem(item);
}

int SimpleCheckListWidget::CheckedCount() const
{
    int count = 0;
    // The local count hides the method of that name, hence this->count().
    for (int row = 0; row < this->count(); ++row) {
        auto* item = dynamic_cast<SimpleCheckListWidgetItem*>(this->item(row));
        if (item && item->checkState() == Qt::Checked)
            ++count;
    }
    return count;
}

void SimpleCheckListWidget::CheckedValues(QList<qint64>& values) const
{
    for (int row = 0; row < count(); ++row) {
        auto* item = dynamic_cast<SimpleCheckListWidgetItem*>(this->item(row));
        if (item && item->checkState() == Qt::Checked)
            values.append(item->value);
    }
}

bool SimpleCheckListWidget::IsOnCheckBox(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    auto* painter = qobject_cast<SimpleCheckListItemDelegate*>(itemDelegate());
    if (!index.isValid() || !painter)
        return false;
    return painter->CheckBoxRect(index).contains(point);
}

void SimpleCheckListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && IsOnCheckBox(event->pos())) {
        if (auto* item = dynamic_cast<SimpleCheckListWidgetItem*>(itemAt(event->pos())))
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        // repaint draws at once, so the new tick is visible before the receivers of the signal
        // run.
        viewport()->repaint();
        emit sig_checkChanged();
        return;
    }
    QListView::mouseReleaseEvent(event);
}
