#pragma once

#include "feed/CustomFeedWidget.h"

// The personal pane: the posts of one user in one team.
class PersonalFeedWidget : public CustomFeedWidget
{
    Q_OBJECT
public:
    PersonalFeedWidget(qint64 team, qint64 user, QWidget* parent);

    qint64 UserId() const { return user_; }
    // The pane's team and user; the caller then asks for the first page.
    void SetUser(qint64 team, qint64 user);

protected:
    const char* PaneName() const override { return "PersonalFeedWidget"; }

private:
    qint64 user_ = 0;
};
