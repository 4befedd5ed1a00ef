#include "feed/BookFeedWidget.h"

BookFeedWidget::BookFeedWidget(QWidget* parent, qint64 team) : CustomFeedWidget(parent)
{
    setObjectName(QStringLiteral("bookFeedWidget_"));
    team_ = team;
}

void BookFeedWidget::SetTeam(qint64 team)
{
    team_ = team;
}
