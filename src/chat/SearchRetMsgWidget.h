#pragma once

#include "notify/WaitCursor.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

class MsgReadView;
class QListWidgetItem;
class QModelIndex;
class QSkinButton;
class QSplitter;
class QVBoxLayout;
class SearchRetMsgList;
class Zentroapi;
class get_message_search_Ret;

// The "Messages" pane of the global search window: searches the messages
// of all the team's rooms and shows the current hit among its neighbours
// under a bar with the room's name and "Goto Chat".
class SearchRetMsgWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SearchRetMsgWidget(QWidget* parent = nullptr);
    ~SearchRetMsgWidget() override;

    // Nothing is searched while the team is 0.
    void SetTeam(qint64 team);
    void Search(const QString& text);

    SearchRetMsgList* ResultList() const { return retList_; }
    MsgReadView* DetailView() const;
    QWidget* RoomBar() const { return roomInfoWidget_; }
    QSkinButton* LinkButton() const { return linkButton_; }
    Zentroapi* Client() const { return api_; }
    bool NoResults() const { return noResults_; }
    bool WaitCursorActive() const { return waitCursor_.IsActive(); }

    static constexpr int kPageSize = 20;

public slots:
    void OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void OnListScrollStop(const QModelIndex& first, const QModelIndex& last);
    void OnListScrollEnd();
    void OnLinkButtonClicked();
    void OnDestroyedRoomSearch(QObject* object);
    void OnClear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static void _get_message_search_finished_callback(void* self, get_message_search_Ret* record);
    void OnSearchReply(const get_message_search_Ret& record);
    bool SendSearch(const QString& query, qint64 start);
    void ShowMsgDetail(QListWidgetItem* item);
    void CloseDetail();
    void PaintRoomBar();

    QSplitter* splitter_ = nullptr;
    QWidget* searchRetWidget_ = nullptr;
    SearchRetMsgList* retList_ = nullptr;
    QWidget* searchDetailWidget_ = nullptr;
    QWidget* roomInfoWidget_ = nullptr;
    QSkinButton* linkButton_ = nullptr;
    QWidget* msgViewWidget_ = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QPointer<QWidget> detail_; // the MsgReadView
    qint64 team_ = 0;
    bool noResults_ = false;
    bool firstShow_ = true;
    Zentroapi* api_ = nullptr;
    // Pictures go apart: a pending picture neither blocks a search nor is
    // lost when hiding cancels the searches.
    Zentroapi* pictureApi_ = nullptr;
    int timerId_ = 0;
    QFont roomBarFont_;
    WaitCursor waitCursor_ { true };
};
