#pragma once

#include "notify/PhotoNotifyDlg.h"

// The toast of a new note: the sender's round photo with a note badge, the
// sender's name, one line (the title, or that a note came) and the team's
// name in a small box. It shows the texts the factory gives it, which has
// applied the lock and the content setting. A left click opens the note.
class NoteNotifyDlg : public PhotoNotifyDlg
{
    Q_OBJECT
public:
    NoteNotifyDlg(qint64 teamId, qint64 noteId, qint64 senderId, const QString& teamName,
                  const QString& senderName, const QString& message);

    qint64 NoteId() const { return noteId; }
    qint64 SenderId() const { return userId; }
    QString TeamName() const { return teamName; }
    QString SenderName() const { return senderName; }
    QString Message() const { return message; }
    // Where the name's row starts: lower without a team box, so that name
    // and line stay centred.
    int TextTop() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    QPixmap Background() const override { return background; }
    void PaintContents(QPainter* painter) override;

private:
    const qint64 noteId;
    const QString teamName;
    const QString senderName;
    const QString message;
    QPixmap background;
    QPixmap noteBadge;
};
