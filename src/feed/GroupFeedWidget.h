#pragma once

#include "api/records/feed_group_records.h"
#include "feed/CustomFeedWidget.h"

class QPushButton;

// The group feed pane: the posts of one group feed, under a strip with the
// group's name and a back button that returns to the tab the user came from.
class GroupFeedWidget : public CustomFeedWidget
{
    Q_OBJECT
public:
    GroupFeedWidget(QWidget* parent, qint64 team, qint64 group);

    // The shown group; the caller then asks for the first page.
    void SetGroup(qint64 team, qint64 group);
    void SetMinimode(bool on);
    bool Minimode() const { return minimode_; }
    // Asks for the group's record again.
    void RequestFeedGroup();
    int GroupRequests() const { return groupRequests_; }
    void GetGroupRecord(feedgroup_info& record) const { record = record_; }
    // Takes the record and shows its name.
    void SetGroupRecord(const feedgroup_info& record);
    void OnGroupMembershipChanged(qint64 team, qint64 group, bool joined, const QString& name, int value);
    QPushButton* BackButton() const { return groupBackButton_; }

    // The group's own paging comes with its summary card; until then the
    // requests are logged and the header's requests only counted.
    void RequestFeeds() override;
    void RequestNewerFeeds() override;
    void RequestOlderFeeds() override { }
    bool InitialLoad() override { return true; }

signals:
    void sig_BackButtonClicked();

protected:
    void ShowEmptyList() override { }

private:
    void ShowTitle();

    QPushButton* groupBackButton_ = nullptr;
    QWidget* groupTitleWidget_ = nullptr;
    feedgroup_info record_;
    bool minimode_ = false;
    int groupRequests_ = 0;
};
