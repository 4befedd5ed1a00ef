#include "main/SwitchTeamDlg.h"

#include "api/Zentroapi.h"
#include "api/records/org_records.h"
#include "api/records/server_records.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "customer/user_extra.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "org/TeamPool.h"
#include "widgets/QSkinButton.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QSize lastSize(-1, -1);
SwitchTeamDlg::Clock snapshotClock;

// The last usage the service reported, reused for ten seconds for the same
// team and user.
struct UsageSnapshot
{
    qint64 team = 0;
    qint64 user = 0;
    qint64 time = 0;
    qint64 usedBytes = 0;
    int members = 0;
};
UsageSnapshot snapshot;

qint64 nowMs()
{
    return snapshotClock ? snapshotClock() : QDateTime::currentMSecsSinceEpoch();
}

int edition()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

HeadWidget* header()
{
    return HeadWidget::instance();
}

// The team's plan, or none: the plan store answers an empty record for a
// team it holds nothing for.
bool findPlan(qint64 team, license_info* plan)
{
    *plan = TeamPool::instance()->GetTeamPlan(quint64(team));
    return team != 0 && plan->team_index == team;
}

QWidget* row(QWidget* parent, const char* name, int height)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setFixedHeight(height);
    return w;
}

QLabel* label(QWidget* parent, const QByteArray& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A usage value is drawn bold: its label is as wide as that text.
void fitBoldWidth(QLabel* value)
{
    QFont bold = value->font();
    bold.setBold(true);
    value->setFixedWidth(QFontMetrics(bold).horizontalAdvance(value->text()) + 2);
}

QSkinButton* warning(QWidget* parent, const QByteArray& name, const QString& tip)
{
    auto* b = new QSkinButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(16, 16);
    b->SetSkinPixmap(ResourcePixmap(QStringLiteral("icon_error.png")), true);
    b->hoverText = tip;
    b->hide();
    return b;
}

} // namespace

SwitchTeamDlg::SwitchTeamDlg(QWidget* parent) : QDialog(parent), api_(new Zentroapi(nullptr))
{
    setObjectName(QStringLiteral("SwitchTeamDlg"));
    resize(365, 455);
    setMinimumSize(250, 350);
    setStyleSheet(QStringLiteral("QDialog#SwitchTeamDlg { background-color : white; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 10, 0, 0);

    auto* plan = new QWidget(this);
    plan->setObjectName(QStringLiteral("teamLicenseWidget_"));
    plan->setFixedHeight(115);
    auto* planLayout = new QVBoxLayout(plan);
    planLayout->setSpacing(0);
    planLayout->setContentsMargins(25, 15, 25, 15);

    QWidget* licenseRow = row(plan, "licenseInfoWidget_", 25);
    auto* licenseLayout = new QHBoxLayout(licenseRow);
    licenseLayout->setSpacing(6);
    licenseLayout->setContentsMargins(0, 0, 0, 0);
    licenseLabel_ = label(licenseRow, "licenseButton_");
    licenseLabel_->setStyleSheet(QStringLiteral("color: rgb(0, 168, 255); font-weight: bold;"));
    licenseLabel_->hide();
    licenseLayout->addWidget(licenseLabel_);
    configButton_ = new QSkinButton(licenseRow);
    configButton_->setObjectName(QStringLiteral("configButton_"));
    configButton_->setFixedSize(15, 15);
    configButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_team_config.png")), false);
    configButton_->hide();
    licenseLayout->addWidget(configButton_);
    licenseLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inviteButton_ = new QSkinButton(tr("Invite to the team"), licenseRow);
    inviteButton_->setObjectName(QStringLiteral("inviteButton_"));
    inviteButton_->textColor = inviteButton_->hoverTextColor = QColor(100, 100, 100);
    inviteButton_->SetFontBold(true);
    inviteButton_->SetFontUnderline(true);
    inviteButton_->hide();
    licenseLayout->addWidget(inviteButton_);
    planLayout->addWidget(licenseRow);

    const auto usageRow
        = [plan, planLayout](const char* rowName, const char* prefix, QLabel** caption, QLabel** usage,
                             QLabel** total, QSkinButton** warn, const QString& tip) {
              QWidget* w = row(plan, rowName, 25);
              auto* rowLayout = new QHBoxLayout(w);
              rowLayout->setSpacing(0);
              rowLayout->setContentsMargins(0, 0, 0, 0);
              const QByteArray name(prefix);
              *caption = label(w, name + "Label_");
              *usage = label(w, name + "Usage_");
              *total = label(w, name + "Total_");
              *warn = warning(w, name + "Warning_", tip);
              for (QWidget* part : std::initializer_list<QWidget*> { *caption, *usage, *total, *warn })
                  rowLayout->addWidget(part);
              rowLayout->addStretch(1);
              planLayout->addWidget(w);
          };
    usageRow("horizontalWidget_2", "storage", &storageLabel_, &storageUsage_, &storageTotal_,
             &storageWarning_, tr("The capacity is running out. Please organize the drive, stash capacity."));
    usageRow("horizontalWidget_3", "member", &memberLabel_, &memberUsage_, &memberTotal_, &memberWarning_,
             tr("The number of users is running out. Please increase the number of users in admin page."));
    layout->addWidget(plan);

    // The other teams; their rows gain photos and unread badges with the
    // profile team list.
    teamListWidget_ = new QListWidget(this);
    teamListWidget_->setObjectName(QStringLiteral("teamListWidget_"));
    teamListWidget_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(teamListWidget_);
    teamMakeButton_ = new QPushButton(this);
    teamMakeButton_->setObjectName(QStringLiteral("teamMakeButton_"));
    teamMakeButton_->setFixedHeight(40);
    teamMakeButton_->setAutoDefault(false);
    teamMakeButton_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(teamMakeButton_);

    storageLabel_->setText(tr("My usage"));
    memberLabel_->setText(tr("Number of team members"));
    const int labelWidth
        = qMax(storageLabel_->sizeHint().width(), memberLabel_->sizeHint().width()) + DpiScaled(10);
    storageLabel_->setFixedWidth(labelWidth);
    memberLabel_->setFixedWidth(labelWidth);

    connect(configButton_, &QPushButton::clicked, this,
            [] { MainWindow::instance()->OpenTeamAdminPage(MainWindow::CurrentTeamId()); });
    connect(inviteButton_, &QPushButton::clicked, this,
            [] { MainWindow::instance()->InviteMembers(MainWindow::CurrentTeamId()); });
    connect(storageWarning_, &QPushButton::clicked, this,
            [] { MainWindow::instance()->OpenMyPageWithSso(snapshot.team); });
    connect(memberWarning_, &QPushButton::clicked, this,
            [] { MainWindow::instance()->OpenPremiumPage(snapshot.team); });
    connect(teamListWidget_, &QListWidget::itemActivated, this, &SwitchTeamDlg::OnTeamItemActivated);
    // Enter on a team switches to it; no button of the panel may take the
    // key as the dialog's default as well.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    AppConfig* config = AppConfig::instance();
    const user_extra* extra = header()->MyProfileInfo();
    if (config && !config->MakeTeamPageUrl().isEmpty() && extra && extra->adminRights) {
        teamMakeButton_->setText(tr("Create a new team"));
        connect(teamMakeButton_, &QPushButton::clicked, header(), &HeadWidget::OnTeamAction);
    } else {
        teamMakeButton_->hide();
    }
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Team info and switch"));
    ScaleWidgetTreeForDpi(this);
}

SwitchTeamDlg::~SwitchTeamDlg()
{
    delete api_;
}

void SwitchTeamDlg::SetClock(const Clock& clock)
{
    snapshotClock = clock;
}

void SwitchTeamDlg::ResetSnapshot()
{
    snapshot = UsageSnapshot();
}

QSize SwitchTeamDlg::LastSize()
{
    return lastSize;
}

bool SwitchTeamDlg::UsageAtLeastPercent64(int percent, qint64 used, qint64 limit)
{
    if (limit <= 0 || used < 0)
        return false;
    // The integer part of used / limit x 100 is at least percent; exact in
    // integers, where a float would put 80 % just below the mark.
    return (long double)used * 100 >= (long double)percent * limit;
}

bool SwitchTeamDlg::UsageAtLeastPercent(int percent, int count, int maximum)
{
    return UsageAtLeastPercent64(percent, count, maximum);
}

void SwitchTeamDlg::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        const qint64 current = MainWindow::CurrentTeamId();
        QVector<team_info> teams;
        TeamPool::instance()->GetTeams(teams);
        for (const team_info& team : teams) {
            if (team.index == 0 || team.index == current)
                continue;
            WriteTraceLog(3, QStringLiteral("SwitchTeamDlg::showEvent"), "[teamlist : %ls]",
                          qUtf16Printable(team.name));
            auto* item = new QListWidgetItem(team.name, teamListWidget_);
            item->setData(Qt::UserRole, team.index);
        }
        ShowLicenseInfo(current);
        const quint64 age = quint64(nowMs() - snapshot.time);
        if (snapshot.team == current && snapshot.user == header()->MyUserId() && age < 10000) {
            ShowStorageUsage(current, snapshot.usedBytes);
            ShowMemberUsage(current, snapshot.members);
        } else if (current != 0) {
            RequestStorage(current);
        }
        if (teamListWidget_->count() > 0) {
            teamListWidget_->show();
            teamListWidget_->setCurrentRow(0);
            teamListWidget_->setFocus(Qt::OtherFocusReason);
            setMinimumHeight(DpiScaled(350));
            setMaximumHeight(16777215);
        } else {
            teamListWidget_->hide();
            setFixedHeight(DpiScaled(250));
            resize(width(), DpiScaled(250));
        }
        if (lastSize.width() >= 0 && lastSize.height() >= 0)
            resize(lastSize);
        FitWindowToScreen(this);
    }
    QDialog::showEvent(event);
}

void SwitchTeamDlg::ShowLicenseInfo(qint64 team)
{
    QString text = TeamPool::instance()->IsNonPremiumTeam(quint64(team)) ? tr("standard") : tr("premium");
    if (edition() != 0)
        text = tr("Usage info");
    licenseLabel_->setText(text);
    licenseLabel_->show();
    if (header()->CanInviteMembers(team))
        inviteButton_->show();
    if (header()->IsTeamAdmin(team))
        configButton_->show();
    if (edition() == 1)
        licenseLabel_->parentWidget()->hide();
}

void SwitchTeamDlg::ShowStorageUsage(qint64 team, qint64 usedBytes)
{
    license_info plan;
    const bool known = findPlan(team, &plan);
    storageUsage_->setText(FileSizeText(quint64(qMax<qint64>(0, usedBytes))));
    // Without a plan record the capacity is unknown, not zero.
    storageTotal_->setText(
        known ? QStringLiteral("/%1").arg(FileSizeText(quint64(qMax<qint64>(0, plan.user_disk_size))))
              : QStringLiteral("/") + tr("unknown"));
    fitBoldWidth(storageUsage_);
    const bool warn = known && UsageAtLeastPercent64(80, usedBytes, plan.user_disk_size);
    storageWarning_->setVisible(warn);
    storageUsage_->setStyleSheet(warn ? QStringLiteral("color: red; font-weight: bold;")
                                      : QStringLiteral("color: black; font-weight: bold;"));
}

void SwitchTeamDlg::ShowMemberUsage(qint64 team, int count)
{
    license_info plan;
    const bool known = findPlan(team, &plan);
    memberUsage_->setText(tr("%0People").replace(QLatin1String("%0"), QString::number(count)));
    memberTotal_->setText(
        known ? QStringLiteral("/")
                + tr("%0People").replace(QLatin1String("%0"), QString::number(plan.user_count))
              : QStringLiteral("/") + tr("unknown"));
    fitBoldWidth(memberUsage_);
    if (header()->IsTeamAdmin(team)) {
        const bool warn = known && UsageAtLeastPercent(80, count, plan.user_count);
        memberWarning_->setVisible(warn);
        memberUsage_->setStyleSheet(warn ? QStringLiteral("color: red; font-weight: bold;")
                                         : QStringLiteral("color: black; font-weight: bold;"));
    }
}

void SwitchTeamDlg::RequestStorage(qint64 team)
{
    if (team == 0)
        return;
    get_storage_Arg arg;
    arg.team = team;
    api_->get_storage(arg, this, &SwitchTeamDlg::OnStorage);
}

void SwitchTeamDlg::RequestMemberCount(qint64 team)
{
    if (team == 0)
        return;
    get_status_usercount_Arg arg;
    arg.team = team;
    api_->get_status_usercount(arg, this, &SwitchTeamDlg::OnMemberCount);
}

void SwitchTeamDlg::OnStorage(void* self, get_storage_Ret* record)
{
    auto* dialog = static_cast<SwitchTeamDlg*>(self);
    if (record->result != 0)
        return;
    snapshot.usedBytes = record->usesize;
    dialog->ShowStorageUsage(record->arg.team, record->usesize);
    dialog->RequestMemberCount(record->arg.team);
}

void SwitchTeamDlg::OnMemberCount(void* self, get_status_usercount_Ret* record)
{
    auto* dialog = static_cast<SwitchTeamDlg*>(self);
    if (record->result != 0)
        return;
    // Waiting and departed members do not count.
    const int members = record->approval + record->block;
    snapshot.members = members;
    dialog->ShowMemberUsage(record->arg.team, members);
    snapshot.team = record->arg.team;
    snapshot.user = header()->MyUserId();
    snapshot.time = nowMs();
    header()->RequestMyUser();
}

void SwitchTeamDlg::OnTeamItemActivated(QListWidgetItem* item)
{
    if (!item)
        return;
    const qint64 team = item->data(Qt::UserRole).toLongLong();
    WriteTraceLog(1, QStringLiteral("SwitchTeamDlg::OnTeamItemActivated"), "[team:%lld]", team);
    // The dialog stays as it is; it closes when it loses activation.
    if (MainWindow* window = MainWindow::existingInstance())
        window->SwitchTeam(team);
}

bool SwitchTeamDlg::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        close();
    return QWidget::event(event);
}

void SwitchTeamDlg::closeEvent(QCloseEvent* event)
{
    lastSize = size();
    QDialog::closeEvent(event);
}

void SwitchTeamDlg::reject()
{
    lastSize = size();
    QDialog::reject();
}
