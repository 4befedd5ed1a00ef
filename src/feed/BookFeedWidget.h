#pragma once

#include "feed/CustomFeedWidget.h"

class get_feeds_bookmark_Ret;

// The posts the signed-in user bookmarked in one team, newest bookmark
// first; with none, the list's empty picture.
class BookFeedWidget : public CustomFeedWidget
{
    Q_OBJECT
public:
    BookFeedWidget(QWidget* parent, qint64 team);

    void RequestFeeds() override;
    void RequestNewerFeeds() override;
    void RequestOlderFeeds() override;
    bool InitialLoad() override;

    // Another team: its bookmarks replace the rows at the next load.
    void SetTeam(qint64 team);
    void Reload();
    void OnFeedRemoved(const feed_info* record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowEmptyList() override;

private:
    bool Request(int direction, qint64 start);
    static void OnFeeds(void* self, get_feeds_bookmark_Ret* record);
};
