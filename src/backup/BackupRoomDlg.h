#pragma once

#include "chat/room_item_info.h"

#include <QVector>
#include <QWidget>

class QLabel;

// The chat backup window for some rooms into a chosen folder. It names the
// rooms and the folder; writing the backup comes with the local backups.
class BackupRoomDlg : public QWidget
{
    Q_OBJECT
public:
    BackupRoomDlg(const QVector<room_item_info>& rooms, const QString& folder, QWidget* parent = nullptr);

    const QVector<room_item_info>& Rooms() const { return rooms_; }
    QString TargetFolder() const { return folder_; }
    QLabel* SummaryLabel() const { return summary_; }

private:
    QVector<room_item_info> rooms_;
    QString folder_;
    QLabel* summary_ = nullptr;
};
