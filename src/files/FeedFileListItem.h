#pragma once

#include "api/records/file_records.h"

#include <QListWidgetItem>

// One row of a post's file list: a file, or the header row of "Select All"
// and the save buttons. A deleted file (no owner) cannot be checked.
class FeedFileListItem : public QListWidgetItem
{
public:
    FeedFileListItem(const file_info& file, bool header);

    // Applied only to a row that can be checked.
    virtual void SetChecked(Qt::CheckState state);
    bool IsCheckable() const { return flags() & Qt::ItemIsUserCheckable; }
    // 1 to 99 shows the upload's percentage; 100 ends it, so the file no
    // longer waits for an upload.
    void SetProgress(int percent);
    bool IsUploading() const { return uploadProgress >= 1 && uploadProgress <= 99; }

    file_info fileInfo;
    bool isHeader = false;
    int uploadProgress = 100;
};
