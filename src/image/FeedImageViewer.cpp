/*
 * Pages through a fixed list of files by moving an index and showing the file it points to.
 */
#include "image/FeedImageViewer.h"

#include "widgets/QSkinButton.h"

FeedImageViewer::FeedImageViewer(QWidget* parent) : ServerImageViewer(parent)
{
    setObjectName(QStringLiteral("FeedImageViewer"));
}

void FeedImageViewer::SetSourceKind(int kind)
{
    sourceKind_ = kind;
    UpdateView();
}

void FeedImageViewer::SetFiles(qint64 team, const QVector<file_info>& files, const file_info& clicked)
{
    if (files.isEmpty())
        return;
    SetTeamId(team);
    files_ = files;
    // Duplicates resolve to the first match. A file not in the list gives -1, with which neither
    // paging method shows anything.
    index_ = int(files_.indexOf(clicked));
    if (index_ < 0)
        return;
    ShowFile(clicked);
    UpdateNavButtons();
}

void FeedImageViewer::ShowPrevImage()
{
    if (index_ >= 1) {
        --index_;
        ShowFile(files_.at(index_));
    }
    UpdateNavButtons();
}

void FeedImageViewer::ShowNextImage()
{
    if (index_ >= 0 && index_ + 1 < files_.size()) {
        ++index_;
        ShowFile(files_.at(index_));
    }
    UpdateNavButtons();
}

void FeedImageViewer::UpdateNavButtons()
{
    prevButton_->setEnabled(index_ > 0);
    // The test for -1 is needed: -1 + 1 is 0, which would enable the button for a non-empty list.
    // With three files, index 2 disables it.
    nextButton_->setEnabled(index_ >= 0 && index_ + 1 < files_.size());
}

void FeedImageViewer::UpdateView()
{
    // The base goes first, so the title set below is the one that stays.
    ServerImageViewer::UpdateView();
    setWindowTitle(ViewerTitle(tr("ImageViewerCaption"), sourceKind_ == 1 ? tr("Vote") : tr("Feed"),
                               ModeText(tr("FitScaled"), tr("OriginalScaled")), File().name));
}
