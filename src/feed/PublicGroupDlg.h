#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "common/WaitCursor.h"

#include <QDialog>
#include <QModelIndex>
#include <QPair>
#include <QPersistentModelIndex>
#include <QVector>

class PublicGroupList;
class QButtonGroup;
class QSkinToggleButton;
class SearchEdit;

// The directory of a team's public group feeds: a name search, three orders,
// pages of 20 as the list is scrolled to its end, and per row Subscribe
// (through the header, which asks and calls back) and Tour.
class PublicGroupDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PageSize = 20;

    explicit PublicGroupDlg(qint64 teamId, QWidget* parent = nullptr);
    ~PublicGroupDlg() override;

    qint64 TeamId() const { return teamId_; }
    void UpdatePublicGroup(qint64 teamId, qint64 feedGroupId, bool subscribed, int userCount, int feedCount);
    void RemovePublicGroup(qint64 teamId, qint64 feedGroupId);

    // Its parts and state, for tests.
    PublicGroupList* List() const { return publicListWidget_; }
    SearchEdit* SearchField() const { return searchEdit_; }
    QSkinToggleButton* OrderCreatedButton() const { return orderCreatedButton_; }
    QSkinToggleButton* OrderNameButton() const { return orderNameButton_; }
    QSkinToggleButton* OrderSubscriptionButton() const { return orderSubscriptionButton_; }
    int TotalCount() const { return totalCount_; }
    bool IsLoading() const { return waitCursor_.IsActive(); }
    void RequestPublicGroups(const QString& text, bool more);

public slots:
    void OnListScrollStop(const QModelIndex& first, const QModelIndex& last);
    void OnLanguageChanged();
    void OnSubscribeClicked(const QModelIndex& index);
    void OnTourClicked(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void StyleSortButton(QSkinToggleButton* button, const QString& text);
    void RequestCount();
    void AppendPublicGroups(const get_feedgroups_public_Ret& record);
    static void OnPageReceived(void* userData, get_feedgroups_public_Ret* record);
    static void OnCountReceived(void* userData, get_feedgroups_public_count_Ret* record);

    QWidget* searchWidget_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QSkinToggleButton* orderCreatedButton_ = nullptr;
    QSkinToggleButton* orderNameButton_ = nullptr;
    QSkinToggleButton* orderSubscriptionButton_ = nullptr;
    QButtonGroup* orderButtonGroup_ = nullptr;
    PublicGroupList* publicListWidget_ = nullptr;

    qint64 teamId_ = 0;
    bool firstShow_ = true;
    QString searchText_;
    QString orderKey_;
    int totalCount_ = 0;
    get_feedgroups_public_Arg listing_;
    Zentroapi api_;
    // This window's own: a request that never went out must not lock the
    // search of another window, nor a queue of rows outlive its list.
    bool busy_ = false;
    WaitCursor waitCursor_ { true };
    QVector<QPair<QPersistentModelIndex, QPersistentModelIndex>> thumbQueue_;
    bool thumbBusy_ = false;
    qint64 subscribeClickMs_ = 0;
    qint64 tourClickMs_ = 0;
};
