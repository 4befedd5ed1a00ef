#pragma once

#include "api/records/file_records.h"

#include <QDialog>
#include <QModelIndex>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QMenu;
class QPushButton;
class QSkinButton;
class QSkinHeaderView;
class QSkinTabButton;
class QSplitter;
class SearchEdit;
class StorageChatRoomListWidget;
class StorageFeedGroupListWidget;
class StorageFileListHeaderView;
class StorageFileListView;
class StorageFileModel;
class WaitCursor;
class Zentroapi;
class delete_storage_trash_Ret;
class get_storage_Ret;
class post_storage_files_Ret;
class post_storage_trash_Ret;
struct post_storage_files_Arg;

// The window of one team's shared files: a group feed or chat room chosen
// on the left, its files on the right as rows or tiles, filtered, sorted,
// searched and paged, then opened, downloaded, copied to the drive, deleted
// (edition 4) or followed to their post or room. The header opens one.
class StorageFileView : public QDialog
{
    Q_OBJECT
public:
    // The location kinds of the two tabs.
    enum LocationKind { GroupFeedKind = 0, ChatRoomKind = 1 };
    // The sort fields and directions of the list query.
    enum SortField { SortByName = 0, SortByDate = 2 };
    enum SortOrder { Ascending = 1, Descending = 2 };

    explicit StorageFileView(QWidget* parent = nullptr);
    ~StorageFileView() override;

    void SetLocation(qint64 team, qint64 group, qint64 room, const QString& unused);

    // The drive request of the files for a location kind: a group's post
    // files merged per post, reply files apart, room files per room; files
    // without owner left out. False when no file is left.
    static bool BuildDriveRequest(int kind, const QVector<file_info>& files, post_storage_files_Arg* arg);

    StorageFileModel* Model() const { return model_; }
    StorageFileListView* FileList() const { return fileList_; }
    StorageFileListHeaderView* FileListHeader() const { return fileListHeader_; }
    StorageFeedGroupListWidget* FeedGroupList() const { return feedGroupList_; }
    StorageChatRoomListWidget* ChatRoomList() const { return chatRoomList_; }
    SearchEdit* SearchField() const { return searchEdit_; }
    QMenu* FilterMenu() const { return filterMenu_; }
    QMenu* FileMenu() const { return fileMenu_; }
    int CurrentKind() const;
    // The picture viewer a double click opened; null once it closed.
    QDialog* ImageViewer() const { return viewer_; }
    QString FileType() const { return fileType_; }
    bool OwnOnly() const { return ownOnly_; }
    int CurrentSortField() const { return sortField_; }
    int CurrentSortOrder() const { return sortOrder_; }
    // The last listing failed (its reply's result was not 0); the rows that
    // came before stay.
    bool ListingFailed() const { return listingFailed_; }
    bool IsSaving() const;
    // The text the selection bar shows.
    QString SelectionText() const;

    // The size a new window takes: the last one closed un-maximised.
    static QSize lastSize_;

public slots:
    void OnSelectView(int id, bool checked);
    void OnSelChangeGroupFeed();
    void OnSelChangeChatRoom();
    void OnCloudButtonClicked();
    void OnEscapeKeyPressed();
    void OnLanguageChanged();

    void OnFilterBtnClicked();
    void OnFilterMenuHide();
    void OnFilterOnlyMyFiles();
    void OnFilterAllFiles();
    void OnFilterOnlyMedia();
    void OnFilterOnlyNormalFiles();
    void OnSortName();
    void OnSortDate();
    void OnAscendingOrder();
    void OnDescendingOrder();
    void OnHeaderSectionClicked(int section, int state);
    void OnClickViewModeBtn();
    void OnViewModeChanged();
    void OnSearchButtonClicked();
    void OnRefresh();
    void OnFileViewScrollEnd();
    void OnFileViewScrollStop();
    void OnFileViewScrollTop();

    void OnFileSelectionChanged();
    void OnFileViewContextMenu(QPoint globalPos);
    void OnLinkOpen();
    void OnFeedCopy();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveToCloud();
    void OnRunFile(const QModelIndex& index);
    void OnDeleteFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetupForm();
    void SetupMenus();
    void SetupHeader();
    void RetranslateTexts();
    void FitTabsToTexts();
    void LoadOnFirstShow();
    void RestoreSettings();
    void RequestStorageUsage();
    void OpenGroupwareFolder();

    void ClearLocation();
    void ClearFiles();
    void RequestFirstPage();
    void RequestPage(bool fill, bool showLoading);
    void RequestFiles(qint64 location, int count, qint64 offset);
    void StartSearch();
    void ApplyFilePage(int result, int reverse, const QString& order, qint64 offset, int total,
                       QVector<file_info>& files);
    void Reload();
    void SetSortChecks();

    QModelIndexList SelectedRows() const;
    void UpdateFileButtons();
    void DownloadFiles(const QModelIndexList& rows, qint64 team, bool open);
    void SaveFilesToDrive(const QModelIndexList& rows);
    bool ShowNoSelection(const QModelIndexList& rows);

    void PaintNavigationBar(QWidget* widget);
    void PaintSelectionInfo(QWidget* widget);
    void PaintTabButton(QSkinTabButton* button);
    void PaintCloudButton(QPushButton* button);

    template<class Ret> static void OnListReply(void* self, Ret* reply);
    static void OnStorageUsageReply(void* self, get_storage_Ret* reply);
    static void OnSaveToDriveReply(void* self, post_storage_files_Ret* reply);
    static void OnTrashReply(void* self, post_storage_trash_Ret* reply);
    static void OnTrashDeleteReply(void* self, delete_storage_trash_Ret* reply);

    qint64 teamId_ = 0;
    QString fileType_;
    bool ownOnly_ = false;
    int sortField_ = SortByDate;
    int sortOrder_ = Descending;
    bool listingFailed_ = false;
    bool firstShown_ = false;
    bool restoring_ = false;
    // The ids sent to the trash, marked deleted once it is emptied.
    QList<QString> trashedIds_;
    std::unique_ptr<Zentroapi> api_;
    std::unique_ptr<Zentroapi> saveApi_;
    // The move to the trash and its emptying: a reload of the list leaves them running.
    std::unique_ptr<Zentroapi> trashApi_;
    std::unique_ptr<WaitCursor> listWait_;
    std::unique_ptr<WaitCursor> saveWait_;

    StorageFileModel* model_ = nullptr;
    QButtonGroup* viewGroup_ = nullptr;
    QMenu* filterMenu_ = nullptr;
    QAction* onlyMineAction_ = nullptr;
    QAction* allFilesAction_ = nullptr;
    QAction* onlyMediaAction_ = nullptr;
    QAction* onlyNormalAction_ = nullptr;
    QAction* sortNameAction_ = nullptr;
    QAction* sortDateAction_ = nullptr;
    QAction* ascendingAction_ = nullptr;
    QAction* descendingAction_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* gotoAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* downloadAction_ = nullptr;
    QAction* saveCloudAction_ = nullptr;
    QAction* deleteAction_ = nullptr;

    QWidget* titleWidget_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* tabWidget_ = nullptr;
    QSkinTabButton* tabGroupBtn_ = nullptr;
    QSkinTabButton* tabChatBtn_ = nullptr;
    StorageFeedGroupListWidget* feedGroupList_ = nullptr;
    StorageChatRoomListWidget* chatRoomList_ = nullptr;
    QWidget* usageInfoWidget_ = nullptr;
    QLabel* usageTitle_ = nullptr;
    QLabel* availableTitle_ = nullptr;
    QLabel* usageLabel_ = nullptr;
    QLabel* availableLabel_ = nullptr;
    QPushButton* cloudButton_ = nullptr;
    QWidget* navigationBarWidget_ = nullptr;
    QWidget* cloudBtns_ = nullptr;
    QWidget* filterBtns_ = nullptr;
    QSkinButton* linkBtn_ = nullptr;
    QSkinButton* openBtn_ = nullptr;
    QSkinButton* saveBtn_ = nullptr;
    QSkinButton* saveCloudBtn_ = nullptr;
    QSkinButton* deleteBtn_ = nullptr;
    QSkinButton* filterBtn_ = nullptr;
    QSkinButton* viewModeBtn_ = nullptr;
    QWidget* fileViewWidget_ = nullptr;
    StorageFileListHeaderView* fileListHeader_ = nullptr;
    StorageFileListView* fileList_ = nullptr;
    QWidget* infoWidget_ = nullptr;
    QWidget* selInfoWidget_ = nullptr;
    QPointer<QDialog> viewer_; // a StorageImageViewer
};
