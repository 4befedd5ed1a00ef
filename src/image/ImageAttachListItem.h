#pragma once

#include <QListWidgetItem>
#include <QString>

// One attachment of a strip: a local file still to be uploaded (no file id)
// or a stored file of the service (its id and owner; owner -1 is a file the
// service deleted).
class ImageAttachListItem : public QListWidgetItem
{
public:
    static constexpr int ItemType = QListWidgetItem::UserType + 25;

    ImageAttachListItem();

    // The row as an attachment; null for another kind of row.
    static ImageAttachListItem* From(QListWidgetItem* item);

    QString path; // a local file's path; a stored file's name
    QString fileId;
    qint64 owner = -1;
    qint64 size = 0;
    int kind = 0; // 0 no data, 1 file, 2 image, 3 video
    int drmType = 0;
    // The upload of the row: bytes sent of total, and whether it must stop.
    qint64 sent = 0;
    qint64 total = 0;
    bool cancel = false;
};
