#include "image/StorageImageViewer.h"

#include "api/records/chat_records.h"
#include "api/records/feed_group_records.h"
#include "widgets/QSkinButton.h"

StorageImageViewer::StorageImageViewer(QWidget* parent) : ServerImageViewer(parent)
{
    setObjectName(QStringLiteral("StorageImageViewer"));
    endMarker_.type = 4;
}

StorageImageViewer::~StorageImageViewer()
{
    fetchApi_.CancelAllRequests();
    fetchWaitCursor_.Restore();
}

void StorageImageViewer::SetFiles(qint64 team, const StorageViewerQuery& filter,
                                  const QVector<file_info>& files, const file_info& selected,
                                  const QString& placeText)
{
    if (files.isEmpty())
        return;
    SetTeamId(team);
    skipped_ = 0;
    files_ = files;
    index_ = int(files_.indexOf(selected));
    if (index_ < 0)
        return;
    filter_ = filter;
    placeText_ = placeText;
    ShowOrFetch(false);
}

void StorageImageViewer::ShowOrFetch(bool advance)
{
    if (index_ + 2 < files_.size()) {
        if (advance)
            ++index_;
        ShowFile(files_.at(index_));
        UpdateNavButtons();
        return;
    }
    if (fetchWaitCursor_.IsActive())
        return;
    // Every file of the list comes from one place: the last one names it
    // even when the shown one lies past the end still being fetched.
    const file_info kept = files_.value(qBound(0, index_, int(files_.size()) - 1));
    if (advance)
        ++index_;
    fetchWaitCursor_.Set();
    const qint64 offset = files_.size() + skipped_;
    // The four lists take the same page and filter values.
    const auto page = [&](auto& arg) {
        arg.pageSize = kPageCount;
        arg.start = offset;
        arg.type = filter_.type;
        arg.order = filter_.order;
        arg.reverse = filter_.reverse;
        arg.own = filter_.own;
    };
    const auto search = [&](auto& arg) {
        page(arg);
        arg.team = teamId_;
        arg.query = filter_.search;
    };
    bool sent = false;
    if (kept.feedgroup != 0 && !filter_.search.isEmpty()) {
        get_feedgroup_files_search_Arg arg;
        search(arg);
        sent = fetchApi_.get_feedgroup_files_search(
            arg, this, &StorageImageViewer::OnFetchReply<get_feedgroup_files_search_Ret>);
    } else if (kept.feedgroup != 0) {
        get_feedgroup_files_Arg arg;
        page(arg);
        arg.feedgroup = kept.feedgroup;
        sent = fetchApi_.get_feedgroup_files(arg, this,
                                             &StorageImageViewer::OnFetchReply<get_feedgroup_files_Ret>);
    } else if (!filter_.search.isEmpty()) {
        get_room_files_search_Arg arg;
        search(arg);
        sent = fetchApi_.get_room_files_search(arg, this,
                                               &StorageImageViewer::OnFetchReply<get_room_files_search_Ret>);
    } else {
        get_room_files_Arg arg;
        page(arg);
        arg.room = kept.room;
        sent = fetchApi_.get_room_files(arg, this, &StorageImageViewer::OnFetchReply<get_room_files_Ret>);
    }
    if (!sent)
        fetchWaitCursor_.Restore();
}

template<class Ret> void StorageImageViewer::OnFetchReply(void* self, Ret* record)
{
    auto* viewer = static_cast<StorageImageViewer*>(self);
    viewer->fetchWaitCursor_.Restore();
    if (record->result != 0)
        return;
    viewer->AppendFetched(record->arg.pageSize, record->files);
}

void StorageImageViewer::AppendFetched(int requested, const QVector<file_info>& fetched)
{
    int dropped = 0;
    int added = 0;
    for (const file_info& f : fetched) {
        if (files_.contains(f)) {
            ++dropped;
            continue;
        }
        files_.append(f);
        ++added;
    }
    if (dropped > 0) {
        skipped_ += dropped;
        // A page of files already held: the next page, nothing shown between.
        if (added == 0 && !fetched.isEmpty()) {
            ShowOrFetch(false);
            return;
        }
    }
    if (added < requested)
        files_.append(endMarker_);
    index_ = qBound(0, index_, int(files_.size()) - 1);
    // Advanced onto the end of the list: the last file stays shown.
    if (files_.at(index_).type == 4 && index_ > 0)
        --index_;
    ShowFile(files_.at(index_));
    UpdateNavButtons();
}

void StorageImageViewer::ShowPrevImage()
{
    if (index_ >= 1) {
        --index_;
        ShowFile(files_.at(index_));
    }
    UpdateNavButtons();
}

void StorageImageViewer::ShowNextImage()
{
    if (nextButton_->isEnabled())
        ShowOrFetch(true);
}

void StorageImageViewer::UpdateNavButtons()
{
    prevButton_->setEnabled(index_ > 0);
    nextButton_->setEnabled(index_ + 1 < files_.size() && files_.at(index_ + 1).type != 4);
}

void StorageImageViewer::BuildContextMenu()
{
    ServerImageViewer::BuildContextMenu();
    fileViewButton_->hide();
}

void StorageImageViewer::UpdateView()
{
    ServerImageViewer::UpdateView();
    setWindowTitle(ViewerTitle(tr("DetailViewerCaption"), placeText_,
                               IsFitMode() ? tr("FitScaled") : tr("OriginalScaled"), File().name));
}
