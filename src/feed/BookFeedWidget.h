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
    bool InitialLoad() override;

    // Another team: its bookmarks replace the rows at the next load.
    void SetTeam(qint64 team);
    void Reload();
    void OnFeedRemoved(const feed_info* record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowEmptyList() override;

    bool RequestPage(int direction, qint64 start) override;
    // Bookmarks page by the bookmark, not the post.
    qint64 PageKey(const feed_item& item) const override;

private:
    static void OnFeeds(void* self, get_feeds_bookmark_Ret* record);
};
