#pragma once

#include "feed/CustomFeedWidget.h"

// The news feed pane: the recent posts of the current team.
class RecentFeedWidget : public CustomFeedWidget
{
    Q_OBJECT
public:
    explicit RecentFeedWidget(QWidget* parent = nullptr);

protected:
    const char* PaneName() const override { return "RecentFeedWidget"; }
};
