#pragma once

#include "api/Zentroapi.h"
#include "notify/NotifyDlg.h"

#include <QPixmap>

class QSkinButton;

// The toast of a new chat message: the sender's round photo with a chat
// badge, the sender's name, one line of the message and the team's name in
// a small box. It shows the three texts the factory gives it (the factory
// has applied the lock and content settings). A left click opens the room.
class MsgNotifyDlg : public NotifyDlg
{
    Q_OBJECT
public:
    MsgNotifyDlg(qint64 teamId, qint64 roomId, qint64 senderId, const QString& teamName,
                 const QString& senderName, const QString& body);

    qint64 TeamId() const { return teamId; }
    qint64 RoomId() const { return roomId; }
    qint64 SenderId() const { return senderId; }
    QString TeamName() const { return teamName; }
    QString SenderName() const { return senderName; }
    QString Body() const { return body; }
    QSkinButton* CloseButton() const { return xButton_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QSkinButton* xButton_ = nullptr;
    qint64 teamId = 0;
    qint64 roomId = 0;
    qint64 senderId = 0;
    QString teamName;
    QString senderName;
    QString body;
    QPixmap defaultPhoto;
    QPixmap lockPhoto;
    QPixmap background;
    QPixmap chatIcon;
    // Its own client, for the photo only: the picture cache hears of the
    // request's end even when the toast is gone before the photo arrives.
    Zentroapi api;
    bool clicked = false;
    bool photoPending = true;
};
