#include "image/ChatImageViewer.h"

#include <QLabel>
#include <QVBoxLayout>

ChatImageViewer::ChatImageViewer(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(this);
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);
    layout->addWidget(label_);
}

void ChatImageViewer::SetFile(qint64 team, const QString& title, const file_info& file)
{
    team_ = team;
    file_ = file;
    setWindowTitle(title);
    label_->setText(file.name);
    OnUpdateImageList();
}

void ChatImageViewer::OnUpdateImageList()
{
    images_ = { file_ };
}
