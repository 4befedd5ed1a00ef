/*
 * Backs up one note with a single server request. OnGetNote copies the note and loads the names of
 * its people, then CreateFile picks the file name and WriteDocument builds the HTML and writes it.
 * Unlike a post, a note brings its markup in the first answer, so no further request follows.
 * Failures go through Fail, which clears the path and finishes with a message.
 */
#include "backup/BackupNoteDlg.h"

#include "api/records/note_records.h"
#include "app/HeaderLink.h"
#include "backup/BackupDocument.h"
#include "common/ListTexts.h"
#include "common/LocalFiles.h"
#include "common/TraceLog.h"
#include "org/TeamPool.h"

#include <QDateTime>
#include <QFileInfo>

#include <memory>

namespace {

// Recipients named in the header line; the rest are counted.
constexpr int kNamedRecipients = 100;

QString dateText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Gives the form that ApplyTagFormats splits again: ids 3 and 7 become "3|7", and an empty list
// becomes an empty string.
QString idsText(const QVector<qint64>& ids)
{
    QStringList parts;
    for (qint64 id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char('|'));
}

} // namespace

BackupNoteDlg::BackupNoteDlg(qint64 noteId, const QString& folder, QWidget* parent)
    : BackupBaseDlg(folder, parent), noteId_(noteId)
{
    setObjectName(QStringLiteral("BackupNoteDlg"));
    setWindowTitle(tr("Backup Note"));
}

void BackupNoteDlg::StartBackup()
{
    // The note request is the one step of this backup, so the range is fixed before the answer is
    // known.
    SetProgressRange(0, 1);
    SetProgressValue(0);
    get_note_Arg arg;
    arg.note = noteId_;
    if (!api_.get_note(arg, this, &BackupNoteDlg::OnGetNote))
        Fail(tr("An error occurred while communicating with the server."));
}

void BackupNoteDlg::OnGetNote(void* self, get_note_Ret* record)
{
    auto* dialog = static_cast<BackupNoteDlg*>(self);
    if (record->result != 0) {
        if (record->result == 403)
            dialog->Fail(tr("You do not have permission."));
        else if (record->result == 404)
            dialog->Fail(tr("the post was deleted."));
        else
            dialog->Fail(tr("An error occurred while communicating with the server."));
        return;
    }
    // The names may arrive after this handler has returned, so the callback shares ownership of a
    // copy of the note and does not refer to the record.
    const auto note = std::make_shared<note_info>(record->note);
    QVector<qint64> users { note->user };
    for (const note_user_info& u : note->to)
        users.append(u.user);
    for (const note_user_info& u : note->cc)
        users.append(u.user);
    dialog->LoadUsers(note->team, users, [dialog, note] { dialog->CreateFile(*note); });
}

// Needs the names loaded, as WriteDocument puts them in the header lines.
void BackupNoteDlg::CreateFile(const note_info& note)
{
    // All five strings go in with one arg call, so a title containing "%3" is not mistaken for a
    // place to fill.
    const QString stem = QStringLiteral("[%0] %1_%2_#%3_%4")
                             .arg(tr("Note"), TeamPool::instance()->GetTeamName(quint64(note.team)),
                                  note.title, QString::number(quint64(noteId_)), CurrentTimeText());
    // WriteDocument takes fileName_ as the wanted name and, on success, sets both members from the
    // path really written.
    fileName_ = BackupFileName(stem, QStringLiteral("html"));
    filePath_ = Folder() + QLatin1Char('/') + fileName_;
    QString why;
    if (!WriteDocument(note, &why)) {
        WriteTraceLog(1, QStringLiteral("BackupNoteDlg::WriteDocument"), "[ERROR] %ls", qUtf16Printable(why));
        Fail(tr("Could not create file. Please check the download path.") + QStringLiteral(" (%1)").arg(why));
        return;
    }
    Finish(QString());
    SetProgressValue(1);
}

bool BackupNoteDlg::WriteDocument(const note_info& note, QString* why)
{
    BackupDocument document;
    document.AddHeaderLine(tr("Number"), QStringLiteral("#%1").arg(quint64(noteId_)));
    document.AddHeaderLine(tr("Title"), note.title);
    document.AddHeaderLine(tr("Sender"), UserText(note.team, note.user));
    document.AddHeaderLine(tr("Recipients"), RecipientsText(note));
    document.AddHeaderLine(tr("Date"), DateLine(note));
    document.AddSection(tr("Contents"));
    // Type 2 content is markup and goes through the HTML cleanup; other types are inserted as
    // plain text with links made of their addresses.
    if (note.type == 2)
        document.AddHtmlContents(note.content);
    else
        document.AddPlainContents(note.content);
    // ApplyTagFormats expects one string, so the id list is joined first. It runs before the
    // attachments are added, which keeps their file names out of the mention conversion.
    document.ApplyTagFormats(idsText(note.tagusers));
    document.AddText(QStringLiteral("\n"));
    if (!note.files.isEmpty()) {
        document.AddSection(tr("attach"));
        const QString deleted = tr(" (Deleted file)");
        for (const file_info& file : note.files)
            document.AddPlainLine(BackupDocument::AttachmentText(file, deleted));
    }
    // The HTML is complete before the write begins. An empty result means failure, and why then
    // holds the text that CreateFile logs and shows.
    const QString written = WriteNewFile(Folder(), fileName_, document.ToHtml(), why);
    if (written.isEmpty())
        return false;
    filePath_ = written;
    fileName_ = QFileInfo(written).fileName();
    return true;
}

// Joins the names from note.to with the language's list separator. With 103 recipients the loop
// adds 100 names, stops at the next one and appends the count 103 - 100 = 3. With exactly 100 it
// ends by itself and no count is added.
QString BackupNoteDlg::RecipientsText(const note_info& note) const
{
    QString text;
    int taken = 0;
    for (const note_user_info& u : note.to) {
        if (taken == kNamedRecipients) {
            text += QLatin1Char(' ')
                + tr("%0 others", nullptr, int(note.to.size() - kNamedRecipients))
                      .arg(note.to.size() - kNamedRecipients);
            break;
        }
        ++taken;
        const QString name = UserText(note.team, u.user);
        if (!text.isEmpty())
            text += ListSeparatorText();
        text += name;
    }
    return text;
}

// A note without a send time shows its creation time. Other readers get the bare send time, while
// the sender also sees the state of the sending: status 1 gives the time followed by
// "(Reservation)", in the user's language.
QString BackupNoteDlg::DateLine(const note_info& note) const
{
    if (note.sendtime == 0)
        return dateText(note.created);
    if (note.user != Header()->MyUserId())
        return dateText(note.sendtime);
    QString state;
    switch (note.status) {
    case 1:
        state = tr("Reservation");
        break;
    case 2:
        state = tr("Complete");
        break;
    case 3:
        state = tr("Cancel");
        break;
    case 4:
        state = tr("Failure");
        break;
    default:
        break;
    }
    // A space before the bracket, as English writes it.
    return QStringLiteral("%0 (%1)").arg(dateText(note.sendtime), state);
}

void BackupNoteDlg::Fail(const QString& message)
{
    WriteTraceLog(1, QStringLiteral("BackupNoteDlg"), "[ERROR] [note:%lld] %ls", noteId_,
                  qUtf16Printable(message));
    // The path is cleared before Finish so that a finished dialog does not point to a file that
    // was not written. fileName_ stays, as DrawProgress still passes it on.
    filePath_.clear();
    Finish(message);
}

void BackupNoteDlg::DrawProgress(QPainter* painter, const QRect& rect)
{
    DrawStatus(painter, rect, fileName_, tr("Backup completed."), tr("Backup is in progress."));
}

void BackupNoteDlg::ShowBackupFile()
{
    // The real path is passed after a finished run without a message; in other cases ShowInFolder
    // gets an empty one.
    ShowInFolder(IsFinished() && Message().isEmpty() ? filePath_ : QString());
    close();
}
