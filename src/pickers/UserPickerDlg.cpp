#include "pickers/UserPickerDlg.h"

#include "app/AppConfig.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/UserSelectList.h"
#include "pickers/UserSelectListItem.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/SearchEdit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

constexpr int kPhotoSize = 80; // the photos the rows paint

QWidget* styledBand(QWidget* parent, const char* name, const char* style)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QLatin1String(style));
    return widget;
}

void skinButton(QSkinButton* button, const QColor& text, const char* skin)
{
    button->setAutoDefault(false);
    button->textColor = text;
    QFont font = button->font();
    font.setPixelSize(DpiScaled(10));
    button->setFont(font);
    button->sliceWidths[0] = 20;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 20;
    button->SetSkinPixmap(ResourcePixmap(QLatin1String(skin)), false);
}

} // namespace

UserPickerDlg::UserPickerDlg(QWidget* parent) : QDialog(parent)
{
    SetupForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(AppConfig::instance()->ApplicationName());

    skinButton(selectButton_, Qt::white, "btn_round_blue.png");
    selectButton_->setFixedHeight(DpiScaled(selectButton_->height()));
    selectButton_->setEnabled(false);
    skinButton(cancelButton_, Qt::black, "btn_round_white.png");
    cancelButton_->setFixedHeight(DpiScaled(cancelButton_->height()));
    connect(selectButton_, &QAbstractButton::clicked, this, &UserPickerDlg::OnSelectButtonClicked);
    connect(cancelButton_, &QAbstractButton::clicked, this, &UserPickerDlg::OnCancelButtonClicked);

    searchEdit_->guideText = tr("Name, Department search");
    connect(searchEdit_, &QLineEdit::returnPressed, this, &UserPickerDlg::OnSearchUser);
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, &UserPickerDlg::OnSearchUser);

    headerWidget_->installEventFilter(this);
    connect(selectAllCheckBox_, &QAbstractButton::clicked, this,
            static_cast<void (UserPickerDlg::*)(bool)>(&UserPickerDlg::OnCheckSelectAll));
    connect(candidatesListWidget_, &QListWidget::itemChanged, this, &UserPickerDlg::OnListItemChanged);
    connect(candidatesListWidget_, &ScrollListWidget::sig_scrollStop, this, &UserPickerDlg::OnListScrollStop);
}

UserPickerDlg::~UserPickerDlg() = default;

void UserPickerDlg::SetupForm()
{
    setObjectName(QStringLiteral("UserPickerDlg"));
    resize(345, 502);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    QWidget* searchWidget
        = styledBand(this, "searchWidget_",
                     "QWidget#searchWidget_{ \nbackground-color: rgb(255, 255, 255); \n"
                     "border-top: 1px solid #D9D9D9;\nborder-bottom: 1px solid #D9D9D9;\n}");
    auto* searchRow = new QHBoxLayout(searchWidget);
    searchRow->setContentsMargins(10, 9, 10, 13);
    searchEdit_ = new SearchEdit(searchWidget);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setMinimumSize(260, 30);
    searchEdit_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    searchEdit_->setFrame(false);
    searchEdit_->setStyleSheet(
        QStringLiteral("ContextEdit#searchEdit_{ \nbackground-color: rgb(242, 242, 242); \n}"));
    searchRow->addWidget(searchEdit_);
    outer->addWidget(searchWidget);

    headerWidget_ = styledBand(this, "headerWidget_",
                               "QWidget#headerWidget_{\nbackground-color: rgb(255, 255, 255); \n"
                               "border-bottom: 1px solid #D9D9D9;\n}");
    headerWidget_->setFixedHeight(35);
    auto* headerRow = new QHBoxLayout(headerWidget_);
    headerRow->setContentsMargins(15, 0, 0, 0);
    selectAllCheckBox_ = new QSkinCheckButton(tr("Select All"), headerWidget_);
    selectAllCheckBox_->setObjectName(QStringLiteral("selectAllCheckBox_"));
    headerRow->addWidget(selectAllCheckBox_);
    headerRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addWidget(headerWidget_);

    candidatesListWidget_ = new UserSelectList(this);
    candidatesListWidget_->setObjectName(QStringLiteral("candidatesListWidget_"));
    candidatesListWidget_->setFrameShape(QFrame::NoFrame);
    candidatesListWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(candidatesListWidget_);

    QWidget* buttonWidget = styledBand(this, "buttonWidget_",
                                       "QWidget#buttonWidget_{ \nbackground-color: rgb(255, 255, 255); \n"
                                       "border-top: 1px solid #D9D9D9;\n}");
    auto* buttonRow = new QHBoxLayout(buttonWidget);
    buttonRow->setContentsMargins(buttonRow->contentsMargins().left(), buttonRow->contentsMargins().top(),
                                  buttonRow->contentsMargins().right(), 8);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    selectButton_ = new QSkinButton(tr("Select"), buttonWidget);
    selectButton_->setObjectName(QStringLiteral("selectButton_"));
    selectButton_->setFixedSize(120, 40);
    buttonRow->addWidget(selectButton_);
    cancelButton_ = new QSkinButton(tr("Close"), buttonWidget);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    cancelButton_->setFixedSize(120, 40);
    buttonRow->addWidget(cancelButton_);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addWidget(buttonWidget);
}

void UserPickerDlg::SetUsers(qint64 team, const QVector<qint64>& users)
{
    for (qint64 user : users)
        candidatesListWidget_->AddUser(team, user);
    candidatesListWidget_->StartVisibleRowsTimer();
    UpdateSelectAllState();
}

void UserPickerDlg::SetSelectButtonText(const QString& text)
{
    selectButton_->setText(text);
}

QString UserPickerDlg::CountText() const
{
    return PeopleCountText(checkedCount);
}

void UserPickerDlg::OnSearchUser()
{
    const QString text = searchEdit_->text().trimmed();
    for (int i = 0; i < candidatesListWidget_->count(); ++i) {
        QListWidgetItem* item = candidatesListWidget_->item(i);
        const UserSelectListItem* row = UserSelectListItem::From(item);
        item->setHidden(row && !text.isEmpty()
                        && !UserSelectList::UserMatches(row->teamId, row->userId, text));
    }
    candidatesListWidget_->StartVisibleRowsTimer();
    UpdateSelectAllState();
}

void UserPickerDlg::CountCheckedRows()
{
    // Counted rather than stepped, so a change that is not a check-box click
    // cannot put the count out of step.
    checkedCount = 0;
    for (int i = 0; i < candidatesListWidget_->count(); ++i) {
        if (candidatesListWidget_->item(i)->checkState() == Qt::Checked)
            ++checkedCount;
    }
    selectButton_->setEnabled(checkedCount > 0);
}

void UserPickerDlg::OnListItemChanged(QListWidgetItem* item)
{
    if (!item)
        return;
    CountCheckedRows();
    UpdateSelectAllState();
}

void UserPickerDlg::OnCheckSelectAll(bool)
{
    OnCheckSelectAll();
}

void UserPickerDlg::OnCheckSelectAll()
{
    const Qt::CheckState state
        = selectAllCheckBox_->checkState() == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    disconnect(candidatesListWidget_, &QListWidget::itemChanged, this, &UserPickerDlg::OnListItemChanged);
    for (int i = 0; i < candidatesListWidget_->count(); ++i) {
        QListWidgetItem* item = candidatesListWidget_->item(i);
        if (!item->isHidden())
            item->setCheckState(state);
    }
    CountCheckedRows();
    connect(candidatesListWidget_, &QListWidget::itemChanged, this, &UserPickerDlg::OnListItemChanged);
    UpdateSelectAllState();
}

void UserPickerDlg::UpdateSelectAllState()
{
    bool all = true;
    for (int i = 0; i < candidatesListWidget_->count() && all; ++i) {
        const QListWidgetItem* item = candidatesListWidget_->item(i);
        all = item->isHidden() || item->checkState() == Qt::Checked;
    }
    selectAllCheckBox_->setChecked(all);
    headerWidget_->update();
}

void UserPickerDlg::OnListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    if (!first.isValid())
        return;
    TeamPool* pool = TeamPool::instance();
    const int end = last.isValid() ? last.row() : candidatesListWidget_->count() - 1;
    for (int i = first.row(); i <= end; ++i) {
        const UserSelectListItem* row = UserSelectListItem::From(candidatesListWidget_->item(i));
        if (!row || row->isHidden())
            continue;
        const user_info& user = pool->GetUser(quint64(row->teamId), quint64(row->userId));
        PixPool::Instance()->RequestProfileThumb(&api_, user.profile_image, kPhotoSize,
                                                 candidatesListWidget_->viewport());
    }
}

void UserPickerDlg::OnSelectButtonClicked()
{
    for (int i = 0; i < candidatesListWidget_->count(); ++i) {
        QListWidgetItem* item = candidatesListWidget_->item(i);
        const UserSelectListItem* row = UserSelectListItem::From(item);
        if (row && item->checkState() == Qt::Checked)
            selectedIds.append(row->userId);
    }
    accept();
}

void UserPickerDlg::OnCancelButtonClicked()
{
    selectedIds.clear();
    reject();
}

bool UserPickerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != headerWidget_ || event->type() != QEvent::Paint)
        return QDialog::eventFilter(watched, event);
    QPainter painter(headerWidget_);
    QStyleOption option;
    option.initFrom(headerWidget_);
    headerWidget_->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, headerWidget_);
    QRect area = headerWidget_->rect();
    area.setLeft(selectAllCheckBox_->geometry().right() + 1);
    DrawTextInRect(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, CountText(), 9, false,
                   QColor(0, 168, 255), false, false);
    return true;
}
