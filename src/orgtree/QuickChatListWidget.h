#pragma once

#include "api/records/org_records.h"
#include "widgets/ResizeLayoutGuard.h"
#include "widgets/ScrollListWidget.h"

#include <QPoint>
#include <QStringList>

class QTreeWidgetItem;
struct room_info;
class QuickChatListItem;

// The pop-up list of found colleagues, departments and chat rooms under a
// search field (the organisation panel, the department picker, the quick
// chat and the room list search). Rows are QuickChatListItem; the row
// painter is QuickChatListItemDelegate.
class QuickChatListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit QuickChatListWidget(QWidget* parent = nullptr);
    ~QuickChatListWidget() override;

    QuickChatListItem* AddUserItem(const user_info& user, QTreeWidgetItem* item, const QStringList& path);
    QuickChatListItem* AddDepartmentItem(const department_info& department);
    QuickChatListItem* AddRoomItem(const room_info& room);

    // The height that shows the first rows: 0 for an empty list, else 4 plus
    // the heights of the first rows (at most seven) that stay below the
    // reference's height, or of all rows when they are fewer.
    int ContentHeight(QWidget* reference) const;
    // Where a row's photo is painted (viewport coordinates).
    QRect AvatarRect(const QModelIndex& index) const;

    // A click on a colleague's photo asks for the profile instead of selecting.
    bool profileClickEnabled = false;

signals:
    void sig_ReturnPressed(QListWidgetItem* item);
    void sig_ProfileClicked(qint64 team, qint64 user, qint64 organizationIndex);

public slots:
    void OnItemClicked(QListWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the click that emits itemClicked was released.
    QPoint releasePos_;
    ResizeLayoutGuard resizeLayout_;
};
