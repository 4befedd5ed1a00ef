#pragma once

#include <QDialog>
#include <QPixmap>

class ImageCropper;
class QSkinButton;
class QTimer;

// Cuts a square out of a picture (the profile photo): the cropper shows the
// picture and its frame; crop ends the dialog with 0x400 and keeps the cut
// at the picture's own resolution, cancel (or Esc) with 0x400000.
class ImageCropDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int CropResult = 0x400;
    static constexpr int CancelResult = 0x400000;

    explicit ImageCropDlg(QWidget* parent = nullptr);

    void SetImage(const QPixmap& picture);
    // Set by the crop button; null until then.
    QPixmap CroppedPixmap() const { return croppedImage_; }

    ImageCropper* Cropper() const { return imageWidget_; }
    QSkinButton* CropButton() const { return cropButton_; }
    QSkinButton* CancelButton() const { return cancelButton_; }
    QTimer* ResizeTimer() const { return resizeTimer_; }

public slots:
    void OnResizeTimer();
    void OnCropButtonClicked();
    void OnCancelButtonClicked();

protected:
    bool event(QEvent* event) override;
    void reject() override;

private:
    ImageCropper* imageWidget_ = nullptr;
    QSkinButton* cropButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;
    QPixmap croppedImage_;
    QTimer* resizeTimer_ = nullptr;
};
