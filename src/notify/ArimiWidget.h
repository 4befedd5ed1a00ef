#pragma once

#include "api/records/event_records.h"

#include <QWidget>

// The notification centre, a process-wide singleton created on first use.
class ArimiWidget : public QWidget
{
    Q_OBJECT
public:
    static ArimiWidget* instance();

public slots:
    void OnEventNewNotice(const get_events_Ret::Event_Notice* e);
    void OnEventRemoveNotice(const get_events_Ret::Event_Notice* e);
    void OnEventReadNotice(const get_events_Ret::Event_Notice* e);

private:
    explicit ArimiWidget(QWidget* parent = nullptr);
};
