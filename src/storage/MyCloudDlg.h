#pragma once

#include "api/records/file_records.h"

#include <QDialog>
#include <QVector>

class QPushButton;
class QTreeWidget;
class Zentroapi;
class get_storage_files_Ret;

// The picker of files in a team's cloud drive: the drive's top level, a
// folder opened by a double click, the picked files handed on by Attach.
// Rows can also be dragged onto a chat window.
class MyCloudDlg : public QDialog
{
    Q_OBJECT
public:
    MyCloudDlg(qint64 team, QWidget* parent = nullptr);

    // The selected rows' files (folders left out); *folder tells whether a
    // folder was among the selection.
    QVector<file_info> SelectedFiles(bool* folder) const;
    QTreeWidget* Tree() const { return tree_; }
    QPushButton* AttachButton() const { return attachButton_; }
    const QVector<file_info>& Entries() const { return entries_; }
    void OpenFolder(const QString& folder);

signals:
    void sig_Attach(const QVector<file_info>& files);

private slots:
    void OnAttachClicked();

private:
    static void _get_storage_files_finished_callback(void* self, get_storage_files_Ret* record);

    qint64 team_;
    QString folder_;
    Zentroapi* api_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QPushButton* attachButton_ = nullptr;
    QVector<file_info> entries_;
};
