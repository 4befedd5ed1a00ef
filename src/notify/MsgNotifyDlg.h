#pragma once

#include "notify/PhotoNotifyDlg.h"

// The toast of a new chat message: the sender's round photo with a chat
// badge, the sender's name, one line of the message and the team's name in
// a small box. It shows the three texts the factory gives it (the factory
// has applied the lock and content settings). A left click opens the room.
class MsgNotifyDlg : public PhotoNotifyDlg
{
    Q_OBJECT
public:
    MsgNotifyDlg(qint64 teamId, qint64 roomId, qint64 senderId, const QString& teamName,
                 const QString& senderName, const QString& body);

    qint64 RoomId() const { return roomId; }
    QString TeamName() const { return teamName; }
    QString SenderName() const { return senderName; }
    QString Body() const { return body; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    QPixmap Background() const override { return background; }
    void PaintContents(QPainter* painter) override;

private:
    const qint64 roomId;
    const QString teamName;
    const QString senderName;
    const QString body;
    QPixmap background;
    QPixmap chatIcon;
};
