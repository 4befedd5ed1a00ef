#include "feed/FGConfigBanishPage.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/ConfigValues.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "pickers/UserSelectList.h"
#include "pickers/UserSelectListItem.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/SearchEdit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The filter button's two looks, cut once from the two states stacked in
// one image.
const QPixmap& filterPixmap(bool on)
{
    static const QPixmap strip = ResourcePixmap(QStringLiteral("btn_filter_people.png"));
    static const QSize own = UnscaledPixmapSize(strip.size());
    static const QPixmap off = CropScaledPixmap(strip, QRect(0, 0, own.width(), own.height() - own.height() / 2));
    static const QPixmap onImage = CropScaledPixmap(
        strip, QRect(0, own.height() / 2 + 1, own.width(), own.height() - own.height() / 2 - 1));
    return on ? onImage : off;
}

} // namespace

FGConfigBanishPage::FGConfigBanishPage(feedgroup_info* group, QWidget* parent)
    : FGConfigMemberPage(group, parent)
{
    BuildForm();
    BecomeChild();
    SetFilterOn(false);
    inputWidget_->installEventFilter(this);
    headerWidget_->installEventFilter(this);
    bottomWidget_->installEventFilter(this);
    connect(inputEdit_, &QLineEdit::returnPressed, this, &FGConfigBanishPage::OnSearchUser);
    connect(inputEdit_, &SearchEdit::sig_deleteClicked, this, &FGConfigBanishPage::OnSearchUser);
    connect(headerCheckBox_, &QAbstractButton::clicked, this,
            static_cast<void (FGConfigBanishPage::*)(bool)>(&FGConfigBanishPage::OnCheckSelectAll));
    connect(userListWidget_, &QListWidget::itemChanged, this, &FGConfigBanishPage::OnListItemChanged);
    connect(userListWidget_, &ScrollListWidget::sig_scrollStop, this, &FGConfigBanishPage::OnListScrollStop);
    connect(applyButton_, &QAbstractButton::clicked, this, &FGConfigBanishPage::OnApplyButtonClicked);
    connect(closeButton_, &QAbstractButton::clicked, this, &FGConfigBanishPage::OnCloseButtonClicked);
    connect(filterButton_, &QAbstractButton::clicked, this, &FGConfigBanishPage::OnFilterButtonClicked);
}

FGConfigBanishPage::~FGConfigBanishPage() = default;

void FGConfigBanishPage::BuildForm()
{
    setObjectName(QStringLiteral("FGConfigBanishPage"));
    resize(560, 379);
    setStyleSheet(QStringLiteral("QDialog#FGConfigBanishPage{ background-color: rgb(255, 255, 255); }"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    topWidget_ = new QWidget(this);
    topWidget_->setObjectName(QStringLiteral("topWidget_"));
    auto* top = new QVBoxLayout(topWidget_);
    top->setObjectName(QStringLiteral("verticalLayout"));
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);

    inputEdit_ = MakeSearchBar(topWidget_, &inputWidget_, tr("Name, Department search"));
    top->addWidget(inputWidget_);

    headerWidget_ = new QWidget(topWidget_);
    headerWidget_->setObjectName(QStringLiteral("headerWidget_"));
    headerWidget_->setFixedHeight(35);
    auto* headerRow = new QHBoxLayout(headerWidget_);
    headerRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    headerRow->setSpacing(6);
    headerRow->setContentsMargins(15, 0, 15, 0);
    headerCheckBox_ = new QSkinCheckButton(headerWidget_);
    headerCheckBox_->setObjectName(QStringLiteral("headerCheckBox_"));
    headerRow->addWidget(headerCheckBox_);
    headerRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    filterButton_ = new QSkinButton(headerWidget_);
    filterButton_->setObjectName(QStringLiteral("filterButton_"));
    filterButton_->setFixedSize(20, 20);
    filterButton_->setAutoDefault(false);
    filterButton_->setDefault(false);
    filterButton_->hide();
    headerRow->addWidget(filterButton_);
    top->addWidget(headerWidget_);

    userListWidget_ = new UserSelectList(topWidget_);
    userListWidget_->setObjectName(QStringLiteral("userListWidget_"));
    userListWidget_->setFrameShape(QFrame::NoFrame);
    userListWidget_->setFrameShadow(QFrame::Plain);
    userListWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    userListWidget_->setSelectionMode(QAbstractItemView::SingleSelection);
    top->addWidget(userListWidget_);
    outer->addWidget(topWidget_);

    bottomWidget_
        = MakeButtonBar("bottomWidget_", 10, &applyButton_, "applyButton_", &closeButton_, "closeButton_");
    applyButton_->setEnabled(false);
    outer->addWidget(bottomWidget_);
    // At least 100 wide, and as wide as a longer translation of "Banish" needs.
    applyButton_->setMinimumWidth(100);
    applyButton_->setMaximumWidth(QWIDGETSIZE_MAX);

    headerCheckBox_->setText(tr("Select All"));
    filterButton_->setToolTip(tr("View members not included in batch invitation settings"));
    applyButton_->setText(tr("Banish"));
    closeButton_->setText(tr("Close"));
    applyButton_->setMinimumWidth(
        qMax(100, applyButton_->fontMetrics().horizontalAdvance(applyButton_->text()) + 20));
}

void FGConfigBanishPage::showEvent(QShowEvent* event)
{
    if (firstShow) {
        firstShow = false;
        if (AppConfig::instance()->autoJoinEnabled)
            RequestAutoJoinSetting();
        else
            RequestMemberList();
    }
    QDialog::showEvent(event);
}

void FGConfigBanishPage::RequestAutoJoinSetting()
{
    if (waitCursor.IsActive() || !groupRecord)
        return;
    get_feedgroup_autojoin_Arg arg;
    arg.feedgroup = groupRecord->feedgroup;
    waitCursor.Set();
    if (!api.get_feedgroup_autojoin(arg, this, &FGConfigBanishPage::OnAutoJoinSettingReceived)) {
        waitCursor.Restore();
        RequestMemberList();
    }
}

void FGConfigBanishPage::OnAutoJoinSettingReceived(void* userData, get_feedgroup_autojoin_Ret* record)
{
    auto* page = static_cast<FGConfigBanishPage*>(userData);
    page->waitCursor.Restore();
    if (record->result == 0)
        page->filterButton_->setVisible(record->auto_join == 1);
    page->RequestMemberList();
}

void FGConfigBanishPage::RequestMemberList()
{
    RequestMembers(1, AppConfig::instance()->autoJoinEnabled ? 1 : -1,
                   &FGConfigBanishPage::OnMembersReceived);
}

void FGConfigBanishPage::OnMembersReceived(void* userData, get_feedgroup_users_Ret* record)
{
    auto* page = static_cast<FGConfigBanishPage*>(userData);
    page->waitCursor.Restore();
    if (record->result != 0)
        return;
    page->LoadMembers(*record,
                      [page](const QVector<feedgroup_user_info>& members) { page->FillMemberList(members); });
}

void FGConfigBanishPage::FillMemberList(const QVector<feedgroup_user_info>& members)
{
    const qint64 team = groupRecord ? groupRecord->team : 0;
    const qint64 me = Header()->MyUserId();
    const QSignalBlocker blocker(userListWidget_);
    userListWidget_->clear();
    for (const feedgroup_user_info& member : members) {
        if (member.user == me || member.membertype != 1)
            continue;
        UserSelectListItem* row = userListWidget_->AddUser(team, member.user);
        row->extra = member.autojoin;
    }
    // A refill with members (after a removal the service did not find) takes
    // Select All again.
    headerCheckBox_->setEnabled(userListWidget_->count() != 0);
    if (userListWidget_->count() != 0)
        userListWidget_->StartVisibleRowsTimer();
    CountCheckedRows();
    UpdateSelectAllState();
    OnSearchUser();
}

void FGConfigBanishPage::OnSearchUser()
{
    SetFilterOn(false);
    FilterRows(userListWidget_, inputEdit_->text().trimmed());
    userListWidget_->StartVisibleRowsTimer();
    UpdateSelectAllState();
}

void FGConfigBanishPage::OnFilterButtonClicked()
{
    inputEdit_->clear();
    if (FilterOn()) {
        SetFilterOn(false);
        OnSearchUser();
        return;
    }
    SetFilterOn(true);
    ShowMembersOutsideAutoJoin();
}

bool FGConfigBanishPage::FilterOn() const
{
    return filterButton_->property("on").toBool();
}

void FGConfigBanishPage::SetFilterOn(bool on)
{
    filterButton_->setProperty("on", on);
    filterButton_->SetSkinPixmap(filterPixmap(on), false);
}

void FGConfigBanishPage::ShowMembersOutsideAutoJoin()
{
    for (int i = 0; i < userListWidget_->count(); ++i) {
        QListWidgetItem* item = userListWidget_->item(i);
        const UserSelectListItem* row = UserSelectListItem::From(item);
        item->setHidden(row && row->extra == 1);
    }
    userListWidget_->StartVisibleRowsTimer();
    UpdateSelectAllState();
}

void FGConfigBanishPage::OnCheckSelectAll(bool)
{
    OnCheckSelectAll();
}

void FGConfigBanishPage::OnCheckSelectAll()
{
    const bool checking = headerCheckBox_->isChecked();
    disconnect(userListWidget_, &QListWidget::itemChanged, this, &FGConfigBanishPage::OnListItemChanged);
    // Rows checked while hidden count against the limit as well, wherever
    // they stand in the list: the count holds every checked row.
    int count = checking ? checkedCount : 0;
    // One walk sets the shown rows, counts what stays checked and the state
    // Select All shows afterwards.
    int visible = 0;
    int visibleChecked = 0;
    for (int i = 0; i < userListWidget_->count(); ++i) {
        QListWidgetItem* item = userListWidget_->item(i);
        bool checked = item->checkState() == Qt::Checked;
        if (!userListWidget_->isRowHidden(i)) {
            ++visible;
            if (checking && !checked && count < kMaxBanish) {
                item->setCheckState(Qt::Checked);
                checked = true;
                ++count;
            } else if (!checking && checked) {
                item->setCheckState(Qt::Unchecked);
                checked = false;
            }
            visibleChecked += checked ? 1 : 0;
        }
        if (!checking && checked)
            ++count;
    }
    connect(userListWidget_, &QListWidget::itemChanged, this, &FGConfigBanishPage::OnListItemChanged);
    checkedCount = count;
    applyButton_->setEnabled(checkedCount != 0);
    headerCheckBox_->setChecked(visible == visibleChecked);
    headerWidget_->update();
}

void FGConfigBanishPage::CountCheckedRows()
{
    // Counted rather than stepped, so that no change, hidden rows' included,
    // puts the count out of step with the rows.
    checkedCount = 0;
    for (int i = 0; i < userListWidget_->count(); ++i) {
        if (userListWidget_->item(i)->checkState() == Qt::Checked)
            ++checkedCount;
    }
    applyButton_->setEnabled(checkedCount != 0);
}

void FGConfigBanishPage::OnListItemChanged(QListWidgetItem* item)
{
    if (!item)
        return;
    if (item->checkState() == Qt::Checked && checkedCount >= kMaxBanish) {
        const QSignalBlocker blocker(userListWidget_);
        item->setCheckState(Qt::Unchecked);
        userListWidget_->viewport()->update();
        return;
    }
    CountCheckedRows();
    UpdateSelectAllState();
}

void FGConfigBanishPage::UpdateSelectAllState()
{
    int visible = 0;
    int visibleChecked = 0;
    for (int i = 0; i < userListWidget_->count(); ++i) {
        const QListWidgetItem* item = userListWidget_->item(i);
        if (item->isHidden())
            continue;
        ++visible;
        if (item->checkState() == Qt::Checked)
            ++visibleChecked;
    }
    headerCheckBox_->setChecked(visible == visibleChecked);
    headerWidget_->update();
}

void FGConfigBanishPage::OnListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex)
{
    OnScrollStop(scrollStops, userListWidget_, firstIndex, lastIndex);
}

void FGConfigBanishPage::OnApplyButtonClicked()
{
    if (waitCursor.IsActive() || !groupRecord)
        return;
    CountCheckedRows();
    if (checkedCount > kMaxBanish) {
        Inform(tr("You can not export more than %0 at a time.").arg(kMaxBanish));
        return;
    }
    delete_feedgroup_user_Arg arg;
    arg.feedgroup = groupRecord->feedgroup;
    for (int i = 0; i < userListWidget_->count(); ++i) {
        QListWidgetItem* item = userListWidget_->item(i);
        const UserSelectListItem* row = UserSelectListItem::From(item);
        if (row && item->checkState() == Qt::Checked)
            arg.users.append(row->userId);
    }
    if (arg.users.isEmpty())
        return;
    const QPointer<FGConfigBanishPage> guard(this);
    const int answer
        = MsgBox::Question(this, ConfiguredApplicationName(),
                           tr("Do you banish selected members? When you invite can join again."));
    if (!guard || answer != QMessageBox::Yes)
        return;
    applyButton_->setEnabled(false);
    waitCursor.Set();
    if (!api.delete_feedgroup_user(arg, this, &FGConfigBanishPage::OnMembersRemoved)) {
        applyButton_->setEnabled(true);
        waitCursor.Restore();
    }
}

void FGConfigBanishPage::OnMembersRemoved(void* userData, delete_feedgroup_user_Ret* record)
{
    QPointer<FGConfigBanishPage> page(static_cast<FGConfigBanishPage*>(userData));
    page->applyButton_->setEnabled(true);
    page->waitCursor.Restore();
    switch (record->result) {
    case 0:
        InformDone(page, tr("Config setting success."));
        Header()->RefreshGroupFeedWidget();
        if (page)
            page->close();
        return;
    case 403:
        page->Inform(tr("You do not have permission."));
        return;
    case 400:
    case 413:
        page->Inform(tr("Cannot send because contents is too much."));
        return;
    case 404:
        page->Inform(tr("unknown error."));
        if (page)
            page->RequestMemberList();
        return;
    default:
        page->Inform(tr("unknown error."));
    }
}

void FGConfigBanishPage::OnCloseButtonClicked()
{
    CloseSettings();
}

QString FGConfigBanishPage::HeaderText() const
{
    QString text = MemberCountText(checkedCount);
    if (checkedCount >= kMaxBanish)
        text += QStringLiteral(" (") + tr("You can not export more than %0 at a time.").arg(kMaxBanish)
            + QLatin1Char(')');
    return text;
}

bool FGConfigBanishPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint
        || (watched != inputWidget_ && watched != headerWidget_ && watched != bottomWidget_))
        return QDialog::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    QPainter painter(widget);
    const QRect rect = widget->rect();
    if (widget == bottomWidget_) {
        painter.setPen(LineColor);
        painter.drawLine(rect.topLeft(), rect.topRight());
        return true;
    }
    if (widget == headerWidget_) {
        QRect textRect = rect;
        textRect.setLeft(headerCheckBox_->x() + headerCheckBox_->width() - 1);
        DrawTextInRect(&painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, HeaderText(), 9, false,
                       checkedCount < kMaxBanish ? AccentColor : QColor(Qt::red), false, false);
    }
    painter.setPen(LineColor);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    return true;
}
