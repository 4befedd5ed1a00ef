#include "image/ImageViewer.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/DateTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

QSize ImageViewer::lastSize;

namespace {

const QString kViewSkin = QStringLiteral("btn_img_view.png");

QRect Corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Places a canvas of the size along one direction of the interior: centred
// when it fits, else kept where it is unless a gap would open at an end.
int ClampAxis(int pos, int size, int start, int length)
{
    if (size <= length)
        return start + (length - size) / 2;
    if (pos > start)
        return start;
    if (pos + size < start + length)
        return start + length - size;
    return pos;
}

} // namespace

ImageViewer::ImageViewer(QWidget* parent) : QDialog(parent), contextMenu_()
{
    rotation_.rotate(90.0, Qt::ZAxis);
    SetupForm();

    zoomInAction_ = new QAction(tr("Zoom In"), this);
    zoomInAction_->setShortcut(QKeySequence(Qt::Key_Plus));
    zoomInCtrlAction_ = new QAction(this);
    zoomInCtrlAction_->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Equal));
    zoomOutAction_ = new QAction(tr("Zoom Out"), this);
    zoomOutAction_->setShortcut(QKeySequence(Qt::Key_Minus));
    zoomOutCtrlAction_ = new QAction(this);
    zoomOutCtrlAction_->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Minus));
    rotateAction_ = new QAction(tr("Rotate"), this);
    copyAction_ = new QAction(tr("Copy"), this);
    copyAction_->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_C));
    originalAction_ = new QAction(this);
    originalAction_->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_1));
    fitAction_ = new QAction(this);
    fitAction_->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_0));
    for (QAction* a : { zoomInAction_, zoomInCtrlAction_, zoomOutAction_, zoomOutCtrlAction_, rotateAction_,
                        copyAction_, originalAction_, fitAction_ })
        addAction(a);
    connect(zoomInAction_, &QAction::triggered, this, &ImageViewer::OnImageZoomIn);
    connect(zoomInCtrlAction_, &QAction::triggered, this, &ImageViewer::OnImageZoomIn);
    connect(zoomOutAction_, &QAction::triggered, this, &ImageViewer::OnImageZoomOut);
    connect(zoomOutCtrlAction_, &QAction::triggered, this, &ImageViewer::OnImageZoomOut);
    connect(rotateAction_, &QAction::triggered, this, &ImageViewer::OnImageRotate);
    connect(copyAction_, &QAction::triggered, this, &ImageViewer::OnImageCopy);
    connect(originalAction_, &QAction::triggered, this, &ImageViewer::OnButtonViewOriginal);
    connect(fitAction_, &QAction::triggered, this, &ImageViewer::OnButtonViewFit);

    loadingPixmap_ = ShrinkPixmapToFit(ResourcePixmap(QStringLiteral("loading.png")),
                                       QSize(DpiScaled(100), DpiScaled(100)));
    itemBgPixmap_ = ResourcePixmap(QStringLiteral("btn_img_view_item_bg.png"));

    setMouseTracking(true);
    SetMenuStyle(this);
    ScaleWidgetTreeForDpi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(tr("ImageViewerCaption"));
}

ImageViewer::~ImageViewer()
{
    QPixmapCache::clear();
}

QSize ImageViewer::LastSize()
{
    return lastSize;
}

void ImageViewer::ResetLastSize()
{
    lastSize = QSize();
}

QSkinButton* ImageViewer::MakeToolButton(const QRect& crop, int width, const QString& text,
                                         const QString& tip)
{
    auto* b = new QSkinButton(buttonWidget_);
    b->SetSkinPixmap(ResourcePixmap(kViewSkin, crop), false);
    b->setFocusPolicy(Qt::NoFocus);
    if (!text.isEmpty()) {
        b->setText(text);
        b->textPos = QPoint(DpiScaled(37), 0);
        // The width is the skin's; a longer translation widens the button
        // past its icon rather than losing its end.
        width = qMax(width, b->textPos.x() + b->fontMetrics().horizontalAdvance(text) + DpiScaled(12));
        b->textAlign = Qt::AlignLeft | Qt::AlignVCenter;
        b->textColor = Qt::white;
        b->hoverTextColor = Qt::white;
        b->disabledTextColor = QColor(150, 150, 150);
        b->sliceWidths[0] = 40;
        b->sliceWidths[1] = 1;
        b->sliceWidths[2] = 40;
    } else {
        b->textVisible = false;
        b->setToolTip(tip);
    }
    b->setFixedSize(width, 30);
    return b;
}

void ImageViewer::SetupForm()
{
    setObjectName(QStringLiteral("ImageViewer"));
    resize(850, 500);
    setMinimumSize(850, 500);
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);

    auto* control = new QHBoxLayout();
    control->setObjectName(QStringLiteral("controlLayout_"));
    control->setSpacing(6);
    const auto makePaging = [this](const QString& name, const QRect& crop) {
        auto* b = new QSkinButton(this);
        b->setObjectName(name);
        b->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_img_view_paging.png"), crop), false);
        b->imageSize = QSize(DpiScaled(24), DpiScaled(48));
        b->textVisible = false;
        b->setFixedWidth(35);
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    prevButton_ = makePaging(QStringLiteral("prevButton_"), Corners(0, 0, 99, 47));
    nextButton_ = makePaging(QStringLiteral("nextButton_"), Corners(0, 49, 99, 96));
    control->addWidget(prevButton_);
    control->addStretch(1);
    control->addWidget(nextButton_);
    vertical->addLayout(control, 1);

    auto* tool = new QHBoxLayout();
    tool->setObjectName(QStringLiteral("toolLayout_"));
    tool->setSpacing(6);
    tool->addStretch(1);
    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setFixedHeight(70);
    buttonWidget_->installEventFilter(this);
    tool->addWidget(buttonWidget_);
    tool->addStretch(1);
    vertical->addLayout(tool);

    auto* buttons = new QHBoxLayout(buttonWidget_);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(5);
    buttons->setContentsMargins(15, 20, 15, 20);
    showCheckWidget_ = new QWidget(buttonWidget_);
    showCheckWidget_->setObjectName(QStringLiteral("showCheckWidget_"));
    showCheckWidget_->setFixedHeight(30);
    showCheckWidget_->installEventFilter(this);
    auto* check = new QHBoxLayout(showCheckWidget_);
    check->setObjectName(QStringLiteral("horizontalLayout"));
    check->setSpacing(0);
    check->setContentsMargins(10, 0, 10, 0);
    showCheckBox_ = new QSkinCheckButton(tr("Show Always"), showCheckWidget_);
    showCheckBox_->setObjectName(QStringLiteral("showCheckBox_"));
    showCheckBox_->textColor = Qt::white;
    showCheckBox_->indicatorOpacity = 0.5;
    showCheckBox_->setFocusPolicy(Qt::NoFocus);
    check->addWidget(showCheckBox_);
    buttons->addWidget(showCheckWidget_);

    originalButton_ = MakeToolButton(Corners(0, 62, 402, 91), 120, tr("original"), QString());
    fitButton_ = MakeToolButton(Corners(0, 93, 402, 122), 120, tr("fit"), QString());
    zoomoutButton_ = MakeToolButton(Corners(0, 31, 122, 60), 30, QString(), tr("Zoom Out"));
    zoominButton_ = MakeToolButton(Corners(0, 0, 122, 29), 30, QString(), tr("Zoom In"));
    rotationButton_ = MakeToolButton(Corners(0, 248, 122, 277), 30, QString(), tr("Rotate"));
    downButton_ = MakeToolButton(Corners(0, 155, 490, 184), 130, tr("Save to pc"), QString());
    cloudButton_ = MakeToolButton(Corners(0, 186, 558, 215), 140, tr("Save to Drive"), QString());
    fileViewButton_ = MakeToolButton(Corners(0, 217, 122, 246), 30, QString(), tr("VoruDaz"));
    originalButton_->setObjectName(QStringLiteral("originalButton_"));
    fitButton_->setObjectName(QStringLiteral("fitButton_"));
    zoomoutButton_->setObjectName(QStringLiteral("zoomoutButton_"));
    zoominButton_->setObjectName(QStringLiteral("zoominButton_"));
    rotationButton_->setObjectName(QStringLiteral("rotationButton_"));
    downButton_->setObjectName(QStringLiteral("downButton_"));
    cloudButton_->setObjectName(QStringLiteral("cloudButton_"));
    fileViewButton_->setObjectName(QStringLiteral("fileViewButton_"));
    for (QSkinButton* b : { originalButton_, fitButton_, zoomoutButton_, zoominButton_, rotationButton_ })
        buttons->addWidget(b);
    buttons->addSpacing(10);
    for (QSkinButton* b : { downButton_, cloudButton_, fileViewButton_ })
        buttons->addWidget(b);

    canvas_ = new QWidget(this);
    canvas_->setObjectName(QStringLiteral("canvas_"));
    canvas_->setMouseTracking(true);
    canvas_->installEventFilter(this);
    canvas_->lower();

    connect(originalButton_, &QAbstractButton::clicked, this, &ImageViewer::OnButtonViewOriginal);
    connect(fitButton_, &QAbstractButton::clicked, this, &ImageViewer::OnButtonViewFit);
    connect(zoomoutButton_, &QAbstractButton::clicked, this, &ImageViewer::OnImageZoomOut);
    connect(zoominButton_, &QAbstractButton::clicked, this, &ImageViewer::OnImageZoomIn);
    connect(rotationButton_, &QAbstractButton::clicked, this, &ImageViewer::OnImageRotate);
    connect(showCheckBox_, &QAbstractButton::clicked, this, &ImageViewer::OnButtonCheckShowAlways);

    AppConfig* config = AppConfig::instance();
    cloudButton_->setVisible(config->useCloudDrive && config->useDriveSave);
}

// ---- showing a file ----

bool ImageViewer::HasOpenLabel() const
{
    return !file_.id.isEmpty() && file_.owner != -1 && file_.type == 1 && file_.id != QLatin1String("AA");
}

void ImageViewer::SetImage(const file_info& file, QPixmap picture)
{
    file_ = file;
    AppConfig* config = AppConfig::instance();
    cloudButton_->setVisible(file_.vote == 0 && config->useCloudDrive && config->useDriveSave);
    cardMessage_.clear();
    if (picture.isNull()) {
        pixmap_ = QPixmap();
    } else if (file_.owner == -1) {
        if (file_.id.isEmpty())
            cardMessage_ = tr("This item does not have an attached image.");
        else
            cardMessage_ = tr("The original file is deleted or unavailable.");
        pixmap_ = file_.type == 1 && !file_.id.isEmpty() ? ComposeFileCard(file_, picture, cardMessage_)
                                                         : ComposeMessageCard(picture, cardMessage_);
    } else if (file_.id == QLatin1String("AA")) {
        cardMessage_ = tr("The original file has expired and cannot be loaded.");
        pixmap_ = ComposeMessageCard(picture, cardMessage_);
    } else if (file_.type == 2) {
        pixmap_ = picture;
    } else if (file_.type == 3) {
        cardMessage_ = tr("Please play in a separate player after you save the file.");
        pixmap_ = ComposeMessageCard(picture, cardMessage_);
    } else {
        pixmap_ = ComposeFileCard(file_, picture, QString());
    }
    Relayout();
    UpdateView();
    update();
}

QString ImageViewer::ViewerTitle(const QString& caption, const QString& place, const QString& mode,
                                 const QString& name)
{
    if (name.isEmpty())
        return caption;
    // One fill per part: a name that reads like a placeholder stays as it is.
    // Brackets close on their words, as English writes them: "(Post) [Fit to screen]".
    return caption + QStringLiteral(" (%0)").arg(place) + QStringLiteral(" [%0] - %1").arg(mode, name);
}

QPixmap ImageViewer::ComposeMessageCard(const QPixmap& picture, const QString& message) const
{
    const QPixmap square = ScalePixmapToFill(picture, DpiScaled(500), DpiScaled(500));
    QPixmap card(std::max(DpiScaled(400), square.width()), square.height() + DpiScaled(150));
    card.fill(Qt::transparent);
    QPainter painter(&card);
    painter.drawPixmap((card.width() - square.width()) / 2, DpiScaled(30), square);
    const QRect text(0, square.height() + DpiScaled(50), card.width(),
                     card.height() - square.height() - DpiScaled(50));
    DrawTextInRect(&painter, text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, message, 10, true,
                   Qt::white, false, false);
    return card;
}

QPixmap ImageViewer::ComposeFileCard(const file_info& file, const QPixmap& icon, const QString& message) const
{
    QPixmap card(std::max(DpiScaled(400), icon.width()), icon.height() + DpiScaled(150));
    card.fill(Qt::transparent);
    QPainter painter(&card);
    const int h = (card.height() - 1) / 2;
    const int w = (card.width() - 1) / 2;
    painter.drawPixmap(w - icon.width() / 2, h - icon.height(), icon);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    QRect line(0, h + DpiScaled(20), card.width(), card.height() - h - DpiScaled(20));
    if (file.owner == -1) {
        DrawTextInRect(&painter, line, flags, message, 11, true, Qt::white, false, false);
        return card;
    }
    const QString lines[] = { file.name, ownerName_,
                              DateTimeText(file.created) + QStringLiteral(" | ")
                                  + FileSizeText(quint64(std::max<qint64>(0, file.size))) };
    for (const QString& text : lines) {
        const QRect box = DrawTextInRect(&painter, line, flags, text, 11, true, Qt::white, false, true);
        const int top = (box.isNull() ? line.top() : box.bottom() + 1) + 5;
        line.setTop(top);
    }
    return card;
}

// ---- layout ----

QRect ImageViewer::Interior() const
{
    return rect().adjusted(2, 2, -2, -2);
}

void ImageViewer::LayoutFit()
{
    if (pixmap_.isNull()) {
        canvas_->resize(loadingPixmap_.size());
        canvas_->move((width() - canvas_->width()) / 2, (height() - canvas_->height()) / 2);
    } else if (width() < pixmap_.width() || height() < pixmap_.height()) {
        canvas_->setGeometry(2, 2, width() - 4, height() - 4);
        draggable_ = false;
    } else {
        canvas_->resize(pixmap_.size());
        canvas_->move((width() - canvas_->width()) / 2, (height() - canvas_->height()) / 2);
    }
    canvas_->lower();
}

void ImageViewer::LayoutOriginal()
{
    const QSize size = pixmap_.isNull() ? loadingPixmap_.size() : pixmap_.size();
    canvas_->resize(size);
    canvas_->move((width() - size.width()) / 2, (height() - size.height()) / 2);
    canvas_->lower();
    if (!pixmap_.isNull())
        draggable_ = width() < size.width() || height() < size.height();
}

void ImageViewer::Relayout()
{
    zoomed_ = false;
    if (fitMode_ != 0)
        LayoutFit();
    else
        LayoutOriginal();
}

QPoint ImageViewer::ClampedCanvasPos(const QPoint& topLeft, const QSize& size) const
{
    const QRect in = Interior();
    return QPoint(ClampAxis(topLeft.x(), size.width(), in.left(), in.width()),
                  ClampAxis(topLeft.y(), size.height(), in.top(), in.height()));
}

void ImageViewer::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const QRect in = Interior();
    if (fitMode_ != 0) {
        LayoutFit();
        // Fitted again: the zoom is gone, and the title says so.
        if (zoomed_) {
            zoomed_ = false;
            UpdateView();
        }
        draggable_ = in.width() < canvas_->width() || in.height() < canvas_->height();
        if (draggable_) {
            canvas_->resize(in.size());
            canvas_->move((width() - in.width()) / 2, (height() - in.height()) / 2);
            return;
        }
    }
    draggable_ = in.width() < canvas_->width() || in.height() < canvas_->height();
    canvas_->move(ClampedCanvasPos(canvas_->pos(), canvas_->size()));
}

// ---- zoom, rotation, modes, copy ----

bool ImageViewer::CanZoomOut() const
{
    return canvas_->width() >= 10 && canvas_->height() >= 10 && scale_ >= 0.1;
}

void ImageViewer::OnImageZoomIn()
{
    if (file_.type != 2 || scale_ > 2.0)
        return;
    const QRect grown = canvas_->geometry().adjusted(-70, -70, 70, 70);
    canvas_->setGeometry(grown);
    const QRect in = Interior();
    draggable_ = in.width() < grown.width() || in.height() < grown.height();
    zoomed_ = true;
    UpdateView();
}

void ImageViewer::OnImageZoomOut()
{
    if (file_.type != 2 || !CanZoomOut())
        return;
    const QRect shrunk = canvas_->geometry().adjusted(70, 70, -70, -70);
    if (shrunk.width() <= 0 || shrunk.height() <= 0)
        return;
    canvas_->setGeometry(shrunk);
    const QRect in = Interior();
    if (in.width() < shrunk.width() || in.height() < shrunk.height()) {
        draggable_ = true;
        canvas_->move(ClampedCanvasPos(shrunk.topLeft(), shrunk.size()));
        setCursor(Qt::OpenHandCursor);
    } else {
        draggable_ = false;
        canvas_->move((width() - shrunk.width()) / 2, (height() - shrunk.height()) / 2);
        setCursor(Qt::ArrowCursor);
    }
    zoomed_ = true;
    UpdateView();
}

QString ImageViewer::ModeText(const QString& fitText, const QString& originalText) const
{
    if (zoomed_ && !pixmap_.isNull() && pixmap_.width() > 0) {
        const QSize shown = pixmap_.size().scaled(canvas_->size(), Qt::KeepAspectRatio);
        return QStringLiteral("%1%").arg(qRound(100.0 * shown.width() / pixmap_.width()));
    }
    return fitMode_ != 0 ? fitText : originalText;
}

void ImageViewer::OnImageRotate()
{
    if (pixmap_.isNull())
        return;
    pixmap_ = pixmap_.transformed(rotation_, Qt::FastTransformation);
    Relayout();
    UpdateView();
    update();
}

void ImageViewer::OnButtonViewFit()
{
    zoomed_ = false;
    fitMode_ = 1;
    LayoutFit();
    UpdateView();
    update();
}

void ImageViewer::OnButtonViewOriginal()
{
    zoomed_ = false;
    fitMode_ = 0;
    LayoutOriginal();
    UpdateView();
    update();
}

void ImageViewer::OnImageCopy()
{
    if (pixmap_.isNull())
        return;
    QApplication::clipboard()->setImage(pixmap_.toImage());
    Header()->ShowTrayMessage(tr("Notice"), tr("Image was copied."));
}

void ImageViewer::SetImageControlsEnabled(bool enabled)
{
    for (QAction* a : { zoomInAction_, zoomInCtrlAction_, zoomOutAction_, zoomOutCtrlAction_, rotateAction_,
                        copyAction_, originalAction_, fitAction_ })
        a->setEnabled(enabled);
    for (QSkinButton* b : { zoominButton_, zoomoutButton_, rotationButton_, originalButton_, fitButton_ })
        b->setEnabled(enabled);
}

void ImageViewer::OnButtonCheckShowAlways()
{
    if (UserConfig* settings = UserConfig::instance())
        settings->SetImageViewShowToolBox(showCheckBox_->isChecked());
}

// ---- painting ----

void ImageViewer::PaintCanvas()
{
    QPainter painter(canvas_);
    painter.fillRect(canvas_->rect(), Qt::black);
    const QPixmap& picture = pixmap_.isNull() ? loadingPixmap_ : pixmap_;
    if (!picture.isNull() && picture.width() > 0) {
        const QSize size = picture.size().scaled(canvas_->size(), Qt::KeepAspectRatio);
        const QRect target(
            QPoint((canvas_->width() - size.width()) / 2, (canvas_->height() - size.height()) / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawPixmap(target, picture);
        scale_ = double(size.width()) / double(picture.width());
    }
    if (file_.type == 2 && file_.owner != -1) {
        const bool zoomIn = scale_ <= 2.0;
        const bool zoomOut = CanZoomOut();
        zoomInAction_->setEnabled(zoomIn);
        zoomInCtrlAction_->setEnabled(zoomIn);
        zoominButton_->setEnabled(zoomIn);
        zoomOutAction_->setEnabled(zoomOut);
        zoomOutCtrlAction_->setEnabled(zoomOut);
        zoomoutButton_->setEnabled(zoomOut);
    }
    if (pixmap_.isNull())
        DrawTextInRect(&painter, canvas_->rect(), Qt::AlignCenter, QStringLiteral("%0%").arg(percent_), 11,
                       true, Qt::gray, false, false);
}

void ImageViewer::PaintToolBar()
{
    QPainter painter(buttonWidget_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor colour(80, 80, 80, 130);
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawRoundedRect(buttonWidget_->rect().adjusted(0, 10, -1, -10), 3, 3);
}

void ImageViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!HasOpenLabel()) {
        openRect_ = QRect();
        return;
    }
    const QRect below(0, canvas_->geometry().bottom() + 1 + 7, width(), DpiScaled(40));
    const QRect text = DrawTextInRect(&painter, below, Qt::AlignHCenter | Qt::AlignTop, tr("Open"), 12, true,
                                      Qt::white, false, true);
    openRect_ = text.adjusted(-35, -5, 35, 6);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(openRect_, 15, 15);
}

bool ImageViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas_) {
        switch (event->type()) {
        case QEvent::Paint:
            PaintCanvas();
            return true;
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton && draggable_) {
                setCursor(Qt::ClosedHandCursor);
                grabOffset_ = e->globalPos() - canvas_->frameGeometry().topLeft();
                dragging_ = true;
            }
            break;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            setCursor(dragging_ ? Qt::ClosedHandCursor : draggable_ ? Qt::OpenHandCursor : Qt::ArrowCursor);
            if ((e->buttons() & Qt::LeftButton) && draggable_ && dragging_)
                canvas_->move(ClampedCanvasPos(e->globalPos() - grabOffset_, canvas_->size()));
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton && draggable_) {
                setCursor(Qt::OpenHandCursor);
                dragging_ = false;
            }
            break;
        }
        case QEvent::Leave:
            setCursor(Qt::ArrowCursor);
            break;
        default:
            break;
        }
    } else if (watched == buttonWidget_ && event->type() == QEvent::Paint) {
        if (buttonWidget_->isVisible())
            PaintToolBar();
        return true;
    } else if (watched == showCheckWidget_ && event->type() == QEvent::Paint) {
        if (showCheckWidget_->isVisible()) {
            QPainter painter(showCheckWidget_);
            DrawThreeSlicePixmap(&painter, showCheckWidget_->rect(), itemBgPixmap_, DpiScaled(5),
                                 DpiScaled(1), DpiScaled(5));
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- mouse and wheel ----

bool ImageViewer::IsOverControls(const QPoint& pos) const
{
    return pos.x() < prevButton_->width() || pos.x() >= width() - nextButton_->width()
        || pos.y() >= height() - buttonWidget_->height();
}

void ImageViewer::SetControlsVisible(bool visible)
{
    prevButton_->setVisible(visible);
    nextButton_->setVisible(visible);
    buttonWidget_->setVisible(visible);
}

void ImageViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (HasOpenLabel())
        setCursor(openRect_.contains(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!showCheckBox_->isChecked()) {
        const bool over = IsOverControls(event->pos());
        if (over)
            setCursor(Qt::ArrowCursor);
        SetControlsVisible(over);
    }
    QDialog::mouseMoveEvent(event);
}

void ImageViewer::leaveEvent(QEvent* event)
{
    if (!showCheckBox_->isChecked())
        SetControlsVisible(false);
    QDialog::leaveEvent(event);
}

void ImageViewer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && HasOpenLabel())
        pressPos_ = openRect_.contains(event->pos()) ? event->pos() : QPoint(0, 0);
    QDialog::mousePressEvent(event);
}

void ImageViewer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && HasOpenLabel()) {
        const bool pending = !pressPos_.isNull();
        const bool near = (event->pos() - pressPos_).manhattanLength() < 20;
        pressPos_ = QPoint(0, 0);
        if (pending && near) {
            OpenCurrentFile();
            return;
        }
    } else if (event->button() == Qt::RightButton && !openRect_.contains(event->pos())) {
        contextMenu_.popup(event->globalPos());
    }
    QDialog::mouseReleaseEvent(event);
}

void ImageViewer::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    const bool vertical = event->angleDelta().x() == 0 || delta != 0;
    if (vertical && event->modifiers() == Qt::ControlModifier) {
        if (delta > 0)
            OnImageZoomIn();
        else
            OnImageZoomOut();
    } else if (vertical && event->modifiers() == Qt::NoModifier) {
        if (delta > 0)
            OnPrevClicked();
        else
            OnNextClicked();
    }
    QDialog::wheelEvent(event);
}

// ---- showing, closing ----

void ImageViewer::BuildContextMenu()
{
    contextMenu_.addAction(zoomInAction_);
    contextMenu_.addAction(zoomOutAction_);
    contextMenu_.addAction(rotateAction_);
    contextMenu_.addAction(copyAction_);
}

void ImageViewer::showEvent(QShowEvent* event)
{
    if (firstShow_ == 1) {
        BuildContextMenu();
        if (lastSize.isValid()) {
            resize(lastSize);
        } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            resize(std::max(minimumWidth(), area.width() / 2), std::max(minimumHeight(), area.height() / 2));
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        firstShow_ = 0;
        UserConfig* settings = UserConfig::instance();
        const bool always = settings ? settings->GetImageViewShowToolBox() : true;
        showCheckBox_->setChecked(always);
        SetControlsVisible(always);
    }
    QDialog::showEvent(event);
}

void ImageViewer::StoreLastSize()
{
    if (!isMaximized())
        lastSize = size();
}

void ImageViewer::closeEvent(QCloseEvent* event)
{
    if (CloseModalAbove(this)) {
        event->ignore();
        QTimer::singleShot(100, this, [this] { close(); });
        return;
    }
    StoreLastSize();
    dragging_ = false;
    grabOffset_ = QPoint();
    QDialog::closeEvent(event);
}

void ImageViewer::reject()
{
    StoreLastSize();
    QDialog::reject();
}

void ImageViewer::OnDownloadProgress(void* viewer, QString, qint64 received, qint64 total, bool*)
{
    if (!viewer || total == 0)
        return;
    auto* self = static_cast<ImageViewer*>(viewer);
    self->percent_ = int(received * 100 / total);
    self->canvas_->update();
}
