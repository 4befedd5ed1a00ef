#include "backup/BackupRoomDlg.h"

#include "api/records/chat_records.h"
#include "app/HeaderLink.h"
#include "backup/BackupDocument.h"
#include "chat/MsgListModel.h"
#include "common/DelayedCall.h"
#include "common/ListTexts.h"
#include "common/LocalDateTimes.h"
#include "common/LocalFiles.h"
#include "common/PaintHelpers.h"
#include "common/ShellHelpers.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/RoomMembersText.h"
#include "widgets/StickerFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPageSize = 100;
constexpr int kNewerMessages = 2;
// The next page is asked for this long after a page is written.
constexpr int kPagePauseMs = 1000;
constexpr int kStatusPointSize = 9;

// Every line end of the text as CR LF.
QString crlfLines(QString text)
{
    // Most lines hold no line end: one look before three passes.
    const bool breaks = std::any_of(text.cbegin(), text.cend(),
                                    [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); });
    if (!breaks)
        return text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

// The text line of a message as MsgListModel::TextMessageLine words it,
// without a text document for each message: its plain-text round trip
// only turns the line ends into line feeds and no-break spaces into
// spaces, and the feed-number tokens become "#" and their digits.
QString textLine(const msg_info& m, LocalDateTimes& times)
{
    static const QRegularExpression token(QStringLiteral("#\\{(\\d+)\\}"));
    QString content = m.content;
    if (m.isTruncated)
        content += QStringLiteral("...");
    const bool plain = std::none_of(content.cbegin(), content.cend(), [](QChar c) {
        return c == QLatin1Char('\r') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator
            || c == QChar::Nbsp;
    });
    if (!plain) {
        content.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        content.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        content.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        content.replace(QChar::LineSeparator, QLatin1Char('\n'));
        content.replace(QChar::Nbsp, QLatin1Char(' '));
    }
    if (content.contains(QLatin1String("#{")))
        content.replace(token, QStringLiteral("#\\1"));
    return QStringLiteral("[%1] [%2] %3")
        .arg(TeamPool::instance()->GetUserName(quint64(m.team), quint64(m.user)), times.Text(m.created),
             content);
}

QString messageLine(const msg_info& m, LocalDateTimes& times)
{
    switch (m.type) {
    case 2:
        // A sticker is written as the chat shows it, not as the album's file.
        if (IsStickerFile(m.file))
            return QStringLiteral("[%1] [%2] %3")
                .arg(TeamPool::instance()->GetUserName(quint64(m.team), quint64(m.user)),
                     times.Text(m.created), StickerText());
        return MsgListModel::FileMessageLine(m);
    case 3:
        return MsgListModel::InviteNoticeText(m);
    case 4:
        return MsgListModel::ExitNoticeText(m);
    case 5:
        return MsgListModel::DeletedMessageLine(m);
    default:
        return textLine(m, times);
    }
}

} // namespace

BackupRoomDlg::BackupRoomDlg(const QVector<room_item_info>& rooms, const QString& folder, QWidget* parent)
    : BackupBaseDlg(folder, parent), rooms_(rooms)
{
    setObjectName(QStringLiteral("BackupRoomDlg"));
    for (const room_item_info& r : rooms_) {
        RoomBackupItem item;
        item.team = r.team;
        item.room = r.room;
        item.name = r.name;
        item.members = r.users;
        pending_.append(item);
    }
    roomTotal_ = pending_.size();
    outputFolder_ = Folder();
    if (roomTotal_ >= 2) {
        outputFolder_ += QLatin1Char('/') + CurrentTimeText();
        if (!QDir(outputFolder_).exists())
            QDir().mkpath(outputFolder_);
    }
    setWindowTitle(tr("RoomBackupDlg"));
}

BackupRoomDlg::~BackupRoomDlg()
{
    // A room closed midway leaves nothing: only whole rooms get a name.
    DiscardRoomFile();
}

void BackupRoomDlg::StartBackup()
{
    if (pending_.isEmpty()) {
        FinishAll();
        return;
    }
    QVector<qint64> ids { Header()->MyUserId() };
    qint64 team = 0;
    for (const RoomBackupItem& room : qAsConst(pending_)) {
        ids += room.members;
        if (!room.members.isEmpty() && team == 0)
            team = room.team;
    }
    if (team == 0)
        team = pending_.first().team;
    LoadUsers(team, ids, [this] { StartNextRoom(); });
}

void BackupRoomDlg::StartNextRoom()
{
    if (pending_.isEmpty() || IsFinished())
        return;
    ++roomNumber_;
    doneCount_ = 0;
    SetProgressValue(0);
    QString why;
    if (!OpenRoomFile(pending_.first(), &why)) {
        FinishWithError(tr("Could not create file. Please check the download path.")
                        + QStringLiteral(" (%1)").arg(why));
        return;
    }
    get_messages_count_Arg arg;
    arg.room = pending_.first().room;
    arg.msg = 0;
    if (!api_.get_messages_count(arg, this, &BackupRoomDlg::_get_messages_count_finished_callback))
        FinishWithError(tr("An error occurred while communicating with the server."));
}

QString BackupRoomDlg::RoomTitle(const RoomBackupItem& room) const
{
    room_info record;
    record.team = room.team;
    record.name = room.name;
    record.users = room.members;
    record.roomtype = 1;
    return RoomMembersText(record, nullptr);
}

bool BackupRoomDlg::OpenRoomFile(const RoomBackupItem& room, QString* why)
{
    DiscardRoomFile();
    const QString stem = QStringLiteral("[%0] %1_%2_#%3_%4")
                             .arg(tr("Conversation"), TeamPool::instance()->GetTeamName(quint64(room.team)),
                                  RoomTitle(room), QString::number(room.room), CurrentTimeText());
    fileName_ = BackupFileName(stem, QStringLiteral("txt"));
    if (!OpenNewFile(file_, outputFolder_, why))
        return false;
    stream_.setDevice(&file_);
    stream_.setCodec("UTF-8");
    stream_.setGenerateByteOrderMark(false);
    return true;
}

BackupRoomDlg* BackupRoomDlg::Answered(void* self, const common_Ret& record)
{
    auto* dialog = static_cast<BackupRoomDlg*>(self);
    if (record.result != 0) {
        dialog->FinishWithError(tr("An error occurred while communicating with the server."));
        return nullptr;
    }
    return dialog->pending_.isEmpty() ? nullptr : dialog;
}

void BackupRoomDlg::_get_messages_count_finished_callback(void* self, get_messages_count_Ret* record)
{
    BackupRoomDlg* dialog = Answered(self, *record);
    if (!dialog)
        return;
    if (record->cnt == 0) {
        dialog->PassEmptyRoom();
        return;
    }
    dialog->SetProgressRange(0, int(qMin<qint64>(record->cnt, INT_MAX)));
    dialog->WriteHeader(dialog->pending_.first());
    dialog->RequestMessagesList();
}

void BackupRoomDlg::PassEmptyRoom()
{
    WriteTraceLog(2, QStringLiteral("BackupRoomDlg"), "no messages [room:%lld]", pending_.first().room);
    DiscardRoomFile();
    emptyRooms_ << RoomTitle(pending_.first());
    pending_.removeFirst();
    StartBackup();
}

void BackupRoomDlg::RequestMessagesList()
{
    if (pending_.isEmpty() || IsFinished())
        return;
    const RoomBackupItem& room = pending_.first();
    get_messages_Arg arg;
    arg.room = room.room;
    arg.pageSize = kPageSize;
    arg.direction = kNewerMessages;
    arg.startMsg = room.lastMessage;
    arg.all = 1;
    arg.team = room.team;
    if (!api_.get_messages(arg, this, &BackupRoomDlg::_get_messages_finished_callback))
        FinishWithError(tr("An error occurred while communicating with the server."));
}

void BackupRoomDlg::_get_messages_finished_callback(void* self, get_messages_Ret* record)
{
    BackupRoomDlg* dialog = Answered(self, *record);
    if (!dialog)
        return;
    if (record->msgs.isEmpty()) {
        // The room is whole only at an empty page, whatever was counted.
        if (!dialog->FinishRoom())
            return;
        dialog->pending_.removeFirst();
        dialog->StartBackup();
        return;
    }
    // The page's people are loaded before it is written, so no lookup waits
    // on the service while the file is open.
    auto page = std::make_shared<QVector<msg_info>>(record->msgs);
    QVector<qint64> ids;
    for (const msg_info& m : qAsConst(*page)) {
        ids.append(m.user);
        ids += m.users;
        if (m.fromuser)
            ids.append(m.fromuser);
    }
    const qint64 team = dialog->pending_.first().team;
    dialog->LoadUsers(team, ids, [dialog, page] {
        if (dialog->pending_.isEmpty() || dialog->IsFinished())
            return;
        RoomBackupItem& room = dialog->pending_.first();
        dialog->WriteMessages(room, *page);
        dialog->stream_.flush();
        if (dialog->stream_.status() != QTextStream::Ok || dialog->file_.error() != QFileDevice::NoError) {
            const QString why = dialog->file_.errorString();
            dialog->FinishWithError(tr("Could not create file. Please check the download path.")
                                    + QStringLiteral(" (%1)").arg(why));
            return;
        }
        dialog->doneCount_ += page->size();
        dialog->SetProgressValue(int(qMin<qint64>(dialog->doneCount_, INT_MAX)));
        room.lastMessage = page->last().msg;
        DelayedCall::Start(kPagePauseMs, dialog, [dialog] { dialog->RequestMessagesList(); });
    });
}

void BackupRoomDlg::WriteLine(const QString& text)
{
    stream_ << crlfLines(text) << "\r\n";
}

void BackupRoomDlg::WriteHeader(const RoomBackupItem& room)
{
    if (!file_.isOpen())
        return;
    QStringList participants { UserText(room.team, Header()->MyUserId()) };
    for (qint64 member : room.members)
        participants << UserText(room.team, member);
    WriteLine(BackupDocument::HeaderLineText(tr("Room Number"), QStringLiteral("#%1").arg(room.room)));
    WriteLine(BackupDocument::HeaderLineText(tr("Conversation participant"), ListText(participants)));
    WriteLine(QString());
}

void BackupRoomDlg::WriteMessages(const RoomBackupItem& room, QVector<msg_info>& messages)
{
    if (file_.isOpen())
        WritePage(stream_, room.team, room.room, messages);
}

QString BackupRoomDlg::MessageLine(const msg_info& message)
{
    LocalDateTimes times;
    return messageLine(message, times);
}

void BackupRoomDlg::WritePage(QTextStream& stream, qint64 team, qint64 room, QVector<msg_info>& messages)
{
    LocalDateTimes times;
    for (msg_info& m : messages) {
        m.team = team;
        m.room = room;
        stream << crlfLines(messageLine(m, times)) << "\r\n";
    }
}

bool BackupRoomDlg::FinishRoom()
{
    stream_.flush();
    QString why;
    const QString path = PublishNewFile(file_, outputFolder_, fileName_, &why);
    stream_.setDevice(nullptr);
    if (path.isEmpty()) {
        FinishWithError(tr("Could not create file. Please check the download path.")
                        + QStringLiteral(" (%1)").arg(why));
        return false;
    }
    written_ << path;
    fileName_ = QFileInfo(path).fileName();
    return true;
}

void BackupRoomDlg::DiscardRoomFile()
{
    stream_.setDevice(nullptr);
    if (!file_.fileName().isEmpty())
        DiscardNewFile(file_);
}

void BackupRoomDlg::FinishWithError(const QString& message)
{
    WriteTraceLog(1, QStringLiteral("BackupRoomDlg"), "[ERROR] [room %lld/%lld] %ls", roomNumber_, roomTotal_,
                  qUtf16Printable(message));
    DiscardRoomFile();
    pending_.clear();
    Finish(message);
}

void BackupRoomDlg::FinishAll()
{
    DiscardRoomFile();
    if (emptyRooms_.isEmpty())
        Finish(QString());
    else
        Finish(tr("No conversation history.") + QStringLiteral(" (%1)").arg(ListText(emptyRooms_)));
}

void BackupRoomDlg::DrawProgress(QPainter* painter, const QRect& rect)
{
    const int m = DpiScaled(10);
    const int middle = rect.top() + rect.height() / 2;
    const QRect upper(QPoint(rect.left() + m, rect.top() + m), QPoint(rect.right() - m, middle));
    const QRect lower(QPoint(rect.left() + m, middle), QPoint(rect.right() - m, rect.bottom() - m));
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    DrawTextInRect(painter, upper, flags, fileName_, kStatusPointSize, true, Qt::black, true, false);
    const bool failed = !Message().isEmpty();
    const QString status
        = failed ? Message() : (IsFinished() ? tr("Backup completed.") : tr("Backup is in progress."));
    DrawTextInRect(
        painter, lower, flags,
        QStringLiteral("%0 [%1/%2]").arg(status, QString::number(roomNumber_), QString::number(roomTotal_)),
        kStatusPointSize, true, failed ? QColor(Qt::red) : AccentColor, true, false);
}

void BackupRoomDlg::ShowBackupFile()
{
    if (roomTotal_ != 1 || written_.isEmpty())
        OpenFolderInExplorer(outputFolder_);
    else
        ShowInFolder(written_.last());
    close();
}
