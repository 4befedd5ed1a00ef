#include "image/ChatImageViewer.h"

#include "api/records/chat_records.h"
#include "widgets/QSkinButton.h"

#include <QTimer>

namespace {

constexpr int kAroundCount = 5;
constexpr int kPageCount = 20;

} // namespace

ChatImageViewer::ChatImageViewer(QWidget* parent) : ServerImageViewer(parent)
{
    setObjectName(QStringLiteral("ChatImageViewer"));
    endMarker_.type = 4;
}

ChatImageViewer::~ChatImageViewer()
{
    roomApi_.CancelAllRequests();
    roomWaitCursor_.Restore();
}

void ChatImageViewer::Init(qint64 team, const QString& roomName, const file_info& file)
{
    SetTeamId(team);
    files_ = { file };
    index_ = 0;
    roomName_ = roomName;
    RequestAround(1);
}

bool ChatImageViewer::RequestFiles(const file_info& anchor, int count, int reverse, bool around)
{
    if (roomWaitCursor_.IsActive())
        return false;
    roomWaitCursor_.Set();
    get_room_files_Arg arg;
    arg.room = anchor.room;
    arg.pageSize = count;
    arg.type = QStringLiteral("media");
    arg.reverse = reverse;
    arg.own = 0;
    arg.msg = anchor.msg;
    arg.file = anchor;
    const bool sent = roomApi_.get_room_files(
        arg, this, around ? &ChatImageViewer::OnAroundReply : &ChatImageViewer::OnPageReply);
    if (!sent)
        roomWaitCursor_.Restore();
    return sent;
}

void ChatImageViewer::RequestAround(int reverse)
{
    if (index_ < 0 || index_ >= files_.size())
        return;
    RequestFiles(files_.at(index_), kAroundCount, reverse, true);
}

void ChatImageViewer::MergeReply(get_room_files_Ret* record)
{
    const bool before = record->arg.reverse == 1;
    // The result is not looked at: a failed page is an empty one, the end.
    for (const file_info& f : record->files) {
        if (before) {
            files_.prepend(f);
            ++index_;
        } else {
            files_.append(f);
        }
    }
    if (record->files.size() < record->arg.pageSize) {
        if (before) {
            files_.prepend(endMarker_);
            ++index_;
        } else {
            files_.append(endMarker_);
        }
    }
}

void ChatImageViewer::OnAroundReply(void* self, get_room_files_Ret* record)
{
    auto* viewer = static_cast<ChatImageViewer*>(self);
    viewer->roomWaitCursor_.Restore();
    viewer->MergeReply(record);
    if (record->arg.reverse == 1) {
        viewer->RequestAround(0);
        return;
    }
    viewer->ShowFile(viewer->files_.value(viewer->index_));
    viewer->UpdateNavButtons();
}

void ChatImageViewer::OnPageReply(void* self, get_room_files_Ret* record)
{
    auto* viewer = static_cast<ChatImageViewer*>(self);
    viewer->roomWaitCursor_.Restore();
    viewer->MergeReply(record);
    viewer->index_ = qBound(0, viewer->index_, viewer->files_.size() - 1);
    // Paged onto the marker: the list ends here, so the last real file stays.
    if (IsEndMarker(viewer->files_.value(viewer->index_)))
        viewer->index_ += record->arg.reverse == 1 ? 1 : -1;
    viewer->ShowFile(viewer->files_.value(viewer->index_));
    viewer->UpdateNavButtons();
}

void ChatImageViewer::ShowPrevImage()
{
    if (roomWaitCursor_.IsActive() || roomApi_.PendingRequestCount() > 0 || !prevButton_->isEnabled())
        return;
    if (index_ < 2) {
        --index_;
        RequestFiles(files_.first(), kPageCount, 1, false);
        return;
    }
    --index_;
    ShowFile(files_.at(index_));
    UpdateNavButtons();
}

void ChatImageViewer::ShowNextImage()
{
    if (roomWaitCursor_.IsActive() || roomApi_.PendingRequestCount() > 0 || !nextButton_->isEnabled())
        return;
    if (index_ + 2 >= files_.size()) {
        ++index_;
        RequestFiles(files_.last(), kPageCount, 0, false);
        return;
    }
    ++index_;
    ShowFile(files_.at(index_));
    UpdateNavButtons();
}

void ChatImageViewer::UpdateNavButtons()
{
    const auto usable = [this](int i) { return i >= 0 && i < files_.size() && !IsEndMarker(files_.at(i)); };
    prevButton_->setEnabled(usable(index_ - 1));
    nextButton_->setEnabled(usable(index_ + 1));
}

void ChatImageViewer::OnUpdateImageList()
{
    if (roomApi_.PendingRequestCount() > 0 || Pixmap().isNull()) {
        QTimer::singleShot(1000, this, &ChatImageViewer::OnUpdateImageList);
        return;
    }
    Init(teamId_, roomName_, File());
}

void ChatImageViewer::UpdateView()
{
    ServerImageViewer::UpdateView();
    setWindowTitle(ViewerTitle(tr("ImageViewerCaption"), roomName_,
                               ModeText(tr("FitScaled"), tr("OriginalScaled")), File().name));
}
