#pragma once

#include "api/records/file_records.h"

#include <QAbstractItemModel>
#include <QMap>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <memory>

class QWidget;
class Zentroapi;
class get_thumb_file_Ret;

// The files of the storage window's list: a flat table of name, owner, date
// and size, filled page by page from the service's listings with files it
// already lists left out. Thumbnails and owner pictures are fetched only for
// the rows the view reports visible, one request per address, batched
// behind a 10 ms timer.
class StorageFileModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit StorageFileModel(QObject* parent = nullptr);
    ~StorageFileModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void RetranslateHeaders();
    // Every row and the duplicate keys go; the thumbnails stay.
    void Clear();
    void ClearThumbnails();
    // Appends a page that the listing gave at offset, leaving out (and taking
    // out of files) what is listed already; the rows added.
    int AppendFiles(int offset, QVector<file_info>& files, int total);
    // A copy of the row's record; a default one (owner -1) outside the list.
    file_info FileAt(int row) const;
    file_info FileAt(const QModelIndex& index) const;
    QVector<file_info> Files() const { return files_; }
    bool HasDeletedFile(const QList<QModelIndex>& indexes) const;
    void MarkFileDeleted(const QModelIndex& index);
    // Prepares the thumbnails and owner pictures of rows first ...
    // first + count - 1; widget is repainted when an owner or picture comes.
    void SetVisibleRange(int first, int count, QWidget* widget);

    // The duplicate key of a file: its id, places and size.
    static QString FileKey(const file_info& file);
    bool HasThumbnail(const QString& address) const;
    QPixmap Thumbnail(const QString& address) const;
    // The address of a file's thumbnail at the list's size; empty without one.
    static QString ThumbnailAddress(const file_info& file);
    // Thumbnails waiting for the timer, and those asked and not yet answered.
    int PendingThumbnailCount() const { return pending_.size(); }
    int ThumbnailsInFlight() const { return inFlight_.size(); }

    qint64 teamId = 0;
    qint64 roomId = 0;
    qint64 feedGroupId = 0;
    int totalCount = 0;
    int nextOffset = 0;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void RemoveDuplicates(QVector<file_info>& files);
    void SetThumbnail(const QString& address, const QPixmap& pixmap);
    bool RequestThumbnail(const file_info& file);
    void StartThumbnailTimer();
    static void OnThumbFileFinished(void* self, get_thumb_file_Ret* reply);

    QStringList headers_;
    QVector<file_info> files_;
    QSet<QString> keys_;
    QPixmap errorPixmap_;
    QPixmap defaultOwnerPixmap_;
    int thumbnailTimer_ = 0;
    int firstVisible_ = 0;
    int lastVisible_ = 0;
    QMap<QString, QPixmap> thumbnails_;
    QMap<QString, file_info> pending_;
    // Addresses asked for whose answer has not come: a range that moves
    // while they are on their way does not ask for them again.
    QSet<QString> inFlight_;
    std::unique_ptr<Zentroapi> api_;
};
