#pragma once

#include <QComboBox>
#include <QPixmap>

// A combo box of group feeds, painted as "team - group" with the team name
// in bold. Items carry a feedgroups_info record under Qt::UserRole; an item
// whose record lacks a team or group (a placeholder) shows its own text.
class TeamComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TeamComboBox(QWidget* parent = nullptr);

    bool ShowTeamName() const { return showTeamName_; }

    bool showTeamName_ = true;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap dropPixmap_;
};
