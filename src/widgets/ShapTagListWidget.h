#pragma once

#include <QListWidget>

// The list of the feed-number picker. It holds the team of the last
// search; its painter shows a hint while that is 0.
class ShapTagListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ShapTagListWidget(QWidget* parent = nullptr);

    // 0: a team-wide composer, whose empty row asks to choose a team first;
    // 1: a group-feed composer, whose empty row is blank.
    void SetTagMode(int mode);

    qint64 teamId = 0;
};
