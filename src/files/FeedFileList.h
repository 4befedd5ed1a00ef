#pragma once

#include "api/records/file_records.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QListWidget>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QVector>
#include <functional>

class FeedFileListItem;
class FeedFileListItemDelegate;
class FileForwardDlg;
class QAction;
struct DownloadRequest;

// The files of a post, a reply or a note, one row each with a check box,
// its type icon, name and size or upload progress; an optional header row
// selects all and saves the checked files to the PC or the drive. A click
// on a name opens the file, the context menu opens, saves or forwards it.
// The drive saves are the owner's: the list only emits the files.
class FeedFileList : public QListWidget
{
    Q_OBJECT
public:
    explicit FeedFileList(QWidget* parent = nullptr);

    void AddFile(const file_info& file);
    // At least as wide as the header row needs, when it has one.
    QSize sizeHint() const override;
    // The height that shows every row without scrolling.
    int ContentHeight() const;
    void DisableHeaderCheck();
    void SetHighlightKeyword(const QString& keyword);
    bool HasCheckedItems() const;
    QVector<QString> FileIds() const;
    QVector<file_info> Files() const;
    // The first file row still to be uploaded: no id, and a local path of
    // an existing regular file (not a folder, not a link).
    FeedFileListItem* NextPendingUpload() const;
    qint64 PendingUploadSizes(QVector<qint64>& sizes) const;
    FeedFileListItem* Row(int index) const;
    FeedFileListItemDelegate* Delegate() const { return delegate_; }
    QPointer<FileForwardDlg> ForwardDialog() const { return forwardDlg; }
    QAction* ContextAction(int which) const;

    // The wall clock in milliseconds that the one-click-a-second gate of all
    // file lists reads; tests put their own.
    static void SetClock(std::function<qint64()> clock);

    qint64 teamIndex = 0;
    qint64 contextId = 0;
    bool showCheckBoxes = true;
    bool showHeader = true;
    bool openEnabled = true;
    bool showDownloadButton = false;
    bool showDriveButton = false;
    bool showRemoveButton = false;

signals:
    void sig_Clicked(QPoint point);
    void sig_saveCloudFils(QVector<file_info>& files);
    void sig_ItemRemoved();
    void sig_ItemUploadCancel(const QModelIndex& index);

public slots:
    void OnClicked(QPoint point);

protected slots:
    void OnButtonSaveToPc();
    void OnButtonSaveToCloud();
    void OnOpenFile();
    void OnForwardFile();

private slots:
    void OnShowContextMenu(const QPoint& point);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DownloadItem(const QModelIndex& index, bool open);
    void SaveCheckedToPc();
    void DownloadFiles(const DownloadRequest& request);
    void SaveCheckedToDrive();
    void SaveItemToDrive(const QModelIndex& index);
    void RemoveItem(const QModelIndex& index);
    QVector<file_info> CheckedFiles() const;
    void ToggleCheck(const QModelIndex& index);

    FeedFileListItemDelegate* delegate_ = nullptr;
    QPoint pressPos_;
    QAction* saveToPcAction_ = nullptr;
    QAction* saveToDriveAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* forwardAction_ = nullptr;
    QPersistentModelIndex contextItem;
    QPointer<FileForwardDlg> forwardDlg;
    ResizeLayoutGuard resizeLayout_;
};
