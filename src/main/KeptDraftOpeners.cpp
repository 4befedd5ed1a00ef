#include "main/KeptDraftOpeners.h"

#include "composer/ComposerVote.h"
#include "feed/AddNewFeedDlg.h"
#include "feed/DetailReplyList.h"
#include "feed/FeedDetailView.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "note/NewNoteWidget.h"
#include "org/TeamPool.h"
#include "schedule/NewScheduleDlg.h"
#include "todo/AddNewTodoDlg.h"
#include "widgets/KeptDrafts.h"

#include <QDialog>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>

namespace {

qint64 idOf(const QJsonObject& context, const char* key)
{
    return qint64(context.value(QLatin1String(key)).toDouble());
}

// The team the editor was opened for, or the current one when the account
// is no longer in it.
qint64 teamOf(const QJsonObject& context)
{
    const qint64 team = idOf(context, "team");
    return team != 0 && TeamPool::instance()->HasTeam(quint64(team)) ? team : MainWindow::CurrentTeamId();
}

template<class Editor> Editor* shown(Editor* editor)
{
    editor->show();
    editor->raise();
    editor->activateWindow();
    return editor;
}

// A list of user ids as the note kept it ("12,34"); what is not an id is
// left out.
QVector<qint64> usersOf(const QJsonObject& context, const char* key)
{
    QVector<qint64> users;
    const QStringList ids
        = context.value(QLatin1String(key)).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        bool ok = false;
        const qint64 user = id.toLongLong(&ok);
        if (ok && user > 0 && users.size() < 10000)
            users << user;
    }
    return users;
}

QWidget* openNote(const QJsonObject& context)
{
    HeadWidget* head = HeadWidget::instance();
    const qint64 team = teamOf(context);
    if (!head || team == 0)
        return nullptr;
    return head->ShowNewNote(team, usersOf(context, "to"), usersOf(context, "cc"), usersOf(context, "bcc"), 0,
                             nullptr);
}

QWidget* openPost(const QJsonObject& context)
{
    const qint64 team = teamOf(context);
    return team != 0 ? shown(MainWindow::NewPostEditor(team, 0)) : nullptr;
}

// The post's window, then once the post has loaded; done with null when
// the post is gone.
void whenPostLoaded(const QJsonObject& context, const KeptDrafts::Done& done,
                    const std::function<void(FeedDetailView*)>& then)
{
    HeadWidget* head = HeadWidget::instance();
    const qint64 feed = idOf(context, "feed");
    if (!head || feed == 0)
        return done(nullptr);
    head->ShowFeedDetail(feed, 0, false);
    FeedDetailView* view = head->FindFeedDetailWindow(feed);
    if (!view)
        return done(nullptr);
    if (view->IsLoadedOnce())
        return then(view);
    QObject::connect(view, &FeedDetailView::sig_loadComplete, view, [view, then] { then(view); });
    QObject::connect(view, &QObject::destroyed, [done] { done(nullptr); });
}

// Calls then once ready holds of the view, asked every 250 ms for ten
// seconds at most (then regardless): what the post's editors need comes
// after the post (the header's groups, the rows of its replies).
void whenReady(FeedDetailView* view, const std::function<bool(FeedDetailView*)>& ready,
               const std::function<void(FeedDetailView*)>& then)
{
    if (ready(view))
        return then(view);
    auto* wait = new QTimer(view);
    auto tries = std::make_shared<int>(0);
    QObject::connect(wait, &QTimer::timeout, view, [view, wait, tries, ready, then] {
        if (!ready(view) && ++*tries < 40)
            return;
        wait->stop();
        wait->deleteLater();
        then(view);
    });
    wait->start(250);
}

// A new editor of the kept draft's team, closed for good when closed.
template<class Editor> QWidget* openTeamEditor(const QJsonObject& context)
{
    const qint64 team = teamOf(context);
    if (team == 0)
        return nullptr;
    auto* editor = new Editor(team);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    return shown(editor);
}

} // namespace

void KeptDraftOpeners::Register()
{
    KeptDrafts::SetLaterOpener(QStringLiteral("post edit"),
                               [](const QJsonObject& context, KeptDrafts::Done done) {
                                   whenPostLoaded(context, done, [done](FeedDetailView* view) {
                                       whenReady(
                                           view, [](FeedDetailView* v) { return v->ModifyGroupKnown(); },
                                           [done](FeedDetailView* v) { done(v->OpenModifyEditor()); });
                                   });
                               });
    // A reply to a reply opens under the reply it answered (the post's own
    // field alone when that reply is gone).
    KeptDrafts::SetLaterOpener(
        QStringLiteral("reply"), [](const QJsonObject& context, KeptDrafts::Done done) {
            const qulonglong reply = qulonglong(idOf(context, "reply"));
            whenPostLoaded(context, done, [done, reply](FeedDetailView* view) {
                whenReady(
                    view,
                    [reply](FeedDetailView* v) { return reply == 0 || v->ReplyList()->ItemWidgetOf(reply); },
                    [done, reply](FeedDetailView* v) {
                        if (reply != 0)
                            v->ReplyList()->OpenComposerUnder(reply);
                        done(v);
                    });
            });
        });
    KeptDrafts::SetOpener(QStringLiteral("note"), [](const QJsonObject& context, QWidget*, const QString&) {
        return openNote(context);
    });
    KeptDrafts::SetOpener(QStringLiteral("post"), [](const QJsonObject& context, QWidget*, const QString&) {
        return openPost(context);
    });
    KeptDrafts::SetOpener(QStringLiteral("todo"), [](const QJsonObject& context, QWidget*, const QString&) {
        return openTeamEditor<AddNewTodoDlg>(context);
    });
    KeptDrafts::SetOpener(QStringLiteral("schedule"), [](const QJsonObject& context, QWidget*, const QString&) {
        return openTeamEditor<NewScheduleDlg>(context);
    });
    // A vote opens over the note or post it was written for, opened again
    // with it; one written for a chat goes with a new note.
    KeptDrafts::SetOpener(
        QStringLiteral("vote"), [](const QJsonObject& context, QWidget* owner, const QString& ownerKind) {
            if (!owner)
                owner = ownerKind == QLatin1String("post") ? openPost(context) : openNote(context);
            ComposerVote* vote = nullptr;
            if (auto* note = qobject_cast<NewNoteWidget*>(owner))
                vote = note->Vote();
            else if (auto* post = qobject_cast<AddNewFeedDlg*>(owner))
                vote = post->Vote();
            if (!vote)
                return static_cast<QWidget*>(nullptr);
            vote->OpenEditor();
            return static_cast<QWidget*>(vote->Editor());
        });
}
