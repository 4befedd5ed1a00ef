#pragma once

#include "api/records/file_records.h"

#include <QListWidget>
#include <QVector>

class QMenu;

// The files of a post or a note, one row each with its type's icon; a
// deleted file is listed as such. Its context menu saves the chosen files
// to the user's drive through the owner (sig_saveCloudFils).
class FeedFileList : public QListWidget
{
    Q_OBJECT
public:
    explicit FeedFileList(QWidget* parent = nullptr);

    void AddFile(const file_info& file);
    // 50 scaled pixels a row, 5 less for a single one, with the header when flagged.
    int ContentHeight() const;
    // Rows whose name holds the text are marked.
    void SetKeyword(const QString& text);
    const file_info* FileAt(int row) const;
    // The menu for the rows chosen; the caller owns it.
    QMenu* CreateContextMenu();

    qint64 teamId = 0;
    bool withHeader = false;

signals:
    void sig_saveCloudFils(QVector<file_info>& files);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void MarkRow(QListWidgetItem* item) const;
    QVector<file_info> ChosenFiles() const;

    QVector<file_info> files_;
    QString keyword_;
};
