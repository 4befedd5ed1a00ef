#pragma once

#include "widgets/ResizeLayoutGuard.h"
#include "widgets/ScrollListWidget.h"

// The member list of the chat room side panel. A click on a member's
// picture reports the row; the pointer turns into a hand over pictures.
class UserListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit UserListWidget(QWidget* parent = nullptr);

signals:
    void sig_UserIconClicked(QListWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The item whose picture holds the point (viewport coordinates), or null.
    QListWidgetItem* AvatarItemAt(const QPoint& point) const;

    QRect hoverAvatar_;
    ResizeLayoutGuard resizeLayout_;
};
