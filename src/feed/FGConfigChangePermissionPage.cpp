/*
 * Builds a five-tab settings form for one group feed and moves its values between the service and
 * the widgets. The constructor builds the widgets, blocks Apply and sends one read request;
 * OnGroupBaseLoaded fills the form and unblocks Apply. OnApplyButtonClicked then sends the whole
 * form in one request, and OnGroupBaseSaved copies the accepted notification settings into the
 * cache and the shared group record before it closes the page. The five sub pages share one
 * vertical layout and are switched by visibility, with page and tab matched by index. The tabs and
 * their strip are painted in eventFilter, not by the buttons themselves.
 */
#include "feed/FGConfigChangePermissionPage.h"

#include "api/records/feed_group_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinRadioButton.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Returns an empty page and hands its grid back through the last parameter. The caller still has
// to add the page to a layout.
QWidget* subPage(QWidget* parent, const char* name, const char* gridName, QGridLayout** grid)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    *grid = new QGridLayout(page);
    (*grid)->setObjectName(QLatin1String(gridName));
    (*grid)->setContentsMargins(20, 37, 0, 0);
    return page;
}

// The fixed width of 120 makes the choices of successive rows start at the same place. The title
// of the notifications page lifts this limit again.
QLabel* rowLabel(QWidget* parent, const char* name, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setFixedWidth(120);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Only the height is fixed here; callers set a width where the columns have to line up.
QSkinRadioButton* option(QWidget* parent, const char* name, const QFont& font)
{
    auto* button = new QSkinRadioButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(font);
    button->setFixedHeight(25);
    return button;
}

// A QButtonGroup is exclusive unless told otherwise, so checking one button unchecks the other.
// Each pair needs a group of its own because several pairs share one parent page and must not
// uncheck each other.
QButtonGroup* pair(QObject* owner, const char* name, QAbstractButton* first, QAbstractButton* second)
{
    auto* group = new QButtonGroup(owner);
    group->setObjectName(QLatin1String(name));
    group->addButton(first);
    group->addButton(second);
    return group;
}

// A choice of two read from the service: 1 checks the first, 2 the second,
// anything else neither.
void setChoice(int value, QAbstractButton* one, QAbstractButton* two)
{
    if (value == 1)
        one->setChecked(true);
    else if (value == 2)
        two->setChecked(true);
}

// Unlike setChoice this has no blank outcome: one of the two buttons is checked on each call.
void setOnOff(bool on, QAbstractButton* onButton, QAbstractButton* offButton)
{
    (on ? onButton : offButton)->setChecked(true);
}

} // namespace

// BuildForm has to come first, since the steps after it use the widget pointers, which are null
// until then. The request goes out last, when the form is ready to be filled.
FGConfigChangePermissionPage::FGConfigChangePermissionPage(feedgroup_info* group, QWidget* parent)
    : FGConfigPage(group, parent)
{
    BuildForm();
    tabButtonWidget_->installEventFilter(this);
    const QList<QPushButton*> tabs { inviteTabButton_, writeTabButton_, deleteTabButton_, pushTabButton_,
                                     freezeTabButton_ };
    for (QPushButton* tab : tabs)
        tab->installEventFilter(this);

    // With customType 2 the invite tab is hidden, so the page opens on index 1, the write page,
    // both here and after loading.
    inviteTabButton_->setVisible(AppConfig::instance()->customType != 2);
    // The test for a null group stands before the read of ispublic and protects it. The
    // fixed-group tab is thus hidden without a group, for a public group, or when the functional
    // unit option is off.
    const bool freezeShown = AppConfig::instance()->functionalUnitEnabled && groupRecord && !groupRecord->ispublic;
    freezeTabButton_->setVisible(freezeShown);
    // These texts replace the defaults from BuildForm. They must be set before the tab widths are
    // measured below, or the tab would get the width of its shorter default text.
    if (freezeShown) {
        freezeTabButton_->setText(tr("Functional-Unit Settings"));
        freezeButton_->setText(tr("Set this group feed to Functional-Unit."));
        freezeInfoLabel_->setText(tr("Groupfeed that are set will appear in Functional-Unit list.\nOnly "
                                     "administrator can manage\ndeleting posts and exit of this groupfeed."));
    }
    // The same size as eventFilter uses to draw the tab texts. The buttons are made exactly as
    // wide as their text, so changing one size without the other would clip the text or leave a
    // gap.
    const QFont tabFont = AppFont(this).SetPointSize(10, true).ToFont();
    for (QPushButton* tab : tabs)
        tab->setFixedWidth(TextBoundingRect(tabFont, QRect(0, 0, 1000, 30), Qt::AlignLeft | Qt::AlignTop,
                                            tab->text())
                               .width());

    // The help icons explain themselves by hover text and no slot here handles a click on them,
    // hence the arrow cursor in place of a hand.
    for (QSkinButton* help : { alertAdminHelpButton_, memberHelpButton_ }) {
        help->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_help.png")), true);
        help->hoverCursor = QCursor(Qt::ArrowCursor);
        help->setCursor(Qt::ArrowCursor);
    }
    alertAdminHelpButton_->hoverText = tr("Collectively applied to members.");
    memberHelpButton_->hoverText = tr("Setting an initial value to the members.");
    freezeButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_check.png")));

    connect(inviteTabButton_, &QAbstractButton::clicked, this, &FGConfigChangePermissionPage::OnInviteTabButton);
    connect(writeTabButton_, &QAbstractButton::clicked, this, &FGConfigChangePermissionPage::OnWriteTabButton);
    connect(deleteTabButton_, &QAbstractButton::clicked, this, &FGConfigChangePermissionPage::OnDeleteTabButton);
    connect(pushTabButton_, &QAbstractButton::clicked, this, &FGConfigChangePermissionPage::OnPushTabButton);
    connect(freezeTabButton_, &QAbstractButton::clicked, this, &FGConfigChangePermissionPage::OnFreezeTabButton);
    // The clicked signal comes from the user, not from setChecked. Filling the form in
    // OnGroupBaseLoaded therefore does not run these slots, and that method has to set the enabled
    // states itself.
    connect(alertAdminConfigCheck_, &QAbstractButton::clicked, this,
            &FGConfigChangePermissionPage::OnManagerConfigAlertChecked);
    connect(alertMemberConfigCheck_, &QAbstractButton::clicked, this,
            &FGConfigChangePermissionPage::OnMemberConfigAlertChecked);
    connect(freezeButton_, &QAbstractButton::clicked, this, &FGConfigChangePermissionPage::OnFreezeButtonClicked);
    connect(cancelButton_, &QAbstractButton::clicked, this, &FGConfigChangePermissionPage::OnCancelButtonClicked);
    connect(applyButton_, &QAbstractButton::clicked, this, &FGConfigChangePermissionPage::OnApplyButtonClicked);

    // Until the settings arrive the choices are blank: Apply would send
    // "managers only" for everything and unfix a fixed group.
    applyButton_->setEnabled(false);
    ShowSubPage(AppConfig::instance()->customType == 2 ? 1 : 0);
    // Without a group no request is sent, so loaded stays false and Apply stays disabled. The page
    // passes itself as user data because the callback is static.
    if (groupRecord) {
        get_feedgroup_base_Arg arg;
        arg.feedgroup = groupRecord->feedgroup;
        api.get_feedgroup_base(arg, this, &FGConfigChangePermissionPage::OnGroupBaseLoaded);
    }
    BecomeChild();
}

// A page destroyed while a save is still waiting gives the cursor back here, as OnGroupBaseSaved
// would otherwise be the one to do it.
FGConfigChangePermissionPage::~FGConfigChangePermissionPage()
{
    waitCursor.Restore();
}

// Creates the widgets from top to bottom and sets their texts at the end, once all of them exist.
// The object names matter beyond styling: Choice finds buttons by them.
void FGConfigChangePermissionPage::BuildForm()
{
    setObjectName(QStringLiteral("FGConfigChangePermissionPage"));
    // The selector matches the object name set just above; if the two differ, the white background
    // is lost.
    setStyleSheet(QStringLiteral("QDialog#FGConfigChangePermissionPage{ background-color: rgb(255, 255, 255); }"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    const QFont optionFont = AppFont(this).SetPointSize(9, true).ToFont();
    const QFont sectionFont = AppFont(this).SetPointSize(10, true).SetBold(true).ToFont();

    tabButtonWidget_ = new QWidget(this);
    tabButtonWidget_->setObjectName(QStringLiteral("tabButtonWidget_"));
    tabButtonWidget_->setFixedHeight(50);
    auto* tabRow = new QHBoxLayout(tabButtonWidget_);
    tabRow->setObjectName(QStringLiteral("horizontalLayout"));
    tabRow->setSpacing(15);
    tabRow->setContentsMargins(20, 0, 20, 0);
    auto tab = [this, tabRow](const char* name) {
        auto* button = new QPushButton(tabButtonWidget_);
        button->setObjectName(QLatin1String(name));
        button->setFixedHeight(30);
        // Push buttons inside a QDialog are auto-default unless told otherwise, so pressing Enter
        // could switch tabs.
        button->setAutoDefault(false);
        tabRow->addWidget(button);
        return button;
    };
    inviteTabButton_ = tab("inviteTabButton_");
    writeTabButton_ = tab("writeTabButton_");
    deleteTabButton_ = tab("deleteTabButton_");
    pushTabButton_ = tab("pushTabButton_");
    freezeTabButton_ = tab("freezeTabButton_");
    // The expanding spacer takes the spare width and keeps the tabs at the left.
    tabRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(tabButtonWidget_);

    // The row, mode and onOff helpers capture this pointer by reference, and each subPage call
    // redirects it. A page must therefore be created before its rows: after the call for
    // writePageWidget_, row fills that page's grid and no longer the invite grid.
    QGridLayout* grid = nullptr;
    // A permission row: label, all members, managers only.
    auto row = [&](QWidget* page, int r, QLabel** label, const char* labelName, QSkinRadioButton** member,
                   const char* memberName, QSkinRadioButton** admin, const char* adminName, int memberWidth,
                   const char* groupName) {
        *label = rowLabel(page, labelName, sectionFont);
        *member = option(page, memberName, optionFont);
        (*member)->setFixedSize(memberWidth, 25);
        *admin = option(page, adminName, optionFont);
        // Columns 0 to 2 hold the label, the members' choice and the managers' choice. Column 3
        // stays empty, and the stretch set after the rows lets it absorb the spare width.
        grid->addWidget(*label, r, 0);
        grid->addWidget(*member, r, 1);
        grid->addWidget(*admin, r, 2);
        pair(this, groupName, *member, *admin);
    };
    // These labels are needed again only to set their texts below, so local pointers are enough;
    // the sub pages own the labels.
    QLabel* inviteLabel = nullptr;
    QLabel* writeLabel1 = nullptr;
    QLabel* writeLabel2 = nullptr;
    QLabel* deleteLabel1 = nullptr;
    QLabel* deleteLabel2 = nullptr;

    invitePageWidget_ = subPage(this, "invitePageWidget_", "gridLayout_6", &grid);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(0);
    row(invitePageWidget_, 0, &inviteLabel, "inviteLabel_", &inviteFeedMember_, "inviteFeedMember_",
        &inviteFeedAdmin_, "inviteFeedAdmin_", 200, "buttonGroupInviteMember");
    grid->setColumnStretch(3, 1);
    layout->addWidget(invitePageWidget_);

    writePageWidget_ = subPage(this, "writePageWidget_", "gridLayout", &grid);
    row(writePageWidget_, 0, &writeLabel1, "writePage1Label_", &writeFeedMember_, "writeFeedMember_",
        &writeFeedAdmin_, "writeFeedAdmin_", 200, "buttonGroupWriteFeed");
    row(writePageWidget_, 1, &writeLabel2, "writePage2Labe_", &writeReplyMember_, "writeReplyMember_",
        &writeReplyAdmin_, "writeReplyAdmin_", 200, "buttonGroupWriteReply");
    grid->setColumnStretch(3, 1);
    layout->addWidget(writePageWidget_);

    deletePageWidget_ = subPage(this, "deletePageWidget_", "gridLayout_2", &grid);
    row(deletePageWidget_, 0, &deleteLabel1, "deletePage1Label_", &deleteFeedMember_, "deleteFeedMember_",
        &deleteFeedAdmin_, "deleteFeedAdmin_", 190, "buttonGroupDeleteFeed");
    row(deletePageWidget_, 1, &deleteLabel2, "deletePage2Label_", &deleteReplyMember_, "deleteReplyMember_",
        &deleteReplyAdmin_, "deleteReplyAdmin_", 190, "buttonGroupDeleteReply");
    grid->setColumnStretch(3, 1);
    layout->addWidget(deletePageWidget_);

    alertPageWidget_ = subPage(this, "alertPageWidget_", "gridLayout_3", &grid);
    // Replaces the top margin of 37 from subPage with 20, as this page has seven rows, 0 to 6,
    // where the others have one or two.
    grid->setContentsMargins(20, 20, 0, 0);
    QLabel* alertLabel = rowLabel(alertPageWidget_, "alertPage1Label_", sectionFont);
    // rowLabel fixed both limits at 120. Raising the maximum lets the title use the three columns
    // it spans.
    alertLabel->setMinimumWidth(120);
    alertLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    grid->addWidget(alertLabel, 0, 0, 1, 3);
    // Adds one notification mode: its choice with a small help icon beside it. The two sit in a
    // line of their own across three columns, so that the stretch can hold the icon next to the
    // choice whatever the grid's column widths are.
    auto mode = [&](int r, QSkinRadioButton** check, const char* checkName, QSkinButton** help,
                    const char* helpName) {
        *check = option(alertPageWidget_, checkName, optionFont);
        (*check)->setFixedSize(200, 25);
        *help = new QSkinButton(alertPageWidget_);
        (*help)->setObjectName(QLatin1String(helpName));
        (*help)->setFixedSize(12, 12);
        // Created without a parent; addLayout below makes the grid its owner.
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(*check);
        line->addWidget(*help);
        line->addStretch(1);
        grid->addLayout(line, r, 0, 1, 3);
    };
    // Adds an ON/OFF pair belonging to the mode above it. The left margin of 25 on the label
    // indents it under that mode.
    auto onOff = [&](int r, const char* labelName, QSkinRadioButton** on, const char* onName,
                     QSkinRadioButton** off, const char* offName, const char* groupName, QLabel** label) {
        *label = new QLabel(alertPageWidget_);
        (*label)->setObjectName(QLatin1String(labelName));
        (*label)->setFont(optionFont);
        (*label)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        (*label)->setContentsMargins(25, 0, 0, 0);
        *on = option(alertPageWidget_, onName, optionFont);
        (*on)->setFixedSize(75, 25);
        *off = option(alertPageWidget_, offName, optionFont);
        grid->addWidget(*label, r, 0);
        grid->addWidget(*on, r, 1);
        grid->addWidget(*off, r, 2);
        pair(this, groupName, *on, *off);
    };
    QLabel* adminFeedLabel = nullptr;
    QLabel* adminReplyLabel = nullptr;
    QLabel* memberFeedLabel = nullptr;
    QLabel* memberReplyLabel = nullptr;
    // Rows 1 to 3 are the managers' block and rows 4 to 6 the members' block.
    // SetAlertControlsEnabled lets only one block be edited at a time.
    mode(1, &alertAdminConfigCheck_, "alertAdminConfigCheck_", &alertAdminHelpButton_, "alertAdminHelpButton_");
    onOff(2, "alertAdminFeedLabel_", &alertAdminFeedOn_, "alertAdminFeedOn_", &alertAdminFeedOff_,
          "alertAdminFeedOff_", "buttonGroupAlertFeedAdmin", &adminFeedLabel);
    onOff(3, "alertAdminReplyLabel_", &alertAdminReplyOn_, "alertAdminReplyOn_", &alertAdminReplyOff_,
          "alertAdminReplyOff_", "buttonGroupAlertReplyAdmin", &adminReplyLabel);
    mode(4, &alertMemberConfigCheck_, "alertMemberConfigCheck_", &memberHelpButton_, "memberHelpButton_");
    onOff(5, "alertMemeberFeedLabel_", &alertMemberFeedOn_, "alertMemberFeedOn_", &alertMemberFeedOff_,
          "alertMemberFeedOff_", "buttonGroupAlertFeedMember", &memberFeedLabel);
    onOff(6, "alertMemberReplyLabel_", &alertMemberReplyOn_, "alertMemberReplyOn_", &alertMemberReplyOff_,
          "alertMemberReplyOff_", "buttonGroupAlertReplyMember", &memberReplyLabel);
    grid->setColumnStretch(3, 1);
    // The two modes stand in different rows but exclude each other, so they share one group just
    // like an ON/OFF pair.
    pair(this, "buttonGroupAlertConfig", alertAdminConfigCheck_, alertMemberConfigCheck_);
    layout->addWidget(alertPageWidget_);

    // Built without subPage because it has a single centred choice and an explanation, not label
    // and choice columns.
    freezePageWidget_ = new QWidget(this);
    freezePageWidget_->setObjectName(QStringLiteral("freezePageWidget_"));
    auto* freezeGrid = new QGridLayout(freezePageWidget_);
    freezeGrid->setObjectName(QStringLiteral("gridLayout_5"));
    freezeGrid->setHorizontalSpacing(0);
    freezeGrid->setVerticalSpacing(10);
    freezeGrid->setContentsMargins(0, 27, 0, 0);
    auto* centre = new QWidget(freezePageWidget_);
    centre->setObjectName(QStringLiteral("widget_2"));
    auto* centreRow = new QHBoxLayout(centre);
    centreRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    centreRow->addStretch(1);
    freezeButton_ = new QSkinRadioButton(centre);
    freezeButton_->setObjectName(QStringLiteral("freezeButton_"));
    freezeButton_->setFont(sectionFont);
    centreRow->addWidget(freezeButton_);
    centreRow->addStretch(1);
    freezeGrid->addWidget(centre, 0, 0);
    freezeInfoLabel_ = new QLabel(freezePageWidget_);
    freezeInfoLabel_->setObjectName(QStringLiteral("freezeInfoLabel_"));
    freezeInfoLabel_->setAlignment(Qt::AlignCenter);
    freezeInfoLabel_->setStyleSheet(QStringLiteral("QLabel { background-color : white; color : gray; }"));
    freezeGrid->addWidget(freezeInfoLabel_, 1, 0);
    layout->addWidget(freezePageWidget_);

    // Hidden pages take no room in the layout, so this spacer fills what the visible page leaves.
    // It keeps that page at the top and the button bar at the bottom.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(MakeButtonBar("bottomWidget_", 0, &applyButton_, "applyButton_", &cancelButton_,
                                    "cancelButton_"));

    inviteTabButton_->setText(tr("Invite Permission"));
    inviteLabel->setText(tr("Invite Permission"));
    writeTabButton_->setText(tr("Write Permission"));
    deleteTabButton_->setText(tr("Delete Permission"));
    pushTabButton_->setText(tr("Notifications Settings"));
    alertLabel->setText(tr("Notifications Settings"));
    freezeTabButton_->setText(tr("Fixed groups"));
    inviteFeedMember_->setText(tr("All members invite"));
    inviteFeedAdmin_->setText(tr("Admin only invite"));
    writeLabel1->setText(tr("Write Feed Permission"));
    writeLabel2->setText(tr("Write Reply Permission"));
    for (QSkinRadioButton* b : { writeFeedMember_, writeReplyMember_ })
        b->setText(tr("All members write"));
    for (QSkinRadioButton* b : { writeFeedAdmin_, writeReplyAdmin_ })
        b->setText(tr("Admin only write"));
    deleteLabel1->setText(tr("Delete Feed Permission"));
    deleteLabel2->setText(tr("Delete Reply Permission"));
    for (QSkinRadioButton* b : { deleteFeedMember_, deleteReplyMember_ })
        b->setText(tr("All members delete"));
    for (QSkinRadioButton* b : { deleteFeedAdmin_, deleteReplyAdmin_ })
        b->setText(tr("Admin only delete"));
    alertAdminConfigCheck_->setText(tr("Admin All"));
    alertMemberConfigCheck_->setText(tr("Member All"));
    for (QLabel* l : { adminFeedLabel, memberFeedLabel })
        l->setText(tr("Push notifications for posts"));
    for (QLabel* l : { adminReplyLabel, memberReplyLabel })
        l->setText(tr("Push notifications for comments"));
    for (QSkinRadioButton* b : { alertAdminFeedOn_, alertAdminReplyOn_, alertMemberFeedOn_, alertMemberReplyOn_ })
        b->setText(tr("ON"));
    for (QSkinRadioButton* b :
         { alertAdminFeedOff_, alertAdminReplyOff_, alertMemberFeedOff_, alertMemberReplyOff_ })
        b->setText(tr("OFF"));
    // Default wording for the fixed-group page; the constructor overwrites it when the tab is
    // shown.
    freezeButton_->setText(tr("Set this group feed to fixed."));
    freezeInfoLabel_->setText(tr("Groupfeed that are set will appear in fixed groupfeed list.\nOnly administrator "
                                 "can manage\ndeleting posts and exit of this groupfeed."));
    applyButton_->setText(tr("Apply"));
    cancelButton_->setText(tr("Close"));
}

// Searches all descendants by object name, for example "writeFeedMember_", and gives null when
// none matches. Renaming a choice in BuildForm therefore breaks its lookup here.
QSkinRadioButton* FGConfigChangePermissionPage::Choice(const char* objectName) const
{
    return findChild<QSkinRadioButton*>(QLatin1String(objectName));
}

// The list order defines the page indexes and has to match SubTab, because ShowSubPage and
// eventFilter pair the two by index. QList::value gives null for an index outside 0 to 4.
QWidget* FGConfigChangePermissionPage::SubPage(int index) const
{
    const QList<QWidget*> pages { invitePageWidget_, writePageWidget_, deletePageWidget_, alertPageWidget_,
                                  freezePageWidget_ };
    return pages.value(index);
}

// Gives null outside 0 to 4, like SubPage, and must keep the same order.
QPushButton* FGConfigChangePermissionPage::SubTab(int index) const
{
    const QList<QPushButton*> tabs { inviteTabButton_, writeTabButton_, deleteTabButton_, pushTabButton_,
                                     freezeTabButton_ };
    return tabs.value(index);
}

// Shows one page and hides the other four. Every tab is repainted because eventFilter takes the
// text colour from the page's hidden state, so both the tab left and the tab entered change. With
// index 1 only the write page is shown and only its tab gets the accent colour.
void FGConfigChangePermissionPage::ShowSubPage(int index)
{
    for (int i = 0; i < 5; ++i) {
        SubPage(i)->setVisible(i == index);
        SubTab(i)->update();
    }
}

// This slot and the four after it pass a fixed index in the order of SubPage; reordering the lists
// there means changing these numbers too.
void FGConfigChangePermissionPage::OnInviteTabButton()
{
    ShowSubPage(0);
}

void FGConfigChangePermissionPage::OnWriteTabButton()
{
    ShowSubPage(1);
}

void FGConfigChangePermissionPage::OnDeleteTabButton()
{
    ShowSubPage(2);
}

void FGConfigChangePermissionPage::OnPushTabButton()
{
    ShowSubPage(3);
}

void FGConfigChangePermissionPage::OnFreezeTabButton()
{
    ShowSubPage(4);
}

// Mode 1 means the managers decide and mode 2 that members do. This is the reverse of the
// service's alerttype, where 2 stands for the managers, so the two numbers must not be mixed.
// alertMode is 0 until the first call, and the two check slots compare against it.
void FGConfigChangePermissionPage::SetAlertControlsEnabled(int mode)
{
    for (QSkinRadioButton* b : { alertAdminFeedOn_, alertAdminFeedOff_, alertAdminReplyOn_, alertAdminReplyOff_ })
        b->setEnabled(mode == 1);
    for (QSkinRadioButton* b :
         { alertMemberFeedOn_, alertMemberFeedOff_, alertMemberReplyOn_, alertMemberReplyOff_ })
        b->setEnabled(mode != 1);
    alertMode = mode;
}

// Changes only whether the choices can be clicked. Their checks stay as they are, and Apply reads
// them even while they are disabled.
void FGConfigChangePermissionPage::SetDeleteChoicesEnabled(bool enabled)
{
    for (QSkinRadioButton* b : { deleteFeedMember_, deleteFeedAdmin_, deleteReplyMember_, deleteReplyAdmin_ })
        b->setEnabled(enabled);
}

// On a failed read it returns before touching the form, so loaded stays false and Apply stays
// disabled. On success the enabled states are set along with the values, since setChecked does not
// trigger the clicked slots.
void FGConfigChangePermissionPage::OnGroupBaseLoaded(void* userData, get_feedgroup_base_Ret* record)
{
    auto* page = static_cast<FGConfigChangePermissionPage*>(userData);
    if (record->result != 0)
        return;
    setChoice(record->invite, page->inviteFeedMember_, page->inviteFeedAdmin_);
    setChoice(record->write, page->writeFeedMember_, page->writeFeedAdmin_);
    setChoice(record->replywrite, page->writeReplyMember_, page->writeReplyAdmin_);
    setChoice(record->remove, page->deleteFeedMember_, page->deleteFeedAdmin_);
    setChoice(record->replyremove, page->deleteReplyMember_, page->deleteReplyAdmin_);
    page->SetDeleteChoicesEnabled(!record->freeze);
    // The members' button comes first because alerttype 1 belongs to it. For alerttype 2 the
    // managers' button is checked and the mode below becomes 1, which enables the managers' ON/OFF
    // pairs and disables the members'.
    setChoice(record->alerttype, page->alertMemberConfigCheck_, page->alertAdminConfigCheck_);
    // The service holds one pair of notification values, and it fills both blocks. Whichever mode
    // the user switches to, its block starts from the stored values.
    setOnOff(record->alertfeed, page->alertAdminFeedOn_, page->alertAdminFeedOff_);
    setOnOff(record->alertfeed, page->alertMemberFeedOn_, page->alertMemberFeedOff_);
    setOnOff(record->alertreply, page->alertAdminReplyOn_, page->alertAdminReplyOff_);
    setOnOff(record->alertreply, page->alertMemberReplyOn_, page->alertMemberReplyOff_);
    // Any alerttype other than 2 counts as the members' mode here, even a value for which
    // setChoice leaves both buttons blank.
    page->SetAlertControlsEnabled(record->alerttype == 2 ? 1 : 2);
    page->freezeButton_->setChecked(record->freeze);
    // Returns to the opening page, whichever tab was chosen while the answer was on its way.
    page->ShowSubPage(AppConfig::instance()->customType == 2 ? 1 : 0);
    page->loaded = true;
    page->applyButton_->setEnabled(true);
}

// The argument is the state after the click. If the click would uncheck the mode already in force,
// the check is put back and nothing else changes, so one mode stays chosen. From mode 2, a click
// that checks this button unchecks the members' one and moves to mode 1.
void FGConfigChangePermissionPage::OnManagerConfigAlertChecked(bool checked)
{
    if (!checked && alertMode == 1) {
        alertAdminConfigCheck_->setChecked(true);
        return;
    }
    alertMemberConfigCheck_->setChecked(!checked);
    SetAlertControlsEnabled(checked ? 1 : 2);
}

// Mirror of OnManagerConfigAlertChecked with the numbers swapped: checked gives mode 2, and mode 2
// cannot be switched off by clicking its own button.
void FGConfigChangePermissionPage::OnMemberConfigAlertChecked(bool checked)
{
    if (!checked && alertMode == 2) {
        alertMemberConfigCheck_->setChecked(true);
        return;
    }
    alertAdminConfigCheck_->setChecked(!checked);
    SetAlertControlsEnabled(checked ? 2 : 1);
}

// The button has already changed when clicked arrives, so isChecked gives the new state. Nothing
// is sent until Apply.
void FGConfigChangePermissionPage::OnFreezeButtonClicked()
{
    // A fixed group's posts are deleted by its managers only.
    SetDeleteChoicesEnabled(!freezeButton_->isChecked());
}

void FGConfigChangePermissionPage::OnCancelButtonClicked()
{
    CloseSettings();
}

// Does nothing while an earlier save is waiting, before the settings have arrived, or without a
// group. The loaded test repeats what the disabled button enforces, for calls that reach the slot
// directly.
void FGConfigChangePermissionPage::OnApplyButtonClicked()
{
    if (waitCursor.IsActive() || !loaded || !groupRecord)
        return;
    put_feedgroup_base_Arg arg;
    arg.feedgroup = groupRecord->feedgroup;
    // Only the members' button is asked, so a pair left blank is sent as 2, managers only. That
    // can happen after loading too, when the service gave a value other than 1 or 2.
    arg.invite = inviteFeedMember_->isChecked() ? 1 : 2;
    arg.write = writeFeedMember_->isChecked() ? 1 : 2;
    arg.replywrite = writeReplyMember_->isChecked() ? 1 : 2;
    arg.remove = deleteFeedMember_->isChecked() ? 1 : 2;
    arg.replyremove = deleteReplyMember_->isChecked() ? 1 : 2;
    // Only the block of the chosen mode is sent; the ON/OFF state of the other is ignored.
    // Managers' mode with posts ON and comments OFF gives alerttype 2, alertfeed 1, alertreply 0.
    if (alertMemberConfigCheck_->isChecked()) {
        arg.alerttype = 1;
        arg.alertfeed = alertMemberFeedOn_->isChecked() ? 1 : 0;
        arg.alertreply = alertMemberReplyOn_->isChecked() ? 1 : 0;
    } else {
        arg.alerttype = 2;
        arg.alertfeed = alertAdminFeedOn_->isChecked() ? 1 : 0;
        arg.alertreply = alertAdminReplyOn_->isChecked() ? 1 : 0;
    }
    arg.freeze = freezeButton_->isChecked() ? 1 : 0;
    // Set before the request, so that a second click on Apply is refused while this one is
    // pending. If the request does not start, the cursor is restored at once, or later clicks
    // would be refused as well.
    waitCursor.Set();
    if (!api.put_feedgroup_base(arg, this, &FGConfigChangePermissionPage::OnGroupBaseSaved))
        waitCursor.Restore();
}

// The page is held in a QPointer because it may be destroyed while the success message is up; the
// pointer then turns null and is tested before its next use.
void FGConfigChangePermissionPage::OnGroupBaseSaved(void* userData, put_feedgroup_base_Ret* record)
{
    QPointer<FGConfigChangePermissionPage> page(static_cast<FGConfigChangePermissionPage*>(userData));
    // Comes before the result is looked at, so each outcome ends the waiting state and Apply can
    // be used again after a failure.
    page->waitCursor.Restore();
    // Result 6 ends without a message, while other failures show one. In both cases the page stays
    // open with the user's choices and the cached group data is untouched.
    if (record->result == 6)
        return;
    if (record->result != 0) {
        page->Inform(tr("unknown error."));
        return;
    }
    // The block as sent, with its group, whichever mode: a return to the
    // members' own choices must not leave the managers' block behind.
    const put_feedgroup_base_Arg& sent = record->arg;
    const feedgroup_alert_info block { sent.feedgroup, sent.alerttype, sent.alertfeed == 1, sent.alertreply == 1 };
    GroupInfoCache::instance()->SetValue(sent.feedgroup, block);
    // The notifications page reads the window's copy of the group again.
    page->groupRecord->alert.alerttype = block.alerttype;
    // Only the managers' mode overwrites the two ON/OFF values in the group record. With alerttype
    // 1 they keep what they held, as the saved values are then just initial ones for the members.
    if (block.alerttype == 2) {
        page->groupRecord->alert.alertfeed = block.alertfeed;
        page->groupRecord->alert.alertreply = block.alertreply;
    }
    InformDone(page, tr("Config setting success."));
    // Does not go through the page, so it can stand before the null test and runs even if the page
    // is gone by now.
    Header()->RequestFrozenFeedGroups();
    if (!page)
        return;
    // Sent only after the group record was updated above, because the notifications page reads
    // that record in answer. Closing comes last.
    emit page->sig_AlarmOptChanged();
    page->close();
}

// Returning true for a paint event keeps the widget from painting itself, so what is drawn here is
// all that appears.
bool FGConfigChangePermissionPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabButtonWidget_ && event->type() == QEvent::Paint) {
        QPainter painter(tabButtonWidget_);
        const QRect rect = tabButtonWidget_->rect();
        painter.fillRect(rect, Qt::white);
        painter.setPen(LineColor);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        return true;
    }
    for (int i = 0; i < 5; ++i) {
        QPushButton* tab = SubTab(i);
        if (watched != tab)
            continue;
        // The cursor is set on the page, and a tab without a cursor of its own inherits it. Enter
        // and Leave go on to the button, since the branch ends in false.
        if (event->type() == QEvent::Enter)
            setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::Leave)
            setCursor(Qt::ArrowCursor);
        else if (event->type() == QEvent::Paint) {
            // Painting on the tab from outside works because the filter runs during the tab's own
            // paint event. The colour test uses isHidden, not isVisible, so it reflects the chosen
            // page even while a parent is not shown.
            QPainter painter(tab);
            DrawTextInRectWithFont(&painter, tab->rect(), Qt::AlignCenter, tab->text(),
                                   AppFont(&painter).SetPointSize(10, true).ToFont(),
                                   !SubPage(i)->isHidden() ? AccentColor : QColor(Qt::black), false, false);
            return true;
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}
