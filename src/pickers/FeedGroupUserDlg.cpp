#include "pickers/FeedGroupUserDlg.h"

#include "api/EdgeBaseLimits.h"
#include "app/HeaderLink.h"
#include "common/ConfigValues.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/FeedGroupUserList.h"
#include "pickers/FeedGroupUserListItem.h"
#include "pickers/FeedGroupUserListItemDelegate.h"
#include "pickers/JoinOtherDlg.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kLineColour(217, 217, 217);
constexpr int kPhotoSize = 80;

void drawBottomLine(QWidget* widget)
{
    QPainter painter(widget);
    painter.setPen(kLineColour);
    const QRect r = widget->rect();
    painter.drawLine(r.bottomLeft(), r.bottomRight());
}

} // namespace

FeedGroupUserDlg::FeedGroupUserDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FeedGroupUserDlg"));
    resize(350, 450);
    setMinimumSize(350, 450);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Members"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 1, 0, 0);

    labelWidget_ = new QWidget(this);
    labelWidget_->setObjectName(QStringLiteral("labelWidget_"));
    labelWidget_->setFixedHeight(70);
    labelWidget_->setStyleSheet(
        QStringLiteral("QWidget#labelWidget_{ background-color: rgb(255, 255, 255); }"));
    auto* barLayout = new QHBoxLayout(labelWidget_);
    barLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 20, 0);
    barLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inviteButton_ = new QSkinButton(labelWidget_);
    inviteButton_->setObjectName(QStringLiteral("inviteButton_"));
    inviteButton_->setText(tr("Invite"));
    inviteButton_->setFixedSize(90, 30);
    inviteButton_->setAutoDefault(false);
    QFont buttonFont = inviteButton_->font();
    buttonFont.setPixelSize(DpiScaled(10));
    inviteButton_->setFont(buttonFont);
    inviteButton_->textColor = Qt::black;
    inviteButton_->sliceWidths[0] = 15;
    inviteButton_->sliceWidths[1] = 1;
    inviteButton_->sliceWidths[2] = 15;
    inviteButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white_s.png")), false);
    barLayout->addWidget(inviteButton_);
    layout->addWidget(labelWidget_);

    findWidget_ = new QWidget(this);
    findWidget_->setObjectName(QStringLiteral("findWidget_"));
    findWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    findWidget_->setFixedHeight(50);
    findWidget_->setStyleSheet(QStringLiteral("QWidget#findWidget_{background-color: rgb(255, 255, 255);}"));
    auto* findLayout = new QHBoxLayout(findWidget_);
    findLayout->setObjectName(QStringLiteral("horizontalLayout"));
    findLayout->setSpacing(0);
    findLayout->setContentsMargins(10, 10, 10, 10);
    inputEdit_ = new SearchEdit(findWidget_);
    inputEdit_->setObjectName(QStringLiteral("inputEdit_"));
    inputEdit_->setFixedHeight(30);
    inputEdit_->setFrame(false);
    // After the magnifier: a placeholder would start under it.
    inputEdit_->guideText = tr("Name search");
    inputEdit_->update();
    findLayout->addWidget(inputEdit_);
    layout->addWidget(findWidget_, 0, Qt::AlignVCenter);

    userList_ = new FeedGroupUserList(this);
    userList_->setObjectName(QStringLiteral("userList_"));
    userList_->setFrameShape(QFrame::NoFrame);
    userList_->setFrameShadow(QFrame::Plain);
    userList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    userList_->setMouseTracking(true);
    userList_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    layout->addWidget(userList_);
    setTabOrder(inputEdit_, userList_);

    labelWidget_->installEventFilter(this);
    findWidget_->installEventFilter(this);
    userList_->viewport()->installEventFilter(this);

    connect(inviteButton_, &QAbstractButton::clicked, this, &FeedGroupUserDlg::OnInviteButtonClicked);
    connect(inputEdit_, &QLineEdit::returnPressed, this, &FeedGroupUserDlg::OnFindButtonClicked);
    connect(inputEdit_, &SearchEdit::sig_deleteClicked, this, &FeedGroupUserDlg::OnFindButtonClicked);
    connect(userList_, &FeedGroupUserList::sig_UserIconClicked, this, &FeedGroupUserDlg::OnUserIconClicked);
    connect(userList_, &ScrollListWidget::sig_scrollStop, this, &FeedGroupUserDlg::OnListScrollStop);

    ScaleWidgetTreeForDpi(this);
    inputEdit_->setFocus();
}

FeedGroupUserDlg::~FeedGroupUserDlg()
{
    loadCursor.Restore();
}

void FeedGroupUserDlg::SetUserIds(qint64 teamId, const QVector<qint64>& userIds)
{
    if (userIds.isEmpty())
        return;
    listTeamId = teamId;
    ShowUserIds(userIds);
}

void FeedGroupUserDlg::SetInviteBarVisible(bool visible)
{
    labelWidget_->setVisible(visible);
}

void FeedGroupUserDlg::SetSearchBarVisible(bool visible)
{
    findWidget_->setVisible(visible);
}

void FeedGroupUserDlg::Refresh()
{
    RequestMembers();
}

int FeedGroupUserDlg::InviteLimit()
{
    return GetEdgeBaseLimits().feed_group_max_usercount;
}

void FeedGroupUserDlg::RequestMembers()
{
    if (loadCursor.IsActive())
        return;
    userList_->Delegate()->keyword.clear();
    get_feedgroup_users_Arg arg;
    arg.feedgroup = group.feedgroup;
    arg.userType = 0;
    loadCursor.Set();
    if (!api.get_feedgroup_users(arg, this, &FeedGroupUserDlg::OnMembersReceived))
        loadCursor.Restore();
}

void FeedGroupUserDlg::OnMembersReceived(void* userData, get_feedgroup_users_Ret* record)
{
    auto* dlg = static_cast<FeedGroupUserDlg*>(userData);
    dlg->loadCursor.Restore();
    // A reply for a group the dialog no longer shows is not its list.
    if (record->result != 0 || record->arg.feedgroup != dlg->group.feedgroup)
        return;
    QVector<quint64> ids;
    for (const feedgroup_user_info& member : qAsConst(record->users))
        ids.append(quint64(member.user));
    TeamPool::LoadContext context;
    context.receiver = dlg;
    const QPointer<FeedGroupUserDlg> guard(dlg);
    const get_feedgroup_users_Ret copy = *record;
    TeamPool::instance()->LoadUsers(quint64(dlg->group.team), ids, context,
                                    [guard, copy](TeamPool::LoadContext&) {
                                        if (guard)
                                            guard->ShowMembers(copy);
                                    });
}

void FeedGroupUserDlg::ShowMembers(const get_feedgroup_users_Ret& record)
{
    const qint64 me = Header()->MyUserId();
    const quint64 team = quint64(group.team);
    QVector<feedgroup_user_info> members = record.users;
    TeamPool* pool = TeamPool::instance();
    std::sort(members.begin(), members.end(),
              [me, team, pool](const feedgroup_user_info& a, const feedgroup_user_info& b) {
                  if ((a.user == me) != (b.user == me))
                      return a.user == me;
                  if ((a.membertype == 2) != (b.membertype == 2))
                      return a.membertype == 2;
                  return pool->UserNameLessThan(team, quint64(a.user), quint64(b.user));
              });
    userList_->clear();
    for (const feedgroup_user_info& member : qAsConst(members)) {
        auto* row = new FeedGroupUserListItem;
        row->teamId = group.team;
        row->userId = member.user;
        const bool admin = member.membertype == 2;
        if (member.user == me)
            row->role = admin ? FeedGroupUserListItem::RoleMyselfAdmin : FeedGroupUserListItem::RoleMyself;
        else
            row->role = admin ? FeedGroupUserListItem::RoleAdmin : FeedGroupUserListItem::RoleMember;
        userList_->addItem(row);
    }
    group.usercount = members.size();
    setWindowTitle(tr("Members (%0)").arg(members.size()));
    // A search typed before the reload still filters the new rows.
    SearchMembers(inputEdit_->text().trimmed());
    labelWidget_->update();
    userList_->scrollToTop();
}

void FeedGroupUserDlg::ShowUserIds(const QVector<qint64>& userIds)
{
    const qint64 me = Header()->MyUserId();
    const quint64 team = quint64(listTeamId);
    QVector<qint64> ids = userIds;
    TeamPool* pool = TeamPool::instance();
    std::sort(ids.begin(), ids.end(), [me, team, pool](qint64 a, qint64 b) {
        if ((a == me) != (b == me))
            return a == me;
        return pool->UserNameLessThan(team, quint64(a), quint64(b));
    });
    userList_->clear();
    for (qint64 id : qAsConst(ids)) {
        auto* row = new FeedGroupUserListItem;
        row->teamId = listTeamId;
        row->userId = id;
        row->role = id == me ? FeedGroupUserListItem::RoleMyself : FeedGroupUserListItem::RoleMember;
        userList_->addItem(row);
    }
    labelWidget_->update();
    userList_->scrollToTop();
}

void FeedGroupUserDlg::OnFindButtonClicked()
{
    SearchMembers(inputEdit_->text().trimmed());
}

void FeedGroupUserDlg::SearchMembers(const QString& text)
{
    userList_->Delegate()->keyword = text;
    anyRowMatched = false;
    TeamPool* pool = TeamPool::instance();
    for (int i = 0; i < userList_->count(); ++i) {
        FeedGroupUserListItem* row = userList_->Row(i);
        const user_info user = pool->GetUser(quint64(row->teamId), quint64(row->userId), 0, nullptr);
        const QString department
            = pool->GetDepartmentName(quint64(user.teamIndex), quint64(user.organization_index));
        const bool match = user.name.contains(text, Qt::CaseInsensitive)
            || department.contains(text, Qt::CaseInsensitive)
            || user.job_title.contains(text, Qt::CaseInsensitive)
            || user.position.contains(text, Qt::CaseInsensitive);
        row->setHidden(!match);
        anyRowMatched = anyRowMatched || match;
    }
    userList_->StartVisibleRowsTimer();
    userList_->viewport()->update();
}

void FeedGroupUserDlg::OnListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    photoQueue_.append(qMakePair(QPersistentModelIndex(first), QPersistentModelIndex(last)));
    if (photoBusy_)
        return;
    photoBusy_ = true;
    TeamPool* pool = TeamPool::instance();
    bool emptied = true;
    while (!photoQueue_.isEmpty()) {
        const auto pair = photoQueue_.takeFirst();
        if (!pair.first.isValid()) {
            emptied = false;
            break;
        }
        const int lastRow = pair.second.isValid() ? pair.second.row() : userList_->count() - 1;
        bool ended = false;
        for (int i = pair.first.row(); i <= lastRow; ++i) {
            FeedGroupUserListItem* row = userList_->Row(i);
            if (!row || row->isHidden()) {
                ended = true;
                break;
            }
            const user_info& user = pool->GetUser(quint64(row->teamId), quint64(row->userId), 0, nullptr);
            if (!user.profile_image.isEmpty())
                PixPool::Instance()->RequestProfileThumb(&api, user.profile_image, kPhotoSize,
                                                         userList_->viewport());
        }
        if (ended) {
            emptied = false;
            break;
        }
    }
    if (emptied)
        userList_->viewport()->update();
    photoBusy_ = false;
}

void FeedGroupUserDlg::OnUserIconClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (FeedGroupUserListItem* row = userList_->Row(index.row()))
        Header()->ShowProfile(this, row->teamId, row->userId, 0);
}

void FeedGroupUserDlg::OnInviteButtonClicked()
{
    if (inviting_)
        return;
    inviting_ = true;
    get_feedgroup_Arg arg;
    arg.feedgroup = group.feedgroup;
    api.get_feedgroup(arg, this, &FeedGroupUserDlg::OnGroupForInvite);
    inviting_ = false;
}

void FeedGroupUserDlg::Inform(const QString& text)
{
    MsgBox::Information(this, ConfiguredApplicationName(), text);
}

void FeedGroupUserDlg::OnGroupForInvite(void* userData, get_feedgroup_Ret* record)
{
    QPointer<FeedGroupUserDlg> dlg(static_cast<FeedGroupUserDlg*>(userData));
    if (record->result != 0) {
        dlg->Inform(tr("Unknown error has occurred."));
        return;
    }
    const feedgroup_info& info = record->groupInfo;
    Header()->SetFeedGroupNewCount(info.feedgroup, info.newfeed);
    if (info.membertype != 2 && info.invite == 2) {
        dlg->Inform(tr("You do not have permission to invite members."));
        return;
    }
    if (dlg->picker_)
        return;
    auto* picker = new JoinOtherDlg(dlg->group.team, dlg);
    picker->setWindowTitle(tr("Group Member Invite"));
    picker->setWindowModality(Qt::WindowModal);
    picker->setModal(true);
    picker->SetApplyBySignal(true);
    dlg->picker_ = picker;
    connect(picker, &JoinOtherDlg::sig_JoinUsers, dlg, [dlg](QVector<quint64>& ids, QWidget* widget) {
        QVector<qint64> users;
        for (quint64 id : qAsConst(ids))
            users.append(qint64(id));
        if (dlg)
            dlg->OnJoinUsers(users, widget);
    });
    const QPointer<JoinOtherDlg> guard(picker);
    picker->exec();
    // The header may have replaced the dialog, and the picker with it, meanwhile.
    delete guard.data();
}

void FeedGroupUserDlg::SetPickerEnabled(bool enabled)
{
    if (picker_)
        picker_->setEnabled(enabled);
}

void FeedGroupUserDlg::OnJoinUsers(const QVector<qint64>& userIds, QWidget*)
{
    if (userIds.isEmpty())
        return;
    post_feedgroup_join_Arg arg;
    arg.feedgroup = group.feedgroup;
    arg.users = userIds;
    SetPickerEnabled(false);
    const int limit = InviteLimit();
    if (limit != -1 && userIds.size() > limit) {
        Inform(tr("You can not invite more than %0 people.").arg(limit));
        SetPickerEnabled(true);
        return;
    }
    SendJoin(arg);
}

void FeedGroupUserDlg::SendJoin(post_feedgroup_join_Arg& arg)
{
    // The picker is only reached through the guarded member: it may close first.
    arg.requester = nullptr;
    if (!api.post_feedgroup_join(arg, this, &FeedGroupUserDlg::OnJoinReplied))
        SetPickerEnabled(true);
}

void FeedGroupUserDlg::OnJoinReplied(void* userData, post_feedgroup_join_Ret* record)
{
    QPointer<FeedGroupUserDlg> dlg(static_cast<FeedGroupUserDlg*>(userData));
    dlg->SetPickerEnabled(true);
    switch (record->result) {
    case 0:
        if (dlg->picker_)
            emit dlg->picker_->sig_Done(JoinOtherDlg::ApplyResult);
        if (!dlg)
            return;
        dlg->RequestMembers();
        Header()->RefreshGroupFeedWidget();
        return;
    case 413: {
        const int max = record->max_usercount;
        dlg->Inform(max != -1 ? tr("You can not invite more than %0 people.").arg(max)
                              : tr("Too many users in group."));
        return;
    }
    case 403: {
        if (record->invalid_users.isEmpty()) {
            dlg->Inform(tr("You do not have permission."));
            return;
        }
        post_feedgroup_join_Arg again = record->arg;
        for (qint64 id : qAsConst(record->invalid_users))
            again.users.removeAll(id);
        if (again.users.isEmpty()) {
            dlg->Inform(tr("This user can not be invited."));
            return;
        }
        const int answer = MsgBox::QuestionWithButtonTexts(
            dlg, ConfiguredApplicationName(),
            tr("Someone can not be invited. Are you sure you want to proceed except this user?"), tr("yes"),
            tr("no"));
        // The box runs the event loop: the header may have closed the dialog.
        if (dlg && answer == QMessageBox::Yes)
            dlg->SendJoin(again);
        return;
    }
    default:
        dlg->Inform(tr("Unknown error has occurred."));
    }
}

bool FeedGroupUserDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (watched == labelWidget_) {
            QPainter painter(labelWidget_);
            const QRect text(DpiScaled(20), 0, inviteButton_->x() - DpiScaled(10) - DpiScaled(20),
                             labelWidget_->height());
            DrawTextInRect(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, group.groupname, 10, true,
                           Qt::black, true, false);
            painter.setPen(kLineColour);
            const QRect r = labelWidget_->rect();
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            return true;
        }
        if (watched == findWidget_) {
            drawBottomLine(findWidget_);
            return true;
        }
        if (watched == userList_->viewport() && !anyRowMatched) {
            QPainter painter(userList_->viewport());
            painter.setPen(Qt::black);
            painter.drawText(userList_->viewport()->rect(), Qt::AlignCenter,
                             tr("No results were found for your search."));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FeedGroupUserDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kLineColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FeedGroupUserDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!firstShow)
        return;
    firstShow = false;
    if (group.feedgroup != 0)
        RequestMembers();
}
