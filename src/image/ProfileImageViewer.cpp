/*
 * Narrows ImageViewer to a single profile photo: the base still displays it, while the overrides
 * here switch off paging and hide the buttons for saving and file access.
 */
#include "image/ProfileImageViewer.h"

#include "widgets/QSkinButton.h"

ProfileImageViewer::ProfileImageViewer(QWidget* parent) : ImageViewer(parent)
{
    setObjectName(QStringLiteral("ProfileImageViewer"));
}

void ProfileImageViewer::ShowProfileImage(const file_info& file, const QPixmap& photo)
{
    SetImage(file, photo);
}

void ProfileImageViewer::BuildContextMenu()
{
    // The base runs first so that the disabling and hiding below have the last word.
    ImageViewer::BuildContextMenu();
    prevButton_->setEnabled(false);
    nextButton_->setEnabled(false);
    downButton_->hide();
    cloudButton_->hide();
    fileViewButton_->hide();
}

void ProfileImageViewer::UpdateView()
{
    // A photo is no stored file: nothing to save or list, whatever the base shows.
    downButton_->hide();
    cloudButton_->hide();
    fileViewButton_->hide();
    // Without a photo the image controls are disabled.
    SetImageControlsEnabled(!Pixmap().isNull());
    setWindowTitle(ViewerTitle(tr("ImageViewerCaption"), tr("Profile"),
                               ModeText(tr("FitScaled"), tr("OriginalScaled")), File().name));
}
