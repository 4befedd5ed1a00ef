#pragma once

#include "api/records/event_records.h"

#include <QWidget>

// The peer-to-peer transfer sessions, a process-wide singleton created on
// first use; the event channel tells it of relayed transfers.
class P2P_SessionWidget : public QWidget
{
    Q_OBJECT
public:
    static P2P_SessionWidget* instance();

public slots:
    void OnEventInfoP2P(const get_events_Ret::Event_Etc* se);

private:
    explicit P2P_SessionWidget(QWidget* parent = nullptr);
};
