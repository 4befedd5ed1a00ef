#pragma once

#include "feed/CustomFeedWidget.h"

// The bookmark pane: the posts the signed-in user bookmarked in one team.
class BookFeedWidget : public CustomFeedWidget
{
    Q_OBJECT
public:
    BookFeedWidget(QWidget* parent, qint64 team);

    // The pane's team; the caller then asks for the first page.
    void SetTeam(qint64 team);

protected:
    const char* PaneName() const override { return "BookFeedWidget"; }
};
