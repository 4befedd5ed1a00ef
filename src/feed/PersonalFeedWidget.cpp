#include "feed/PersonalFeedWidget.h"

PersonalFeedWidget::PersonalFeedWidget(qint64 team, qint64 user, QWidget* parent)
    : CustomFeedWidget(parent), user_(user)
{
    setObjectName(QStringLiteral("personalFeedWidget_"));
    team_ = team;
}

void PersonalFeedWidget::SetUser(qint64 team, qint64 user)
{
    team_ = team;
    user_ = user;
}
