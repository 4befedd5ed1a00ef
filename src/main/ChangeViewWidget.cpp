#include "main/ChangeViewWidget.h"

#include "chat/RoomListDlg.h"

#include <QVBoxLayout>

ChangeViewWidget::ChangeViewWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("changeViewWidget_"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    roomList_ = new RoomListDlg(this);
    roomList_->setObjectName(QStringLiteral("roomListDlg_"));
    layout->addWidget(roomList_);
}

bool ChangeViewWidget::ClearVisibleSearch()
{
    // The pages' search fields come with the organisation view and the room list.
    return false;
}

void ChangeViewWidget::ShowBanner() { }
