#include "notify/NotifyDlg.h"

#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

NotifyDlg::NotifyDlg(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(DpiScaled(300), DpiScaled(96));
}

void NotifyDlg::SetTexts(const QString& caption, const QString& headline, const QStringList& boldNames,
                         const QString& body)
{
    caption_ = caption;
    headline_ = headline;
    boldNames_ = boldNames;
    body_ = body;
    update();
}

QRect NotifyDlg::TargetRect(const QSize& size)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Inclusive edges, 5 pixels inside the work area.
    QRect r(QPoint(0, 0), size);
    r.moveBottomRight(QPoint(area.right() - 5, area.bottom() - 5));
    return r;
}

void NotifyDlg::showEvent(QShowEvent* event)
{
    if (pendingRaise_) {
        pendingRaise_ = false;
        StartRaising();
    }
    QDialog::showEvent(event);
}

void NotifyDlg::StartRaising()
{
    // Without a session the toast stays where the window system puts it.
    if (!SessionState::SignedIn())
        return;
    target_ = TargetRect(size());
    UserConfig* settings = UserConfig::instance();
    const bool fromRight = !settings || settings->GetPushAnimation() == 1;
    const int x1 = target_.left(), y1 = target_.top(), x2 = target_.right(), y2 = target_.bottom();
    collapsed_ = fromRight ? QRect(QPoint(x2, y1), QPoint(x2 - 1, y2)) : QRect(QPoint(x1, y2), QPoint(x2, y2 - 1));
    setMinimumSize(0, 0);
    auto* animation = new QPropertyAnimation(this, "geometry", this);
    animation->setStartValue(collapsed_);
    animation->setEndValue(target_);
    animation->setDuration(fromRight ? 900 : 500);
    animation->setEasingCurve(fromRight ? QEasingCurve::InOutBack : QEasingCurve::Linear);
    if (autoClose_) {
        connect(animation, &QAbstractAnimation::finished, this,
                [this] { QTimer::singleShot(StayMs, this, &NotifyDlg::StartClosing); });
    }
    setGeometry(collapsed_);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void NotifyDlg::StartClosing()
{
    auto* animation = new QPropertyAnimation(this, "geometry", this);
    animation->setStartValue(geometry());
    animation->setEndValue(collapsed_);
    animation->setDuration(500);
    connect(animation, &QAbstractAnimation::finished, this, &QWidget::close);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void NotifyDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, Qt::white);
    const int strip = DpiScaled(24);
    const int pad = DpiScaled(10);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), strip), AccentColor);
    painter.setPen(LineColor);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    QFont font = this->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect captionRect(r.left() + pad, r.top(), r.width() - 2 * pad, strip);
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(caption_, Qt::ElideRight, captionRect.width()));
    painter.setPen(DefaultTextColor);
    const QRect headRect(r.left() + pad, r.top() + strip + DpiScaled(6), r.width() - 2 * pad, DpiScaled(20));
    painter.drawText(headRect, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(headline_, Qt::ElideRight, headRect.width()));
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(SecondaryTextColor);
    const QRect bodyRect(r.left() + pad, headRect.bottom() + DpiScaled(4), r.width() - 2 * pad,
                         r.bottom() - headRect.bottom() - DpiScaled(8));
    painter.drawText(bodyRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, body_);
}

void NotifyDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (clicked_)
        clicked_();
    close();
}
