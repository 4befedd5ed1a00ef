#pragma once

#include <QStyledItemDelegate>

class TeamComboBox;

// The pop-up rows of a TeamComboBox: the team name in bold, the group name
// after a dash in normal weight.
class TeamComboBoxItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TeamComboBoxItemDelegate(TeamComboBox* box);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
