#include "notify/TextNotifyDlg.h"

#include "constants/Palette.h"
#include "image/DpiScale.h"

#include <QMouseEvent>
#include <QPainter>

TextNotifyDlg::TextNotifyDlg()
{
    setFixedSize(DpiScaled(380), DpiScaled(90));
}

void TextNotifyDlg::SetTexts(const QString& caption, const QString& headline, const QString& body)
{
    caption_ = caption;
    headline_ = headline;
    body_ = body;
    update();
}

void TextNotifyDlg::paintEvent(QPaintEvent*)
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
    painter.drawText(bodyRect, Qt::AlignLeft | Qt::AlignTop,
                     painter.fontMetrics().elidedText(body_, Qt::ElideRight, bodyRect.width()));
}

void TextNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    NotifyDlg::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (clicked_)
        clicked_();
    close();
}
