/*
 * Runs a post backup as a chain of server calls in which the callback of one request starts the
 * next. StartBackup asks for the post, StoreFeed orders its replies and queues the truncated ones,
 * NextAfterPost picks the markup, reply or writing stage, and WriteWithUsers ends the chain once
 * the names are loaded. The callbacks are static and get the dialog back through their self
 * argument; feed_, replies_ and pendingReplyIds_ carry the state between them. A request that
 * fails goes through Fail, which empties the queue and finishes with a message.
 */
#include "backup/BackupFeedDlg.h"

#include "api/records/feed_response_records.h"
#include "backup/BackupDocument.h"
#include "common/DelayedCall.h"
#include "common/LocalFiles.h"
#include "common/TraceLog.h"
#include "org/TeamPool.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// The replies' whole texts are asked for one at a time, this far apart.
constexpr int kReplyPauseMs = 500;

// The result is local time on a 24-hour clock. The argument is in whole seconds.
QString dateText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Threads in the order of their first reply, each followed by its answers
// in time order, whichever way the service lists them (newest or oldest
// first): numbering in listing order would put an answer under the wrong
// thread. Answers whose thread is not listed come first.
} // namespace

// Works on a sorted copy: it collects the ids of first replies (reply equal to parent), then takes
// answers whose parent is not among them, then each thread with its answers. If the listing is
// answer 12 to 10, thread 11, thread 10, newest first, the result is 10, 12, 11. With unique ids
// no reply is lost or doubled. The replies are scanned once per thread, so the cost grows with
// threads times replies.
QVector<reply_info> BackupFeedDlg::ThreadOrder(const QVector<reply_info>& listed)
{
    QVector<reply_info> replies;
    // Replies can share a second. Reversing before a stable sort puts such ties of a newest-first
    // listing in oldest-first order.
    for (auto it = listed.crbegin(); it != listed.crend(); ++it)
        replies.append(*it);
    std::stable_sort(replies.begin(), replies.end(),
                     [](const reply_info& a, const reply_info& b) { return a.created < b.created; });
    QSet<qint64> roots;
    for (const reply_info& r : replies) {
        if (r.reply == r.parent)
            roots.insert(r.reply);
    }
    QVector<reply_info> ordered;
    ordered.reserve(replies.size());
    // An answer to another answer lands here too, as its parent is not a root.
    for (const reply_info& r : replies) {
        if (r.reply != r.parent && !roots.contains(r.parent))
            ordered.append(r);
    }
    for (const reply_info& root : replies) {
        if (root.reply != root.parent)
            continue;
        ordered.append(root);
        for (const reply_info& r : replies) {
            if (r.reply != r.parent && r.parent == root.reply)
                ordered.append(r);
        }
    }
    return ordered;
}

BackupFeedDlg::BackupFeedDlg(qint64 feedId, const QString& folder, QWidget* parent)
    : BackupBaseDlg(folder, parent), feedId_(feedId)
{
    setObjectName(QStringLiteral("BackupFeedDlg"));
    setWindowTitle(tr("Backup Post"));
}

void BackupFeedDlg::StartBackup()
{
    // StoreFeed appends to the queue and StepDone counts upwards, so both must start empty here.
    doneSteps_ = 0;
    pendingReplyIds_.clear();
    SetProgressValue(0);
    get_feed_Arg arg;
    arg.feed = feedId_;
    if (!api_.get_feed(arg, this, &BackupFeedDlg::OnGetFeed))
        Fail(tr("An error occurred while communicating with the server."));
}

void BackupFeedDlg::RequestMarkup()
{
    get_feed_markup_Arg arg;
    arg.feed = feedId_;
    if (!api_.get_feed_markup(arg, this, &BackupFeedDlg::OnGetFeedMarkup))
        Fail(tr("An error occurred while communicating with the server."));
}

void BackupFeedDlg::RequestReply()
{
    // This also runs from a delayed call, and the dialog may have finished during the pause. The
    // empty check protects first(), which needs a non-empty list.
    if (pendingReplyIds_.isEmpty() || IsFinished())
        return;
    get_feed_reply_Arg arg;
    // The id stays at the head of the queue until OnGetFeedReply removes it.
    arg.reply = pendingReplyIds_.first();
    arg.all = true;
    arg.feed = feedId_;
    if (!api_.get_feed_reply(arg, this, &BackupFeedDlg::OnGetFeedReply))
        Fail(tr("An error occurred while communicating with the server."));
}

void BackupFeedDlg::OnGetFeed(void* self, get_feed_Ret* record)
{
    auto* dialog = static_cast<BackupFeedDlg*>(self);
    if (record->result != 0) {
        dialog->Fail(dialog->ResultText(record->result));
        return;
    }
    // StoreFeed has to come first: it sets the range that StepDone counts in and fills the queue
    // that NextAfterPost tests.
    dialog->StoreFeed(record->feedInfo, record->replies);
    dialog->StepDone();
    dialog->NextAfterPost();
}

// Type 2 is a post whose body is markup, read by a call of its own; that callback then makes the
// same choice between replies and writing.
void BackupFeedDlg::NextAfterPost()
{
    if (feed_.type == 2)
        RequestMarkup();
    else if (!pendingReplyIds_.isEmpty())
        RequestReply();
    else
        WriteWithUsers();
}

void BackupFeedDlg::OnGetFeedMarkup(void* self, get_feed_markup_Ret* record)
{
    auto* dialog = static_cast<BackupFeedDlg*>(self);
    if (record->result != 0) {
        dialog->Fail(dialog->ResultText(record->result));
        return;
    }
    // The markup replaces the content that came with the post. DocumentHtml hands the whole
    // string, style rule included, to AddHtmlContents.
    dialog->feed_.content
        = QStringLiteral("<style type=\"text/css\"> p { margin:0 } </style>") + record->markup;
    dialog->StepDone();
    if (!dialog->pendingReplyIds_.isEmpty())
        dialog->RequestReply();
    else
        dialog->WriteWithUsers();
}

void BackupFeedDlg::OnGetFeedReply(void* self, get_feed_reply_Ret* record)
{
    auto* dialog = static_cast<BackupFeedDlg*>(self);
    // A reply gone meanwhile (403, 404) is no reason of its own here.
    if (record->result != 0) {
        dialog->Fail(tr("An error occurred while communicating with the server."));
        return;
    }
    if (!dialog->pendingReplyIds_.isEmpty())
        dialog->pendingReplyIds_.removeFirst();
    // The id is taken from the request's argument in the record, since the head of the queue is
    // already gone.
    dialog->SetReplyContent(record->arg.reply, record->content);
    dialog->StepDone();
    if (!dialog->pendingReplyIds_.isEmpty())
        DelayedCall::Start(kReplyPauseMs, dialog, [dialog] { dialog->RequestReply(); });
    else
        dialog->WriteWithUsers();
}

void BackupFeedDlg::StoreFeed(const feed_info& feed, const QVector<reply_info>& replies)
{
    feed_ = feed;
    replies_ = ThreadOrder(replies);
    for (const reply_info& reply : replies_) {
        if (reply.isTruncated)
            pendingReplyIds_.append(reply.reply);
    }
    // One step for the post, one more for the markup of type 2 and one per cut reply: type 2 with
    // three cut replies gives 2 + 3 = 5. Writing the file is not a step, so the last value is
    // reached before it starts.
    SetProgressRange(0, (feed_.type == 2 ? 2 : 1) + pendingReplyIds_.size());
    // One arg call with five strings fills the places in a single pass, so a group name containing
    // "%3" is kept as it is; chained calls would replace it.
    const QString stem = QStringLiteral("[%0] %1_%2_#%3_%4")
                             .arg(tr("Feed"), TeamPool::instance()->GetTeamName(quint64(feed_.team)),
                                  feed_.groupname, QString::number(quint64(feedId_)), CurrentTimeText());
    // Both names are provisional; WriteDocument replaces them with the path the write returns.
    fileName_ = BackupFileName(stem, QStringLiteral("html"));
    filePath_ = Folder() + QLatin1Char('/') + fileName_;
}

// An id that is not in the list changes nothing.
void BackupFeedDlg::SetReplyContent(qint64 reply, const QString& content)
{
    for (reply_info& r : replies_) {
        if (r.reply == reply) {
            r.content = content;
            r.isTruncated = false;
            return;
        }
    }
}

void BackupFeedDlg::StepDone()
{
    ++doneSteps_;
    SetProgressValue(doneSteps_);
}

void BackupFeedDlg::WriteWithUsers()
{
    QVector<qint64> users { feed_.user };
    for (const reply_info& reply : replies_) {
        // A reply with user 0 is printed as deleted, without a name, so there is nobody to look
        // up.
        if (reply.user != 0)
            users.append(reply.user);
    }
    // The file is built inside the callback because DocumentHtml takes its names from UserText.
    LoadUsers(feed_.team, users, [this] {
        QString why;
        if (WriteDocument(&why)) {
            Finish(QString());
            return;
        }
        WriteTraceLog(1, QStringLiteral("BackupFeedDlg::WriteDocument"), "[ERROR] %ls", qUtf16Printable(why));
        Finish(tr("Could not create file. Please check the download path.")
               + QStringLiteral(" (%1)").arg(why));
    });
}

bool BackupFeedDlg::WriteDocument(QString* why)
{
    const QString written = WriteNewFile(Folder(), fileName_, DocumentHtml(feedId_, feed_, replies_), why);
    // An empty path means failure, with the reason left in why; the provisional names then stay.
    if (written.isEmpty())
        return false;
    filePath_ = written;
    fileName_ = QFileInfo(written).fileName();
    return true;
}

// Static, so it works from its arguments alone: replies must already be in thread order, because
// the numbering relies on it.
QByteArray BackupFeedDlg::DocumentHtml(qint64 feedId, const feed_info& feed,
                                       const QVector<reply_info>& replies)
{
    BackupDocument document;
    const qint64 team = feed.team;
    document.AddHeaderLine(tr("Post number"), QStringLiteral("#%1").arg(quint64(feedId)));
    document.AddHeaderLine(tr("Post author"), UserText(team, feed.user));
    document.AddHeaderLine(tr("Post date"), dateText(feed.created));
    document.AddSection(tr("Contents"));
    if (feed.type == 2)
        document.AddHtmlContents(feed.content);
    else
        document.AddPlainContents(feed.content);
    // This covers the document as it stands, so it must run before attachments and replies are
    // added. Replies have their own tagusers, applied in AddLiteralBlock; a later call would use
    // the post's members on their text.
    document.ApplyTagFormats(feed.tagusers);
    document.AddText(QStringLiteral("\n"));
    const QString deleted = tr(" (Deleted file)");
    if (!feed.files.isEmpty()) {
        document.AddSection(tr("attach"));
        for (const file_info& file : feed.files)
            document.AddPlainLine(BackupDocument::AttachmentText(file, deleted));
    }
    if (!replies.isEmpty()) {
        document.AddSection(tr("reply"));
        // Labels run 1, 1-1, 1-2, 2, 2-1. Answers without a listed thread come while thread is
        // still 0 and become 0-1, 0-2. A deleted reply uses up its number too, so the others do
        // not shift.
        int thread = 0;
        int answer = 0;
        for (const reply_info& reply : replies) {
            QString label;
            if (reply.reply == reply.parent) {
                ++thread;
                answer = 0;
                label = QString::number(thread);
            } else {
                ++answer;
                label = QStringLiteral("%0-%1").arg(thread).arg(answer);
            }
            if (reply.user == 0 || reply.content.isEmpty()) {
                document.AddPlainLine(
                    QStringLiteral("%0. %1").arg(label, tr("This comment has been deleted.")));
            } else {
                document.AddPlainLine(QStringLiteral("%0. %1 : %2")
                                          .arg(label, tr("Name"),
                                               QStringLiteral("%0 %1").arg(UserText(team, reply.user),
                                                                           dateText(reply.created))));
                // The content is filled in together with the label, so a "%1" typed by a user is
                // not taken for a place to fill.
                document.AddLiteralBlock(
                    QStringLiteral("%0. %1 : %2\n").arg(label, tr("Contents"), reply.content),
                    reply.tagusers);
                if (!reply.files.isEmpty())
                    document.AddPlainLine(
                        QStringLiteral("%0. %1 : %2")
                            .arg(label, tr("attach"),
                                 BackupDocument::AttachmentText(reply.files.first(), deleted)));
            }
            document.AddText(QStringLiteral("\n"));
        }
    }
    return document.ToHtml();
}

QString BackupFeedDlg::ResultText(int result) const
{
    if (result == 403)
        return tr("You do not have permission.");
    if (result == 404)
        return tr("the post was deleted.");
    return tr("An error occurred while communicating with the server.");
}

void BackupFeedDlg::Fail(const QString& message)
{
    WriteTraceLog(1, QStringLiteral("BackupFeedDlg"), "[ERROR] [feed:%lld] %ls", feedId_,
                  qUtf16Printable(message));
    // With the queue empty, a later RequestReply returns at once.
    pendingReplyIds_.clear();
    filePath_.clear();
    Finish(message);
}

void BackupFeedDlg::DrawProgress(QPainter* painter, const QRect& rect)
{
    DrawStatus(painter, rect, fileName_, tr("Backup completed."), tr("Backup is in progress."));
}

void BackupFeedDlg::ShowBackupFile()
{
    // A failed write keeps the provisional filePath_, so the message test is what holds back the
    // path of a file that was not written.
    ShowInFolder(IsFinished() && Message().isEmpty() ? filePath_ : QString());
    close();
}
