#pragma once

#include "api/records/file_records.h"

#include <QListWidget>
#include <QPoint>
#include <QStringList>
#include <QVector>

class ImageAttachListItem;
class ImageAttachListItemDelegate;

// The wrapping grid of a composer's attachments: local files still to be
// uploaded and files already stored on the service, one cell each with a
// close button. The service's limits apply as local files enter; the same
// file is taken once. While locked (an upload runs) no cell can be removed.
class ImageAttachList : public QListWidget
{
    Q_OBJECT
public:
    explicit ImageAttachList(QWidget* parent = nullptr);

    bool locked = false;
    bool IsLocked() const { return locked; }

    // The file dialog, then AddFiles; true when something was added.
    bool SelectAndAddFiles();
    // Local files after the count, size and total checks: a refused check
    // adds none of them. True when the number of cells changed.
    bool AddFiles(const QStringList& paths);
    // One local file, unchecked; a missing file is skipped.
    void AddFile(const QString& path, bool* duplicate);
    // Stored files (an edited or forwarded post's); false for none.
    bool AddServerFiles(const QVector<file_info>& files);
    void AddServerFile(const file_info& file, const QPixmap& thumbnail, bool* duplicate);
    void RemoveItem(const QModelIndex& index);
    ImageAttachListItemDelegate* Delegate() const { return delegate_; }

    // The cells that carry data, in order; the local ones among them.
    QVector<ImageAttachListItem*> GetAttachments() const;
    QVector<ImageAttachListItem*> GetLocalFiles() const;
    // Cells with a file id (stored files), and local files.
    int CountFiles() const;
    int CountItems() const;
    // The height that shows every row.
    int ContentHeight() const;
    // Every running upload of the grid told to stop, or the marks cleared.
    void SetTransferStop(bool stop);

    // The progress of one cell's upload (the cell is the data); hands the
    // cell's stop mark back to the request.
    static void OnUploadProgress(void* row, QString text, qint64 sent, qint64 total, bool* stop);

signals:
    void sig_Clicked(QPoint pt);
    void sig_NeedToAdjust();
    void sig_Show();

public slots:
    void OnClicked(QPoint pt);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Inform(const QString& text);
    void TellDuplicate();

    QPoint pressPos;
    ImageAttachListItemDelegate* delegate_ = nullptr;
};
