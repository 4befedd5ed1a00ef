#pragma once

#include <QImage>
#include <QListWidgetItem>
#include <QPixmap>
#include <QString>

// One attachment of a grid: a local file still to be uploaded (no file id)
// or a stored file of the service (its id and owner; owner -1 is a file the
// service deleted). The cell picture is made once, when the item is filled.
class ImageAttachListItem : public QListWidgetItem
{
public:
    static constexpr int ItemType = QListWidgetItem::UserType + 25;

    ImageAttachListItem();
    ~ImageAttachListItem() override;

    // The row as an attachment; null for another kind of row.
    static ImageAttachListItem* From(QListWidgetItem* item);

    void SetLocalFile(const QString& localPath, qint64 bytes, int fileKind);
    void SetServerFile(const QString& name, qint64 bytes, int fileKind, const QString& id, qint64 ownerId,
                       const QPixmap& thumbnail);

    QString FileId() const { return fileId; }
    qint64 Owner() const { return owner; }
    int Kind() const { return kind; }
    qint64 Size() const { return size; }
    QImage Image() const { return image; }
    // The last component of the path.
    QString FileName() const;
    bool IsDeleted() const { return owner == -1 && !fileId.isEmpty(); }

    QString path; // a local file's path; a stored file's name
    QString fileId;
    qint64 owner = -1;
    int kind = 0; // 0 no data, 1 file, 2 image, 3 video
    qint64 size = 0; // as recorded when the item was filled
    QImage image;
    int drmType = 0;
    // The upload of the row: bytes sent of total, and whether it must stop.
    qint64 sent = 0;
    qint64 total = 0;
    bool cancel = false;

private:
    void MakePicture(const QPixmap& picture);
};
