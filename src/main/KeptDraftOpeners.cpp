#include "main/KeptDraftOpeners.h"

#include "api/JsonValues.h"
#include "chat/RoomListDlg.h"
#include "composer/ComposerVote.h"
#include "feed/AddNewFeedDlg.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/DetailReplyList.h"
#include "feed/FGConfigChangeNamePage.h"
#include "feed/FGConfigDlg.h"
#include "feed/FeedDetailView.h"
#include "feed/GroupFeedWidget.h"
#include "feed/ReplyModificationDlg.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "main/UrlInputDlg.h"
#include "main/UrlShortcutDlg.h"
#include "main/UrlShortcutListWidget.h"
#include "note/NewNoteWidget.h"
#include "org/TeamPool.h"
#include "people/ProfileEditWidget.h"
#include "schedule/NewScheduleDlg.h"
#include "schedule/ScheduleDetailDlg.h"
#include "todo/AddNewTodoDlg.h"
#include "todo/ChangeLogListWidget.h"
#include "todo/TodoChangeLogWidget.h"
#include "todo/TodoWidget.h"
#include "widgets/FGConfigTabButton.h"
#include "widgets/KeptDrafts.h"

#include <QDate>
#include <QDialog>
#include <QJsonObject>
#include <QJsonValue>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>

namespace {

// The file is read back from disk: an id out of range reads as none.
qint64 idOf(const QJsonObject& context, const char* key)
{
    return ReadId(context, key);
}

// The team the editor was opened for when the account is still in it, else 0.
qint64 ownTeamOf(const QJsonObject& context)
{
    const qint64 team = idOf(context, "team");
    return team != 0 && TeamPool::instance()->HasTeam(quint64(team)) ? team : 0;
}

// The team the editor was opened for, or the current one when the account
// is no longer in it.
qint64 teamOf(const QJsonObject& context)
{
    const qint64 team = ownTeamOf(context);
    return team != 0 ? team : MainWindow::CurrentTeamId();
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
template<class View, class Ready, class Then> void whenReady(View* view, Ready ready, Then then)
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

// A stored item's window (a to-do, a schedule, the own profile) once what
// its editor is opened on has come: done with null when the window is gone
// first or the item did not come.
template<class View, class Ready, class Then>
void whenItemReady(View* view, const KeptDrafts::Done& done, Ready ready, Then then)
{
    if (!view)
        return done(nullptr);
    QObject::connect(view, &QObject::destroyed, [done] { done(nullptr); });
    whenReady(view, ready, [done, ready, then](View* v) {
        if (!ready(v))
            return done(nullptr);
        then(v);
    });
}

// The item window's own editor, which runs modally over it: started from the
// event loop (not inside the reopening of the other drafts) and handed to
// done once its loop runs. A window whose editor is open already keeps it:
// the kept texts wait for a later sign-in.
template<class View, class Start, class EditorOf>
void runModalEditor(View* view, const KeptDrafts::Done& done, Start start, EditorOf editorOf)
{
    if (editorOf(view))
        return done(nullptr);
    QTimer::singleShot(0, view, [view, done, start, editorOf] {
        if (editorOf(view))
            return done(nullptr);
        QTimer::singleShot(0, view, [view, done, editorOf] { done(editorOf(view)); });
        start(view);
    });
}

// The item window's own editor (runModalEditor), once the window is ready
// for it (whenItemReady).
template<class View, class Ready, class Start, class EditorOf>
void editWhenReady(View* view, const KeptDrafts::Done& done, Ready ready, Start start, EditorOf editorOf)
{
    whenItemReady(view, done, ready,
                  [done, start, editorOf](View* v) { runModalEditor(v, done, start, editorOf); });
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

// A web shortcut's name and address, asked again from the team's shortcut
// window once its shortcuts have come; a change opens over the row it was
// for, found by the name and address the row had.
void openShortcutEditor(const QJsonObject& context, const KeptDrafts::Done& done, bool change)
{
    HeadWidget* head = HeadWidget::instance();
    const qint64 team = ownTeamOf(context);
    const QString name = context.value(QLatin1String("name")).toString();
    const QString url = context.value(QLatin1String("url")).toString();
    if (!head || team == 0 || (change && url.isEmpty()))
        return done(nullptr);
    head->ShowUrlShortcutDlg(head->window()->geometry().center(), team);
    UrlShortcutDlg* window = head->GetUrlShortcutDlg();
    if (!window || window->TeamId() != team)
        return done(nullptr);
    const auto row = [change, name, url](UrlShortcutDlg* w) {
        return change ? w->List()->FindShortcut(name, url) : nullptr;
    };
    editWhenReady(
        window, done, [change, row](UrlShortcutDlg* w) { return w->IsLoaded() && (!change || row(w)); },
        [change, row](UrlShortcutDlg* v) {
            if (!change)
                v->List()->AddShortcut();
            else if (QListWidgetItem* item = row(v))
                v->List()->EditShortcut(item);
        },
        [](UrlShortcutDlg* v) { return static_cast<QWidget*>(v->List()->Editor()); });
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
    // A stored reply's changes open over its post once the reply's row has
    // come, as when the user edits it.
    KeptDrafts::SetLaterOpener(
        QStringLiteral("reply edit"), [](const QJsonObject& context, KeptDrafts::Done done) {
            const qulonglong reply = qulonglong(idOf(context, "reply"));
            if (reply == 0)
                return done(nullptr);
            whenPostLoaded(context, done, [done, reply](FeedDetailView* view) {
                whenReady(
                    view, [reply](FeedDetailView* v) { return v->ReplyList()->ItemWidgetOf(reply) != nullptr; },
                    [done, reply](FeedDetailView* v) {
                        DetailReplyItemWidget* row = v->ReplyList()->ItemWidgetOf(reply);
                        if (!row || v->ReplyEditor())
                            return done(nullptr);
                        v->OpenReplyModificationDlg(row->Reply());
                        // A long reply's whole text comes first, the editor
                        // held disabled until then.
                        whenItemReady(
                            v->ReplyEditor(), done, [](ReplyModificationDlg* d) { return d->isEnabled(); },
                            [done](ReplyModificationDlg* d) { done(d); });
                    });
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
    // A stored to-do's changes open over its window, as when the user edits it.
    KeptDrafts::SetLaterOpener(
        QStringLiteral("todo edit"), [](const QJsonObject& context, KeptDrafts::Done done) {
            HeadWidget* head = HeadWidget::instance();
            const qint64 team = ownTeamOf(context);
            const qint64 todo = idOf(context, "todo");
            if (!head || team == 0 || todo == 0)
                return done(nullptr);
            head->ShowTodo(team, todo);
            editWhenReady(
                head->FindTodoWidget(todo), done, [](TodoWidget* w) { return w->Todo().todoSeq != 0; },
                [](TodoWidget* v) { v->OnEditAction(); },
                [](TodoWidget* v) { return static_cast<QWidget*>(v->Editor()); });
        });
    // A stored schedule's changes open over its detail, on the day it was
    // shown for; only its creator's detail offers them.
    KeptDrafts::SetLaterOpener(
        QStringLiteral("schedule edit"), [](const QJsonObject& context, KeptDrafts::Done done) {
            HeadWidget* head = HeadWidget::instance();
            const qint64 team = ownTeamOf(context);
            const qint64 schedule = idOf(context, "schedule");
            if (!head || team == 0 || schedule == 0)
                return done(nullptr);
            head->ShowScheduleDetail(
                team, schedule,
                QDate::fromString(context.value(QLatin1String("day")).toString(), Qt::ISODate));
            editWhenReady(
                head->FindScheduleDetail(schedule), done,
                [](ScheduleDetailDlg* w) {
                    return w->Schedule().scheduleSeq != 0 && !w->EditButton()->isHidden();
                },
                [](ScheduleDetailDlg* v) { v->EditButton()->click(); },
                [](ScheduleDetailDlg* v) { return static_cast<QWidget*>(v->Editor()); });
        });
    // The own profile, once its record has filled the form.
    KeptDrafts::SetLaterOpener(
        QStringLiteral("profile"), [](const QJsonObject& context, KeptDrafts::Done done) {
            HeadWidget* head = HeadWidget::instance();
            const qint64 team = ownTeamOf(context);
            if (!head || team == 0 || head->GetProfileEditWidget())
                return done(nullptr);
            head->ShowProfileEdit(team);
            whenItemReady(
                head->GetProfileEditWidget(), done, [](ProfileEditWidget* w) { return w->RecordLoaded(); },
                [done](ProfileEditWidget* w) { done(w); });
        });
    // A room's new name, asked again from the room list once it holds the room.
    KeptDrafts::SetLaterOpener(
        QStringLiteral("room name"), [](const QJsonObject& context, KeptDrafts::Done done) {
            HeadWidget* head = HeadWidget::instance();
            const qint64 room = idOf(context, "room");
            if (!head || room == 0)
                return done(nullptr);
            editWhenReady(
                head->GetRoomListDlg(), done, [room](RoomListDlg* w) { return w->HasRoom(room); },
                [room](RoomListDlg* v) { v->RenameRoomOf({ room }); },
                [](RoomListDlg* v) { return static_cast<QWidget*>(v->RenameEditor()); });
        });
    // A group feed's new name and description, on that page of its settings
    // once the group's record has opened them. A pane whose settings are open
    // already keeps them: the kept texts wait for a later sign-in.
    KeptDrafts::SetLaterOpener(
        QStringLiteral("group feed settings"), [](const QJsonObject& context, KeptDrafts::Done done) {
            HeadWidget* head = HeadWidget::instance();
            const qint64 team = ownTeamOf(context);
            const qint64 group = idOf(context, "feedgroup");
            if (!head || team == 0 || group == 0)
                return done(nullptr);
            head->ShowGroupFeed(team, group);
            GroupFeedWidget* pane = head->GetGroupFeedWidget();
            if (!pane || pane->FeedGroupId() != group || pane->ConfigDlg())
                return done(nullptr);
            pane->OnConfigButtonClicked();
            whenItemReady(
                pane, done, [](GroupFeedWidget* p) { return p->ConfigDlg() != nullptr; },
                [done](GroupFeedWidget* p) {
                    auto* settings = qobject_cast<FGConfigDlg*>(p->ConfigDlg());
                    // Only a manager's settings have the page.
                    auto* page = settings ? settings->FindPage<FGConfigChangeNamePage>() : nullptr;
                    if (!page)
                        return done(nullptr);
                    for (FGConfigTabButton* tab : settings->Tabs()) {
                        if (settings->PageOf(tab) == page)
                            tab->click();
                    }
                    done(settings);
                });
        });
    KeptDrafts::SetLaterOpener(QStringLiteral("shortcut"), [](const QJsonObject& context, KeptDrafts::Done done) {
        openShortcutEditor(context, done, false);
    });
    KeptDrafts::SetLaterOpener(QStringLiteral("shortcut edit"),
                               [](const QJsonObject& context, KeptDrafts::Done done) {
                                   openShortcutEditor(context, done, true);
                               });
    // A comment not yet sent, in the to-do's history window.
    KeptDrafts::SetOpener(QStringLiteral("todo comment"),
                          [](const QJsonObject& context, QWidget*, const QString&) {
                              HeadWidget* head = HeadWidget::instance();
                              const qint64 team = ownTeamOf(context);
                              const qint64 todo = idOf(context, "todo");
                              if (!head || team == 0 || todo == 0)
                                  return static_cast<QWidget*>(nullptr);
                              head->ShowTodo(team, todo);
                              TodoWidget* window = head->FindTodoWidget(todo);
                              if (!window)
                                  return static_cast<QWidget*>(nullptr);
                              window->ShowHistory();
                              return static_cast<QWidget*>(window->HistoryWindow());
                          });
    // A change of the user's own comment, over the to-do's history once it
    // shows that comment.
    KeptDrafts::SetLaterOpener(
        QStringLiteral("todo comment edit"), [](const QJsonObject& context, KeptDrafts::Done done) {
            HeadWidget* head = HeadWidget::instance();
            const qint64 team = ownTeamOf(context);
            const qint64 todo = idOf(context, "todo");
            const qint64 entry = idOf(context, "entry");
            TodoWidget* window = nullptr;
            if (head && team != 0 && todo != 0 && entry != 0) {
                head->ShowTodo(team, todo);
                window = head->FindTodoWidget(todo);
            }
            if (!window)
                return done(nullptr);
            window->ShowHistory();
            TodoChangeLogWidget* history = window->HistoryWindow();
            editWhenReady(
                history ? history->List() : nullptr, done,
                [entry](ChangeLogListWidget* list) { return list->FindRow(entry) != nullptr; },
                [entry](ChangeLogListWidget* l) { l->EditComment(entry); },
                [](ChangeLogListWidget* l) { return static_cast<QWidget*>(l->CommentEditor()); });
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
