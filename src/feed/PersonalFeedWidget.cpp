/*
 * Shows the posts of one person in one team. InitialLoad asks for the person first, and OnPerson
 * starts the first page of posts once that answer is in; pages then arrive through RequestPage and
 * OnFeeds. The team and user ids held here decide which answers still count, because SetPerson can
 * switch the pane while requests are out. Each RequestSent needs its RequestAnswered, including on
 * the paths that drop an answer.
 */
#include "feed/PersonalFeedWidget.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "api/records/team_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

// Stores the two ids and sends nothing; InitialLoad does the asking.
PersonalFeedWidget::PersonalFeedWidget(qint64 team, qint64 user, QWidget* parent) : CustomFeedWidget(parent)
{
    setObjectName(QStringLiteral("personalFeedWidget_"));
    person_.index = user;
    team_ = team;
    titleWidget_->installEventFilter(this);
    labelWidget_->installEventFilter(this);
    ScaleWidgetTreeForDpi(this);
}

void PersonalFeedWidget::SetPerson(qint64 team, qint64 user)
{
    // The end reached in the former person's posts must not stop paging for the new one.
    Model()->SetEndOfFeeds(false);
    ScrollToTop();
    team_ = team;
    // The whole record is replaced, so nothing of the former person stays behind the new id.
    person_ = user_info();
    person_.index = user;
}

bool PersonalFeedWidget::IsCurrent(qint64 team, qint64 user) const
{
    return team == team_ && user == person_.index;
}

bool PersonalFeedWidget::InitialLoad()
{
    if (team_ == 0)
        return false;
    labelWidget_->update();
    // The cursor and the model are reset before sending, so the first page does not join an older
    // list.
    requestCursor_.Set();
    ResetFeedModel();
    get_user_team_Arg arg;
    arg.teamIndex = team_;
    arg.userIndex = person_.index;
    const bool sent = api_->get_user_team(arg, this, &PersonalFeedWidget::OnPerson);
    RequestSent(sent);
    return sent;
}

void PersonalFeedWidget::OnPerson(void* self, get_user_team_Ret* record)
{
    auto* pane = static_cast<PersonalFeedWidget*>(self);
    // An answer for someone shown earlier is dropped, but still counted as answered.
    if (!pane->IsCurrent(record->arg.teamIndex, record->arg.userIndex)) {
        pane->RequestAnswered();
        return;
    }
    if (record->result == 403) {
        pane->RequestAnswered();
        // The box is modal: it runs from the event loop, outside this
        // answer, and the pane may be gone once it closes.
        QTimer::singleShot(0, pane, [pane] {
            const QPointer<PersonalFeedWidget> guard(pane);
            const AppConfig* config = AppConfig::instance();
            MsgBox::Information(pane, config ? config->ApplicationName() : QString(),
                                tr("You do not have permission."), QMessageBox::Ok);
            // The guard turns null if the pane is deleted while the box is open.
            if (guard)
                pane->close();
        });
        return;
    }
    // The wait for the person ends before RequestFeeds begins one of its own.
    pane->RequestAnswered();
    if (record->result != 0)
        return;
    user_info user = record->userInfo;
    user.teamIndex = record->arg.teamIndex;
    // An answer without a user leaves person_ with its id only, and the posts are requested all
    // the same.
    if (user.index != 0) {
        TeamPool::instance()->AddUser(user);
        pane->person_ = user;
    }
    pane->RequestFeeds();
    pane->labelWidget_->update();
}

bool PersonalFeedWidget::RequestPage(int direction, qint64 start)
{
    get_feeds_Arg arg;
    arg.pageSize = 10;
    arg.direction = direction;
    arg.startFeed = start;
    arg.team = team_;
    arg.user = person_.index;
    arg.filecount = 20;
    arg.filetype = QStringLiteral("media");
    const bool sent = api_->get_feeds(arg, this, &PersonalFeedWidget::OnFeeds);
    RequestSent(sent);
    return sent;
}

void PersonalFeedWidget::RequestFeeds()
{
    StartFirstPage(true);
}

void PersonalFeedWidget::OnFeeds(void* self, get_feeds_Ret* record)
{
    auto* pane = static_cast<PersonalFeedWidget*>(self);
    // A page of the person shown before a switch lists nothing.
    if (record->result == 0 && pane->IsCurrent(record->arg.team, record->arg.user))
        pane->TakePage(record->arg.direction, record->feeds, record->arg.team);
    // Runs for failed and outdated pages too. PageAnswered gets the number received beside the
    // number asked for, such as 7 of 10.
    pane->RequestAnswered();
    pane->PageAnswered(record->arg.direction, record->feeds.size(), record->arg.pageSize);
}

void PersonalFeedWidget::ShowEmptyList()
{
    SetShowEmpty(true);
}

void PersonalFeedWidget::UpdateFeedGroupName(qint64 group, const QString& name)
{
    OnGroupRenamed(group, name);
}

void PersonalFeedWidget::OnFeedRemoved(const feed_info* record)
{
    if (!record)
        return;
    RemoveFeed(record->feed);
    const bool none = Model()->HasNoFeeds();
    if (none)
        ResetFeedModel();
    // Also takes the empty notice away when posts are left.
    SetShowEmpty(none);
}

void PersonalFeedWidget::PaintTitle()
{
    const qint64 me = HeaderLink::OfOrProgram(this)->MyUserId();
    TeamPool* pool = TeamPool::instance();
    // Id 0 is excluded, or an unknown person would pass for an unknown own id. Other names come
    // from TeamPool, which is why OnPerson adds the user there before repainting the label.
    const QString text = person_.index != 0 && person_.index == me
        ? tr("MyFeed")
        : pool->GetUserName(quint64(team_), quint64(person_.index)).trimmed();
    if (team_ == SessionState::CurrentTeamId()) {
        PaintTitleLabel(text, true);
        return;
    }
    const QRect drawn = PaintTitleLabel(text, true, DpiScaled(100));
    // The team's box is placed by the rectangle the name took up.
    PaintTitleTeamBox(drawn, pool->GetTeamName(quint64(team_)), DpiScaled(10));
}

bool PersonalFeedWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == labelWidget_) {
        if (event->type() != QEvent::Paint)
            return false;
        // PaintTitle draws the whole label, so true keeps the label's own painting out.
        PaintTitle();
        return true;
    }
    if (watched == titleWidget_)
        return PaintTitleRow(watched, event);
    if (watched == filterWidget_)
        return PaintFilterRow(watched, event);
    return false;
}
