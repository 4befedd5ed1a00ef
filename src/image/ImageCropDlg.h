#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QRect>

class QSkinButton;
class QWidget;

// Cuts a picture to a rectangle the user drags over it; the whole picture
// until then. Its crop ends it with 1024 and keeps the cut pixmap, its
// cancel (or Esc) with 0x400000.
class ImageCropDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int CropResult = 1024;
    static constexpr int CancelResult = 0x400000;

    explicit ImageCropDlg(QWidget* parent = nullptr);

    void SetPixmap(const QPixmap& pixmap);
    // In the picture's own pixels; kept inside it. An empty one means all of it.
    void SetSelection(const QRect& selection);
    QRect Selection() const { return selection_; }
    // Set by the crop button.
    QPixmap CroppedPixmap() const { return cropped_; }

    QWidget* View() const { return view_; }
    QSkinButton* CropButton() const { return cropButton_; }
    QSkinButton* CancelButton() const { return cancelButton_; }
    // Where the picture is drawn in the view.
    QRect ShownRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint ToPicture(const QPoint& viewPos) const;
    void PaintView();

    QWidget* view_ = nullptr;
    QSkinButton* cropButton_ = nullptr;
    QSkinButton* cancelButton_ = nullptr;
    QPixmap pixmap_;
    QPixmap cropped_;
    QRect selection_;
    QPoint dragStart_;
    bool dragging_ = false;
};
