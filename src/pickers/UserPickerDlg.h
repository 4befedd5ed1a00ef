#pragma once

#include "api/Zentroapi.h"

#include <QDialog>
#include <QModelIndex>
#include <QVector>

class QListWidgetItem;
class QSkinButton;
class QSkinCheckButton;
class SearchEdit;
class UserSelectList;

// A small modal picker over a given list of users of one team: a check box
// per user, a name or department search that narrows the rows, "Select All"
// over the visible rows. exec() gives Accepted only through the select
// button; SelectedUserIds then holds the checked users, hidden ones too.
class UserPickerDlg : public QDialog
{
    Q_OBJECT
public:
    explicit UserPickerDlg(QWidget* parent = nullptr);
    ~UserPickerDlg() override;

    // One unchecked row per id, in the given order.
    void SetUsers(qint64 team, const QVector<qint64>& users);
    void SetSelectButtonText(const QString& text);
    QVector<qint64> SelectedUserIds() const { return selectedIds; }
    int CheckedCount() const { return checkedCount; }

    // Its child widgets, for tests.
    SearchEdit* SearchField() const { return searchEdit_; }
    QSkinCheckButton* SelectAllBox() const { return selectAllCheckBox_; }
    UserSelectList* Candidates() const { return candidatesListWidget_; }
    QSkinButton* SelectButton() const { return selectButton_; }
    QSkinButton* CancelButton() const { return cancelButton_; }
    // The text the header shows beside "Select All".
    QString CountText() const;

public slots:
    void OnSelectButtonClicked();
    void OnCancelButtonClicked();
    void OnSearchUser();
    void OnListItemChanged(QListWidgetItem* item);
    void OnCheckSelectAll(bool checked);
    void OnCheckSelectAll();
    // The photos of the rows in view, when the list stops scrolling.
    void OnListScrollStop(const QModelIndex& first, const QModelIndex& last);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupForm();
    void UpdateSelectAllState();
    void CountCheckedRows();

    QWidget* headerWidget_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    QSkinCheckButton* selectAllCheckBox_ = nullptr;
    UserSelectList* candidatesListWidget_ = nullptr;
    QSkinButton* selectButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;
    int checkedCount = 0;
    QVector<qint64> selectedIds;
    // The requester of the rows' photos; the dialog calls no service itself.
    Zentroapi api_;
};
