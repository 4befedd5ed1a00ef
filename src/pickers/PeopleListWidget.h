#pragma once

#include "widgets/ResizeLayoutGuard.h"
#include "widgets/ScrollListWidget.h"

#include <QModelIndex>

class PeopleListItemDelegate;

// The list of people rows of a people pop-up. A click inside a row's avatar
// square is reported, and the pointer turns into a hand over it.
class PeopleListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit PeopleListWidget(QWidget* parent = nullptr);

    PeopleListItemDelegate* Painter() const { return painter_; }

signals:
    void sig_UserIconClicked(const QModelIndex& index);

public slots:
    void OnItemClicked(QListWidgetItem* item);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PeopleListItemDelegate* painter_ = nullptr;
    // Where the click that the toolkit reports as itemClicked was released.
    QPoint releasePos_ { -1, -1 };
    ResizeLayoutGuard resizeLayout_;
};
