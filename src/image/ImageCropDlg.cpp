/*
 * Wraps the cropper in a dialog with a crop and a cancel button. SetImage hands the picture to the
 * cropper and has to come before the crop; the crop button fetches the cut and then ends the
 * dialog, and the caller reads it from CroppedPixmap. Resizes reach the cropper through a timer,
 * so the frame is brought back once the size has settled.
 */
#include "image/ImageCropDlg.h"

#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "image/ImageCropper.h"
#include "widgets/QSkinButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void SkinRoundButton(QSkinButton* button, const QString& skin, const QColor& text)
{
    button->setFixedSize(120, 40);
    // Without auto-default, Enter in the dialog does not press one of the buttons by itself.
    button->setAutoDefault(false);
    button->SetSkinPixmap(ResourcePixmap(skin), false);
    button->sliceWidths[0] = 15;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 15;
    button->textColor = text;
    button->hoverTextColor = text;
    QFont font = button->font();
    font.setPixelSize(DpiScaled(11));
    button->setFont(font);
}

} // namespace

ImageCropDlg::ImageCropDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImageCropDlg"));
    // The timer that event() starts on a resize does not exist yet; Qt holds the resize event of a
    // hidden widget back until it is shown.
    resize(640, 480);
    setFocusPolicy(Qt::WheelFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    imageWidget_ = new ImageCropper(this);
    imageWidget_->setObjectName(QStringLiteral("imageWidget_"));
    // The stretch gives all spare height to the cropper; the button bar stays at 80.
    layout->addWidget(imageWidget_, 1);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget"));
    bar->setFixedHeight(80);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    cropButton_ = new QSkinButton(tr("crop"), bar);
    cropButton_->setObjectName(QStringLiteral("cropButton_"));
    cancelButton_ = new QSkinButton(tr("cancel"), bar);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    SkinRoundButton(cropButton_, QStringLiteral("btn_round_blue.png"), Qt::white);
    SkinRoundButton(cancelButton_, QStringLiteral("btn_round_white.png"), Qt::black);
    buttons->addStretch(1);
    buttons->addWidget(cropButton_);
    buttons->addSpacing(10);
    buttons->addWidget(cancelButton_);
    buttons->addStretch(1);
    layout->addWidget(bar);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(tr("ImageCropDlg"));

    resizeTimer_ = new QTimer(this);
    connect(resizeTimer_, &QTimer::timeout, this, &ImageCropDlg::OnResizeTimer);
    connect(cropButton_, &QAbstractButton::clicked, this, &ImageCropDlg::OnCropButtonClicked);
    connect(cancelButton_, &QAbstractButton::clicked, this, &ImageCropDlg::OnCancelButtonClicked);
}

void ImageCropDlg::SetImage(const QPixmap& picture)
{
    // Drops an earlier cut, so that a dialog used again and cancelled does not return the previous
    // picture.
    croppedImage_ = QPixmap();
    imageWidget_->SetImage(picture);
}

void ImageCropDlg::OnCropButtonClicked()
{
    // The cut is taken before done() ends the dialog. It is null when the frame lies wholly off
    // the picture, so CropResult alone does not promise a pixmap.
    croppedImage_ = imageWidget_->CroppedImage();
    done(CropResult);
}

void ImageCropDlg::OnCancelButtonClicked()
{
    done(CancelResult);
}

// QDialog sends Esc and the window's close button here; the override gives them the cancel
// button's result in place of QDialog::Rejected.
void ImageCropDlg::reject()
{
    done(CancelResult);
}

bool ImageCropDlg::event(QEvent* event)
{
    // Each resize starts the 100 ms anew, so dragging the border leads to one correction after the
    // last step.
    if (event->type() == QEvent::Resize)
        resizeTimer_->start(100);
    return QDialog::event(event);
}

void ImageCropDlg::OnResizeTimer()
{
    imageWidget_->KeepFrameInside();
    // The timer repeats by default; stopping it here makes it fire once per resize.
    resizeTimer_->stop();
}
