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
    SetImageControlsEnabled(!Pixmap().isNull());
    QString title = tr("ImageViewerCaption");
    if (!File().name.isEmpty()) {
        title += QStringLiteral(" ( %0 )").arg(tr("Profile"));
        title += QStringLiteral(" [ %0 ] - %1").arg(IsFitMode() ? tr("FitScaled") : tr("OriginalScaled"), File().name);
    }
    setWindowTitle(title);
}
