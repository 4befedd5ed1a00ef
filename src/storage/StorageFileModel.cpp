/*
 * Holds the loaded files as a flat table of name, owner, date and size, and fetches pictures just
 * for the range on screen. Pages come in through AppendFiles, which drops files already listed.
 * SetVisibleRange collects the missing thumbnails, a short timer hands them to RequestThumbnail,
 * and the pool or a finished request ends in SetThumbnail, whose dataChanged makes the view read
 * data() again. Thumbnails are kept by address rather than by row, so they outlast Clear until
 * ClearThumbnails. An owner of -1 marks a deleted file throughout.
 */
#include "storage/StorageFileModel.h"

#include "api/Zentroapi.h"
#include "api/records/storage_records.h"
#include "common/DateTexts.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/PixPool.h"

#include <QDateTime>
#include <QIcon>
#include <QTimerEvent>

namespace {

// The sizes pictures are asked for: thumbnails and owner pictures.
constexpr int kThumbnailSize = 500;
// Used both to request an owner's picture and to look it up; the size goes into the address, so
// differing values would make data() miss the cached picture.
constexpr int kOwnerPictureSize = 80;
// Ranges set within this delay replace one another in pending_, so just the last one is requested.
constexpr int kThumbnailDelayMs = 10;

bool isPicture(const file_info& file)
{
    return file.type == 2 || file.type == 3;
}

// A folder has no size of its own to show and takes the folder icon.
bool isFolder(const file_info& file)
{
    return file.type == 4 || file.listedFolder;
}

} // namespace

StorageFileModel::StorageFileModel(QObject* parent)
    : QAbstractItemModel(parent),
      errorPixmap_(ResourcePixmap(QStringLiteral("icon_chat_file_error.png"))),
      defaultOwnerPixmap_(ResourcePixmap(QStringLiteral("img_profile.png"))),
      api_(std::make_unique<Zentroapi>())
{
    RetranslateHeaders();
}

// Defined where Zentroapi is a complete type, which the unique_ptr needs to delete it.
StorageFileModel::~StorageFileModel() = default;

void StorageFileModel::RetranslateHeaders()
{
    // The length of this list is the column count that index() and columnCount() use, and its
    // order has to match the cases in data().
    headers_ = QStringList { tr("name"), tr("owner"), tr("date"), tr("size") };
}

QModelIndex StorageFileModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= files_.size() || column < 0 || column >= headers_.size())
        return QModelIndex();
    return createIndex(row, column, quintptr(0));
}

QModelIndex StorageFileModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int StorageFileModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children; giving the full count for a valid parent would make the table look
    // like an endless tree.
    return parent.isValid() ? 0 : files_.size();
}

int StorageFileModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : headers_.size();
}

Qt::ItemFlags StorageFileModel::flags(const QModelIndex& index) const
{
    return QAbstractItemModel::flags(index) | Qt::ItemIsDragEnabled;
}

QVariant StorageFileModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < headers_.size())
        return headers_.at(section);
    return QVariant();
}

QVariant StorageFileModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= files_.size())
        return QVariant();
    const file_info& file = files_.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return file.name;
        case 1:
            // Tested before the cast, which would turn -1 into the largest quint64 and look that
            // user up.
            return file.owner == -1 ? QString()
                                    : TeamPool::instance()->GetUserName(quint64(teamId), quint64(file.owner));
        case 2:
            return DateTimeText(file.created);
        case 3:
            // A negative size is raised to 0 first, since the cast would turn -1 into
            // 18446744073709551615 bytes.
            return isFolder(file) ? QStringLiteral("-") : FileSizeText(quint64(qMax<qint64>(0, file.size)));
        default:
            return QVariant();
        }
    }
    if (role != Qt::DecorationRole)
        return QVariant();
    if (index.column() == 0) {
        // Comes first so that a deleted file gets the error icon whatever its type. A picture
        // without a stored thumbnail falls through to an empty value, for which the delegate draws
        // its own placeholder.
        if (file.owner == -1)
            return QIcon(errorPixmap_);
        if (file.type == 1)
            return FileTypeIcon(file.name, 0);
        if (isFolder(file))
            return FileIconByName(QStringLiteral("folder"));
        if (isPicture(file)) {
            const QString address = ThumbnailAddress(file);
            if (!address.isEmpty() && thumbnails_.contains(address))
                return QIcon(thumbnails_.value(address));
        }
        return QVariant();
    }
    if (index.column() == 1) {
        // Only what is cached: painting never starts a fetch.
        const user_info& user = TeamPool::instance()->GetUser(quint64(teamId), quint64(file.owner));
        const QString address = PixPool::ResizedImageUrl(user.profile_image, kOwnerPictureSize);
        const QPixmap pixmap = address.isEmpty() ? QPixmap() : PixPool::Instance()->GetPixmap(address, true);
        if (pixmap.isNull())
            return QIcon(defaultOwnerPixmap_);
        const int side = DpiScaled(kOwnerPictureSize);
        return QIcon(ScalePixmapToFill(pixmap, side, side));
    }
    return QVariant();
}

void StorageFileModel::Clear()
{
    // An empty list has no valid last row to announce, as 0 - 1 gives -1.
    if (!files_.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, files_.size() - 1);
        files_.clear();
        endRemoveRows();
    }
    // Forgotten together with the rows; otherwise the same files would be dropped as duplicates
    // when they are loaded again.
    keys_.clear();
    totalCount = 0;
    nextOffset = 0;
}

void StorageFileModel::ClearThumbnails()
{
    thumbnails_.clear();
}

// The id alone does not make an entry: the same id under another feed, message, reply or note is
// listed separately.
QString StorageFileModel::FileKey(const file_info& file)
{
    return QStringLiteral("%0|%1|%2|%3|%4|%5")
        .arg(file.id)
        .arg(file.feed)
        .arg(file.msg)
        .arg(file.reply)
        .arg(file.note)
        .arg(file.size);
}

void StorageFileModel::RemoveDuplicates(QVector<file_info>& files)
{
    // Kept files move forward in place, in order: A, B, A, C becomes A, B, C, with C copied from
    // position 3 to 2 and the tail cut off. The keys stay in keys_, so repeats on later pages are
    // found too.
    int kept = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QString key = FileKey(files.at(i));
        if (keys_.contains(key))
            continue;
        keys_.insert(key);
        if (kept != i)
            files[kept] = files.at(i);
        ++kept;
    }
    files.resize(kept);
}

int StorageFileModel::AppendFiles(int offset, QVector<file_info>& files, int total)
{
    // Counted before duplicates go, because the offset follows the service's list and not the rows
    // here. With offset 40, 20 files and 3 duplicates, the next page starts at 60 while 17 rows
    // are added.
    nextOffset = offset + files.size();
    totalCount = total;
    RemoveDuplicates(files);
    if (files.isEmpty())
        return 0;
    const int first = files_.size();
    // The last row is inclusive: 5 files after 20 rows are announced as 20 to 24. An empty page
    // has returned above, since its range would end before it starts.
    beginInsertRows(QModelIndex(), first, first + files.size() - 1);
    files_ += files;
    endInsertRows();
    return files.size();
}

file_info StorageFileModel::FileAt(int row) const
{
    // A row outside the list gives a default record, whose empty id SetVisibleRange and the
    // delegate take as no file. This lets a visible range reach past the loaded rows.
    if (row < 0 || row >= files_.size())
        return file_info();
    return files_.at(row);
}

file_info StorageFileModel::FileAt(const QModelIndex& index) const
{
    return index.isValid() ? FileAt(index.row()) : file_info();
}

bool StorageFileModel::HasDeletedFile(const QList<QModelIndex>& indexes) const
{
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.row() < files_.size() && files_.at(index.row()).owner == -1)
            return true;
    }
    return false;
}

void StorageFileModel::MarkFileDeleted(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= files_.size())
        return;
    // The row stays in the list and is treated as deleted from now on. The owner is not part of
    // FileKey, so the file still counts as listed.
    files_[index.row()].owner = -1;
}

QString StorageFileModel::ThumbnailAddress(const file_info& file)
{
    // The address built here is the key in thumbnails_, pending_ and inFlight_ as well as in the
    // pool, so lookups have to go through this method.
    if (file.thumbnail.path.isEmpty())
        return QString();
    return PixPool::ImageUrl(file.thumbnail.host, file.thumbnail.path, kThumbnailSize);
}

bool StorageFileModel::HasThumbnail(const QString& address) const
{
    return thumbnails_.contains(address);
}

QPixmap StorageFileModel::Thumbnail(const QString& address) const
{
    return thumbnails_.value(address);
}

void StorageFileModel::SetVisibleRange(int first, int count, QWidget* widget)
{
    firstVisible_ = first;
    // Inclusive, so a count of 0 ends before first and the loop does not run.
    lastVisible_ = first + count - 1;
    // Files that left the screen before the timer fired are dropped; requests already under way
    // continue.
    pending_.clear();
    TeamPool* pool = TeamPool::instance();
    for (int row = first; row <= lastVisible_; ++row) {
        const file_info file = FileAt(row);
        if (file.id.isEmpty())
            continue;
        const QString address = ThumbnailAddress(file);
        // Files of other types or without an owner may get in here; RequestThumbnail turns them
        // away.
        if (!address.isEmpty() && !thumbnails_.contains(address))
            pending_.insert(address, file);
        if (file.owner == -1)
            continue;
        const user_info& user = pool->GetUser(quint64(teamId), quint64(file.owner), 0, widget);
        const QString picture = PixPool::ResizedImageUrl(user.profile_image, kOwnerPictureSize);
        if (!picture.isEmpty() && !PixPool::Instance()->Contains(picture))
            PixPool::Instance()->RequestProfileThumb(api_.get(), user.profile_image, kOwnerPictureSize,
                                                     widget);
    }
    if (!pending_.isEmpty())
        StartThumbnailTimer();
}

void StorageFileModel::StartThumbnailTimer()
{
    if (thumbnailTimer_ == 0)
        thumbnailTimer_ = startTimer(kThumbnailDelayMs, Qt::CoarseTimer);
}

void StorageFileModel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == thumbnailTimer_ && thumbnailTimer_ != 0) {
        killTimer(thumbnailTimer_);
        thumbnailTimer_ = 0;
        while (!pending_.isEmpty()) {
            // Copied and taken out before the request, because a pool hit emits dataChanged at
            // once and a slot may set a new range, changing pending_.
            const file_info file = pending_.first();
            pending_.erase(pending_.begin());
            RequestThumbnail(file);
        }
    }
    QAbstractItemModel::timerEvent(event);
}

// Returns true just when a request was started. False also covers a thumbnail that the pool
// already had and that is now set.
bool StorageFileModel::RequestThumbnail(const file_info& file)
{
    // An expired file's original is gone, and so is its picture.
    if (file.owner == -1 || file.id == QLatin1String("AA") || !isPicture(file))
        return false;
    const QString address = ThumbnailAddress(file);
    if (address.isEmpty() || thumbnails_.contains(address) || inFlight_.contains(address))
        return false;
    PixPool* pool = PixPool::Instance();
    if (pool->Contains(address)) {
        SetThumbnail(address, pool->GetPixmap(address, false));
        return false;
    }
    get_thumb_file_Arg arg;
    arg.requestUrl = address;
    arg.file = file;
    if (!api_->get_thumb_file(arg, this, &StorageFileModel::OnThumbFileFinished))
        return false;
    // Noted after the request was accepted, so that a refused one can be tried again.
    inFlight_.insert(address);
    return true;
}

void StorageFileModel::OnThumbFileFinished(void* self, get_thumb_file_Ret* reply)
{
    auto* model = static_cast<StorageFileModel*>(self);
    const QString address = reply->arg.requestUrl;
    // Removed whatever the result, so a failed thumbnail can be requested again the next time its
    // row is in the visible range.
    model->inFlight_.remove(address);
    if (reply->result == 0) {
        QPixmap pixmap;
        if (pixmap.loadFromData(reply->imageData) && !pixmap.isNull()) {
            PixPool::Instance()->AddPixmap(address, pixmap, true, false);
            model->SetThumbnail(address, pixmap);
        }
    }
    if (!model->pending_.isEmpty())
        model->StartThumbnailTimer();
}

void StorageFileModel::SetThumbnail(const QString& address, const QPixmap& pixmap)
{
    thumbnails_.insert(address, pixmap);
    if (files_.isEmpty())
        return;
    // The whole visible range is refreshed, without a search for the rows that use the address.
    // For a range of 4 to 26 with 15 files it is rows 4 to 14; a range wholly past the end shrinks
    // to the last row.
    const int last = qMin(lastVisible_, files_.size() - 1);
    const int first = qBound(0, firstVisible_, last < 0 ? 0 : last);
    emit dataChanged(index(first, 0), index(qMax(first, last), 0), {});
}
