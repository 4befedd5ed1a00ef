#pragma once

#include "widgets/ScrollListWidget.h"

class FeedGroupUserListItem;
class FeedGroupUserListItemDelegate;

// The members of a group feed, one painted row each; a click on a row's
// photo asks for that member's profile, elsewhere it only selects the row.
class FeedGroupUserList : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit FeedGroupUserList(QWidget* parent = nullptr);
    ~FeedGroupUserList() override;

    FeedGroupUserListItem* Row(int row) const;
    FeedGroupUserListItemDelegate* Delegate() const { return delegate_; }

signals:
    void sig_UserIconClicked(const QModelIndex& index);

public slots:
    void clear();
    void OnItemClicked(QListWidgetItem* item);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FeedGroupUserListItemDelegate* delegate_ = nullptr;
    QPoint clickPos_;
};
