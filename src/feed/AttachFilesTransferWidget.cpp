#include "feed/AttachFilesTransferWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QSpacerItem>

AttachFilesTransferWidget::AttachFilesTransferWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AttachFilesTransferWidget"));
    resize(97, 55);
    const QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizePolicy(policy);
    horizontalLayout_ = new QHBoxLayout(this);
    horizontalLayout_->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout_->setSpacing(0);
    horizontalLayout_->setContentsMargins(5, 0, 5, 0);
    leftSpacer_ = new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    horizontalLayout_->addItem(leftSpacer_);
    transferProgress_ = new QProgressBar(this);
    transferProgress_->setObjectName(QStringLiteral("transferProgress_"));
    transferProgress_->setFixedHeight(3);
    transferProgress_->setSizePolicy(policy);
    transferProgress_->setMaximum(100);
    transferProgress_->setTextVisible(false);
    horizontalLayout_->addWidget(transferProgress_);
    rightSpacer_ = new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    horizontalLayout_->addItem(rightSpacer_);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    transferProgress_->installEventFilter(this);
}

void AttachFilesTransferWidget::SetState(int state)
{
    state_ = state;
    if (state == 1) {
        leftSpacer_->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Expanding);
        rightSpacer_->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    horizontalLayout_->invalidate();
}

void AttachFilesTransferWidget::UpdateTransferProgress(void* data, QString, qint64 sent, qint64 total, bool* cancel)
{
    auto* row = static_cast<AttachFilesTransferWidget*>(data);
    if (!row)
        return;
    if (sent != 0 || total != 0) {
        QProgressBar* bar = row->transferProgress_;
        // The bar counts in ints; large files are shown in kilobytes.
        const qint64 scale = total > INT_MAX ? 1024 : 1;
        bar->setMinimum(0);
        bar->setMaximum(int(total / scale));
        bar->setValue(int(sent / scale));
        if (sent == total)
            bar->hide();
        else
            bar->repaint();
    }
    if (cancel)
        *cancel = row->cancelled;
}

bool AttachFilesTransferWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != transferProgress_ || event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    QPainter painter(transferProgress_);
    const QRect track = transferProgress_->rect();
    painter.fillRect(track, QColor(209, 209, 209));
    const int maximum = transferProgress_->maximum();
    if (maximum > 0) {
        const float step = float(track.right() - track.left() + 1) / float(maximum);
        const int filled = int(float(transferProgress_->value()) * step);
        painter.fillRect(QRect(track.left(), track.top(), filled, track.height()), QColor(0, 168, 255));
    }
    return true;
}

void AttachFilesTransferWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128, 128));
}

void AttachFilesTransferWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}
