/*
 * Shows two ON/OFF pairs taken from the group record and sends the user's changes to the service.
 * The first show fills the buttons and stores their state as a baseline; Apply compares with that
 * baseline, raises the wait cursor and starts the request. The reply handler lowers the cursor
 * and, on success, copies the accepted values into the group cache, the header's entry and the
 * group record before it closes the page. The wait cursor is also the busy flag that keeps a
 * second Apply out.
 */
#include "feed/FGConfigAlarmPage.h"

#include "api/records/feed_group_records.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinRadioButton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

FGConfigAlarmPage::FGConfigAlarmPage(feedgroup_info* group, QWidget* parent) : FGConfigPage(group, parent)
{
    // Has to run first: the font loop and the connections below use the buttons it creates.
    BuildForm();
    const QFont font = AppFont(this).SetPointSize(9, true).ToFont();
    for (QSkinRadioButton* button : { feedAlertOn_, feedAlertOff_, replyAlertOn_, replyAlertOff_ })
        button->setFont(font);
    connect(cancelButton_, &QAbstractButton::clicked, this, &FGConfigAlarmPage::OnCancelButtonClicked);
    connect(applyButton_, &QAbstractButton::clicked, this, &FGConfigAlarmPage::OnApplyButtonClicked);
    BecomeChild();
}

FGConfigAlarmPage::~FGConfigAlarmPage()
{
    waitCursor.Restore();
}

void FGConfigAlarmPage::BuildForm()
{
    setObjectName(QStringLiteral("FGConfigAlarmPage"));
    resize(560, 386);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    pushPageWidget_ = new QWidget(this);
    pushPageWidget_->setObjectName(QStringLiteral("pushPageWidget_"));
    auto* grid = new QGridLayout(pushPageWidget_);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(40, 37, 0, 0);
    auto label = [this](const char* name) {
        auto* l = new QLabel(pushPageWidget_);
        l->setObjectName(QLatin1String(name));
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        l->setMinimumWidth(200);
        QFont bold = l->font();
        bold.setWeight(75);
        l->setFont(bold);
        return l;
    };
    auto radio = [this](const char* name, bool on) {
        auto* b = new QSkinRadioButton(pushPageWidget_);
        b->setObjectName(QLatin1String(name));
        // Only the ON buttons get a fixed width; the OFF buttons are given just a height by the
        // code below.
        if (on)
            b->setFixedSize(75, 25);
        return b;
    };
    feedLabel_ = label("feedLabel_");
    replyLabel_ = label("replyLabel_");
    feedAlertOn_ = radio("feedAlertOn_", true);
    feedAlertOff_ = radio("feedAlertOff_", false);
    feedAlertOff_->setFixedHeight(25);
    replyAlertOn_ = radio("replyAlertOn_", true);
    replyAlertOff_ = radio("replyAlertOff_", false);
    replyAlertOff_->setMinimumHeight(25);
    grid->addWidget(feedLabel_, 1, 0);
    grid->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 1);
    grid->addWidget(feedAlertOn_, 1, 2);
    grid->addWidget(feedAlertOff_, 1, 3);
    grid->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    grid->addWidget(replyLabel_, 3, 0);
    grid->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 3, 1);
    grid->addWidget(replyAlertOn_, 3, 2);
    grid->addWidget(replyAlertOff_, 3, 3);
    // The four radio buttons share one parent, so without a group per row Qt's auto-exclusion
    // would treat them as one set, and choosing a value for comments would clear the one for
    // posts.
    buttonGroupFeed = new QButtonGroup(this);
    buttonGroupFeed->addButton(feedAlertOn_);
    buttonGroupFeed->addButton(feedAlertOff_);
    buttonGroupReply = new QButtonGroup(this);
    buttonGroupReply->addButton(replyAlertOn_);
    buttonGroupReply->addButton(replyAlertOff_);
    layout->addWidget(pushPageWidget_);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(MakeButtonBar("bottomWidget_", 0, &applyButton_, "applyButton_", &cancelButton_,
                                    "cancelButton_"));

    setWindowTitle(tr("Notifications Settings"));
    feedLabel_->setText(tr("Push notifications for posts"));
    replyLabel_->setText(tr("Push notifications for comments"));
    feedAlertOn_->setText(tr("ON"));
    replyAlertOn_->setText(tr("ON"));
    feedAlertOff_->setText(tr("OFF"));
    replyAlertOff_->setText(tr("OFF"));
    applyButton_->setText(tr("Apply"));
    cancelButton_->setText(tr("Close"));
}

void FGConfigAlarmPage::showEvent(QShowEvent* event)
{
    // Filled on the first show only, so hiding and showing the page again keeps choices that were
    // not applied yet.
    if (firstShow) {
        OnAlarmOptionChanged();
        firstShow = false;
    }
    QDialog::showEvent(event);
}

void FGConfigAlarmPage::OnAlarmOptionChanged()
{
    if (!groupRecord)
        return;
    (groupRecord->alert.alertfeed ? feedAlertOn_ : feedAlertOff_)->setChecked(true);
    (groupRecord->alert.alertreply ? replyAlertOn_ : replyAlertOff_)->setChecked(true);
    // The managers' setting applies to everybody: shown, not changeable.
    if (groupRecord->alert.alerttype == 2) {
        for (QSkinRadioButton* button : { feedAlertOn_, feedAlertOff_, replyAlertOn_, replyAlertOff_ })
            button->setEnabled(false);
    }
    // The baseline is read back from the buttons, so it must come after they are set. With
    // alertfeed 1, initialPostsOn becomes true; switching posts to OFF then makes Apply put 0 in
    // arg.alertfeed.
    initialPostsOn = feedAlertOn_->isChecked();
    initialCommentsOn = replyAlertOn_->isChecked();
}

void FGConfigAlarmPage::OnApplyButtonClicked()
{
    if (waitCursor.IsActive() || !groupRecord)
        return;
    put_feedgroup_Arg arg;
    arg.feedgroup = groupRecord->feedgroup;
    const bool postsOn = feedAlertOn_->isChecked();
    const bool commentsOn = replyAlertOn_->isChecked();
    // A row that was not changed leaves its field as the Arg's constructor set it. If only
    // comments go from OFF to ON, alertreply becomes 1 and alertfeed is not touched.
    if (postsOn != initialPostsOn)
        arg.alertfeed = postsOn ? 1 : 0;
    if (commentsOn != initialCommentsOn)
        arg.alertreply = commentsOn ? 1 : 0;
    // Holds both current choices whether changed or not, because OnAlarmSaved reads this block
    // back from record->arg to update the local copies.
    arg.alert = { groupRecord->feedgroup, groupRecord->alert.alerttype, postsOn, commentsOn };
    waitCursor.Set();
    // When the call returns false the cursor is restored here; otherwise OnAlarmSaved does it.
    if (!api.put_feedgroup(arg, this, &FGConfigAlarmPage::OnAlarmSaved))
        waitCursor.Restore();
}

void FGConfigAlarmPage::OnAlarmSaved(void* userData, put_feedgroup_Ret* record)
{
    QPointer<FGConfigAlarmPage> page(static_cast<FGConfigAlarmPage*>(userData));
    page->waitCursor.Restore();
    // Result 6 ends without a message. Like the errors below, it leaves the page open and the
    // baseline as it was, so Apply can send the same difference again.
    if (record->result == 6)
        return;
    if (record->result == 403) {
        page->Inform(tr("You do not have permission."));
        return;
    }
    if (record->result != 0) {
        page->Inform(tr("unknown error."));
        return;
    }
    const feedgroup_alert_info& block = record->arg.alert;
    GroupInfoCache::instance()->SetValue(block.feedgroup, block);
    feedgroups_info listed;
    // The entry is fetched into a local record, so the change must be handed back with
    // UpdateFeedGroup. A group the header does not find is skipped.
    if (Header()->GetFeedGroupRecord(block.feedgroup, listed)) {
        listed.alert.alertfeed = block.alertfeed;
        listed.alert.alertreply = block.alertreply;
        Header()->UpdateFeedGroup(listed);
    }
    // The settings window's own copy follows, so the choices read again agree.
    page->groupRecord->alert.alertfeed = block.alertfeed;
    page->groupRecord->alert.alertreply = block.alertreply;
    InformDone(page, tr("Notify setting success."));
    // The box runs the event loop: the settings window may be gone.
    if (page)
        page->close();
}

void FGConfigAlarmPage::OnCancelButtonClicked()
{
    CloseSettings();
}
