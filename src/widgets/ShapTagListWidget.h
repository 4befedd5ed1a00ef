#pragma once

#include <QListWidget>

// The #tag suggestions of the post and note editors' tag picker. It holds
// the team whose tags it shows; its painter shows a hint while that is 0.
class ShapTagListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ShapTagListWidget(QWidget* parent = nullptr);

    // Non-zero: rows are left blank while no team is set, instead of the hint.
    void SetNoTeamHintHidden(int value);

    qint64 teamId = 0;
};
