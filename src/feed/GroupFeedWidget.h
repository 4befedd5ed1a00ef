#pragma once

#include "api/records/feed_group_records.h"
#include "feed/CustomFeedWidget.h"

#include <QPointer>

class get_feedgroup_Ret;
class get_feeds_Ret;

// The feed pane of one group: on top the group's card (members, shared
// files, settings, favourite, subscribe and its pinned posts), below it the
// group's posts page by page, newest first. The title shows the group's name
// and, for another team's group, that team's. A reply for a group other than
// the one shown is dropped: the header re-targets the pane while requests
// are on their way.
class GroupFeedWidget : public CustomFeedWidget
{
    Q_OBJECT
public:
    GroupFeedWidget(QWidget* parent, qint64 team, qint64 group);
    ~GroupFeedWidget() override;

    // The shown group, with only its ids known; the caller then asks for the first page.
    void SetFeedGroup(qint64 team, qint64 group);
    qint64 FeedGroupId() const { return GroupId(); }
    feedgroup_info GroupRecord() const;
    // Re-reads the group's record with its pins; false when it could not go out.
    bool RequestFeedGroup();
    int GroupRequests() const { return groupRequests_; }
    // Takes the record: the card, the title and the listed posts' group name follow.
    void UpdateGroupInfo(const feedgroup_info& record);
    // A subscription or counts changed; a count below 0 is left as it is.
    void OnFeedGroupStateChanged(qint64 team, qint64 group, bool subscribed, int members, int posts);
    void OnFeedRemoved(const feed_info* record);
    // The back button shows in mini mode only.
    void SetMinimode(bool on);
    bool Minimode() const { return minimode_; }
    QWidget* BackButton() const;
    // The open settings window; null while none is.
    QWidget* ConfigDlg() const { return configDlg_.data(); }

    void RequestFeeds() override;
    bool InitialLoad() override;

signals:
    void sig_BackButtonClicked();
    // A first page with posts came in for a group of the team.
    void sig_NotifyGroupRead(qulonglong teamIndex);

public slots:
    void OnMemberButtonClicked();
    void OnFilesButtonClicked();
    void OnConfigButtonClicked();
    void OnFavoriteButtonClicked();
    void OnPinButtonClicked(qulonglong feed);
    void OnSubscribeButtonClicked();
    void OnDestroyedConfigDlg(QObject* obj);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool RequestPage(int direction, qint64 start) override;
    void ShowEmptyList() override { }

private:
    static void OnFeeds(void* self, get_feeds_Ret* record);
    static void OnFeedGroup(void* self, get_feedgroup_Ret* record);
    static void OnConfigFeedGroup(void* self, get_feedgroup_Ret* record);
    // The card, then the guide of an empty group.
    void ShowEmptyGroup();
    void InsertGroupCard();
    // What a reply carries back from the service: only the group on display counts.
    bool IsShown(qint64 group) const { return group != 0 && group == GroupId(); }
    // A successful reply for the group shown; a failed one goes to OnAccessError.
    bool AcceptReply(int result, qint64 group);
    // A 403 for the group shown: the notice, the group leaves the list, the pane closes.
    void OnAccessError(int result, qint64 group);
    // The header takes the group's record and its new-post count; its cover is fetched.
    void TellHeader(const feedgroup_info& record);
    void PaintTitle();

    QPointer<QWidget> configDlg_;
    bool minimode_ = false;
    int groupRequests_ = 0;
};
