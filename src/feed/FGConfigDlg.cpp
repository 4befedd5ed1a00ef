/*
 * Shows the settings of one group feed as a header, a row of tabs and an area where the page of
 * the chosen tab is displayed. The window keeps its own copy of the group record and gives every
 * page a pointer to it, so a change made by one page can be seen by the others. The member type
 * decides which pages are created: managers get the full set, others only notifications and
 * leaving. A tab click looks up the page in a map and hides the rest, and the constructor opens
 * the first page by sending that click signal itself.
 */
#include "feed/FGConfigDlg.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "feed/FGConfigAlarmPage.h"
#include "feed/FGConfigAutoJoinPage.h"
#include "feed/FGConfigBanishPage.h"
#include "feed/FGConfigChangeNamePage.h"
#include "feed/FGConfigChangePermissionPage.h"
#include "feed/FGConfigQuitPage.h"
#include "feed/FGConfigSelectManagerPage.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/ContextEdit.h"
#include "widgets/DraftGuard.h"
#include "widgets/FGConfigTabButton.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QPainter>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

// The pages point into the group member, which is destroyed before the dialog's child widgets. A
// page's destructor must therefore not read the group.
FGConfigDlg::FGConfigDlg(const feedgroup_info& record, QWidget* parent) : QDialog(parent), group(record)
{
    BuildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    groupInfoWidget_->installEventFilter(this);
    buttonWidget_->installEventFilter(this);
    pageWidget_->installEventFilter(this);

    auto* alarmPage = new FGConfigAlarmPage(&group, pageWidget_);
    AddPage(alarmButton_, alarmPage);
    AddPage(quitButton_, new FGConfigQuitPage(&group, pageWidget_));
    // Member type 2 is a manager. For anyone else the pages in this branch are not created at all,
    // and their tabs are hidden below.
    if (group.membertype == 2) {
        auto* namePage = new FGConfigChangeNamePage(&group, pageWidget_);
        AddPage(changeInfoButton_, namePage);
        // The lambda reads the two edits when it is called, so it gives the texts as they are at
        // that moment.
        auto* guard = new DraftGuard(this, [namePage] {
            return QStringList { namePage->NameEdit()->text(), namePage->DescriptionEdit()->text() };
        });
        // A sign-out the program makes by itself keeps the new name and
        // description for this group's settings.
        guard->SetKeptFields(
            QStringLiteral("group feed settings"),
            [this] {
                // The ids are stored as JSON numbers of type double, which hold whole numbers
                // exactly up to 2 to the power of 53.
                return QJsonObject { { QStringLiteral("team"), double(group.team) },
                                     { QStringLiteral("feedgroup"), double(group.feedgroup) } };
            },
            [namePage] { return QList<QWidget*> { namePage->NameEdit(), namePage->DescriptionEdit() }; });
        if (AppConfig::instance()->autoJoinEnabled)
            AddPage(autoJoinButton_, new FGConfigAutoJoinPage(&group, pageWidget_));
        else
            autoJoinButton_->hide();
        auto* permissionPage = new FGConfigChangePermissionPage(&group, pageWidget_);
        // The permissions page writes its saved notification settings into the shared group record
        // and then signals. Both pages must be built on the same record for the notifications page
        // to find the new values.
        connect(permissionPage, &FGConfigChangePermissionPage::sig_AlarmOptChanged, alarmPage,
                &FGConfigAlarmPage::OnAlarmOptionChanged);
        AddPage(permissionButton_, permissionPage);
        AddPage(managerButton_, new FGConfigSelectManagerPage(&group, pageWidget_));
        AddPage(banishButton_, new FGConfigBanishPage(&group, pageWidget_));
    } else {
        for (FGConfigTabButton* tab :
             { changeInfoButton_, autoJoinButton_, permissionButton_, managerButton_, banishButton_ })
            tab->hide();
        // The two tabs a member has sit at the left, as narrow as their texts.
        for (FGConfigTabButton* tab : { alarmButton_, quitButton_ }) {
            // AddTab fixed the width at 100. Here the minimum is dropped and the maximum becomes
            // the text width plus 30, so a text 60 wide allows a tab of up to 90. The spacer added
            // after the loop takes the remaining width.
            const QRect bounds = TextBoundingRect(tab->font(), buttonWidget_->rect(),
                                                  Qt::AlignLeft | Qt::AlignTop, tab->text());
            tab->setMinimumWidth(0);
            tab->setMaximumWidth(bounds.width() + 30);
        }
        tabRow_->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
    // The cast picks the overload of buttonClicked that carries the button, as QButtonGroup may
    // also offer one with an id.
    connect(buttonGroup_, static_cast<void (QButtonGroup::*)(QAbstractButton*)>(&QButtonGroup::buttonClicked),
            this, &FGConfigDlg::OnTabButtonClicked);
    // The header is filled with the main theme colour.
    Header()->OnThemeChanged(this, [this] { groupInfoWidget_->update(); });
    // setChecked marks the tab but sends no click, so the signal is emitted by hand to open the
    // first page. This has to follow both the connection and the AddPage calls, or no page would
    // appear.
    alarmButton_->setChecked(true);
    emit buttonGroup_->buttonClicked(alarmButton_);
    setWindowTitle(tr("GroupFeedSettings")
                   + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(group.team))));
    // Runs after all pages and tabs exist, so that the whole widget tree is passed on.
    ScaleWidgetTreeForDpi(this);
}

FGConfigDlg::~FGConfigDlg() = default;

// Stacks the three areas without gaps. Header and tab row take 50 each, which leaves 370 of the
// 470 for the pages, in the sizes set here.
void FGConfigDlg::BuildForm()
{
    setObjectName(QStringLiteral("FGConfigDlg"));
    setFixedSize(700, 470);
    setStyleSheet(QStringLiteral("QDialog#FGConfigDlg{ background-color: rgb(255, 255, 255); }"));
    SetSkinTextColors(this);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    groupInfoWidget_ = new QWidget(this);
    groupInfoWidget_->setObjectName(QStringLiteral("groupInfoWidget_"));
    groupInfoWidget_->setFixedHeight(50);
    groupInfoWidget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(groupInfoWidget_);

    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setFixedHeight(50);
    buttonWidget_->setStyleSheet(
        QStringLiteral("QWidget#buttonWidget_{ background-color: rgb(234, 234, 234); }"));
    tabRow_ = new QHBoxLayout(buttonWidget_);
    tabRow_->setObjectName(QStringLiteral("horizontalLayout_3"));
    tabRow_->setSpacing(0);
    tabRow_->setContentsMargins(0, 0, 0, 0);
    buttonGroup_ = new QButtonGroup(this);
    buttonGroup_->setObjectName(QStringLiteral("buttonGroup_"));
    buttonGroup_->setExclusive(true);
    // The order of these calls is the order on screen. Seven tabs of width 100 exactly fill the
    // window's 700.
    alarmButton_ = AddTab("alarmButton_", tr("Notifications Settings"));
    quitButton_ = AddTab("quitButton_", tr("Leave"));
    changeInfoButton_ = AddTab("changeInfoButton_", tr("Change Information"));
    autoJoinButton_ = AddTab("autoJoinButton_", tr("Batch invite"));
    permissionButton_ = AddTab("permissionButton_", tr("Permissions"));
    managerButton_ = AddTab("managerButton_", tr("Appoint Admins"));
    banishButton_ = AddTab("banishButton_", tr("Remove from Group"));
    layout->addWidget(buttonWidget_);

    pageWidget_ = new QWidget(this);
    pageWidget_->setObjectName(QStringLiteral("pageWidget_"));
    layout->addWidget(pageWidget_, 1);
}

// Joining the button group makes the tab exclusive with the others and routes its clicks to
// OnTabButtonClicked.
FGConfigTabButton* FGConfigDlg::AddTab(const char* name, const QString& text)
{
    auto* tab = new FGConfigTabButton(buttonWidget_);
    tab->setObjectName(QLatin1String(name));
    tab->setText(text);
    tab->setFixedWidth(100);
    buttonGroup_->addButton(tab);
    tabRow_->addWidget(tab);
    return tab;
}

// Pages are not in a layout, so position and size are set by hand. They start hidden until their
// tab is clicked.
void FGConfigDlg::AddPage(QAbstractButton* tab, QWidget* page)
{
    pages.insert(tab, page);
    page->move(0, 0);
    page->resize(pageWidget_->size());
    page->hide();
}

FGConfigAutoJoinPage* FGConfigDlg::AutoJoinPage() const
{
    return FindPage<FGConfigAutoJoinPage>();
}

QList<FGConfigTabButton*> FGConfigDlg::Tabs() const
{
    return { alarmButton_,      quitButton_,    changeInfoButton_, autoJoinButton_,
             permissionButton_, managerButton_, banishButton_ };
}

// Uses isHidden, which tells whether a tab was hidden itself; isVisible would be false for all of
// them before the window is shown.
QList<FGConfigTabButton*> FGConfigDlg::VisibleTabs() const
{
    QList<FGConfigTabButton*> out;
    for (FGConfigTabButton* tab : Tabs()) {
        if (!tab->isHidden())
            out.append(tab);
    }
    return out;
}

// A null button or a tab without a page leaves the current page in place. The size is set again
// because eventFilter resizes only the current page, so a hidden one may be out of date. The new
// page is shown before the others are hidden, so the area is not left empty in between.
void FGConfigDlg::OnTabButtonClicked(QAbstractButton* button)
{
    QWidget* page = button ? pages.value(button) : nullptr;
    if (!page)
        return;
    page->resize(pageWidget_->size());
    page->show();
    page->raise();
    currentPage = page;
    for (QWidget* other : pages) {
        if (other != page)
            other->hide();
    }
}

void FGConfigDlg::showEvent(QShowEvent* event)
{
    firstShow = false;
    QDialog::showEvent(event);
}

// The member count is drawn first because its bounds limit the name. If the count starts at 620,
// the name runs from 20 to 520, leaving a gap of 100.
void FGConfigDlg::PaintGroupInfo()
{
    ++headerPaints;
    QPainter painter(groupInfoWidget_);
    const QRect rect = groupInfoWidget_->rect();
    painter.fillRect(rect, CurrentMainThemeColor);
    const QString count = MemberCountText(group.usercount);
    const QRect countBounds = DrawTextInRectWithFont(
        &painter, rect.adjusted(0, 0, -20, 0), Qt::AlignRight | Qt::AlignVCenter, count,
        AppFont(&painter).SetPointSize(8, true).ToFont(), Qt::white, false, true);
    QRect nameRect = rect;
    nameRect.setLeft(rect.left() + 20);
    nameRect.setRight(countBounds.left() - 100);
    DrawTextInRectWithFont(&painter, nameRect, Qt::AlignLeft | Qt::AlignVCenter, group.groupname,
                           AppFont(&painter).SetPointSize(12, true).SetBold(true).ToFont(), Qt::white, true,
                           false);
}

// The header and the tab row are painted entirely here, and true stops their own painting.
bool FGConfigDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == groupInfoWidget_ && event->type() == QEvent::Paint) {
        PaintGroupInfo();
        return true;
    }
    if (watched == buttonWidget_ && event->type() == QEvent::Paint) {
        QPainter painter(buttonWidget_);
        const QRect rect = buttonWidget_->rect();
        painter.fillRect(rect, Qt::white);
        painter.setPen(LineColor);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        return true;
    }
    // Without a layout the visible page has to follow the area's size by hand. The event is not
    // consumed and goes on to the base class.
    if (watched == pageWidget_ && event->type() == QEvent::Resize && currentPage)
        currentPage->resize(static_cast<QResizeEvent*>(event)->size());
    return QDialog::eventFilter(watched, event);
}
