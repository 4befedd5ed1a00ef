#include "feed/FGConfigSelectManagerPage.h"

#include "app/HeaderLink.h"
#include "common/ConfigValues.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "constants/Palette.h"
#include "pickers/JoinList.h"
#include "pickers/JoinListItem.h"
#include "pickers/UserSelectList.h"
#include "pickers/UserSelectListItem.h"
#include "widgets/MsgBox.h"
#include "widgets/SearchEdit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

FGConfigSelectManagerPage::FGConfigSelectManagerPage(feedgroup_info* group, QWidget* parent)
    : FGConfigMemberPage(group, parent)
{
    BuildForm();
    BecomeChild();
    for (QWidget* w : { w1_, w3_, inputWidget_, adminCountWidget_ })
        w->installEventFilter(this);
    connect(inputEdit_, &QLineEdit::returnPressed, this,
            &FGConfigSelectManagerPage::OnSearchEditReturnPressed);
    connect(inputEdit_, &SearchEdit::sig_deleteClicked, this,
            &FGConfigSelectManagerPage::OnSearchEditReturnPressed);
    connect(retList_, &QListWidget::itemChanged, this, &FGConfigSelectManagerPage::OnListItemChanged);
    connect(retList_, &ScrollListWidget::sig_scrollStop, this,
            &FGConfigSelectManagerPage::OnRetListScrollStop);
    connect(selectList_, &JoinList::sig_XRectClicked, this,
            &FGConfigSelectManagerPage::OnJoinItemRemoveClicked);
    connect(selectList_, &ScrollListWidget::sig_scrollStop, this,
            &FGConfigSelectManagerPage::OnSelectListScrollStop);
    connect(cancelButton_, &QAbstractButton::clicked, this,
            &FGConfigSelectManagerPage::OnCancelButtonClicked);
    connect(applyButton_, &QAbstractButton::clicked, this, &FGConfigSelectManagerPage::OnApplyButtonClicked);
}

FGConfigSelectManagerPage::~FGConfigSelectManagerPage() = default;

void FGConfigSelectManagerPage::BuildForm()
{
    setObjectName(QStringLiteral("FGConfigSelectManagerPage"));
    resize(560, 358);
    setStyleSheet(
        QStringLiteral("QDialog#FGConfigSelectManagerPage{ background-color: rgb(255, 255, 255); }"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    w1_ = new QWidget(this);
    w1_->setObjectName(QStringLiteral("w1_"));
    auto* grid = new QGridLayout(w1_);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    inputEdit_ = MakeSearchBar(w1_, &inputWidget_, tr("Name, Department search"));
    grid->addWidget(inputWidget_, 2, 0);

    retList_ = new UserSelectList(w1_);
    retList_->setObjectName(QStringLiteral("retList_"));
    retList_->setFrameShape(QFrame::NoFrame);
    retList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(retList_, 3, 0);

    adminCountWidget_ = new QWidget(w1_);
    adminCountWidget_->setObjectName(QStringLiteral("adminCountWidget_"));
    adminCountWidget_->setFixedHeight(50);
    grid->addWidget(adminCountWidget_, 2, 1);

    selectList_ = new JoinList(w1_);
    selectList_->setObjectName(QStringLiteral("selectList_"));
    selectList_->setFrameShape(QFrame::NoFrame);
    selectList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    selectList_->setSelectionMode(QAbstractItemView::NoSelection);
    selectList_->setViewMode(QListView::ListMode);
    grid->addWidget(selectList_, 3, 1);
    outer->addWidget(w1_);

    w3_ = MakeButtonBar("w3_", 0, &applyButton_, "applyButton_", &cancelButton_, "cancelButton_");
    w3_->setStyleSheet(QStringLiteral("QWidget#w3_{background-color: rgb(255, 255, 255);}"));
    outer->addWidget(w3_);

    setWindowTitle(tr("Appoint Admins"));
    applyButton_->setText(tr("Appoint"));
    cancelButton_->setText(tr("Close"));
}

void FGConfigSelectManagerPage::showEvent(QShowEvent* event)
{
    if (firstShow) {
        ReloadMembers();
        firstShow = false;
    }
    QDialog::showEvent(event);
}

void FGConfigSelectManagerPage::ReloadMembers()
{
    RequestMembers(0, -1, &FGConfigSelectManagerPage::OnMembersReceived);
}

void FGConfigSelectManagerPage::OnMembersReceived(void* userData, get_feedgroup_users_Ret* record)
{
    auto* page = static_cast<FGConfigSelectManagerPage*>(userData);
    page->waitCursor.Restore();
    if (record->result != 0)
        return;
    page->LoadMembers(*record,
                      [page](const QVector<feedgroup_user_info>& members) { page->FillLists(members); });
}

void FGConfigSelectManagerPage::AppendChosen(qint64 user)
{
    const qint64 team = groupRecord ? groupRecord->team : 0;
    // The user's own entry carries no remove mark: unchecking the own row
    // asks first.
    selectList_->AddUser(team, user, 0, 2, nullptr, Header()->IsMyUserId(user));
}

void FGConfigSelectManagerPage::FillLists(const QVector<feedgroup_user_info>& members)
{
    const qint64 team = groupRecord ? groupRecord->team : 0;
    const QSignalBlocker blocker(retList_);
    retList_->clear();
    selectList_->ClearAll();
    wasAdmin = false;
    for (const feedgroup_user_info& member : members) {
        auto* row = new UserSelectListItem(team, member.user);
        if (member.membertype == 2) {
            AppendChosen(member.user);
            if (Header()->IsMyUserId(member.user))
                wasAdmin = true;
            row->setCheckState(Qt::Checked);
        } else {
            row->setCheckState(Qt::Unchecked);
        }
        retList_->addItem(row);
    }
    retList_->StartVisibleRowsTimer();
    selectList_->StartVisibleRowsTimer();
    adminCountWidget_->update();
}

void FGConfigSelectManagerPage::OnSearchEditReturnPressed()
{
    FilterRows(retList_, inputEdit_->text().trimmed());
    retList_->StartVisibleRowsTimer();
}

void FGConfigSelectManagerPage::OnListItemChanged(QListWidgetItem* item)
{
    const UserSelectListItem* row = UserSelectListItem::From(item);
    if (!row)
        return;
    // The user, not the row: a reload while a question is open replaces
    // every row.
    const qint64 user = row->userId;
    if (item->checkState() == Qt::Checked) {
        if (selectList_->FindById(user))
            return;
        AppendChosen(user);
        adminCountWidget_->update();
        return;
    }
    if (Header()->IsMyUserId(user)) {
        const QPointer<FGConfigSelectManagerPage> guard(this);
        const int answer = MsgBox::Question(this, ConfiguredApplicationName(),
                                            tr("do you release yourself in from administrator group?"));
        if (!guard)
            return;
        UserSelectListItem* current = retList_->FindUser(user);
        if (answer != QMessageBox::Yes) {
            if (current && current->checkState() != Qt::Checked) {
                const QSignalBlocker blocker(retList_);
                current->setCheckState(Qt::Checked);
                retList_->viewport()->update();
            }
            if (!selectList_->FindById(user))
                AppendChosen(user);
            adminCountWidget_->update();
            return;
        }
        if (current && current->checkState() != Qt::Unchecked) {
            const QSignalBlocker blocker(retList_);
            current->setCheckState(Qt::Unchecked);
            retList_->viewport()->update();
        }
    }
    if (JoinListItem* chosen = selectList_->FindById(user))
        selectList_->RemoveItem(chosen);
    adminCountWidget_->update();
}

void FGConfigSelectManagerPage::OnJoinItemRemoveClicked(JoinListItem* item)
{
    if (!item)
        return;
    if (UserSelectListItem* row = retList_->FindUser(item->info.id))
        row->setCheckState(Qt::Unchecked);
}

void FGConfigSelectManagerPage::OnRetListScrollStop(const QModelIndex& firstIndex,
                                                    const QModelIndex& lastIndex)
{
    OnScrollStop(memberScrollStops, retList_, firstIndex, lastIndex);
}

void FGConfigSelectManagerPage::OnSelectListScrollStop(const QModelIndex& firstIndex,
                                                       const QModelIndex& lastIndex)
{
    OnScrollStop(chosenScrollStops, selectList_, firstIndex, lastIndex);
}

void FGConfigSelectManagerPage::OnApplyButtonClicked()
{
    if (waitCursor.IsActive() || !groupRecord)
        return;
    if (selectList_->count() == 0) {
        Inform(tr("There is no designated administrator. Please try again."));
        return;
    }
    QVector<quint64> ids;
    selectList_->GetJoinUsers(ids);
    put_feedgroup_admins_Arg arg;
    arg.feedgroup = groupRecord->feedgroup;
    QSet<qint64> seen;
    staysAdmin = false;
    for (quint64 id : ids) {
        if (seen.contains(qint64(id)))
            continue;
        seen.insert(qint64(id));
        arg.users.append(qint64(id));
        if (Header()->IsMyUserId(qint64(id)))
            staysAdmin = true;
    }
    waitCursor.Set();
    if (!api.put_feedgroup_admins(arg, this, &FGConfigSelectManagerPage::OnAdminsSaved)) {
        waitCursor.Restore();
        Inform(tr("Administrator settings failed. Please try again."));
    }
}

void FGConfigSelectManagerPage::OnAdminsSaved(void* userData, put_feedgroup_admins_Ret* record)
{
    QPointer<FGConfigSelectManagerPage> page(static_cast<FGConfigSelectManagerPage*>(userData));
    page->waitCursor.Restore();
    if (record->result != 0) {
        page->Inform(tr("Administrator settings failed. Please try again."));
        return;
    }
    InformDone(page, tr("Administrator settings was success."));
    if (!page)
        return;
    page->adminCountWidget_->update();
    // The user's own role changed: the header learns the group again.
    if (page->wasAdmin != page->staysAdmin)
        Header()->RequestFeedGroupInfo(record->arg.feedgroup);
    page->CloseSettings();
}

void FGConfigSelectManagerPage::OnCancelButtonClicked()
{
    CloseSettings();
}

QString FGConfigSelectManagerPage::CountText() const
{
    return MemberCountText(selectList_->count());
}

bool FGConfigSelectManagerPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint
        || (watched != w1_ && watched != w3_ && watched != inputWidget_ && watched != adminCountWidget_))
        return QDialog::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    QPainter painter(widget);
    painter.setPen(LineColor);
    const QRect rect = widget->rect();
    if (widget == w1_) {
        const int x = inputWidget_->x() + inputWidget_->width();
        painter.drawLine(x, inputWidget_->y() - 1, retList_->x() + retList_->width(),
                         retList_->y() + retList_->height());
    } else if (widget == w3_) {
        painter.drawLine(rect.topLeft(), rect.topRight());
    } else if (widget == inputWidget_) {
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    } else {
        const QRect first
            = DrawTextInRect(&painter, rect.adjusted(10, 0, 10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             tr("Administrator"), 9, false, Qt::black, false, true);
        QRect second = rect;
        second.moveLeft(first.right() + 10);
        DrawTextInRect(&painter, second, Qt::AlignLeft | Qt::AlignVCenter, CountText(), 9, false, AccentColor,
                       false, false);
        painter.setPen(LineColor);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    return true;
}
