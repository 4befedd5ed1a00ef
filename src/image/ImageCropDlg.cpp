#include "image/ImageCropDlg.h"

#include "image/DpiScale.h"
#include "widgets/DialogButtonStyles.h"
#include "widgets/QSkinButton.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int kViewSide = 400;

} // namespace

ImageCropDlg::ImageCropDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImageCropDlg"));
    setWindowTitle(tr("ImageCropDlg"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 10, 10, 10);
    view_ = new QWidget(this);
    view_->setObjectName(QStringLiteral("cropView_"));
    view_->setFixedSize(kViewSide, kViewSide);
    view_->setCursor(Qt::CrossCursor);
    view_->installEventFilter(this);
    layout->addWidget(view_);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    cancelButton_ = new QSkinButton(tr("cancel"), this);
    cropButton_ = new QSkinButton(tr("crop"), this);
    for (QSkinButton* button : { cancelButton_, cropButton_ }) {
        button->setFixedSize(90, 30);
        buttons->addWidget(button);
    }
    SetWhiteButtonStyle(cancelButton_);
    SetAccentButtonStyle(cropButton_);
    layout->addLayout(buttons);
    connect(cancelButton_, &QAbstractButton::clicked, this, [this] { done(CancelResult); });
    connect(cropButton_, &QAbstractButton::clicked, this, [this] {
        cropped_ = pixmap_.copy(selection_);
        done(CropResult);
    });
    ScaleWidgetTreeForDpi(this);
}

void ImageCropDlg::SetPixmap(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    cropped_ = QPixmap();
    selection_ = pixmap_.rect();
    view_->update();
}

void ImageCropDlg::SetSelection(const QRect& selection)
{
    const QRect kept = selection.normalized() & pixmap_.rect();
    selection_ = kept.isEmpty() ? pixmap_.rect() : kept;
    view_->update();
}

QRect ImageCropDlg::ShownRect() const
{
    if (pixmap_.isNull())
        return QRect();
    const QSize shown = pixmap_.size().scaled(view_->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((view_->width() - shown.width()) / 2, (view_->height() - shown.height()) / 2), shown);
}

QPoint ImageCropDlg::ToPicture(const QPoint& viewPos) const
{
    const QRect shown = ShownRect();
    if (shown.isEmpty())
        return QPoint();
    const int x = qBound(0, viewPos.x() - shown.left(), shown.width());
    const int y = qBound(0, viewPos.y() - shown.top(), shown.height());
    return QPoint(int(qint64(x) * pixmap_.width() / shown.width()),
                  int(qint64(y) * pixmap_.height() / shown.height()));
}

void ImageCropDlg::PaintView()
{
    QPainter painter(view_);
    painter.fillRect(view_->rect(), QColor(64, 64, 64));
    const QRect shown = ShownRect();
    if (shown.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(shown, pixmap_);
    const double sx = double(shown.width()) / pixmap_.width();
    const double sy = double(shown.height()) / pixmap_.height();
    const QRectF cut(shown.left() + selection_.left() * sx, shown.top() + selection_.top() * sy,
                     selection_.width() * sx, selection_.height() * sy);
    // What falls outside the cut is dimmed.
    QPainterPath outside;
    outside.addRect(shown);
    QPainterPath inside;
    inside.addRect(cut);
    painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 120));
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.drawRect(cut.adjusted(0, 0, -1, -1));
}

bool ImageCropDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view_)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        PaintView();
        return true;
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && !pixmap_.isNull()) {
            dragging_ = true;
            dragStart_ = ToPicture(press->pos());
        }
        break;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        if (!dragging_)
            break;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QRect dragged = QRect(dragStart_, ToPicture(mouse->pos())).normalized();
        // A click without a drag keeps the cut as it was.
        if (dragged.width() > 1 && dragged.height() > 1)
            SetSelection(dragged);
        if (event->type() == QEvent::MouseButtonRelease)
            dragging_ = false;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
