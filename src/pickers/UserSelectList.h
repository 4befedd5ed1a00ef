#pragma once

#include "widgets/ResizeLayoutGuard.h"
#include "widgets/ScrollListWidget.h"

#include <QModelIndex>

class UserSelectListItem;
class UserSelectListItemDelegate;

// A list of users with a check box each. A click on a row's check box
// toggles the row; the owner learns of it through itemChanged and reads the
// check states itself. The rows carry ids only: the painter reads the users
// from TeamPool, and the owner requests the photos of the rows in view.
//
// A click toggles when the press and the release both land in a check box
// (of any row: the row under the release toggles). The toolkit's own check
// handling never toggles a row: a release in the style's indicator area is
// swallowed.
class UserSelectList : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit UserSelectList(QWidget* parent = nullptr);

    // An unchecked row at the end.
    UserSelectListItem* AddUser(qint64 team, qint64 user);
    // The first row of the user, or null (the rows' FindItem).
    UserSelectListItem* FindUser(qint64 user) const;
    // A press landed in a check box and no release in one followed yet.
    bool IsArmed() const { return armed_; }
    QStyleOptionViewItem ViewOptions() const { return viewOptions(); }
    UserSelectListItemDelegate* Painter() const { return painter_; }
    // The user's name, department name, job title or position holds the
    // text (case-insensitive): how the pickers' searches narrow their rows.
    static bool UserMatches(qint64 team, qint64 user, const QString& text);

signals:
    void sig_CheckBoxClicked(const QModelIndex& index);

public slots:
    void OnItemCheckBoxClicked(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    UserSelectListItemDelegate* painter_ = nullptr;
    bool armed_ = false;
    ResizeLayoutGuard resizeLayout_;
};
