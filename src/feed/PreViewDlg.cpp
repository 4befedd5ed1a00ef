/*
 * Shows a picture with Send and Cancel; Send closes the dialog and then emits the picture at its
 * full size, since only the label gets the reduced copy.
 */
#include "feed/PreViewDlg.h"

#include "common/TraceLog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QSize kMaxShown(480, 360);
}

PreViewDlg::PreViewDlg(QWidget* parent, const QPixmap& pixmap) : QDialog(parent), pixmap_(pixmap)
{
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    // Either side alone can make it too large. A 1000x300 picture exceeds 480 in width only and is
    // shown as 480x144; one of 200x100 stays as it is, never enlarged.
    const bool large = pixmap.width() > kMaxShown.width() || pixmap.height() > kMaxShown.height();
    picture_->setPixmap(large ? pixmap.scaled(kMaxShown, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : pixmap);
    sendButton_ = new QPushButton(tr("Send"), this);
    sendButton_->setObjectName(QStringLiteral("sendButton_"));
    sendButton_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    connect(sendButton_, &QPushButton::clicked, this, &PreViewDlg::OnSendClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sendButton_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_, 1);
    layout->addLayout(buttons);
}

void PreViewDlg::OnSendClicked()
{
    WriteTraceLog(2, QStringLiteral("PreViewDlg::OnSendClicked"), "[%dx%d]", pixmap_.width(),
                  pixmap_.height());
    // A local copy, so that the emit after close() does not read the dialog's member.
    const QPixmap picture = pixmap_;
    // Closed first: the receiver may open another preview.
    close();
    emit sig_Send(picture);
}
