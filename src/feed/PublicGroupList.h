#pragma once

#include "widgets/ScrollListWidget.h"

#include <QPoint>
#include <QString>

class PublicGroupListDelegate;
class PublicGroupListItem;

// The directory's list: painted rows with a subscribe and a tour button each,
// and a sentence in place of an empty listing.
class PublicGroupList : public ScrollListWidget
{
    Q_OBJECT
public:
    enum EmptyState { Listing = 0, NoGroups = 1, NoResults = 2 };

    explicit PublicGroupList(QWidget* parent = nullptr);

    PublicGroupListItem* Row(int row) const;
    PublicGroupListDelegate* Delegate() const { return delegate_; }

    int emptyState = Listing;
    QString searchText; // highlighted in the rows

signals:
    void sig_subscribeButtonClicked(const QModelIndex& index);
    void sig_tourButtonClicked(const QModelIndex& index);

public slots:
    void OnItemClicked(const QModelIndex& index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PublicGroupListDelegate* delegate_ = nullptr;
    // Where the click that emits clicked() was let go: the button it hit.
    QPoint releasePos_;
};
