#include "prefs/MCPageNotice.h"

#include "api/SyncTask.h"
#include "api/Zentroapi.h"
#include "api/records/user_settings_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "common/WaitCursor.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/QSkinRadioButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QVBoxLayout>

#include <iterator>

namespace {

using Choice = MCPage::Choice;
const char* const kContext = "MCPageNotice";

const Choice kIdleChoices[] = { { QT_TRANSLATE_NOOP("MCPageNotice", "1min"), 1 },
                                { QT_TRANSLATE_NOOP("MCPageNotice", "3min"), 3 },
                                { QT_TRANSLATE_NOOP("MCPageNotice", "5min"), 5 },
                                { QT_TRANSLATE_NOOP("MCPageNotice", "10min"), 10 } };

const Choice kTodoChoices[] = { { QT_TRANSLATE_NOOP("MCPageNotice", "Before 30min"), 30 },
                                { QT_TRANSLATE_NOOP("MCPageNotice", "Before 1hour"), 60 },
                                { QT_TRANSLATE_NOOP("MCPageNotice", "Before 3hour"), 180 },
                                { QT_TRANSLATE_NOOP("MCPageNotice", "Before 6hour"), 360 },
                                { QT_TRANSLATE_NOOP("MCPageNotice", "Before 12hour"), 720 },
                                { QT_TRANSLATE_NOOP("MCPageNotice", "Before 1day"), 1440 },
                                { QT_TRANSLATE_NOOP("MCPageNotice", "Alarm off"), 0 } };

const Choice kShortChoices[] = { { QT_TRANSLATE_NOOP("MCPageNotice", "Before 10min"), 10 },
                                 { QT_TRANSLATE_NOOP("MCPageNotice", "Before 20min"), 20 },
                                 { QT_TRANSLATE_NOOP("MCPageNotice", "Before 30min"), 30 },
                                 { QT_TRANSLATE_NOOP("MCPageNotice", "Before 1hour"), 60 },
                                 { QT_TRANSLATE_NOOP("MCPageNotice", "Alarm off"), 0 } };

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

QHBoxLayout* addRow(QVBoxLayout* page, const char* name, int spacing = -1)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        row->setSpacing(spacing);
    page->addLayout(row);
    return row;
}

const char* const kTodoTip
    = QT_TRANSLATE_NOOP("MCPageNotice", "Get notifications about Todo that aren't complete.");
const char* const kVoteTip = QT_TRANSLATE_NOOP(
    "MCPageNotice", "Get notified before voting that you didn't participate in or when voting closes.");
const char* const kScheduleTip = QT_TRANSLATE_NOOP("MCPageNotice", "Get notified about upcoming events.");

} // namespace

MCPageNotice::MCPageNotice(QWidget* parent) : MCPage(parent), api_(new Zentroapi)
{
    dropArrow_ = ResourcePixmap(QStringLiteral("icon_dropbox.png"));
    SetupForm();
    SetTexts();

    QList<QWidget*> plain { alertMobileLabel_,  soundMsgCheck_,     soundArimiCheck_, animationLabel_,
                            animation1Button_,  animation2Button_,  showFeedLabel_,   showFeedCheck_,
                            showChattingLabel_, showChattingCheck_, showTodoLabel_,   showTodoCheck_,
                            showScheduleLabel_, showScheduleCheck_, showNoteLabel_,   useNoteCheck_,
                            showNoteCheck_ };
    for (RemindRow* row : { &todoRemind_, &voteRemind_, &scheduleRemind_ })
        plain << row->label << row->deadline << row->contents;
    SetRowFonts({ alertLabel_, soundLabel_, pushWidgetLabel_, remindLabel_ }, plain);

    UserConfig* settings = UserConfig::instance();
    soundMsgCheck_->setChecked(!settings || settings->GetMessageSoundOn());
    soundArimiCheck_->setChecked(!settings || settings->GetArimiSoundOn());

    AddChoices(alertSystemIdleCombo_, kContext, kIdleChoices, std::size(kIdleChoices));
    const int idle = alertSystemIdleCombo_->findData(settings ? settings->GetSystemIdleCheckMin() : 3);
    alertSystemIdleCombo_->setCurrentIndex(idle >= 0 ? idle : 0);
    alertSystemIdleCombo_->installEventFilter(this);

    AddChoices(todoRemind_.combo, kContext, kTodoChoices, std::size(kTodoChoices));
    AddChoices(voteRemind_.combo, kContext, kShortChoices, std::size(kShortChoices));
    AddChoices(scheduleRemind_.combo, kContext, kShortChoices, std::size(kShortChoices));
    for (RemindRow* row : { &todoRemind_, &voteRemind_, &scheduleRemind_ }) {
        row->help->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_help.png")), true);
        row->help->hoverCursor = QCursor(Qt::ArrowCursor);
    }
    SetRemindControlsEnabled(false);

    // As the toasts read it: 1 is "Action", any other value "basic".
    (!settings || settings->GetPushAnimation() == 1 ? animation2Button_ : animation1Button_)
        ->setChecked(true);
    showFeedCheck_->setChecked(!settings || settings->GetPushFeedContents());
    showChattingCheck_->setChecked(!settings || settings->GetPushChattingContents());
    showTodoCheck_->setChecked(!settings || settings->GetPushTodoContents());
    showScheduleCheck_->setChecked(!settings || settings->GetPushScheduleContents());

    useNoteCheck_->setChecked(GroupInfoCache::instance()->noteAlert == 1);
    connect(useNoteCheck_, &QAbstractButton::clicked, this, &MCPageNotice::OnUseNoteCheck);
    showNoteCheck_->setChecked(!settings || settings->GetPushNoteContents());
    showNoteCheck_->setEnabled(useNoteCheck_->isChecked());

    AppConfig* config = AppConfig::instance();
    if (config && !config->useNote)
        HideRow(showNoteLayout_);
    if (config && !config->useTodo) {
        HideRow(showTodoLayout_);
        HideRow(todoRemind_.layout);
    }
    if (config && !config->useSchedule) {
        HideRow(showScheduleLayout_);
        HideRow(scheduleRemind_.layout);
    }

    if (auto* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &MCPageNotice::OnLanguageChanged);
    // The standard edition has no notification-centre sound of its own.
    soundArimiCheck_->hide();
}

MCPageNotice::~MCPageNotice()
{
    delete api_;
}

void MCPageNotice::SetupForm()
{
    setObjectName(QStringLiteral("MCPageNotice"));
    resize(590, 514);
    SetWhiteBackground(this);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(5);
    layout->setContentsMargins(20, 10, 20, 5);

    QHBoxLayout* row = addRow(layout, "horizontalLayout_2");
    alertLabel_ = NewLabel(this, "alertLabel_");
    alertLabel_->setFixedWidth(150);
    alertMobileLabel_ = NewLabel(this, "alertMobileLabel_");
    alertMobileLabel_->setMinimumSize(250, 25);
    row->addWidget(alertLabel_);
    row->addWidget(alertMobileLabel_);

    row = addRow(layout, "horizontalLayout_3");
    auto* indent = new QWidget(this);
    indent->setObjectName(QStringLiteral("widget"));
    indent->setFixedWidth(150);
    alertSystemIdleCombo_ = NewCombo(this, "alertSystemIdleCombo_");
    row->addWidget(indent);
    row->addWidget(alertSystemIdleCombo_);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    row = addRow(layout, "horizontalLayout_1");
    auto* soundTitle = new QWidget(this);
    soundTitle->setObjectName(QStringLiteral("widget_3"));
    soundTitle->setFixedWidth(150);
    auto* titleLayout = new QVBoxLayout(soundTitle);
    titleLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    titleLayout->setContentsMargins(0, 7, 0, 0);
    soundLabel_ = NewLabel(soundTitle, "soundLabel_");
    soundLabel_->setFixedWidth(150);
    soundLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    titleLayout->addWidget(soundLabel_);
    auto* sounds = new QWidget(this);
    sounds->setObjectName(QStringLiteral("widget_2"));
    auto* soundsLayout = new QVBoxLayout(sounds);
    soundsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    soundsLayout->setSpacing(6);
    soundMsgCheck_ = NewCheck(sounds, "soundMsgCheck_");
    soundMsgCheck_->setMinimumSize(250, 25);
    soundArimiCheck_ = NewCheck(sounds, "soundArimiCheck_");
    soundArimiCheck_->setMinimumSize(250, 25);
    soundsLayout->addWidget(soundMsgCheck_);
    soundsLayout->addWidget(soundArimiCheck_);
    row->addWidget(soundTitle);
    row->addWidget(sounds);

    row = addRow(layout, "horizontalLayout_5");
    pushWidgetLabel_ = NewLabel(this, "pushWidgetLabel_");
    row->addWidget(pushWidgetLabel_);

    row = addRow(layout, "horizontalLayout_6", 10);
    animationLabel_ = ItemLabel(this, "animationLabel_");
    animation1Button_ = new QSkinRadioButton(this);
    animation1Button_->setObjectName(QStringLiteral("animation1Button_"));
    animation1Button_->setFixedWidth(100);
    animation2Button_ = new QSkinRadioButton(this);
    animation2Button_->setObjectName(QStringLiteral("animation2Button_"));
    animationButtonGroup_ = new QButtonGroup(this);
    animationButtonGroup_->setObjectName(QStringLiteral("animationButtonGroup_"));
    animationButtonGroup_->setExclusive(true);
    animationButtonGroup_->addButton(animation1Button_);
    animationButtonGroup_->addButton(animation2Button_);
    row->addWidget(animationLabel_);
    row->addWidget(animation1Button_);
    row->addWidget(animation2Button_);

    const auto viewRow = [this, layout](const char* layoutName, const char* labelName, const char* checkName,
                                        QLabel** label, QSkinCheckButton** check) {
        QHBoxLayout* line = addRow(layout, layoutName, 10);
        *label = ItemLabel(this, labelName);
        *check = NewCheck(this, checkName);
        line->addWidget(*label);
        line->addWidget(*check);
        return line;
    };
    viewRow("horizontalLayout_7", "showFeedLabel_", "showFeedCheck_", &showFeedLabel_, &showFeedCheck_);
    viewRow("horizontalLayout_8", "showChattingLabel_", "showChattingCheck_", &showChattingLabel_,
            &showChattingCheck_);
    showTodoLayout_ = viewRow("horizontalLayout_11", "showTodoLabel_", "showTodoCheck_", &showTodoLabel_,
                              &showTodoCheck_);
    showScheduleLayout_ = viewRow("horizontalLayout_13", "showScheduleLabel_", "showScheduleCheck_",
                                  &showScheduleLabel_, &showScheduleCheck_);
    showNoteLayout_ = addRow(layout, "horizontalLayout", 10);
    showNoteLabel_ = ItemLabel(this, "showNoteLabel_");
    useNoteCheck_ = NewCheck(this, "useNoteCheck_");
    useNoteCheck_->setFixedWidth(100);
    showNoteCheck_ = NewCheck(this, "showNoteCheck_");
    showNoteLayout_->addWidget(showNoteLabel_);
    showNoteLayout_->addWidget(useNoteCheck_);
    showNoteLayout_->addWidget(showNoteCheck_);

    row = addRow(layout, "horizontalLayout_4");
    remindLabel_ = NewLabel(this, "remindLabel_");
    row->addWidget(remindLabel_);

    const auto remindRow = [this, layout](RemindRow& r, const char* layoutName, const char* prefix) {
        const QString p = QLatin1String(prefix);
        r.layout = addRow(layout, layoutName, 5);
        r.label = ItemLabel(this, qPrintable(p + QStringLiteral("RemindLabel_")));
        r.deadline = NewLabel(this, qPrintable(p + QStringLiteral("DeadlineLabel_")));
        r.deadline->setFixedWidth(130);
        r.deadline->setIndent(5);
        r.combo = NewCombo(this, qPrintable(p + QStringLiteral("RemindAlarmCombo_")));
        r.help = new QSkinButton(this);
        r.help->setObjectName(p + QStringLiteral("HelpButton_"));
        r.help->setFixedSize(12, 12);
        r.contents = NewCheck(this, qPrintable(p + QStringLiteral("ContentsViewCheck_")));
        r.layout->addWidget(r.label);
        r.layout->addWidget(r.deadline);
        r.layout->addWidget(r.combo);
        r.layout->addWidget(r.help);
        r.layout->addWidget(r.contents);
        r.layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    };
    remindRow(todoRemind_, "horizontalLayout_10", "todo");
    remindRow(voteRemind_, "horizontalLayout_9", "vote");
    remindRow(scheduleRemind_, "horizontalLayout_12", "schedule");

    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QLabel* MCPageNotice::ItemLabel(QWidget* page, const char* name)
{
    QLabel* label = NewLabel(page, name, 140);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setIndent(10);
    return label;
}

void MCPageNotice::SetTexts()
{
    alertLabel_->setText(tr("Mobile notification"));
    alertMobileLabel_->setText(tr("Send a mobile notifications if inactive for"));
    soundLabel_->setText(tr("Sound"));
    soundMsgCheck_->setText(tr("Sound on"));
    soundArimiCheck_->setText(tr("Arimi Sound on"));
    pushWidgetLabel_->setText(tr("Notification Window"));
    animationLabel_->setText(tr("Animation"));
    animation1Button_->setText(tr("basic"));
    animation2Button_->setText(tr("Action"));
    showFeedLabel_->setText(tr("Groupfeed notification"));
    showChattingLabel_->setText(tr("Chat notification"));
    showTodoLabel_->setText(tr("TodoAlarm"));
    showScheduleLabel_->setText(tr("ScheduleAlarm"));
    for (QSkinCheckButton* view :
         { showFeedCheck_, showChattingCheck_, showTodoCheck_, showScheduleCheck_, showNoteCheck_ })
        view->setText(tr("View"));
    showNoteLabel_->setText(tr("Note notification"));
    useNoteCheck_->setText(tr("Receive"));
    remindLabel_->setText(tr("Remind"));
    todoRemind_.label->setText(tr("TodoAlarm"));
    todoRemind_.deadline->setText(tr("Todo Deadline"));
    voteRemind_.label->setText(tr("VoteAlarm"));
    voteRemind_.deadline->setText(tr("Vote Deadline"));
    scheduleRemind_.label->setText(tr("ScheduleAlarm"));
    scheduleRemind_.deadline->setText(tr("Schedule Deadline"));
    for (RemindRow* row : { &todoRemind_, &voteRemind_, &scheduleRemind_ })
        row->contents->setText(tr("ViewContents"));
    todoRemind_.help->hoverText = translated(kTodoTip);
    voteRemind_.help->hoverText = translated(kVoteTip);
    scheduleRemind_.help->hoverText = translated(kScheduleTip);
}

void MCPageNotice::SetChoiceTexts()
{
    RetranslateChoices(alertSystemIdleCombo_, kContext, kIdleChoices, std::size(kIdleChoices));
    RetranslateChoices(todoRemind_.combo, kContext, kTodoChoices, std::size(kTodoChoices));
    RetranslateChoices(voteRemind_.combo, kContext, kShortChoices, std::size(kShortChoices));
    RetranslateChoices(scheduleRemind_.combo, kContext, kShortChoices, std::size(kShortChoices));
}

void MCPageNotice::OnLanguageChanged()
{
    SetTexts();
    SetChoiceTexts();
}

void MCPageNotice::HideRow(QHBoxLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* widget = item->widget())
            widget->hide();
        else if (QSpacerItem* spacer = item->spacerItem())
            spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    layout->invalidate();
}

void MCPageNotice::SetRemindControlsEnabled(bool enabled)
{
    for (RemindRow* row : { &todoRemind_, &voteRemind_, &scheduleRemind_ }) {
        row->combo->setEnabled(enabled);
        row->contents->setEnabled(enabled);
    }
}

MCPageNotice::RemindRow* MCPageNotice::FindRemindRow(const QString& type)
{
    for (RemindRow* row : { &todoRemind_, &voteRemind_, &scheduleRemind_ }) {
        if (type == QLatin1String(row->type))
            return row;
    }
    return nullptr;
}

void MCPageNotice::OnUseNoteCheck()
{
    showNoteCheck_->setEnabled(useNoteCheck_->isChecked());
}

void MCPageNotice::RequestServerSettings()
{
    get_user_remind_Arg arg;
    if (!api_->get_user_remind(arg, this, &MCPageNotice::OnGetUserRemind))
        WriteTraceLog(1, QStringLiteral("MCPageNotice::RequestServerSettings"), "not sent");
}

void MCPageNotice::OnGetUserRemind(void* data, get_user_remind_Ret* record)
{
    auto* page = static_cast<MCPageNotice*>(data);
    WriteTraceLog(2, QStringLiteral("MCPageNotice::OnGetUserRemind"), "[result:%d, count:%d]", record->result,
                  int(record->reminds.size()));
    if (record->result != 0 || record->reminds.isEmpty())
        return;
    page->SetRemindControlsEnabled(true);
    for (const remind_info& remind : qAsConst(record->reminds)) {
        RemindRow* row = page->FindRemindRow(remind.remindType);
        if (!row)
            continue;
        const int index = row->combo->findData(remind.minute);
        if (index < 0)
            continue;
        row->combo->setCurrentIndex(index);
        row->contents->setChecked(remind.contentView == QLatin1String("YES"));
    }
    page->remindsReceived_ = true;
}

void MCPageNotice::ApplySettings()
{
    if (firstShow_)
        return;
    const QString name = QStringLiteral("MCPageNotice::ApplySettings");
    // The service's answers are waited for in nested loops, in which the page
    // or its window may go (a logout, the header closing).
    QPointer<MCPageNotice> self(this);
    QStringList refused;
    {
        WaitCursor cursor(false);
        SyncTask task;
        task.Initialize(this);
        connect(this, &QObject::destroyed, &task, &SyncTask::sig_cancel);

        put_user_alert_Arg alert;
        alert.note = useNoteCheck_->isChecked();
        task.put_user_alert(alert);
        if (!self || task.cancelled) {
            WriteTraceLog(1, name, "ended while the note switch was sent");
            return;
        }
        if (task.success)
            Header()->RequestUserAlert();
        else
            refused << tr("The note notification setting could not be saved.");

        // Reminders that never arrived are the service's to keep: what the
        // page shows for them is not what the user chose.
        if (remindsReceived_) {
            post_user_remind_Arg reminds;
            for (RemindRow* row : { &todoRemind_, &scheduleRemind_, &voteRemind_ }) {
                remind_info r;
                r.remindType = QLatin1String(row->type);
                r.contentView = row->contents->isChecked() ? QStringLiteral("YES") : QStringLiteral("NO");
                r.minute = row->combo->currentData().toInt();
                reminds.remindInfoList.append(r);
            }
            task.post_user_remind(reminds);
            if (!self || task.cancelled) {
                WriteTraceLog(1, name, "ended while the reminders were sent");
                return;
            }
            if (!task.success)
                refused << tr("The reminder settings could not be saved.");
        } else {
            WriteTraceLog(2, name, "the reminders were never received: left as they are");
        }

        if (UserConfig* settings = UserConfig::instance()) {
            int minutes = alertSystemIdleCombo_->currentData().toInt();
            if (minutes == 0)
                minutes = 1;
            settings->SetSystemIdleCheckMin(minutes);
            Header()->SetAwayThreshold(qint64(minutes) * 60 - 1);
            settings->SetMessageSoundOn(soundMsgCheck_->isChecked());
            settings->SetArimiSoundOn(soundArimiCheck_->isChecked());
            settings->SetPushAnimation(animation1Button_->isChecked() ? 0 : 1);
            settings->SetPushFeedContents(showFeedCheck_->isChecked());
            settings->SetPushChattingContents(showChattingCheck_->isChecked());
            settings->SetPushTodoContents(showTodoCheck_->isChecked());
            settings->SetPushScheduleContents(showScheduleCheck_->isChecked());
            settings->SetPushNoteContents(showNoteCheck_->isChecked());
        }
    }
    if (!refused.isEmpty()) {
        WriteTraceLog(1, name, "[refused:%d]", int(refused.size()));
        AppConfig* config = AppConfig::instance();
        MsgBox::Information(this, config ? config->ApplicationName() : QCoreApplication::applicationName(),
                            refused.join(QLatin1Char('\n')));
    }
}

bool MCPageNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == alertSystemIdleCombo_ && event->type() == QEvent::Paint) {
        PaintComboBox(alertSystemIdleCombo_, dropArrow_);
        return true;
    }
    return MCPage::eventFilter(watched, event);
}
