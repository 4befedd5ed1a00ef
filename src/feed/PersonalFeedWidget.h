#pragma once

#include "api/records/org_records.h"
#include "feed/CustomFeedWidget.h"

class get_feeds_Ret;
class get_user_team_Ret;

// One person's posts in one team: the signed-in user's own ("MyFeed") or a
// colleague's, titled with the person and, outside the current team, the
// team. The person's record is read first; the service's refusal closes
// the pane.
class PersonalFeedWidget : public CustomFeedWidget
{
    Q_OBJECT
public:
    PersonalFeedWidget(qint64 team, qint64 user, QWidget* parent);

    qint64 UserId() const { return person_.index; }
    const user_info& Person() const { return person_; }

    void RequestFeeds() override;
    bool InitialLoad() override;

    // Another person or team; the caller then loads (InitialLoad).
    void SetPerson(qint64 team, qint64 user);
    void UpdateFeedGroupName(qint64 group, const QString& name);
    void OnFeedRemoved(const feed_info* record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowEmptyList() override;

    bool RequestPage(int direction, qint64 start) override;

private:
    // Whether a reply's team and user are still the pane's.
    bool IsCurrent(qint64 team, qint64 user) const;
    void PaintTitle();
    static void OnPerson(void* self, get_user_team_Ret* record);
    static void OnFeeds(void* self, get_feeds_Ret* record);

    user_info person_;
};
