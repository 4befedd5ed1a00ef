#pragma once

#include "api/Zentroapi.h"
#include "backup/BackupBaseDlg.h"
#include "chat/room_item_info.h"

#include <QFile>
#include <QTextStream>
#include <QVector>

#include <memory>

class common_Ret;
class get_messages_Ret;
class get_messages_count_Ret;
struct msg_info;

// Saves chat rooms to UTF-8 text files with CR LF line ends, one per room:
// the room number and participants, then every message from the first,
// page by page. A room's file takes its name only when the room is
// complete; a room closed, refused or failing midway leaves no file, and a
// room without messages is passed over with a word.
class BackupRoomDlg : public BackupBaseDlg
{
    Q_OBJECT
public:
    BackupRoomDlg(const QVector<room_item_info>& rooms, const QString& folder, QWidget* parent = nullptr);
    ~BackupRoomDlg() override;

    // A message's line in the file (line ends as line feeds).
    static QString MessageLine(const msg_info& message);
    // One page of a room's messages as the file holds them, CR LF ended.
    static void WritePage(QTextStream& stream, qint64 team, qint64 room, QVector<msg_info>& messages);

    const QVector<room_item_info>& Rooms() const { return rooms_; }
    QString TargetFolder() const { return Folder(); }
    QString OutputFolder() const { return outputFolder_; }
    // The files written so far, in room order.
    const QStringList& WrittenFiles() const { return written_; }
    // Titles of the rooms passed over for having no messages.
    const QStringList& EmptyRooms() const { return emptyRooms_; }

public slots:
    void RequestMessagesList();

protected:
    void StartBackup() override;
    void DrawProgress(QPainter* painter, const QRect& rect) override;
    void ShowBackupFile() override;

private:
    // One room still to be written.
    struct RoomBackupItem
    {
        qint64 team = 0;
        qint64 room = 0;
        QString name;
        QVector<qint64> members;
        qint64 lastMessage = 0;
    };

    // The window when the answer is a success for a room still being
    // written; a failure ends the backup.
    static BackupRoomDlg* Answered(void* self, const common_Ret& record);
    static void _get_messages_count_finished_callback(void* self, get_messages_count_Ret* record);
    static void _get_messages_finished_callback(void* self, get_messages_Ret* record);

    void StartNextRoom();
    bool OpenRoomFile(const RoomBackupItem& room, QString* why);
    void WriteHeader(const RoomBackupItem& room);
    void WriteMessages(const RoomBackupItem& room, QVector<msg_info>& messages);
    void WriteLine(const QString& text);
    bool FinishRoom();
    void PassEmptyRoom();
    void FinishWithError(const QString& message);
    void FinishAll();
    void DiscardRoomFile();
    QString RoomTitle(const RoomBackupItem& room) const;

    Zentroapi api_;
    QVector<room_item_info> rooms_; // as given, for the opener
    QVector<RoomBackupItem> pending_; // still to be written; the first is being written
    qint64 doneCount_ = 0;
    qint64 roomNumber_ = 0;
    qint64 roomTotal_ = 0;
    QFile file_;
    QTextStream stream_;
    QString outputFolder_;
    QString fileName_; // the current room's name, shown while it is written
    QStringList written_;
    QStringList emptyRooms_;
};
