#pragma once

#include "api/Zentroapi.h"
#include "common/WaitCursor.h"
#include "image/ServerImageViewer.h"

#include <QList>

class get_room_files_Ret;

// The viewer of a chat room's pictures and videos: it starts at the clicked
// file, asks the room for 5 files on each side and then 20 more whenever the
// user pages near an end, until a short page marks that end.
class ChatImageViewer : public ServerImageViewer
{
    Q_OBJECT
public:
    explicit ChatImageViewer(QWidget* parent = nullptr);
    ~ChatImageViewer() override;

    void Init(qint64 team, const QString& roomName, const file_info& file);

    const QList<file_info>& Files() const { return files_; }
    int Index() const { return index_; }
    QString RoomName() const { return roomName_; }
    bool IsFetching() const { return roomWaitCursor_.IsActive(); }
    // The local marker of a list's end: a file type no reply holds.
    static bool IsEndMarker(const file_info& file) { return file.type == 4; }

public slots:
    void OnUpdateImageList();

protected:
    void ShowPrevImage() override;
    void ShowNextImage() override;
    void UpdateNavButtons() override;
    void UpdateView() override;

private:
    void RequestAround(int reverse);
    bool RequestFiles(const file_info& anchor, int count, int reverse, bool around);
    // The reply's files placed before (reverse 1) or after the list; the end
    // marker follows on that side when the page was short.
    void MergeReply(get_room_files_Ret* record);
    static void OnAroundReply(void* self, get_room_files_Ret* record);
    static void OnPageReply(void* self, get_room_files_Ret* record);

    QString roomName_;
    int index_ = 0;
    QList<file_info> files_;
    file_info endMarker_;
    WaitCursor roomWaitCursor_ { true };
    Zentroapi roomApi_;
};
