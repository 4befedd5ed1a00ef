#include "image/ServerImageViewer.h"

#include "common/ServiceText.h"
#include "widgets/PixPool.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ServerImageViewer::ServerImageViewer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ServerImageViewer"));
    resize(720, 560);
    auto* layout = new QVBoxLayout(this);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("picture_"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setTextFormat(Qt::PlainText);
    picture_->setMinimumSize(200, 200);
    layout->addWidget(picture_, 1);
    auto* buttons = new QHBoxLayout();
    previous_ = new QPushButton(QStringLiteral("<"), this);
    next_ = new QPushButton(QStringLiteral(">"), this);
    for (QPushButton* b : { previous_, next_ }) {
        b->setFixedSize(40, 30);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
    }
    buttons->addStretch(1);
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(previous_, &QPushButton::clicked, this, &ServerImageViewer::ShowPrevious);
    connect(next_, &QPushButton::clicked, this, &ServerImageViewer::ShowNext);
}

void ServerImageViewer::SetFiles(qint64 team, const QVector<file_info>& files, const file_info& current)
{
    if (files.isEmpty())
        return;
    team_ = team;
    files_ = files;
    index_ = std::max(0, int(files_.indexOf(current)));
    ShowCurrent();
}

void ServerImageViewer::ShowPrevious()
{
    if (index_ > 0) {
        --index_;
        ShowCurrent();
    }
}

void ServerImageViewer::ShowNext()
{
    if (index_ >= 0 && index_ + 1 < files_.size()) {
        ++index_;
        ShowCurrent();
    }
}

void ServerImageViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left)
        ShowPrevious();
    else if (event->key() == Qt::Key_Right)
        ShowNext();
    else if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void ServerImageViewer::ShowCurrent()
{
    const file_info& file = files_.at(index_);
    const QString address = PixPool::ImageUrl(file.thumbnail.host, file.thumbnail.path, 40);
    const QPixmap cached = address.isEmpty() ? QPixmap() : PixPool::Instance()->GetPixmap(address);
    if (!cached.isNull()) {
        picture_->setPixmap(cached);
    } else {
        picture_->setPixmap(QPixmap());
        SetPlainLabelText(picture_, file.name);
    }
    previous_->setEnabled(index_ > 0);
    next_->setEnabled(index_ + 1 < files_.size());
    UpdateTitle();
}

void ServerImageViewer::UpdateTitle()
{
    setWindowTitle(index_ >= 0 ? files_.at(index_).name : QString());
}
