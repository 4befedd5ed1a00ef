/*
 * Runs the menu panel of a chat window: a frameless window with the member list and the buttons
 * that act on the room. It keeps no room of its own; Room() reads the chat window's current record
 * whenever one is needed. The buttons are drawn by the panel's event filter, and most of them hand
 * the work to the chat window after closing the panel. When the member list stops scrolling, the
 * visible rows pass through a queue shared by all panels, which asks for pictures and missing user
 * records. The panel closes when it loses activation, unless modalOpen says that a dialog of its
 * own is the cause.
 */
#include "chat/RoomMenuWidget.h"

#include "api/Zentroapi.h"
#include "api/records/team_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "chat/UserListWidget.h"
#include "chat/UserListWidgetItem.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPhotoSize = 80;
constexpr int kCloseRetryMs = 500;
const QColor kHover(0xDA, 0xF0, 0xFF);
const QColor kStrip(0xF2, 0xF2, 0xF2);
const QColor kLine(0xD9, 0xD9, 0xD9);
const QColor kAccent(0x00, 0xA8, 0xFF);

QString appTitle()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

// Takes a pointer to member, so one helper reads any of the switches. Without a configuration each
// one reads as off, which for example hides the backup button.
bool configFlag(bool AppConfig::*flag)
{
    const AppConfig* config = AppConfig::instance();
    return config && config->*flag;
}

QPushButton* panelButton(QWidget* parent, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // Keeps keyboard focus from moving to a button when it is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    return button;
}

// Visible ranges of every panel, oldest first; a report that comes while
// they are handled (a repaint can scroll) joins the running pass.
struct VisibleRange
{
    // Guarded, since the panel may be destroyed while its entry waits. The indexes are persistent
    // for the same reason: if the list is refilled meanwhile they turn invalid instead of naming
    // wrong rows.
    QPointer<RoomMenuWidget> panel;
    QPersistentModelIndex first;
    QPersistentModelIndex last;
};

QList<VisibleRange>& visibleRanges()
{
    static QList<VisibleRange> ranges;
    return ranges;
}

// One flag for all panels, like the queue: whichever panel starts the pass also serves the others.
bool rangesRunning = false;

} // namespace

RoomMenuWidget::RoomMenuWidget(QWidget* parent, ChattingDlg* chat) : QWidget(parent), chat_(chat)
{
    api_ = new Zentroapi(this);
    // Each cell cut from the skin in its own pixels, then scaled.
    const QString strip = QStringLiteral("btn_chat_room_menu.png");
    // Cells are 30 wide and start 31 apart, at 0, 31, 62 and 93.
    for (int n = 0; n < 4; ++n)
        cells_[n] = ResourcePixmap(strip, QRect(31 * n, 0, 30, 30));
    const QString invite = QStringLiteral("btn_chat_invitation.png");
    // Normal, hover and disabled pictures, in the order PaintInviteButton indexes them. Cells
    // start 41 apart, and the one at 82 is not used.
    invite_[0] = ResourcePixmap(invite, QRect(0, 0, 40, 40));
    invite_[1] = ResourcePixmap(invite, QRect(41, 0, 40, 40));
    invite_[2] = ResourcePixmap(invite, QRect(123, 0, 40, 40));

    BuildForm();
    fileButton_->setText(tr("VoruDaz"));
    nameButton_->setText(tr("Change Room Name"));
    inviteButton_->setText(tr("UserAdd"));
    newButton_->setText(tr("New conversations with these members"));
    backupButton_->setText(tr("RoomBackupDlg"));
    banishButton_->setText(tr("Banish chat room"));
    ApplyVisibility();

    connect(fileButton_, &QPushButton::clicked, this, &RoomMenuWidget::OnFileViewButtonClicked);
    connect(alertButton_, &QPushButton::clicked, this, [this]() {
        if (chat_)
            chat_->OnAlertOnOffButtonClicked();
    });
    connect(nameButton_, &QPushButton::clicked, this, [this]() {
        if (chat_)
            chat_->OnChangeNameButtonClicked();
    });
    connect(inviteButton_, &QPushButton::clicked, this, &RoomMenuWidget::OnInviteButtonClicked);
    connect(newButton_, &QPushButton::clicked, this, &RoomMenuWidget::OnNewButtonClicked);
    connect(backupButton_, &QPushButton::clicked, this, &RoomMenuWidget::OnBackupButtonClicked);
    connect(banishButton_, &QPushButton::clicked, this, &RoomMenuWidget::OnBanishButtonClicked);
    connect(outButton_, &QPushButton::clicked, this, &RoomMenuWidget::OnOutButtonClicked);
    connect(userList_, &UserListWidget::sig_UserIconClicked, this, &RoomMenuWidget::OnUserIconClicked);
    connect(userList_, &ScrollListWidget::sig_scrollStop, this, &RoomMenuWidget::OnListScrollStop);

    // Qt::Window makes the panel a top-level window although it has a parent, so it gets
    // activation events of its own while the parent still owns it.
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    // Goes through close() and so through closeEvent, like every other way of closing the panel.
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    // Comes last because it walks the finished tree; the sizes set in BuildForm are the unscaled
    // ones.
    ScaleWidgetTreeForDpi(this);
}

RoomMenuWidget::~RoomMenuWidget()
{
    // The children outlive this body, as the QWidget destructor deletes them. Without the filter,
    // none of their late events is sent to a half-destroyed panel.
    for (QWidget* w : { buttonWidget_, static_cast<QWidget*>(fileButton_), static_cast<QWidget*>(alertButton_),
                        static_cast<QWidget*>(nameButton_), static_cast<QWidget*>(inviteButton_),
                        static_cast<QWidget*>(newButton_), static_cast<QWidget*>(backupButton_),
                        static_cast<QWidget*>(banishButton_), static_cast<QWidget*>(outButton_) })
        w->removeEventFilter(this);
}

void RoomMenuWidget::BuildForm()
{
    setObjectName(QStringLiteral("RoomMenuWidget"));
    setFixedSize(380, 384);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    // The margin of 1 leaves free the frame line that paintEvent draws; with 0 the children would
    // cover it.
    verticalLayout->setContentsMargins(1, 1, 1, 1);

    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setFixedHeight(70);
    auto* horizontalLayout = new QHBoxLayout(buttonWidget_);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    fileButton_ = panelButton(buttonWidget_, QStringLiteral("fileButton_"));
    alertButton_ = panelButton(buttonWidget_, QStringLiteral("alertButton_"));
    nameButton_ = panelButton(buttonWidget_, QStringLiteral("nameButton_"));
    for (QPushButton* b : { fileButton_, alertButton_, nameButton_ }) {
        b->setFixedSize(70, 70);
        horizontalLayout->addWidget(b);
    }
    // Takes the spare width, so the three square buttons stay together at the left.
    horizontalLayout->addStretch(1);
    verticalLayout->addWidget(buttonWidget_);

    inviteButton_ = panelButton(this, QStringLiteral("inviteButton_"));
    inviteButton_->setMinimumHeight(50);
    verticalLayout->addWidget(inviteButton_);

    userList_ = new UserListWidget(this);
    userList_->setObjectName(QStringLiteral("userList_"));
    userList_->setFrameShape(QFrame::NoFrame);
    // The only row with a stretch: it gets the height the others leave and grows when buttons are
    // hidden. With all rows shown, 382 inside the margins less 70, 50, 40, 40 and 40 leaves about
    // 142.
    verticalLayout->addWidget(userList_, 1);

    newButton_ = panelButton(this, QStringLiteral("newButton_"));
    newButton_->setFixedHeight(40);
    verticalLayout->addWidget(newButton_);
    backupButton_ = panelButton(this, QStringLiteral("backupButton_"));
    backupButton_->setFixedHeight(40);
    verticalLayout->addWidget(backupButton_);

    widget_ = new QWidget(this);
    widget_->setObjectName(QStringLiteral("widget"));
    auto* horizontalLayout_2 = new QHBoxLayout(widget_);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    banishButton_ = panelButton(widget_, QStringLiteral("banishButton_"));
    banishButton_->setFixedHeight(40);
    outButton_ = panelButton(widget_, QStringLiteral("outButton_"));
    outButton_->setFixedHeight(40);
    horizontalLayout_2->addWidget(banishButton_);
    horizontalLayout_2->addWidget(outButton_);
    verticalLayout->addWidget(widget_);

    // The panel draws these widgets in eventFilter; a button added to the form without the filter
    // would keep the style's own look.
    buttonWidget_->installEventFilter(this);
    for (QPushButton* b : { fileButton_, alertButton_, nameButton_, inviteButton_, newButton_, backupButton_,
                            banishButton_, outButton_ })
        b->installEventFilter(this);
}

const room_item_info* RoomMenuWidget::Room() const
{
    // Null without a chat window or while its room id is 0. Otherwise the pointer leads into the
    // chat window's own record, so callers read it again after anything that runs an event loop.
    if (!chat_ || chat_->Room() == 0)
        return nullptr;
    return &chat_->RoomItem();
}

void RoomMenuWidget::ApplyVisibility()
{
    const room_item_info* room = Room();
    // No room counts as type 0, which hides the invite, banish and exit buttons.
    const int type = room ? room->roomtype : 0;
    inviteButton_->setVisible(type != 0);
    const qint64 me = Header()->MyUserId();
    // Members apart from the user, who may or may not be listed: three ids with the user among
    // them give 2, without the user 3.
    const int others = room ? room->users.size() - int(room->users.contains(me)) : 0;
    // Needs at least two others, in a room of type 2 that the user has not left.
    newButton_->setVisible(room && type == 2 && room->team && room->room && room->state != 0 && others > 1);
    backupButton_->setVisible(configFlag(&AppConfig::useBackup));
    banishButton_->setVisible(type == 2);
    outButton_->setVisible(type != 0);
    // A room of type 1 is only hidden unless the configuration allows leaving it; the button says
    // which applies.
    outButton_->setText(type == 1 && !configFlag(&AppConfig::exitOneToOneRoom) ? tr("Hide") : tr("Exit"));
    // isVisibleTo tells whether a child would show once its parent does. isVisible would be false
    // for both buttons before the panel's first show, and the row would be hidden for good.
    widget_->setVisible(banishButton_->isVisibleTo(widget_) || outButton_->isVisibleTo(widget_));
}

QVector<qint64> RoomMenuWidget::ListedUsers() const
{
    QVector<qint64> ids;
    for (int i = 0; i < userList_->count(); ++i) {
        if (const UserListWidgetItem* item = UserListWidgetItem::From(userList_->item(i)))
            ids << item->User();
    }
    return ids;
}

void RoomMenuWidget::SetMembers(const QVector<qint64>& users)
{
    // The buttons stay disabled while the list is refilled. Enabling them at the end also applies
    // the blocked-peer rule to the invite button again.
    SetButtonsEnabled(false);
    userList_->clear();
    const qint64 team = chat_ ? chat_->Team() : 0;
    const qint64 me = Header()->MyUserId();
    // The user's own row comes first and takes no part in the sort by name.
    userList_->addItem(new UserListWidgetItem(team, me));
    QVector<qint64> others;
    for (qint64 id : users) {
        // Drops empty ids, the user and repeats: 7, 0, 7, 5 leaves 7, 5.
        if (id != 0 && id != me && !others.contains(id))
            others.append(id);
    }
    for (qint64 id : MembersByName(team, others))
        userList_->addItem(new UserListWidgetItem(team, id));
    ApplyVisibility();
    SetButtonsEnabled(true);
    userList_->viewport()->update();
}

QVector<qint64> RoomMenuWidget::MembersByName(qint64 team, const QVector<qint64>& users)
{
    struct Member
    {
        qint64 id;
        QString name;
    };
    QVector<Member> members;
    members.reserve(users.size());
    // Each name is looked up once here, not in every comparison of the sort. In the order used,
    // "Zoe" comes before "adam", and members with an empty name come first.
    for (qint64 id : users)
        members.append({ id, TeamPool::instance()->GetUserName(quint64(team), quint64(id)) });
    // Plain code-unit order, so case-sensitive; equal names keep their order.
    std::stable_sort(members.begin(), members.end(),
                     [](const Member& a, const Member& b) { return a.name < b.name; });
    QVector<qint64> ids;
    ids.reserve(members.size());
    for (const Member& m : qAsConst(members))
        ids.append(m.id);
    return ids;
}

void RoomMenuWidget::SetButtonsEnabled(bool enabled)
{
    // The file button is not in this list, so it stays usable while the others are disabled.
    for (QPushButton* b : { alertButton_, nameButton_, outButton_, banishButton_, backupButton_, newButton_,
                            inviteButton_ })
        b->setEnabled(enabled);
    // Overrides the loop above: a peer who is blocked or has left cannot be invited from here,
    // whatever the caller asked for.
    if (enabled && chat_ && chat_->IsPeerBlockedOrExited())
        inviteButton_->setEnabled(false);
}

void RoomMenuWidget::DisableInvite()
{
    // Lasts until the next SetButtonsEnabled(true), which SetMembers ends with.
    inviteButton_->setEnabled(false);
    inviteButton_->update();
}

void RoomMenuWidget::RepaintAlertButton()
{
    alertButton_->update();
}

// ---- buttons

void RoomMenuWidget::OnFileViewButtonClicked()
{
    // The chat window is held in a guarded local before close(), and no member is read afterwards,
    // so the handler holds even if closing destroys the panel. The invite and banish handlers
    // follow the same order.
    const QPointer<ChattingDlg> chat = chat_;
    close();
    if (chat)
        chat->OnFileViewAction(QString());
}

void RoomMenuWidget::OnInviteButtonClicked()
{
    const QPointer<ChattingDlg> chat = chat_;
    close();
    if (chat)
        chat->OnJoinRoomAction();
}

void RoomMenuWidget::OnBanishButtonClicked()
{
    const QPointer<ChattingDlg> chat = chat_;
    close();
    if (chat)
        chat->OnBanishRoomAction();
}

void RoomMenuWidget::OnOutButtonClicked()
{
    if (!Room())
        return;
    // Picks the wording only; either way the chat window carries out the exit.
    const bool remove = configFlag(&AppConfig::exitOneToOneRoom);
    const QString text = remove
        ? tr("Are you sure you want to remove the selected chat room from the list?")
        : tr("change to the exit room and conversations are not deleted.\nDo you exit the chatting room?");
    // The question runs its own event loop, in which the panel can be destroyed; self tells
    // whether members may still be touched.
    const QPointer<RoomMenuWidget> self(this);
    // The question takes activation from the panel, and without this flag event() would close the
    // panel beneath it.
    modalOpen = true;
    const int answer = MsgBox::QuestionWithButtonTexts(this, appTitle(), text, tr("yes"), tr("no"));
    if (!self)
        return;
    modalOpen = false;
    const QPointer<ChattingDlg> chat = chat_;
    // The panel closes whatever the answer. The exit follows only on yes, and only if the chat
    // window still exists and still has a room.
    close();
    if (answer == QMessageBox::Yes && chat && chat->Room() != 0)
        chat->OnExitRoomAction();
}

void RoomMenuWidget::OnBackupButtonClicked()
{
    if (!Room())
        return;
    const QPointer<RoomMenuWidget> self(this);
    modalOpen = true;
    const int answer = MsgBox::QuestionWithButtonTexts(
        this, appTitle(), tr("Are you sure you want to back up the selected chat rooms?"), tr("yes"), tr("no"));
    if (!self)
        return;
    modalOpen = false;
    // The room is read again, as the chat window may have lost it while the question was open.
    if (answer != QMessageBox::Yes || !Room()) {
        close();
        return;
    }
    // Carries a copy of the record, so later changes in the chat window do not reach the receiver.
    // The panel stays open after a yes.
    emit sig_BackupRooms({ *Room() }, chat_);
}

void RoomMenuWidget::OnNewButtonClicked()
{
    const room_item_info* room = Room();
    if (!room)
        return;
    // Copied before the call, because room points into the chat window's record and creating a
    // room may change it.
    const qint64 team = room->team;
    const QVector<qint64> users = room->users;
    if (RoomListDlg* list = Header()->GetRoomListDlg())
        list->CreateRoom(team, users, QString(), chat_start_param());
}

void RoomMenuWidget::OnUserIconClicked(QListWidgetItem* item)
{
    const UserListWidgetItem* row = UserListWidgetItem::From(item);
    if (!row)
        return;
    const qint64 user = row->User();
    const QPointer<RoomMenuWidget> self(this);
    // Set around the signal, so a profile window opened by a directly connected slot does not
    // count as a reason to close the panel.
    modalOpen = true;
    emit sig_ShowProfile(user);
    // The slot may have run an event loop that destroyed the panel.
    if (self)
        modalOpen = false;
}

// ---- member pictures and records

void RoomMenuWidget::OnListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex)
{
    visibleRanges().append({ QPointer<RoomMenuWidget>(this), QPersistentModelIndex(firstIndex),
                             QPersistentModelIndex(lastIndex) });
    ProcessVisibleRanges();
}

void RoomMenuWidget::ProcessVisibleRanges()
{
    // A nested call only leaves its entry in the queue; the loop below, already running further up
    // the stack, takes it next.
    if (rangesRunning)
        return;
    rangesRunning = true;
    while (!visibleRanges().isEmpty()) {
        // Copied and removed before it is handled, since handling can append to the same list.
        const VisibleRange range = visibleRanges().takeFirst();
        RoomMenuWidget* panel = range.panel;
        if (!panel)
            continue;
        QVector<qint64> missing;
        panel->LoadVisibleRows(range.first, range.last, &missing);
        // The request needs the room's team; without a room the pictures are still asked for, but
        // no records.
        const room_item_info* room = panel->Room();
        if (room && !missing.isEmpty()) {
            get_team_users_Arg arg;
            arg.teamIndex = room->team;
            arg.userIndexes = missing;
            // The panel is passed twice over: it comes back as the untyped self of the callback.
            panel->api_->get_team_users(arg, panel, &RoomMenuWidget::_get_team_users_finished_callback);
        }
    }
    rangesRunning = false;
}

void RoomMenuWidget::LoadVisibleRows(const QModelIndex& first, const QModelIndex& last, QVector<qint64>* missing)
{
    // An invalid first index means from the top, an invalid last one to the end. With 5 members
    // that end above the bottom edge, the last index is invalid and rows up to 4 are loaded.
    const int from = first.isValid() ? first.row() : 0;
    const int to = last.isValid() ? last.row() : userList_->count() - 1;
    TeamPool* pool = TeamPool::instance();
    for (int i = from; i <= to && i < userList_->count(); ++i) {
        QListWidgetItem* item = userList_->item(i);
        const UserListWidgetItem* row = UserListWidgetItem::From(item);
        if (!row || item->isHidden())
            continue;
        // Asked before GetUser, so it tells whether the pool held the user before this pass
        // touched it.
        const bool cached = pool->FindUser(quint64(row->Team()), quint64(row->User()), 0) != nullptr;
        const user_info& user = pool->GetUser(quint64(row->Team()), quint64(row->User()));
        if (!user.profile_image.isEmpty())
            PixPool::Instance()->RequestProfileThumb(api_, user.profile_image, kPhotoSize, userList_->viewport());
        // A pooled record without an account counts as incomplete and is requested too. The list
        // stays free of repeats, so one request names each user once.
        if ((!cached || user.account.isEmpty()) && !missing->contains(row->User()))
            missing->append(row->User());
    }
}

void RoomMenuWidget::_get_team_users_finished_callback(void* self, get_team_users_Ret* record)
{
    // A static callback, so the panel comes in as the pointer given with the request.
    auto* panel = static_cast<RoomMenuWidget*>(self);
    if (record->result != 0 || record->users.isEmpty())
        return;
    TeamPool* pool = TeamPool::instance();
    for (user_info& user : record->users) {
        // A record that comes without a team gets the requested one, before the team is used to
        // store the record and its status.
        if (user.teamIndex == 0)
            user.teamIndex = record->arg.teamIndex;
        pool->AddUser(user);
        pool->SetUserStatus(quint64(user.teamIndex), quint64(user.index), user.pc_status, user.mobile_status);
    }
    // Sent after the loop, so receivers that read the pool find every user of the answer there.
    Header()->EmitProfileChanged(record->users);
    panel->userList_->viewport()->update();
}

// ---- window

bool RoomMenuWidget::event(QEvent* event)
{
    // Closing waits for the next turn of the event loop, and both conditions are tested again
    // then: if activation has come back, or a dialog has set modalOpen, the panel stays. With the
    // panel as context, the call is dropped if the panel is gone.
    if (event->type() == QEvent::WindowDeactivate && !modalOpen && isVisible())
        QTimer::singleShot(0, this, [this]() {
            if (!modalOpen && !isActiveWindow())
                close();
        });
    return QWidget::event(event);
}

void RoomMenuWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first report of visible rows is started once; showing the panel again does not repeat
    // it.
    if (firstShow) {
        firstShow = false;
        userList_->StartVisibleRowsTimer();
    }
}

void RoomMenuWidget::closeEvent(QCloseEvent* event)
{
    // When this returns true the close is refused and tried again after 500 ms. Each retry passes
    // the same test, so the panel goes at the first attempt that finds nothing above it.
    if (CloseModalAbove(this)) {
        event->ignore();
        QTimer::singleShot(kCloseRetryMs, this, &QWidget::close);
        return;
    }
    QWidget::closeEvent(event);
}

// ---- painting

void RoomMenuWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(kLine);
    // A pen 1 wide draws one pixel beyond the given size, so the rectangle is reduced: at a width
    // of 380 the lines fall on columns 0 and 379.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool RoomMenuWidget::IsUnderPointer(const QWidget* button) const
{
    // Compares screen positions at the moment of painting, so no hover state has to be stored or
    // kept right.
    const QRect frame(button->mapToGlobal(QPoint(0, 0)), button->size());
    return frame.contains(QCursor::pos());
}

bool RoomMenuWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buttonWidget_) {
        if (event->type() == QEvent::Paint) {
            QPainter painter(buttonWidget_);
            const QRect r = buttonWidget_->rect();
            painter.fillRect(r, kStrip);
            painter.setPen(kLine);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            // Consumes the paint event, so the widget does not draw over the strip; all its other
            // events pass on.
            return true;
        }
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        button->setCursor(Qt::PointingHandCursor);
        // The fill colour depends on the pointer, so entering and leaving must repaint. Returning
        // false lets the button handle the event as well.
        button->update();
        return false;
    case QEvent::Leave:
        button->setCursor(Qt::ArrowCursor);
        button->update();
        return false;
    case QEvent::Paint:
        break;
    default:
        return false;
    }
    if (button == fileButton_)
        PaintStripButton(button, 0, button->text(), Qt::black);
    else if (button == nameButton_)
        PaintStripButton(button, 3, button->text(), Qt::black);
    else if (button == alertButton_) {
        const room_item_info* room = Room();
        // Without a room the button shows ON, the same as for a set flag.
        const bool on = !room || GroupInfoCache::instance()->GetFlag(room->room);
        PaintStripButton(button, on ? 1 : 2, on ? tr("ON") : tr("OFF"), kAccent);
    } else if (button == inviteButton_)
        PaintInviteButton();
    else
        PaintLineButton(button);
    // Keeps QPushButton from painting its own face over what was just drawn.
    return true;
}

void RoomMenuWidget::PaintStripButton(QPushButton* button, int cell, const QString& text, const QColor& colour)
{
    QPainter painter(button);
    const QRect r = button->rect();
    painter.fillRect(r, IsUnderPointer(button) ? kHover : kStrip);
    const QPixmap& picture = cells_[cell];
    // Centred across, 10 from the top. With an unscaled picture 30 high the text starts at 10 + 30
    // + 5 = 45 of the button's 70.
    const QPoint at((r.width() - picture.width()) / 2, 10);
    painter.drawPixmap(at, picture);
    const QRect textBox(QPoint(r.left(), at.y() + picture.height() + 5), r.bottomRight());
    DrawTextInRect(&painter, textBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text, 9, false, colour,
                   true, false);
    painter.setPen(kLine);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
}

void RoomMenuWidget::PaintInviteButton()
{
    QPainter painter(inviteButton_);
    const QRect r = inviteButton_->rect();
    const bool enabled = inviteButton_->isEnabled();
    const bool hover = enabled && IsUnderPointer(inviteButton_);
    painter.fillRect(r, hover ? kHover : QColor(Qt::white));
    // Disabled wins over hover, because hover is already false for a disabled button.
    const QPixmap& picture = invite_[!enabled ? 2 : hover ? 1 : 0];
    const QPoint at(10, (r.height() - picture.height()) / 2);
    painter.drawPixmap(at, picture);
    // Spanned by two corners: with an unscaled picture 40 wide the text starts at 10 + 40 + 15 =
    // 65 and keeps the full height for centring.
    const QRect textBox(QPoint(at.x() + picture.width() + 15, r.top()), r.bottomRight());
    DrawTextInRect(&painter, textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, inviteButton_->text(),
                   9, true, enabled ? QColor(Qt::black) : QColor(Qt::gray), true, false);
    painter.setPen(kLine);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
}

void RoomMenuWidget::PaintLineButton(QPushButton* button)
{
    QPainter painter(button);
    const QRect r = button->rect();
    painter.fillRect(r, IsUnderPointer(button) ? kHover : QColor(Qt::white));
    painter.setPen(kLine);
    painter.drawLine(r.topLeft(), r.topRight());
    // The right edge parts it from the exit button, which shares its row without spacing.
    if (button == banishButton_)
        painter.drawLine(r.topRight(), r.bottomRight());
    DrawTextInRect(&painter, r, Qt::AlignCenter | Qt::TextSingleLine, button->text(), 9, false, Qt::black, true,
                   false);
}
