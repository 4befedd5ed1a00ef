#pragma once

#include "api/records/file_records.h"

#include <QListWidget>
#include <QStringList>
#include <QVector>

class ImageAttachListItem;

// The attachment strip of a composer: local files and stored files, one row
// each. The service configuration's limits apply as files enter; the same
// file is taken once. While locked (an upload run) no row can be removed.
class ImageAttachList : public QListWidget
{
    Q_OBJECT
public:
    explicit ImageAttachList(QWidget* parent = nullptr);

    bool locked = false;

    // Local files; the whole batch is refused over the count limit, and the
    // batch stops at a file over the size limit or a total over its limit.
    // True when the strip grew.
    bool AddFiles(const QStringList& paths);
    // Stored files; true when the vector was not empty.
    bool AddFile(const QVector<file_info>& files);
    // Rows with a path but no file id, and rows with a file id.
    int CountItems() const;
    int CountFiles() const;
    // The rows that carry data, in order.
    QVector<ImageAttachListItem*> GetAttachments() const;
    // The height every row needs.
    int ContentHeight() const;
    // Every running upload of the strip told to stop, or the marks cleared.
    void SetTransferCancel(bool cancel = true);

    // The progress of one row's upload (the row is the data); hands the
    // row's stop mark back to the request.
    static void UploadProgressCallback(void* row, QString name, qint64 sent, qint64 total, bool* cancel);

signals:
    void sig_NeedToAdjust();
    void sig_Show();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Holds(const QString& path, const QString& fileId) const;
    void Inform(const QString& text);
};
