#include "backup/BackupRoomDlg.h"

#include "app/AppConfig.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BackupRoomDlg::BackupRoomDlg(const QVector<room_item_info>& rooms, const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), rooms_(rooms), folder_(folder)
{
    setObjectName(QStringLiteral("BackupRoomDlg"));
    const AppConfig* config = AppConfig::instance();
    setWindowTitle(QStringLiteral("%0 - %1").arg(config ? config->ApplicationName() : QString(),
                                                 tr("Chat room backup")));
    QStringList names;
    for (const room_item_info& room : rooms_)
        names << (room.name.isEmpty() ? QString::number(room.room) : room.name);
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(
        tr("%0\nto %1").arg(names.join(QStringLiteral(", ")), QDir::toNativeSeparators(folder_)), this);
    summary_->setWordWrap(true);
    // Room names and folder paths are outside text: never markup.
    summary_->setTextFormat(Qt::PlainText);
    layout->addWidget(summary_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(360, 160);
}
