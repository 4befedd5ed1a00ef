#pragma once

#include "api/records/event_records.h"

#include <QWidget>

// The main window's notification widget: toasts and badges of feed and
// feed-group events.
class NotifyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NotifyWidget(QWidget* parent = nullptr);

public slots:
    void OnEventNotify(const get_events_Ret::Event* e);
    // A post was shown: the team's feed notice count is asked for again
    // (the panel keeps no notice rows of its own yet). Nothing for 0.
    void OnFeedRead(qint64 team, qint64 feed);
};
