#pragma once

#include <QDialog>
#include <QPoint>

class ContentsBrowser;
class QColor;
class QUrl;
class Zentroapi;
class get_feed_summary_Ret;
struct TagRange;

// A window that shows one long text in full: the whole text of a shortened
// chat message, a message's raw extras, or a to-do comment. Emoji, mention
// and feed-number tags and web links are shown; a feed tag shows its post's
// summary when the pointer rests on it and opens the post when clicked;
// selected text can become a schedule or a to-do.
class LongMsgView : public QDialog
{
    Q_OBJECT
public:
    explicit LongMsgView(QWidget* parent = nullptr);
    ~LongMsgView() override;

    void SetMessage(const QString& title, const QString& subtitle, const QString& text, qint64 msg, qint64 time,
                    qint64 team, qint64 author);
    void SetBackground(const QColor& colour);

    qint64 MessageId() const { return msg_; }
    ContentsBrowser* Browser() const { return browser_; }
    bool SummaryPending() const { return summaryPending_; }
    qint64 CachedSummaryFeed() const { return summaryFeed_; }
    QString CachedSummaryText() const { return summaryText_; }

signals:
    // The header opens the post; its owner connects it.
    void sig_ShowFeedPage(qint64 feed);

public slots:
    void OnContentsAnchorClicked(const QUrl& url);
    void OnTagClicked(const TagRange& tag);
    void OnTagOver(const QPoint& globalPos, const TagRange& tag);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RegisterSelection(const QString& text, bool schedule);
    QString SourceLine() const;
    static void OnFeedSummary(void* self, get_feed_summary_Ret* record);

    ContentsBrowser* browser_ = nullptr;
    Zentroapi* client_ = nullptr;
    qint64 msg_ = 0;
    qint64 team_ = 0;
    qint64 author_ = 0;
    bool scrolledToTop_ = false;
    qint64 summaryFeed_ = 0;
    QString summaryText_;
    bool summaryPending_ = false;
};
