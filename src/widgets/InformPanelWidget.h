#pragma once

#include "api/Zentroapi.h"
#include "common/FetchGate.h"

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QQueue>
#include <QWidget>

class QListWidgetItem;
class InformPanelListWidget;
class InformPanelListWidgetItem;

// A pop-up of the user's notifications of one kind in one team, paged 20 at
// a time, newest on top. Requests wanted while it is hidden wait for its
// next show (the later one wins). The first page and the newer ones go one
// request at a time (FetchGate): what events ask meanwhile comes with one
// more after it. Closing only hides it, except
// CloseForGood. Each kind's panel gives its list, its service calls and its
// texts.
class InformPanelWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;

    struct PendingPictures
    {
        QPointer<InformPanelWidget> panel;
        QPersistentModelIndex first;
        QPersistentModelIndex last;
    };
    // What keeps the handlers of the panels of one kind from running again
    // inside themselves.
    struct Guards
    {
        bool click = false;
        bool scrollEnd = false;
        bool pictures = false;
        QQueue<PendingPictures> pictureQueue;
    };

    quint64 TeamId() const { return teamId_; }

    void RemoveInforms(quint64 notifyId, int read);
    void RefreshInforms();
    void CloseForGood();

    void RequestFirstPage();
    void RequestNewerPage();
    void RequestOlderPage();
    void DeleteInform(InformPanelListWidgetItem* item);
    void DeleteReadInforms();
    void DeleteAllInforms();

signals:
    // After every handled get or delete reply (tests wait for it).
    void sig_ReplyHandled();

protected:
    InformPanelWidget(const quint64& teamId, Guards* guards, QWidget* parent);
    // Lays the panel out around its list; the kind's constructor calls it.
    void SetUpList(InformPanelListWidget* list, const QString& listName);
    // Marks read the unread rows of the subject: all of them, or the first.
    void MarkSubjectRead(quint64 subjectId, bool everyRow);
    Zentroapi& Api() { return api_; }
    InformPanelListWidget* PanelList() const { return list_; }

    template <class Item, class Ret>
    void HandleGetReply(const Ret& ret)
    {
        const int way = ret.arg.way;
        if (BeginGetReply(ret.result, way, ret.notis.size())) {
            for (const auto& info : ret.notis) {
                if (TakesRow(way, quint64(info.notiSeq)))
                    AddRow(way, new Item(info));
            }
            EndGetReply(way, ret.arg.team);
        }
        emit sig_ReplyHandled();
    }
    void HandleDeleteReply(int result, qint64 notifySeq, const QString& type);

    // False when the request could not go out.
    virtual bool SendGet(int way, qint64 start) = 0;
    // notifySeq 0: the bulk deletion of the type ("READ", "ALL").
    virtual void SendDelete(qint64 notifySeq, const QString& type) = 0;
    virtual void SendRead(qint64 team, qint64 notifySeq) = 0;
    virtual void RequestNews(qint64 team) = 0;
    virtual void OpenSubject(InformPanelListWidgetItem* item) = 0;
    virtual QString TitleText() const = 0;
    virtual QString AskDeleteReadText() const = 0;
    virtual QString AskDeleteAllText() const = 0;

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnRepaintViewPort();
    void OnLanguageChanged();
    void OnInformListItemClicked(QListWidgetItem* item);
    void OnInformListScrollVisibleUser(QModelIndex firstIndex, QModelIndex lastIndex);
    void OnInformListScrollEnd();

private:
    void RequestPage(int way, qint64 start);
    // The first page, or what is newer than the top row: the gate's fetch.
    bool SendTopPage();
    // Asks first; Yes sends the bulk deletion of the type ("READ", "ALL").
    void AskAndDelete(const QString& question, const QString& type);
    // Whether a get reply adds rows (after clearing for the first page).
    bool BeginGetReply(int result, int way, int rows);
    bool TakesRow(int way, quint64 notifySeq) const;
    void AddRow(int way, InformPanelListWidgetItem* item);
    void EndGetReply(int way, qint64 team);

    InformPanelListWidget* list_ = nullptr;
    Guards* guards_ = nullptr;
    Zentroapi api_;
    int pendingRequest_ = 1;
    bool firstPageWanted_ = false;
    FetchGate topGate_ { this, [this](const FetchGate::Key&) { return SendTopPage(); } };
    bool firstShow_ = true;
    bool questionOpen_ = false;
    bool closing_ = false;
    quint64 teamId_ = 0;
};
