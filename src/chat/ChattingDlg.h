#pragma once

#include "chat/chat_start_param.h"
#include "chat/room_item_info.h"

#include <QWidget>

struct extras_info;

// The window of one chat room. Only the room list creates them; it hands the
// window its copy of the room's row and pushes the row's changes into it.
class ChattingDlg : public QWidget
{
    Q_OBJECT
public:
    explicit ChattingDlg(qint64 teamId, QWidget* parent = nullptr);

    qint64 Team() const { return team_; }
    qint64 Room() const { return room_.room; }
    const room_item_info& RoomItem() const { return room_; }

    // The room's row, once, before the window is first shown.
    void SetRoomItem(const room_item_info& row);
    // The fields the update's mask names; nothing for room id 0.
    void ApplyRoomUpdate(room_item_info& update);
    void UpdateTitle();
    void RefreshViews();
    bool IsEmojiPickerShown() const { return false; }
    // What to do once the first page is in (text, files, message to show).
    void SetStartContent(const chat_start_param& param);
    // A window the room list opens minimised does not greet a bot.
    void SetOpenedMinimized(bool minimized);

    // What the message list asks of its window. The sending, paging and
    // jump-back parts of the window answer them; until then they are logged.
    void SendTextWithExtras(const QString& text, const extras_info& extras, qint64 answeredBot);
    void MoveToMessage(qint64 msg);
    void ScrollToMessage(qint64 msg);
    void SetReturnPoint(qint64 msg);
    void RefreshInputMode();
    bool IsJumpBackShown() const { return false; }
    bool IsJumpBackAnimating() const { return false; }
    void HideJumpBack() { }

public slots:
    void OnEventRetrieveMsg(quint64 team, quint64 room, quint64 msg);
    void OnEventUpdateRecentMsgs(quint64 user);
    void OnEventUpdateReadCount();

private:
    qint64 team_;
    room_item_info room_;
    chat_start_param startContent_;
    bool botInitDone_ = false;
};
