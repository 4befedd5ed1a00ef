#pragma once

#include "chat/room_item_info.h"
#include "common/WaitCursor.h"

#include <QPointer>
#include <QWidget>

class MsgReadView;
class QHBoxLayout;
class QListWidgetItem;
class QSkinButton;
class QSplitter;
class QVBoxLayout;
class SearchEdit;
class SearchRetMsgList;
class Zentroapi;
class get_message_search_Ret;

// The search of one chat room's messages on the service: the hits as a list
// paged 20 at a time on the left, the selected hit among its neighbours on
// the right once it has stayed selected for half a second, and a button
// that hands the query over to the team's global search. The window keeps
// its own copy of the room, so it outlives the chat window's record.
class RoomSearchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RoomSearchWidget(QWidget* parent = nullptr);
    ~RoomSearchWidget() override;

    // Copies the record; null forgets the room (nothing is searched then).
    void SetRoom(const room_item_info* room);
    bool HasRoom() const { return hasRoom_; }
    const room_item_info& Room() const { return room_; }

    // The result area's look without results: 0 "Search the word.", 1 "No results were found.".
    int EmptyState() const { return emptyState_; }
    SearchEdit* SearchField() const { return searchEdit_; }
    SearchRetMsgList* ResultList() const { return retList_; }
    QSplitter* Splitter() const { return splitter_; }
    QSkinButton* TotalButton() const { return totalButton_; }
    QSkinButton* CustomButton() const { return customButton_; }
    MsgReadView* Detail() const;
    Zentroapi* Api() const { return api_; }
    int DetailTimerId() const { return timerId_; }
    bool WaitCursorActive() const { return waitCursor_.IsActive(); }

    static constexpr int kPageSize = 20;
    static constexpr int kDetailDelayMs = 500;

public slots:
    void OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void OnSearchRoomListScrollEnd();
    void OnTotalSearchButtonClicked();
    void OnSearchButtonClicked();
    void OnMsgDetailDestroyed();
    void OnLanguageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    void Search(const QString& text);
    void ResetResults(int state);
    void ShowMsgDetail(QListWidgetItem* item);
    void CloseDetail();
    void UpdateTitle();
    bool SendSearch(qint64 start, const QString& query);
    static void _get_message_search_finished_callback(void* self, get_message_search_Ret* record);

    QVBoxLayout* verticalLayout = nullptr;
    QWidget* inputWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    QSkinButton* customButton_ = nullptr;
    QSkinButton* totalButton_ = nullptr;
    QWidget* retWidget_ = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* searchRetWidget_ = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    SearchRetMsgList* retList_ = nullptr;
    QWidget* searchDetailWidget_ = nullptr;
    QVBoxLayout* searchDetailLayout_ = nullptr;
    QSplitter* splitter_ = nullptr;

    room_item_info room_;
    bool hasRoom_ = false;
    QPointer<MsgReadView> detail_;
    int emptyState_ = 0;
    bool firstShow_ = true;
    Zentroapi* api_ = nullptr;
    int timerId_ = 0;
    WaitCursor waitCursor_ { true };
};

// An Escape action of the widget (and its children) that closes it.
void AddEscapeShortcut(QWidget* widget);
