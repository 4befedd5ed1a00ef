#include "main/KeptDraftOpeners.h"

#include "composer/ComposerVote.h"
#include "feed/AddNewFeedDlg.h"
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
#include <QVector>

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

} // namespace

void KeptDraftOpeners::Register()
{
    KeptDrafts::SetOpener(QStringLiteral("note"), [](const QJsonObject& context, QWidget*, const QString&) {
        return openNote(context);
    });
    KeptDrafts::SetOpener(QStringLiteral("post"), [](const QJsonObject& context, QWidget*, const QString&) {
        return openPost(context);
    });
    KeptDrafts::SetOpener(QStringLiteral("todo"), [](const QJsonObject& context, QWidget*, const QString&) {
        const qint64 team = teamOf(context);
        if (team == 0)
            return static_cast<QWidget*>(nullptr);
        auto* editor = new AddNewTodoDlg(team);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        return static_cast<QWidget*>(shown(editor));
    });
    KeptDrafts::SetOpener(QStringLiteral("schedule"),
                          [](const QJsonObject& context, QWidget*, const QString&) {
                              const qint64 team = teamOf(context);
                              if (team == 0)
                                  return static_cast<QWidget*>(nullptr);
                              auto* editor = new NewScheduleDlg(team);
                              editor->setAttribute(Qt::WA_DeleteOnClose);
                              return static_cast<QWidget*>(shown(editor));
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
    KeptDrafts::SetOpener(QStringLiteral("reply"), [](const QJsonObject& context, QWidget*, const QString&) {
        HeadWidget* head = HeadWidget::instance();
        const qint64 feed = idOf(context, "feed");
        if (!head || feed == 0)
            return static_cast<QWidget*>(nullptr);
        head->ShowFeedDetail(feed, 0, false);
        return static_cast<QWidget*>(head->FindFeedDetailWindow(feed));
    });
}
