/*
 * Shows a floating window of thumbnails and reports the key of the one double-clicked. SetImages
 * turns each entry into a list item that carries its key, and the double click emits that key and
 * hides the window. Esc, closing and losing activation hide it as well, so the object and its
 * pictures stay for the next show. The window has no system frame, so the title bar and border are
 * painted here and dragging is done by the mouse handlers.
 */
#include "image/ImagePickWidget.h"

#include "common/PaintHelpers.h"
#include "common/StyleSheets.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "widgets/PickerPopups.h"

#include <QAction>
#include <QCloseEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QColor kLine(217, 217, 217);
constexpr int kCell = 100;
constexpr int kTitleHeight = 40;

} // namespace

ImagePickWidget::ImagePickWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImagePickWidget"));
    resize(550, 320);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(5);
    // The top margin leaves room for the painted title bar.
    layout->setContentsMargins(10, 50, 10, 10);
    imageList_ = new QListWidget(this);
    imageList_->setObjectName(QStringLiteral("imageListWidget_"));
    imageList_->setFrameShape(QFrame::NoFrame);
    imageList_->setFrameShadow(QFrame::Plain);
    imageList_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(imageList_);

    SetScrollBarStyle(imageList_);
    // Static keeps the user from dragging thumbnails around, which icon mode would otherwise
    // allow; setViewMode leaves a movement set explicitly before it alone.
    imageList_->setMovement(QListView::Static);
    imageList_->setViewMode(QListView::IconMode);
    const QSize cell(DpiScaled(kCell), DpiScaled(kCell));
    imageList_->setGridSize(cell);
    imageList_->setIconSize(cell);
    // Appends to the sheet the list already has, so rules set before this point stay in force.
    imageList_->setStyleSheet(imageList_->styleSheet()
                              + QStringLiteral("QListView::item:selected { border: 0px; }\n")
                              + QStringLiteral("QListView::item:hover { background: transparent }\n"));
    connect(imageList_, &QListWidget::itemDoubleClicked, this, &ImagePickWidget::OnItemDoubleClicked);

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    // Esc takes the same way as any other close, through closeEvent, and so ends in hide().
    connect(AddKeyAction(this, QKeySequence(Qt::Key_Escape)), &QAction::triggered, this, &QWidget::close);
    ScaleWidgetTreeForDpi(this);
}

// New entries go behind those already in the list, which is not cleared here. At scale 1 each
// picture is drawn 90 x 90 in the middle of a transparent 100 x 100 canvas, so neighbours keep a
// gap of 10.
void ImagePickWidget::SetImages(const QString& title, const QVector<Entry>& entries)
{
    title_ = title;
    const int side = DpiScaled(kCell);
    const int inset = DpiScaled(5);
    for (const Entry& entry : entries) {
        QPixmap canvas(side, side);
        canvas.fill(Qt::transparent);
        {
            // The inner block ends the painter before the canvas is copied into the icon; a pixmap
            // must not be copied while it is being painted on.
            QPainter painter(&canvas);
            DrawRoundPixmap(&painter, canvas.rect().adjusted(inset, inset, -inset, -inset),
                            QPixmap::fromImage(entry.image));
        }
        auto* item = new QListWidgetItem(QIcon(canvas), QString());
        item->setData(Qt::UserRole, entry.key);
        imageList_->addItem(item);
    }
    update();
}

void ImagePickWidget::OnItemDoubleClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const QVariant key = item->data(Qt::UserRole);
    // An item without a key emits nothing and leaves the window open.
    if (key.isNull())
        return;
    // The signal goes out before hide(), so directly connected slots run while the window is still
    // visible.
    emit sig_PixmapSelected(key.toString());
    hide();
}

bool ImagePickWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    return QWidget::event(event);
}

void ImagePickWidget::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps Qt from finishing the close, so even a delete-on-close
    // attribute would not destroy the widget.
    event->ignore();
    hide();
}

void ImagePickWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    dragStart_ = event->pos();
}

void ImagePickWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // Positions are relative to the window, which follows the mouse, so dragStart_ stays valid for
    // the whole drag. Pressed at (50, 10) and moved to (58, 13), the window shifts by (8, 3) and
    // the mouse is over (50, 10) again.
    if (event->buttons() != Qt::NoButton)
        move(pos() + event->pos() - dragStart_);
}

void ImagePickWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QPen pen(kLine, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    // A one pixel outline is drawn one pixel wider and higher than its rectangle, so ending at
    // width - 2 puts the line on the last visible column.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    const QRect bar(QPoint(0, 0), QPoint(width() - 1, DpiScaled(kTitleHeight) - 1));
    if (!title_.isEmpty()) {
        DrawTextInRect(&painter, bar.adjusted(DpiScaled(10), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       title_, 9, true, Qt::black, false, false);
    }
    // Sets the line's pen again, whatever the title text has left in the painter.
    painter.setPen(pen);
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
}

void ImagePickWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitWindowToScreen(this);
}
