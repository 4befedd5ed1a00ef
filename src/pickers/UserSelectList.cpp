#include "pickers/UserSelectList.h"

#include "common/StyleSheets.h"
#include "org/TeamPool.h"
#include "pickers/UserSelectListItem.h"
#include "pickers/UserSelectListItemDelegate.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QMouseEvent>

UserSelectList::UserSelectList(QWidget* parent) : ScrollListWidget(parent)
{
    painter_ = new UserSelectListItemDelegate(this);
    setItemDelegate(painter_);
    // First, so that any later receiver sees the row toggled.
    connect(this, &UserSelectList::sig_CheckBoxClicked, this, &UserSelectList::OnItemCheckBoxClicked);
    SetScrollBarStyle(this);
    // Every row is one line high.
    setUniformItemSizes(true);
}

UserSelectListItem* UserSelectList::AddUser(qint64 team, qint64 user)
{
    auto* row = new UserSelectListItem(team, user);
    addItem(row);
    return row;
}

UserSelectListItem* UserSelectList::FindUser(qint64 user) const
{
    for (int i = 0; i < count(); ++i) {
        UserSelectListItem* row = UserSelectListItem::From(item(i));
        if (row && row->userId == user)
            return row;
    }
    return nullptr;
}

void UserSelectList::OnItemCheckBoxClicked(const QModelIndex& index)
{
    QListWidgetItem* row = index.isValid() ? item(index.row()) : nullptr;
    if (!row)
        return;
    row->setCheckState(row->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    viewport()->repaint();
}

void UserSelectList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && painter_->CheckBoxRect(index).contains(event->pos()))
        armed_ = true;
    ScrollListWidget::mousePressEvent(event);
}

void UserSelectList::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (armed_ && index.isValid() && painter_->CheckBoxRect(index).contains(event->pos())) {
        armed_ = false;
        emit sig_CheckBoxClicked(index);
    }
    if (!index.isValid())
        return;
    // Where the toolkit would toggle the row itself, the release goes no further.
    const QRect own = painter_->StyleCheckBoxRect(index).adjusted(0, 0, 3, 0);
    if (own.contains(event->pos()))
        return;
    ScrollListWidget::mouseReleaseEvent(event);
}

void UserSelectList::resizeEvent(QResizeEvent* event)
{
    // The rows take the new width; no visible-rows report for a resize.
    QListWidget::resizeEvent(event);
    resizeLayout_.LayOut(this);
}

bool UserSelectList::UserMatches(qint64 team, qint64 userId, const QString& text)
{
    TeamPool* pool = TeamPool::instance();
    const user_info& user = pool->GetUser(quint64(team), quint64(userId));
    const QString department = pool->GetDepartmentName(quint64(team), quint64(user.department_index));
    for (const QString& field : { user.name, department, user.job_title, user.position }) {
        if (field.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
