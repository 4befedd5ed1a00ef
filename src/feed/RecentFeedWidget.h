#pragma once

#include "feed/CustomFeedWidget.h"

class get_feeds_Ret;

// The news feed: the newest posts of the current team, page by page; an
// empty team shows the guide that invites to create a group feed.
class RecentFeedWidget : public CustomFeedWidget
{
    Q_OBJECT
public:
    explicit RecentFeedWidget(QWidget* parent = nullptr);

    void RequestFeeds() override;
    bool InitialLoad() override;

    // A post was deleted: its row goes, and the guide shows when none is left.
    void OnFeedRemoved(const feed_info* record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowEmptyList() override;

    bool RequestPage(int direction, qint64 start) override;

private:
    static void OnFeeds(void* self, get_feeds_Ret* record);
};
