#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTextBrowser;
class QSkinButton;
class Zentroapi;
class get_feed_Ret;

// One group-feed post with its replies. It loads nothing until RequestFeed;
// the search pane embeds it in mode 1, the main window shows it on its own.
class FeedDetailView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint64 feed READ FeedId)
public:
    explicit FeedDetailView(qint64 feed, QWidget* parent = nullptr);
    ~FeedDetailView() override;

    qint64 FeedId() const { return feed_; }
    void SetFeedId(qint64 feed) { feed_ = feed; }
    // Known once the post has loaded.
    qint64 GroupId() const { return group_; }
    qint64 TeamId() const { return team_; }
    QString GroupName() const { return groupName_; }
    void SetGroupName(const QString& name);

    // Mode 1 (embedded in the search pane) hides the back and close buttons
    // and leaves the keyboard focus where it is when a post has loaded.
    void SetViewMode(int mode);
    int ViewMode() const { return viewMode_; }

    // With reset the view first forgets what it showed. Nothing without a post.
    void RequestFeed(bool reset);
    bool IsLoading() const { return loading_; }
    // The shown post's text; empty until it has loaded.
    QString ContentText() const;
    Zentroapi* Client() const { return api_; }

    // Goes with the post request as "query" so the service marks the words.
    QString highlightText;

signals:
    void sig_loadComplete();
    void sig_NotifyFeedRead(qint64 team, qint64 feed);

private:
    static void OnFeedReply(void* self, get_feed_Ret* record);
    void ShowPost(const get_feed_Ret& record);

    Zentroapi* api_ = nullptr;
    qint64 feed_ = 0;
    qint64 group_ = 0;
    qint64 team_ = 0;
    QString groupName_;
    int viewMode_ = 0;
    bool loading_ = false;
    bool loadedOnce_ = false;
    QSkinButton* backButton_ = nullptr;
    QSkinButton* closeButton_ = nullptr;
    QLabel* groupLabel_ = nullptr;
    QLabel* writerLabel_ = nullptr;
    QTextBrowser* contentView_ = nullptr;
};
