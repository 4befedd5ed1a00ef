#pragma once

#include "api/records/event_records.h"
#include "common/FetchGate.h"

#include <QModelIndex>
#include <QWidget>

#include <memory>

class FeedInformList;
class QListWidgetItem;
class Zentroapi;
class delete_inform_feeds_Ret;
class get_inform_feeds_Ret;

// The header's feed notification list of the current team: fetched page
// by page when it is shown, kept current by the feed, group-feed and
// notification events (the first page and the newer ones one request at a
// time, FetchGate: what is asked meanwhile comes with one more after it),
// marked read when a post is read, and clearing one,
// the read or all entries. It hides when it loses activation; only logout
// closes it for good.
class NotifyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NotifyWidget(QWidget* parent = nullptr);
    ~NotifyWidget() override;

    // After a team switch: empty, and the new team's first page (at the
    // next show while hidden). Replies for the team before are dropped.
    void ReloadList();
    // Logout's real close (deletes the panel).
    void ForceClose();

    FeedInformList* List() const { return list_; }
    int PendingFetch() const { return pendingFetch_; }
    // Another client deleted entries (event 29).
    void RemoveEntries(qint64 noti, int read);
    void DeleteAllEntries();
    void DeleteReadEntries();

public slots:
    void OnEventNotify(const get_events_Ret::Event* e);
    void OnRepaintViewPort();
    void OnFeedRead(qint64 team, qint64 feed);
    void OnGroupRead(qint64 team);
    void OnLanguageChanged();
    void OnInformListItemClicked(QListWidgetItem* item);
    void OnInformListMenuDeleteRead();
    void OnInformListMenuDeleteAll();
    void OnInformListScrollVisibleUser(const QModelIndex& first, const QModelIndex& last);
    void OnInformListScrollEnd();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RequestFirstPage();
    void RequestNewerPage();
    void RequestOlderPage();
    bool Request(int direction, qint64 base);
    // The first page, or what is newer than the top row: the gate's fetch.
    bool SendTopPage();
    bool AskToDelete(const QString& text);
    static void OnInformFeedsFetched(void* self, get_inform_feeds_Ret* reply);
    static void OnInformFeedsDeleted(void* self, delete_inform_feeds_Ret* reply);

    FeedInformList* list_ = nullptr;
    std::unique_ptr<Zentroapi> api_;
    int pendingFetch_ = 1;
    bool firstPageWanted_ = false;
    FetchGate topGate_ { this, [this](const FetchGate::Key&) { return SendTopPage(); } };
    bool firstShow_ = true;
    bool questionOpen_ = false;
    bool closing_ = false;
};
