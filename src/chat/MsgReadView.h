#pragma once

#include "api/records/chat_records.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class MsgButton;
class MsgListView;
class QVBoxLayout;
class Zentroapi;
class get_messages_Ret;
struct room_item_info;

// One found message of a room among its neighbours, as a search window's
// detail pane shows it: the chat window's message list without answering,
// 10 older and 10 newer messages loaded on the first show with the found one
// centred, and a "See more" row at either end that loads 15 more that way
// while more may exist. A row whose message is already listed is never added
// again, so clicking a paging row twice while its page loads shows each
// message once.
class MsgReadView : public QWidget
{
    Q_OBJECT
public:
    explicit MsgReadView(QWidget* parent = nullptr);
    ~MsgReadView() override;

    // Copies the room part of the record; the caller's record may go first.
    void SetRoomAndMessage(const room_item_info& room, qint64 msg);
    void SetHighlightText(const QString& text);
    void ApplyScrollBarStyle();
    QString RoomTitle() const;

    MsgListView* MsgList() const { return msgList_; }
    MsgButton* PastButton() const;
    MsgButton* RecentButton() const;
    const room_info& Room() const { return room_; }
    qint64 FoundMessage() const { return foundMsg_; }
    Zentroapi* Api() const { return api_; }

    static constexpr int kFirstPageSize = 10;
    static constexpr int kPageSize = 15;

public slots:
    void OnPastButtonClicked();
    void OnRecentButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    void RequestPage(int count, int direction, qint64 anchor, bool paging);
    void PrependOlder(const QVector<msg_info>& page);
    void AppendNewer(const QVector<msg_info>& page);
    void CacheThumbnails(const QVector<msg_info>& page);
    MsgButton* AddPagingButton(const QString& text, bool bottomLineOnly, int row);
    void AddPastButton();
    void AddRecentButton();
    void RemovePastButton();
    void RemoveRecentButton();
    void RemovePagingRow(int row, const QString& text, QPointer<MsgButton>& button,
                         void (MsgReadView::*slot)());
    void InsertRow(int row, const msg_info& message);
    bool IsListed(const msg_info& message) const;
    static void _load_finished_callback(void* self, get_messages_Ret* record);
    static void _paging_finished_callback(void* self, get_messages_Ret* record);

    QVBoxLayout* widgetLayout_ = nullptr;
    MsgListView* msgList_ = nullptr;
    room_info room_;
    qint64 foundMsg_ = 0;
    QPointer<MsgButton> pastButton_;
    QPointer<MsgButton> recentButton_;
    Zentroapi* api_ = nullptr;
    bool firstShow_ = true;
};
