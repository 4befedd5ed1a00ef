/*
 * Edits the batch-invite rule of one group and sends it to the service. The first show requests
 * the current setting; its reply checks the matching buttons and fills the selected id lists. The
 * pickers replace those lists, the event filter paints their counts into two info widgets, and
 * Apply turns the checked button into one request. A single wait cursor spans both kinds of
 * request and blocks Apply while it is active. The reply handlers are static and get the page back
 * through userData, and closing goes through reject, which passes it on to the enclosing settings
 * dialog.
 */
#include "feed/FGConfigAutoJoinPage.h"

#include "api/records/feed_group_records.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/ListTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "feed/FGConfigDlg.h"
#include "feed/FGConfigPage.h"
#include "pickers/DepartmentSelectDlg.h"
#include "pickers/RankSelectDlg.h"
#include "widgets/DialogButtonStyles.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinRadioButton.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QFrame* line(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::HLine);
    // A plain frame is drawn in the foreground colour, which is what the style sheet below sets.
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    frame->setStyleSheet(QStringLiteral("color: rgb(219,219,219)"));
    return frame;
}

QSkinButton* addButton(QWidget* parent, const char* name)
{
    auto* button = new QSkinButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(100, 30);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then open
    // a picker.
    button->setAutoDefault(false);
    button->textColor = Qt::black;
    button->disabledTextColor = Qt::darkGray;
    button->sliceWidths[0] = 5;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 5;
    // The strip holds three 30 by 30 images with one pixel between them, hence x at 0, 31 and 62.
    // The third image is used for both of the last two arguments.
    const QString strip = QStringLiteral("btn_line_h30.png");
    const QPixmap pressed = ResourcePixmap(strip, QRect(62, 0, 30, 30));
    button->SetSkinPixmaps(ResourcePixmap(strip, QRect(0, 0, 30, 30)),
                           ResourcePixmap(strip, QRect(31, 0, 30, 30)), pressed, pressed);
    return button;
}

// The count is used twice: tr picks the plural form with it, and arg puts the digits in, since tr
// itself replaces only %n. Without a translation, 3 gives "3 piece".
QString pieces(int count)
{
    return FGConfigAutoJoinPage::tr("%0 piece", nullptr, int(count)).arg(count);
}

} // namespace

FGConfigAutoJoinPage::FGConfigAutoJoinPage(feedgroup_info* record, QWidget* parent)
    : QDialog(parent), groupRecord(record)
{
    BuildForm();
    // The check box starts unchecked and toggled fires only on a change, so a reply that says
    // "off" would not disable the choices. They have to start disabled here.
    middleWidget_->setEnabled(false);
    connect(autoJoinCheck_, &QAbstractButton::toggled, this, &FGConfigAutoJoinPage::OnAutoJoinCheckToggled);
    // Each Add button follows its own radio button. Choosing another rule makes the button group
    // uncheck the old one, whose toggled(false) disables its Add button.
    connect(departmentRadioButton_, &QAbstractButton::toggled, departmentAddButton_, &QWidget::setEnabled);
    connect(jobPositionRadioButton_, &QAbstractButton::toggled, jobPositionAddButton_, &QWidget::setEnabled);
    connect(departmentAddButton_, &QAbstractButton::clicked, this,
            &FGConfigAutoJoinPage::OnDepartmentAddButtonClicked);
    connect(jobPositionAddButton_, &QAbstractButton::clicked, this,
            &FGConfigAutoJoinPage::OnJobPositionAddButtonClicked);
    connect(cancelButton_, &QAbstractButton::clicked, this, &FGConfigAutoJoinPage::reject);
    connect(applyButton_, &QAbstractButton::clicked, this, &FGConfigAutoJoinPage::ApplyAutoJoin);
    // The info widgets are plain QWidgets with no paint code of their own; eventFilter draws their
    // text.
    departmentInfoWidget_->installEventFilter(this);
    jobPositionInfoWidget_->installEventFilter(this);
    // With the window bit cleared, the dialog is laid out inside its parent as a child widget
    // instead of opening as a top-level window.
    setWindowFlags((windowFlags() & ~Qt::Window) | Qt::FramelessWindowHint);
}

FGConfigAutoJoinPage::~FGConfigAutoJoinPage()
{
    // Ends a wait that is still on when the page is destroyed before its reply.
    waitCursor.Restore();
}

void FGConfigAutoJoinPage::BuildForm()
{
    setObjectName(QStringLiteral("FGConfigAutoJoinPage"));
    resize(655, 450);
    // The selector matches the object name set above; the two must stay equal. Naming the page
    // keeps the white background from being inherited by the child widgets.
    setStyleSheet(QStringLiteral("QDialog#FGConfigAutoJoinPage{ background-color: rgb(255, 255, 255); }"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    const QFont small = AppFont(this).SetPointSize(9, true).ToFont();
    auto plainLabel = [&small](QWidget* parent, const char* name) {
        auto* label = new QLabel(parent);
        label->setObjectName(QLatin1String(name));
        label->setFont(small);
        SetWidgetColors(label, Qt::darkGray, Qt::white);
        return label;
    };

    topWidget_ = new QWidget(this);
    topWidget_->setObjectName(QStringLiteral("topWidget_"));
    topWidget_->setFixedHeight(120);
    auto* top = new QVBoxLayout(topWidget_);
    top->setSpacing(0);
    top->setContentsMargins(5, 10, 5, 10);
    auto* checkWidget = new QWidget(topWidget_);
    checkWidget->setObjectName(QStringLiteral("checkWidget_"));
    checkWidget->setFixedHeight(40);
    auto* check = new QHBoxLayout(checkWidget);
    check->setSpacing(6);
    check->setContentsMargins(11, 11, 11, 11);
    check->addItem(new QSpacerItem(129, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    autoJoinCheck_ = new QSkinRadioButton(checkWidget);
    autoJoinCheck_->setObjectName(QStringLiteral("autoJoinCheck_"));
    // A lone skinned radio button drawn as a check box: it must also turn off.
    autoJoinCheck_->setAutoExclusive(false);
    autoJoinCheck_->setFont(AppFont(this).SetPointSize(10, true).SetBold(true).ToFont());
    autoJoinCheck_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_check.png")));
    check->addWidget(autoJoinCheck_);
    check->addItem(new QSpacerItem(129, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addWidget(checkWidget);
    topInfoLabel_ = plainLabel(topWidget_, "topInfoLabel_");
    topInfoLabel_->setAlignment(Qt::AlignCenter);
    topInfoLabel_->setWordWrap(true);
    topInfoLabel_->setMargin(0);
    top->addWidget(topInfoLabel_);
    layout->addWidget(topWidget_);
    layout->addWidget(line(this, "line_1"));

    middleWidget_ = new QWidget(this);
    middleWidget_->setObjectName(QStringLiteral("middleWidget_"));
    auto* form = new QFormLayout(middleWidget_);
    form->setContentsMargins(50, 0, 50, 0);
    form->setLabelAlignment(Qt::AlignCenter);
    form->setFormAlignment(Qt::AlignCenter);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(5);
    // Makes the three rule buttons exclusive. autoJoinCheck_ stays out of the group, so ticking it
    // does not clear the chosen rule.
    middleButtonGroup_ = new QButtonGroup(this);
    middleButtonGroup_->setObjectName(QStringLiteral("middleButtonGroup"));
    auto radio = [this, &small](const char* name) {
        auto* button = new QSkinRadioButton(middleWidget_);
        button->setObjectName(QLatin1String(name));
        button->setFixedWidth(150);
        button->setFont(small);
        middleButtonGroup_->addButton(button);
        return button;
    };
    // The new widget is handed back through info because eventFilter tells the two info widgets
    // apart by their members. The empty label puts the Add button and the summary in the form's
    // field column, under the rule they belong to.
    auto infoRow = [this, form](QSkinButton* button, QWidget** info, const char* name) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        *info = new QWidget(middleWidget_);
        (*info)->setObjectName(QLatin1String(name));
        row->addWidget(button);
        // The stretch gives the painted summary all the width the fixed-size button leaves.
        row->addWidget(*info, 1);
        form->addRow(QString(), row);
    };
    allRadioButton_ = radio("allRadioButton_");
    allLabel_ = plainLabel(middleWidget_, "allLabel_");
    form->addRow(allRadioButton_, allLabel_);
    departmentRadioButton_ = radio("departmentRadioButton_");
    departmentLabel_ = plainLabel(middleWidget_, "departmentLabel_");
    form->addRow(departmentRadioButton_, departmentLabel_);
    departmentAddButton_ = addButton(middleWidget_, "departmentAddButton_");
    infoRow(departmentAddButton_, &departmentInfoWidget_, "departmentInfoWidget_");
    form->addItem(new QSpacerItem(20, 5, QSizePolicy::Fixed, QSizePolicy::Fixed));
    jobPositionRadioButton_ = radio("jobPositionRadioButton_");
    jobPositionLabel_ = plainLabel(middleWidget_, "jobPositionLabel_");
    form->addRow(jobPositionRadioButton_, jobPositionLabel_);
    jobPositionAddButton_ = addButton(middleWidget_, "jobPositionAddButton_");
    infoRow(jobPositionAddButton_, &jobPositionInfoWidget_, "jobPositionInfoWidget_");
    // Matches the radio buttons, which start unchecked and so have sent no toggled signal.
    departmentAddButton_->setEnabled(false);
    jobPositionAddButton_->setEnabled(false);
    layout->addWidget(middleWidget_, 1);
    layout->addWidget(line(this, "line_2"));

    auto* bottomWidget = new QWidget(this);
    bottomWidget->setObjectName(QStringLiteral("bottomWidget_"));
    bottomWidget->setFixedHeight(60);
    auto* bottom = new QHBoxLayout(bottomWidget);
    bottom->setSpacing(7);
    bottom->setContentsMargins(0, 0, 10, 0);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    applyButton_ = new QPushButton(bottomWidget);
    applyButton_->setObjectName(QStringLiteral("applyButton_"));
    cancelButton_ = new QPushButton(bottomWidget);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    for (QPushButton* button : { applyButton_, cancelButton_ }) {
        button->setFixedSize(100, 30);
        button->setAutoDefault(false);
        SetWidgetFont(button, 0, true, false);
        bottom->addWidget(button);
    }
    SetAccentButtonStyle(applyButton_);
    SetWhiteButtonStyle(cancelButton_);
    layout->addWidget(bottomWidget);

    autoJoinCheck_->setText(tr("Set this group feed as a batch-invite group feed."));
    allRadioButton_->setText(tr("All"));
    allLabel_->setText(tr("Add all your colleagues to the groupfeed."));
    departmentRadioButton_->setText(tr("Division"));
    departmentLabel_->setText(tr("Add colleagues from a specific department to groupfeed."));
    jobPositionRadioButton_->setText(tr("JobTitle/Position"));
    jobPositionLabel_->setText(tr("Add colleagues from specific jobtitle/positions to groupfeed."));
    departmentAddButton_->setText(tr("Add"));
    jobPositionAddButton_->setText(tr("Add"));
    applyButton_->setText(tr("Apply"));
    cancelButton_->setText(tr("Close"));
    topInfoLabel_->setText(tr(
        "This is a feature that invites colleagues who meet the set conditions in bulk to this group "
        "feed.\nIt is not reflected automatically, so if necessary, you must invite colleagues by clicking "
        "the [Apply] button.\nColleagues that do not meet the criteria can be exported from the Export "
        "menu."));
}

void FGConfigAutoJoinPage::Inform(const QString& text)
{
    MsgBox::Information(this, ConfiguredApplicationName(), text);
}

// Unticking only disables the choices: the checked rule and the id lists remain, so ticking again
// brings them back.
void FGConfigAutoJoinPage::OnAutoJoinCheckToggled(bool checked)
{
    middleWidget_->setEnabled(checked);
    if (checked) {
        // Qt does not enable a child that was disabled explicitly when its parent is enabled, so
        // each Add button is set from its own radio button.
        departmentAddButton_->setEnabled(departmentRadioButton_->isChecked());
        jobPositionAddButton_->setEnabled(jobPositionRadioButton_->isChecked());
    }
}

void FGConfigAutoJoinPage::OnDepartmentAddButtonClicked()
{
    if (!groupRecord)
        return;
    DepartmentSelectDlg picker(groupRecord->team, selectedDepartments, this);
    const QPointer<FGConfigAutoJoinPage> guard(this);
    const int result = picker.exec();
    // Any result but SelectResult leaves the earlier departments in place.
    if (!guard || result != DepartmentSelectDlg::SelectResult)
        return;
    // The picker's list replaces the old one whole, it is not merged. The repaint then shows the
    // new count.
    selectedDepartments = picker.departmentIds;
    departmentInfoWidget_->update();
}

void FGConfigAutoJoinPage::OnJobPositionAddButtonClicked()
{
    if (!groupRecord)
        return;
    RankSelectDlg picker(groupRecord->team, selectedJobTitles, selectedPositions, this);
    const QPointer<FGConfigAutoJoinPage> guard(this);
    const int result = picker.exec();
    if (!guard || result != RankSelectDlg::SelectResult)
        return;
    // Both lists are taken together, and one may be empty: Apply needs an id in just one of them.
    selectedJobTitles = picker.jobTitleIds;
    selectedPositions = picker.positionIds;
    jobPositionInfoWidget_->update();
}

void FGConfigAutoJoinPage::showEvent(QShowEvent* event)
{
    if (firstShow) {
        // Cleared before the request, because a refused request opens a message box whose event
        // loop could deliver another show event and start a second request.
        firstShow = false;
        RequestSettings();
    }
    QDialog::showEvent(event);
}

void FGConfigAutoJoinPage::RequestSettings()
{
    if (!groupRecord)
        return;
    get_feedgroup_autojoin_Arg arg;
    arg.feedgroup = groupRecord->feedgroup;
    // While this wait is on, ApplyAutoJoin returns at once, so a rule cannot be sent before the
    // stored one has been read.
    waitCursor.Set();
    if (!api.get_feedgroup_autojoin(arg, this, &FGConfigAutoJoinPage::GetAutoJoinCallback)) {
        waitCursor.Restore();
        Inform(tr("An error occurred while communicating with the server."));
    }
}

void FGConfigAutoJoinPage::GetAutoJoinCallback(void* userData, get_feedgroup_autojoin_Ret* record)
{
    auto* page = static_cast<FGConfigAutoJoinPage*>(userData);
    // Comes before the result is examined, so that every way out, including the silent one for
    // result 6, leaves the page ready for use.
    page->waitCursor.Restore();
    if (record->result == 403) {
        page->Inform(tr("You do not have permission."));
        return;
    }
    if (record->result == 6)
        return;
    if (record->result != 0) {
        page->Inform(tr("Failed to load auto invite settings."));
        return;
    }
    // When the feature is off, the rest of the reply is not read and the id lists keep their
    // content.
    if (record->auto_join == 0) {
        page->autoJoinCheck_->setChecked(false);
        return;
    }
    page->autoJoinCheck_->setChecked(true);
    // The first match wins: everybody, then departments, then job titles or positions. With
    // join_all 0, departments {4, 9} and job title {2}, Division is checked with two ids and the
    // job title is not taken over. If nothing matches, no rule button gets checked here.
    if (record->join_all == 1) {
        page->allRadioButton_->setChecked(true);
    } else if (!record->department.isEmpty()) {
        page->departmentRadioButton_->setChecked(true);
        page->selectedDepartments = record->department;
    } else if (!record->job_title.isEmpty() || !record->job_position.isEmpty()) {
        page->jobPositionRadioButton_->setChecked(true);
        page->selectedJobTitles = record->job_title;
        page->selectedPositions = record->job_position;
    }
    page->departmentInfoWidget_->update();
    page->jobPositionInfoWidget_->update();
}

// The checked button alone decides what is sent; ids gathered for another rule stay on the page
// and are left out. type is set only for "off" (0) and "everybody" (1), while the other rules are
// carried by their id lists and leave type as constructed.
void FGConfigAutoJoinPage::ApplyAutoJoin()
{
    if (waitCursor.IsActive() || !groupRecord)
        return;
    put_feedgroup_autojoin_Arg arg;
    arg.feedgroup = groupRecord->feedgroup;
    if (!autoJoinCheck_->isChecked()) {
        arg.type = 0;
    } else if (allRadioButton_->isChecked()) {
        arg.type = 1;
    } else if (departmentRadioButton_->isChecked()) {
        arg.department = selectedDepartments;
        // Checked before the wait cursor is set, so returning here leaves nothing to undo.
        if (arg.department.isEmpty()) {
            Inform(tr("No item selected. please try again."));
            return;
        }
    } else {
        arg.job_title = selectedJobTitles;
        arg.job_position = selectedPositions;
        if (arg.job_title.isEmpty() && arg.job_position.isEmpty()) {
            Inform(tr("No item selected. please try again."));
            return;
        }
    }
    // Set before the call and taken back if the call returns false. Otherwise PutAutoJoinCallback
    // restores it.
    waitCursor.Set();
    if (!api.put_feedgroup_autojoin(arg, this, &FGConfigAutoJoinPage::PutAutoJoinCallback)) {
        waitCursor.Restore();
        Inform(tr("An error occurred while communicating with the server."));
    }
}

void FGConfigAutoJoinPage::PutAutoJoinCallback(void* userData, put_feedgroup_autojoin_Ret* record)
{
    // A QPointer rather than a plain pointer, because it becomes null if the page is destroyed
    // while the message box is open.
    QPointer<FGConfigAutoJoinPage> page(static_cast<FGConfigAutoJoinPage*>(userData));
    page->waitCursor.Restore();
    switch (record->result) {
    case 0:
        FGConfigPage::InformDone(page, tr("Config setting success."));
        // Does not use the page, so it runs even if the page went away during the message box.
        Header()->RefreshGroupFeedWidget();
        // The box runs the event loop: the settings window may be gone.
        if (page)
            page->reject();
        return;
    case 6:
        return;
    case 400:
        page->Inform(tr("The setup failed. Please check your selection."));
        return;
    case 403:
        page->Inform(tr("You do not have permission."));
        return;
    case 413:
        // A max_usercount of -1 stands for no number to show and selects the general text. A value
        // of 300 gives "You can not invite more than 300 people."
        page->Inform(record->max_usercount == -1
                         ? tr("Too many users in group.")
                         : tr("You can not invite more than %0 people.").arg(record->max_usercount));
        return;
    // These failures leave the page open with its choices, so the user can correct them and press
    // Apply again.
    default:
        page->Inform(tr("unknown error."));
    }
}

QString FGConfigAutoJoinPage::DepartmentSummary() const
{
    // Two departments give "Division 2 piece" when untranslated. Passing both strings to one arg
    // call fills the markers in a single pass, so a marker inside a translated word is not
    // replaced.
    return QStringLiteral("%0 %1").arg(tr("Division"), pieces(selectedDepartments.size()));
}

QString FGConfigAutoJoinPage::JobPositionSummary() const
{
    // Both counts are passed on even when one is zero, so one title and no position gives
    // "JobTitle 1 piece" and "Position 0 piece".
    return ListText({ QStringLiteral("%0 %1").arg(tr("JobTitle"), pieces(selectedJobTitles.size())),
                      QStringLiteral("%0 %1").arg(tr("Position"), pieces(selectedPositions.size())) });
}

bool FGConfigAutoJoinPage::eventFilter(QObject* watched, QEvent* event)
{
    // Paint events of the two info widgets are handled here in full. The painter may be opened on
    // the widget because its paint event is being delivered at this moment, and returning true
    // keeps the event from the widget itself. Other events go on to QDialog.
    if (event->type() == QEvent::Paint
        && (watched == departmentInfoWidget_ || watched == jobPositionInfoWidget_)) {
        auto* widget = static_cast<QWidget*>(watched);
        QPainter painter(widget);
        painter.fillRect(widget->rect(), Qt::white);
        DrawTextInRect(&painter, widget->rect(), Qt::AlignLeft | Qt::AlignVCenter,
                       watched == departmentInfoWidget_ ? DepartmentSummary() : JobPositionSummary(), 9, true,
                       AccentColor, false, false);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The Close button, a successful Apply and QDialog's own handling of Escape all end up here.
void FGConfigAutoJoinPage::reject()
{
    // Closing the page closes the whole settings window, found by its type
    // rather than by where the page happens to sit.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* settings = qobject_cast<FGConfigDlg*>(w)) {
            settings->reject();
            return;
        }
    }
    // Reached only when no FGConfigDlg is among the ancestors; the page then closes as an ordinary
    // dialog.
    QDialog::reject();
}
