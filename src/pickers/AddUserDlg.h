#pragma once

#include "api/Zentroapi.h"

#include <QDialog>
#include <QModelIndex>
#include <QPair>
#include <QPersistentModelIndex>
#include <QVector>

class JoinList;
class JoinListItem;
class QSkinButton;
class SearchEdit;

// The member list editor of the to-do, schedule and note windows: the
// current members as chosen rows with remove marks, "Add member" through the
// organisation picker, and Apply, which hands the list back in `users`. The
// caller sets the title, minUserCount and selfSelectable, calls SetUsers and
// runs exec(); only Apply accepts. The name filter is wired but its bar
// stays hidden. The dialog calls no service itself: its client is the
// requester of the rows' photos.
class AddUserDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AddUserDlg(QWidget* parent = nullptr);
    ~AddUserDlg() override;

    // Before exec(): the rows are made at the first show.
    void SetUsers(qint64 team, const QVector<qint64>& userIds);

    // Its child widgets, for tests.
    JoinList* List() const { return userList_; }
    SearchEdit* SearchField() const { return searchEdit_; }
    QWidget* SearchBar() const { return searchWidget_; }
    QSkinButton* AddButton() const { return addButton_; }
    QSkinButton* ApplyButton() const { return applyButton_; }
    QSkinButton* CancelButton() const { return cancelButton_; }
    bool HasResults() const { return hasResults; }
    // Scroll-stop ranges still waiting for their photos.
    int PendingPhotoRanges() const { return photoQueue_.size(); }

    qint64 teamId = 0;
    // On entry the current members; after Apply the chosen ones, each once.
    QVector<qint64> users;
    int minUserCount = 0;
    bool selfSelectable = false;

public slots:
    void OnAddButtonClicked();
    void OnApplyButtonClicked();
    void OnCancelButtonClicked();
    void OnListItemRemove(JoinListItem* item);
    void OnListScrollStop(const QModelIndex& first, const QModelIndex& last);
    void FilterList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void AddUsers(const QVector<qint64>& ids);
    void UpdateApplyButton();
    void RenewTitle();
    void LoadRowPhotos();

    bool firstShow = true;
    bool hasResults = true;
    Zentroapi api_;
    QString baseTitle;
    // This dialog's own scroll stops: a range left here never outlives the list.
    QVector<QPair<QPersistentModelIndex, QPersistentModelIndex>> photoQueue_;
    bool photosRunning_ = false;

    QWidget* topWidget_ = nullptr;
    QSkinButton* addButton_ = nullptr;
    QWidget* searchWidget_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    JoinList* userList_ = nullptr;
    QWidget* bottomWidget_ = nullptr;
    QSkinButton* applyButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;
};
