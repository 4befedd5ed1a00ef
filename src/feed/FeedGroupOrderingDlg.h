#pragma once

#include "api/records/feed_group_records.h"
#include "feed/GroupListWidget.h"

#include <QDialog>

class FeedGroupOrderingList;
class QPushButton;
class QSkinButton;
class Zentroapi;
class put_feedgroups_star_tag_Ret;

// The window in which the favourite group feeds are put in order and filed
// in folders; Save stores the whole arrangement with one request. A group
// added here becomes a favourite when it is saved.
class FeedGroupOrderingDlg : public QDialog
{
    Q_OBJECT
public:
    FeedGroupOrderingDlg(qint64 team, QWidget* parent = nullptr);
    ~FeedGroupOrderingDlg() override;

    qint64 TeamId() const { return team_; }
    // The folder and favourite rows of the group list, in their order; all
    // folders start collapsed.
    void SetFavoriteRows(const QVector<GroupListWidget::Row>& rows);
    // The favourites of teams the list does not show: Save keeps them, each
    // in its folder.
    void SetUnlistedFavorites(const QVector<feedgroups_info>& records) { unlisted_ = records; }
    // In front of the first group in no folder; the window then counts as changed.
    void AddGroup(const feedgroups_info& record);
    // What Save sends: a folder as (name, 0), a group as (its folder, its id), in row order.
    QVector<feedgroup_star_entry> Entries() const;
    bool IsChanged() const;
    FeedGroupOrderingList* List() const { return list_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QSkinButton* NewFolderButton() const { return newFolderButton_; }

public slots:
    void OnNewFolderButtonClikced();
    void OnSaveButtonClicked();
    // Closing with unsaved changes asks first.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static void OnSaved(void* self, put_feedgroups_star_tag_Ret* record);

    qint64 team_ = 0;
    Zentroapi* api_ = nullptr;
    QSkinButton* newFolderButton_ = nullptr;
    FeedGroupOrderingList* list_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QVector<feedgroups_info> unlisted_;
};
