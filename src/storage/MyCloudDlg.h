#pragma once

#include "api/Zentroapi.h"
#include "api/records/file_records.h"
#include "common/WaitCursor.h"
#include "storage/MyCloudPathEntry.h"
#include "storage/MyCloudTreeWidget.h"
#include "widgets/QSkinHeaderView.h"

#include <QDialog>
#include <QModelIndex>
#include <QSet>
#include <QVector>

#include <functional>

class QAction;
class QMenu;
class QSkinButton;
class QTreeWidgetItem;
class get_storage_files_Ret;
class get_storage_stash_Ret;
class get_thumb_file_Ret;

// The picker of files already in a team's drive, for the editors that
// attach them: "My Drive" browsed folder by folder with a path bar back to
// any folder entered, or the stash; pages of 100 as the list is scrolled to
// its end, sorted by name or date from the header. Attach (or a double
// click, or Return) hands the selected files on and closes; rows can also be
// dragged onto an editor, which then asks for the selection.
class MyCloudDlg : public QDialog
{
    Q_OBJECT
public:
    MyCloudDlg(qint64 team, QWidget* parent = nullptr);
    ~MyCloudDlg() override;

    // The selected rows' files (folders left out); *folder is set when a
    // folder was among the selection.
    QVector<file_info> SelectedFiles(bool* folder) const;
    void SetSingleSelection(bool single);

    MyCloudTreeWidget* Tree() const { return cloudTreeWidget_; }
    QSkinButton* AttachButton() const { return attachButton_; }
    QSkinButton* CancelButton() const { return cancelButton_; }
    QSkinButton* NavigateButton() const { return navigateButton_; }
    QWidget* PathBar() const { return topWidget_; }
    QWidget* SelectionBar() const { return bottomWidget_; }
    QSkinHeaderView* Header() const { return header_; }
    QMenu* ViewMenu() const { return viewMenu; }
    // The listed records in row order.
    QVector<file_info> Entries() const;
    const QVector<MyCloudPathEntry>& PathEntries() const { return pathEntries; }
    int ViewMode() const { return viewMode; }
    int SortColumn() const { return sortColumn; }
    QSkinHeaderView::SkinSortOrder SortOrder() const { return sortOrder; }
    bool IsLoading() const { return waitCursor.IsActive(); }
    bool EndReached() const { return endReached; }
    int DuplicateCount() const { return duplicateCount; }
    int ThumbnailsAsked() const { return thumbsAsked.size(); }
    Zentroapi* Client() { return &apiClient; }

    // Milliseconds since the epoch for the refresh throttle (a test sets its
    // own); null restores the system clock.
    using Clock = std::function<qint64()>;
    static void SetClock(const Clock& clock);
    static void ResetRefreshThrottle();

signals:
    void sig_Attach(const QVector<file_info>& files);

public slots:
    void OnMyCloudView();
    void OnStashView();
    void OnHeaderSectionClicked(int logicalIndex, QSkinHeaderView::SkinSortOrder orderType);
    void OnTreeItemDoubleClicked(QTreeWidgetItem* item, int column);
    void OnTreeItemSelectionChanged();
    void OnTreeScrollStop(QModelIndex first, QModelIndex last);
    void OnTreeScrollEnd();
    void OnTreeBackSpaceKey();
    void OnRefresh();
    void OnNavigateButton();
    void OnAttachButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool RequestPage(int column, int order, bool reset);
    void AddPage(int requested, const QVector<file_info>& files, bool reset);
    void EnterFolder(const file_info& folder);
    void GoUp();
    void NavigateTo(const file_info& entry);
    void BuildViewMenu();
    void PathBarEvent(QEvent* event);
    void SelectionBarEvent(QEvent* event);
    // Both page replies: the cursor back, then the page or the failure.
    void OnPageLoaded(int result, int requested, const QVector<file_info>& files, bool reset);

    static void OnStorageFilesLoaded(void* self, get_storage_files_Ret* record);
    static void OnStorageStashLoaded(void* self, get_storage_stash_Ret* record);
    static void OnThumbFileLoaded(void* self, get_thumb_file_Ret* record);

    QWidget* topWidget_ = nullptr;
    QSkinButton* navigateButton_ = nullptr;
    MyCloudTreeWidget* cloudTreeWidget_ = nullptr;
    QWidget* bottomWidget_ = nullptr;
    QSkinButton* attachButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;
    QSkinHeaderView* header_ = nullptr;

    int sortColumn = 1;
    QSkinHeaderView::SkinSortOrder sortOrder = QSkinHeaderView::Descending;
    qint64 teamId = 0;
    bool firstShow = true;
    bool endReached = false;
    WaitCursor waitCursor { true };
    QVector<MyCloudPathEntry> pathEntries;
    int duplicateCount = 0;
    Zentroapi apiClient;
    int viewMode = 0;
    QMenu* viewMenu = nullptr;
    QAction* myDriveAction = nullptr;
    QAction* stashAction = nullptr;
    QSet<QString> thumbsAsked; // thumbnail keys whose request is out
};
