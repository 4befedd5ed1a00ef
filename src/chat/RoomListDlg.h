#pragma once

#include "api/records/event_records.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class ChattingDlg;

// The list of chat rooms, with the map of the chat windows that are open.
class RoomListDlg : public QWidget
{
    Q_OBJECT
public:
    explicit RoomListDlg(QWidget* parent = nullptr);

    // The open chat window of a room, or none. GUI thread only.
    ChattingDlg* FindChattingDlg(qint64 room) const;
    void AddChattingDlg(ChattingDlg* dialog);

public slots:
    void OnEventUpdateRoomMsg(const get_events_Ret::Event_Chat* e);
    void OnEventUpdateReadCount(const get_events_Ret::Event_Chat* e);
    void OnEventUpdateRoomState(const get_events_Ret::Event_Chat* e);
    void OnEventUpdateBanishRoom(const get_events_Ret::Event_Chat* e);

private:
    QMap<qint64, QPointer<ChattingDlg>> openChats_;
};
