#pragma once

#include "chat/SearchRetPane.h"

#include <QString>

class MsgReadView;
class QModelIndex;
class SearchRetMsgList;
class get_message_search_Ret;

// The "Messages" pane of the global search window: searches the messages
// of all the team's rooms and shows the current hit among its neighbours
// under a bar with the room's name and "Goto Chat".
class SearchRetMsgWidget : public SearchRetPane
{
    Q_OBJECT
public:
    explicit SearchRetMsgWidget(QWidget* parent = nullptr);

    // Nothing is searched while the team is 0.
    void SetTeam(qint64 team);
    void Search(const QString& text);

    SearchRetMsgList* ResultList() const { return retList_; }
    MsgReadView* DetailView() const;
    bool NoResults() const { return noResults_; }

public slots:
    void OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void OnListScrollStop(const QModelIndex& first, const QModelIndex& last);
    void OnListScrollEnd();
    void OnLinkButtonClicked();
    void OnClear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowDetail(QListWidgetItem* item) override;
    QListWidget* Hits() const override;

private:
    static void _get_message_search_finished_callback(void* self, get_message_search_Ret* record);
    void OnSearchReply(const get_message_search_Ret& record);
    bool SendSearch(const QString& query, qint64 start);
    void PaintRoomBar();

    SearchRetMsgList* retList_ = nullptr;
    qint64 team_ = 0;
    bool noResults_ = false;
};
