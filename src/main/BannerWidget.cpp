#include "main/BannerWidget.h"

#include "api/ThreadNetworkManager.h"
#include "api/Zentroapi.h"
#include "common/ImageFormats.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "widgets/PixPool.h"

#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>

namespace {

bool pressed = false;
BannerWidget::Opener opener = nullptr;

} // namespace

BannerWidget::BannerWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BannerWidget"));
    resize(350, 100);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setMinimumSize(0, 100);
    setMaximumSize(16777215, 100);
    imageBanner_ = new QLabel(this);
    imageBanner_->setObjectName(QStringLiteral("imageBanner_"));
    // The web banner's place; this strip only ever shows pictures.
    webBanner_ = new QWidget(this);
    webBanner_->setObjectName(QStringLiteral("webBanner_"));
    imageBanner_->installEventFilter(this);
}

void BannerWidget::SetOpener(Opener o)
{
    opener = o;
}

void BannerWidget::SetBannerInfo(const config_banner_info& info)
{
    info_ = info;
    const QUrl url(PixPool::ResizedImageUrl(info.image_url, 0), QUrl::TolerantMode);
    QNetworkRequest request(url);
    Zentroapi::SetUserAgent(request);
    QNetworkReply* reply = ThreadNetworkManager::ForThisThread()->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnReply(reply); });
    // A download still on its way goes with the strip.
    connect(this, &QObject::destroyed, reply, &QObject::deleteLater);
}

void BannerWidget::OnReply(QNetworkReply* reply)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const int error = int(reply->error());
    if (status != 200 || error != 0) {
        WriteTraceLog(1, QStringLiteral("BannerWidget::OnReply"), "SetBannerInfo Error [%d, %d]", status,
                      error);
        return;
    }
    ApplyPicture(reply->readAll());
}

void BannerWidget::ApplyPicture(const QByteArray& body)
{
    imageBanner_->show();
    webBanner_->hide();
    show();
    picture_ = ReadPixmapBytes(body);
    if (!picture_.isNull()) {
        picture_ = DpiScalePixmap(picture_);
        auto* blur = new QGraphicsBlurEffect;
        blur->setBlurRadius(40);
        blurred_ = QPixmap::fromImage(ApplyGraphicsEffectToImage(picture_.toImage(), blur));
        imageBanner_->setPixmap(picture_);
        update();
    }
    PlaceContent();
}

void BannerWidget::PlaceContent()
{
    QWidget* child = imageBanner_->isVisible() ? imageBanner_
        : webBanner_->isVisible()              ? webBanner_
                                               : nullptr;
    if (!child)
        return;
    const QSize target(DpiScaled(info_.width), DpiScaled(info_.height));
    const QSize size = width() < target.width() || height() < target.height() ? this->size() : target;
    child->resize(size);
    const QRect r = rect();
    child->move((r.left() + r.right()) / 2 - child->width() / 2,
                (r.top() + r.bottom()) / 2 - child->height() / 2);
}

void BannerWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), Qt::lightGray);
        return;
    }
    painter.drawPixmap(rect(), blurred_);
}

void BannerWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceContent();
}

bool BannerWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imageBanner_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressed = true;
        break;
    case QEvent::MouseButtonRelease:
        if (pressed) {
            pressed = false;
            if (!info_.url.isEmpty())
                (opener ? opener : &OpenUrl)(info_.url);
        }
        break;
    case QEvent::Enter:
        if (!info_.url.isEmpty())
            setCursor(Qt::PointingHandCursor);
        break;
    case QEvent::Leave:
        setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
    return false;
}
