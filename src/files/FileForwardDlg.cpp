#include "files/FileForwardDlg.h"

#include "api/records/chat_records.h"
#include "api/records/feed_group_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "chat/chat_start_param.h"
#include "common/PaintHelpers.h"
#include "constants/Palette.h"
#include "org/TeamPool.h"
#include "pickers/JoinOtherDlg.h"
#include "widgets/ChannelSelectListItem.h"
#include "widgets/ChannelSelectListWidget.h"
#include "widgets/MsgBox.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shared by every forward dialog: a click on a kind button within a second
// of the last accepted one, in any of them, is ignored.
qint64 lastKindClick = 0;

FileForwardDlg::Clock& kindClock()
{
    static FileForwardDlg::Clock c;
    return c;
}

FileForwardDlg::FeedEditorOpener& feedEditorOpener()
{
    static FileForwardDlg::FeedEditorOpener opener;
    return opener;
}

qint64 now()
{
    return kindClock() ? kindClock()() : QDateTime::currentMSecsSinceEpoch();
}

QString appName()
{
    return AppConfig::instance()->ApplicationName();
}

} // namespace

void FileForwardDlg::SetClock(const Clock& c)
{
    kindClock() = c;
}

void FileForwardDlg::ResetThrottle()
{
    lastKindClick = 0;
}

void FileForwardDlg::SetFeedEditorOpener(const FeedEditorOpener& opener)
{
    feedEditorOpener() = opener;
}

FileForwardDlg::FileForwardDlg(qint64 team, QWidget* parent) : QDialog(parent), team_(team)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FileForwardDlg"));
    resize(400, 617);
    setWindowTitle(tr("File Forward"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget"));
    bar->setMinimumSize(0, 50);
    bar->setMaximumSize(16777215, 50);
    bar->setStyleSheet(
        QStringLiteral("QWidget#widget { background : white; border-top: 1px solid lightgray; }"));
    auto* buttons = new QHBoxLayout(bar);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(5, 8, 5, 8);
    groupfeedButton_ = new QPushButton(tr("Groupfeed"), bar);
    groupfeedButton_->setObjectName(QStringLiteral("groupfeedButton_"));
    chatroomButton_ = new QPushButton(tr("Chatroom"), bar);
    chatroomButton_->setObjectName(QStringLiteral("chatroomButton_"));
    for (QPushButton* b : { groupfeedButton_, chatroomButton_ }) {
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
        b->installEventFilter(this);
        buttons->addWidget(b);
    }
    layout->addWidget(bar);
    channelSelectList_ = new ChannelSelectListWidget(this);
    channelSelectList_->setObjectName(QStringLiteral("channelSelectList_"));
    channelSelectList_->setStyleSheet(QStringLiteral("QListWidget { border : 1px solid lightgray }"));
    channelSelectList_->setFrameShape(QFrame::NoFrame);
    channelSelectList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(channelSelectList_);

    kindGroup_ = new QButtonGroup(this);
    kindGroup_->addButton(groupfeedButton_, 0);
    kindGroup_->addButton(chatroomButton_, 1);
    connect(kindGroup_, &QButtonGroup::idClicked, this, &FileForwardDlg::OnKindButtonClicked);
    // Opening counts as a click on "Groupfeed".
    emit kindGroup_->idClicked(0);
    connect(channelSelectList_, &QListWidget::itemClicked, this, &FileForwardDlg::OnItemClicked);
    connect(channelSelectList_, &QListWidget::itemDoubleClicked, this, &FileForwardDlg::OnItemDoubleClicked);
}

FileForwardDlg::~FileForwardDlg()
{
    api_.CancelAllRequests();
}

void FileForwardDlg::SetFiles(const QVector<file_info>& files)
{
    files_ = files;
}

// ---- the kind buttons ----

void FileForwardDlg::OnKindButtonClicked(int id)
{
    const qint64 at = now();
    if (quint64(at - lastKindClick) < 1000)
        return;
    lastKindClick = at;
    QAbstractButton* clicked = kindGroup_->button(id);
    if (!clicked)
        return;
    for (QAbstractButton* b : kindGroup_->buttons())
        b->setEnabled(true);
    clicked->setEnabled(false);
    channelSelectList_->clear();
    if (id == 0)
        LoadFeedGroups();
    else
        LoadRooms();
}

void FileForwardDlg::LoadFeedGroups()
{
    get_feedgroups_Arg arg;
    arg.team = team_;
    api_.get_feedgroups(arg, this, &FileForwardDlg::OnFeedGroupsLoaded);
}

void FileForwardDlg::OnFeedGroupsLoaded(void* self, get_feedgroups_Ret* record)
{
    auto* dialog = static_cast<FileForwardDlg*>(self);
    // Another kind was chosen meanwhile: its list stays.
    if (record->result != 0 || dialog->groupfeedButton_->isEnabled())
        return;
    QVector<feedgroups_info> groups = record->feedgroups;
    std::sort(groups.begin(), groups.end(), [](const feedgroups_info& a, const feedgroups_info& b) {
        if (a.team != b.team)
            return a.team < b.team;
        return a.groupname > b.groupname;
    });
    std::reverse(groups.begin(), groups.end());
    for (const feedgroups_info& g : qAsConst(groups))
        dialog->channelSelectList_->AddFeedGroup(g.feedgroup, g.groupname, g.host, g.path);
}

void FileForwardDlg::LoadRooms()
{
    const QVector<room_info> rooms = Header()->CollectRooms(team_);
    // Room titles and pictures that name colleagues show once their records are in.
    QVector<quint64> users;
    for (const room_info& room : rooms) {
        users.append(quint64(room.user));
        for (qint64 member : room.users)
            users.append(quint64(member));
    }
    TeamPool::LoadContext context;
    context.receiver = this;
    const QPointer<FileForwardDlg> guard(this);
    TeamPool::instance()->LoadUsers(quint64(team_), users, context, [guard](TeamPool::LoadContext&) {
        if (guard)
            guard->channelSelectList_->viewport()->update();
    });
    channelSelectList_->AddCreateChatItem();
    channelSelectList_->AddRooms(rooms);
    if (!rooms.isEmpty())
        channelSelectList_->setCurrentRow(1);
}

// ---- the list ----

void FileForwardDlg::OnItemClicked(QListWidgetItem* item)
{
    auto* row = dynamic_cast<ChannelSelectListItem*>(item);
    if (!row || row->Kind() != ChannelSelectListItem::CreateChat)
        return;
    QPointer<FileForwardDlg> self(this);
    const QVector<qint64> users = JoinOtherDlg::PickUsers(team_, this, tr("Select JoinPeoples"), false);
    // The picker's loop runs anything, a logout that closes this dialog too.
    if (!self || users.isEmpty())
        return;
    chat_start_param param;
    param.forward_files = files_;
    if (Header()->CreateRoom(team_, users, QString(), param))
        close();
}

void FileForwardDlg::OnItemDoubleClicked(QListWidgetItem* item)
{
    auto* row = dynamic_cast<ChannelSelectListItem*>(item);
    if (!row)
        return;
    const qint64 id = row->Id();
    if (row->Kind() == ChannelSelectListItem::GroupFeed) {
        OnForwardFeedgroup(quint64(id));
        return;
    }
    if ((row->Kind() != ChannelSelectListItem::PersonRoom && row->Kind() != ChannelSelectListItem::GroupRoom)
        || row->IsInactive())
        return;
    QPointer<FileForwardDlg> self(this);
    const int answer = MsgBox::Question(this, appName(), tr("Would you like to forward the file?"));
    // The question's loop may have closed the dialog or changed the list:
    // the room is looked up again by its id.
    if (!self || answer != QMessageBox::Yes)
        return;
    OnForwardChatroom(quint64(id));
}

void FileForwardDlg::OnForwardFeedgroup(quint64 feedgroup)
{
    QVector<feedgroups_info> groups;
    Header()->CollectFeedGroups(groups);
    const auto it = std::find_if(groups.cbegin(), groups.cend(), [feedgroup](const feedgroups_info& g) {
        return quint64(g.feedgroup) == feedgroup;
    });
    if (it == groups.cend() || !it->writable) {
        MsgBox::Information(this, appName(), tr("Select group is no have to a permission."));
        return;
    }
    if (feedEditor_) {
        feedEditor_->raise();
        feedEditor_->activateWindow();
        return;
    }
    if (!feedEditorOpener())
        return;
    QWidget* editor = feedEditorOpener()(team_, qint64(feedgroup), files_);
    if (!editor)
        return;
    feedEditor_ = editor;
    // The post sent, the forward is done.
    if (editor->metaObject()->indexOfSignal("sig_PostFeed(qlonglong)") >= 0)
        connect(editor, SIGNAL(sig_PostFeed(qlonglong)), this, SLOT(close()));
}

void FileForwardDlg::OnForwardChatroom(quint64 chatroom)
{
    if (Header()->ForwardFilesToRoom(qint64(chatroom), files_))
        close();
}

// ---- painting ----

bool FileForwardDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && (watched == groupfeedButton_ || watched == chatroomButton_)) {
        PaintKindButton(static_cast<QPushButton*>(watched));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FileForwardDlg::PaintKindButton(QPushButton* button)
{
    QPainter painter(button);
    const QRect r = button->rect();
    const bool selected = !button->isEnabled();
    const QColor fill = selected ? AccentColor : QColor(Qt::white);
    const QColor border = selected ? AccentColor : QColor(217, 217, 217);
    painter.fillRect(r, fill);
    painter.setPen(border);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    // The helper scales the point size by the text scale.
    DrawTextInRect(&painter, r, Qt::AlignCenter, button->text(), 9, true, selected ? Qt::white : Qt::black,
                   false, false);
}
