#pragma once

#include "api/records/feed_group_records.h"
#include "feed/GroupListWidget.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class Zentroapi;
class put_feedgroups_star_tag_Ret;

// The window in which the favourite group feeds are put in order, in their
// folders; Save stores the whole arrangement with one request. A group
// added here becomes a favourite when it is saved.
//
// Folders are made, renamed and filled by drag and drop in the list that
// grows in place of this one; here the rows keep the order they came in.
class FeedGroupOrderingDlg : public QDialog
{
    Q_OBJECT
public:
    // The list widget's row types.
    enum { FolderRowType = 1000, GroupRowType = 1001 };

    FeedGroupOrderingDlg(qint64 team, QWidget* parent = nullptr);
    ~FeedGroupOrderingDlg() override;

    qint64 TeamId() const { return team_; }
    // The folder and favourite rows of the group list, in their order.
    void SetFavoriteRows(const QVector<GroupListWidget::Row>& rows);
    // The favourites of teams the list does not show: Save keeps them, each
    // in its folder.
    void SetUnlistedFavorites(const QVector<feedgroups_info>& records) { unlisted_ = records; }
    // In front of the first group in no folder; the window then counts as changed.
    void AddGroup(const feedgroups_info& record);
    // What Save sends: a folder as (name, 0), a group as (its folder, its id), in row order.
    QVector<feedgroup_star_entry> Entries() const;
    bool IsChanged() const { return changed_; }
    QListWidget* List() const { return list_; }
    QPushButton* SaveButton() const { return saveButton_; }

public slots:
    void OnSaveButtonClicked();
    // Closing with unsaved changes asks first.
    void reject() override;

private:
    static void OnSaved(void* self, put_feedgroups_star_tag_Ret* record);
    void AppendRow(bool folder, const feedgroups_info& record, int at);

    qint64 team_ = 0;
    bool changed_ = false;
    Zentroapi* api_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QVector<feedgroups_info> unlisted_;
};
