#include "main/SwitchTeamDlg.h"

#include "api/Zentroapi.h"
#include "api/records/org_records.h"
#include "api/records/server_records.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "customer/user_extra.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "org/TeamPool.h"
#include "people/ProfileTeamListWidget.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <tuple>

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

template<class T> T* named(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QWidget* row(QWidget* parent, const char* name, int height)
{
    QWidget* w = named<QWidget>(parent, name);
    w->setFixedHeight(height);
    return w;
}

QHBoxLayout* rowLayout(QWidget* owner, const char* name, int spacing)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QSkinButton* warning(QWidget* parent, const QByteArray& name, const QString& tip)
{
    auto* b = new QSkinButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(16, 16);
    b->SetSkinPixmap(ResourcePixmap(QStringLiteral("icon_error.png")), true);
    b->hoverCursor = Qt::PointingHandCursor;
    b->hoverText = tip;
    b->hide();
    return b;
}

// A button that shows only its text: four empty cells, so that it paints
// the text in its colours, not as a plain push button.
void textOnly(QSkinButton* button)
{
    button->SetSkinPixmaps(QPixmap(), QPixmap(), QPixmap(), QPixmap());
}

// A text drawn in the button's own font is as wide as the button.
void fitToText(QSkinButton* button)
{
    button->setFixedWidth(
        TextBoundingRect(button->font(), QRect(0, 0, 2000, 200), Qt::AlignLeft | Qt::AlignTop, button->text())
            .width());
}

const QColor kGrey(100, 100, 100);

// Between a usage row's caption and its value.
int captionGap()
{
    return DpiScaled(10);
}

// The team-make icon: the public-group cell of the skin, shrunk once for the program.
const QPixmap& teamMakeIcon()
{
    static const QPixmap icon
        = ResourcePixmap(QStringLiteral("icon_group_button.png"), QRect(0, 30, 30, 30))
              .scaled(DpiScaled(15), DpiScaled(15), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return icon;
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

    // The user's card: photo, team and name with the status message, the
    // profile editor's button.
    profileWidget_ = row(this, "profileWidget_", 70);
    QHBoxLayout* profileLayout = rowLayout(profileWidget_, "horizontalLayout", 0);
    profileLayout->setContentsMargins(10, 0, 10, 0);
    thumbnailButton_ = named<QPushButton>(profileWidget_, "thumbnailButton_");
    thumbnailButton_->setFixedSize(60, 60);
    thumbnailButton_->setCursor(Qt::PointingHandCursor);
    profileLayout->addWidget(thumbnailButton_);
    infoWidget_ = named<QWidget>(profileWidget_, "infoWidget_");
    infoWidget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    profileLayout->addWidget(infoWidget_);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    buttonColumn->setSpacing(6);
    const QMargins columnMargins = buttonColumn->contentsMargins();
    buttonColumn->setContentsMargins(0, 3, columnMargins.right(), columnMargins.bottom());
    profileButton_ = named<QSkinButton>(profileWidget_, "profileButton_");
    profileButton_->setFixedSize(20, 20);
    buttonColumn->addWidget(profileButton_);
    buttonColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    profileLayout->addLayout(buttonColumn);
    layout->addWidget(profileWidget_);

    teamLicenseWidget_ = row(this, "teamLicenseWidget_", 115);
    auto* planLayout = new QVBoxLayout(teamLicenseWidget_);
    planLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    planLayout->setSpacing(0);
    planLayout->setContentsMargins(25, 15, 25, 15);

    QWidget* licenseRow = row(teamLicenseWidget_, "licenseInfoWidget_", 25);
    QHBoxLayout* licenseLayout = rowLayout(licenseRow, "licenseLayout_1", 6);
    licenseButton_ = named<QSkinButton>(licenseRow, "licenseButton_");
    licenseLayout->addWidget(licenseButton_);
    configButton_ = named<QSkinButton>(licenseRow, "configButton_");
    configButton_->setFixedSize(15, 15);
    licenseLayout->addWidget(configButton_);
    licenseLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inviteButton_ = named<QSkinButton>(licenseRow, "inviteButton_");
    licenseLayout->addWidget(inviteButton_);
    planLayout->addWidget(licenseRow);

    const auto usageRow = [this, planLayout](const char* rowName, const char* layoutName, const char* prefix,
                                             QLabel** caption, QLabel** usage, QLabel** total,
                                             QSkinButton** warn, const QString& tip) {
        QWidget* w = row(teamLicenseWidget_, rowName, 25);
        QHBoxLayout* rowBox = rowLayout(w, layoutName, 0);
        const QByteArray name(prefix);
        *caption = named<QLabel>(w, (name + "Label_").constData());
        *usage = named<QLabel>(w, (name + "Usage_").constData());
        (*usage)->setFixedWidth(15);
        *total = named<QLabel>(w, (name + "Total_").constData());
        *warn = warning(w, name + "Warning_", tip);
        for (QWidget* part : std::initializer_list<QWidget*> { *caption, *usage, *total, *warn })
            rowBox->addWidget(part);
        rowBox->addStretch(1);
        planLayout->addWidget(w);
    };
    usageRow("horizontalWidget_2", "licenseLayout_2", "storage", &storageLabel_, &storageUsage_,
             &storageTotal_, &storageWarning_,
             tr("The capacity is running out. Please organize the drive, stash capacity."));
    usageRow("horizontalWidget_3", "licenseLayout_3", "member", &memberLabel_, &memberUsage_, &memberTotal_,
             &memberWarning_,
             tr("The number of users is running out. Please increase the number of users in admin page."));
    layout->addWidget(teamLicenseWidget_);

    teamListWidget_ = named<ProfileTeamListWidget>(this, "teamListWidget_");
    teamListWidget_->setFrameShape(QFrame::NoFrame);
    // On the panel's white, whatever the desktop's palette gives a list.
    teamListWidget_->setStyleSheet(
        teamListWidget_->styleSheet()
        + QStringLiteral("QListView { background-color: white; color: black; }\n"));
    teamListWidget_->setResizeMode(QListView::Fixed);
    teamListWidget_->setBatchSize(100);
    // The list scrolls: on a short screen it gives way down to about one
    // team's row before the rows above it run into it.
    teamListWidget_->setMinimumHeight(40);
    layout->addWidget(teamListWidget_);
    teamMakeButton_ = named<QPushButton>(this, "teamMakeButton_");
    teamMakeButton_->setFixedHeight(40);
    teamMakeButton_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(teamMakeButton_);

    // 1. The default photo.
    defaultPhoto_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    // 2. Painted here.
    for (QWidget* w : std::initializer_list<QWidget*> {
             profileWidget_, thumbnailButton_, infoWidget_, teamLicenseWidget_, storageLabel_, storageUsage_,
             storageTotal_, memberLabel_, memberUsage_, memberTotal_, teamMakeButton_ })
        w->installEventFilter(this);
    // 3. The fonts.
    AppFont normal(this);
    normal.SetPointSize(9, true);
    normalFont_ = normal.ToFont();
    boldFont_ = AppFont(normal).SetBold(true).ToFont();
    // The labels painted here take the fonts they are painted in, so that
    // their room is the words' (at Text size 150 % as at 100 %).
    for (QLabel* label : { storageLabel_, memberLabel_, storageTotal_, memberTotal_ })
        label->setFont(normalFont_);
    for (QLabel* label : { storageUsage_, memberUsage_ })
        label->setFont(boldFont_);
    // 4. The captions (FitUsageRows sizes them after the scaling pass, step 15).
    storageLabel_->setText(tr("My usage"));
    memberLabel_->setText(tr("Number of team members"));
    // 5. The photo opens the profile of the user the usage was asked for.
    connect(thumbnailButton_, &QPushButton::clicked, this,
            [] { header()->ShowProfile(nullptr, snapshot.team, snapshot.user, 0); });
    // 6. The profile editor.
    profileButton_->setToolTip(tr("Profile Settings"));
    profileButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_profile_edit.png")), false);
    connect(profileButton_, &QPushButton::clicked, this,
            [] { header()->ShowProfileEdit(MainWindow::CurrentTeamId()); });
    // 7. The other teams.
    connect(teamListWidget_, &ScrollListWidget::sig_scrollStop, this, &SwitchTeamDlg::LoadVisibleTeamPhotos);
    connect(teamListWidget_, &QListWidget::itemActivated, this, &SwitchTeamDlg::OnTeamItemActivated);
    // 8. The plan: a coloured caption, not a link.
    textOnly(licenseButton_);
    licenseButton_->textVisible = true;
    licenseButton_->textColor = licenseButton_->hoverTextColor = licenseButton_->disabledTextColor
        = QColor(0, 168, 255);
    licenseButton_->SetFontBold(true);
    licenseButton_->SetFontPointSize(10);
    licenseButton_->setEnabled(false);
    licenseButton_->hide();
    // 9. The team administration page.
    configButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_team_config.png")), false);
    connect(configButton_, &QPushButton::clicked, this,
            [] { MainWindow::instance()->OpenTeamAdminPage(MainWindow::CurrentTeamId()); });
    configButton_->hide();
    // 10. The invitation page.
    textOnly(inviteButton_);
    inviteButton_->setText(tr("Invite to the team"));
    inviteButton_->textColor = inviteButton_->hoverTextColor = kGrey;
    inviteButton_->SetFontBold(true);
    inviteButton_->SetFontUnderline(true);
    inviteButton_->SetFontPointSize(9);
    connect(inviteButton_, &QPushButton::clicked, this,
            [] { MainWindow::instance()->InviteMembers(MainWindow::CurrentTeamId()); });
    fitToText(inviteButton_);
    inviteButton_->hide();
    // 11, 12. The warnings open the pages that lift them.
    connect(storageWarning_, &QPushButton::clicked, this,
            [] { MainWindow::instance()->OpenMyPageWithSso(snapshot.team); });
    connect(memberWarning_, &QPushButton::clicked, this,
            [] { MainWindow::instance()->OpenPremiumPage(snapshot.team); });
    // Enter on a team switches to it; no button of the panel may take the
    // key as the dialog's default as well.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // 13. Making a team.
    AppConfig* config = AppConfig::instance();
    const user_extra* extra = header()->MyProfileInfo();
    if (config && !config->MakeTeamPageUrl().isEmpty() && extra && extra->adminRights) {
        teamMakeButton_->setText(tr("Create a new team"));
        connect(teamMakeButton_, &QPushButton::clicked, header(), &HeadWidget::OnTeamAction);
    } else {
        teamMakeButton_->hide();
    }
    // 14.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Team info and switch"));
    // 15.
    ScaleWidgetTreeForDpi(this);
    // Measured in the screen's pixels already, so after the pass, which
    // would enlarge them a second time.
    FitUsageRows();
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
        LoadCurrentTeam();
        if (lastSize.width() >= 0 && lastSize.height() >= 0)
            resize(lastSize);
        FitWindowToScreen(this);
    }
    QDialog::showEvent(event);
    FitUsageRows();
}

void SwitchTeamDlg::LoadCurrentTeam()
{
    const qint64 current = MainWindow::CurrentTeamId();
    shownTeam_ = current;
    teamListWidget_->clear();
    teamListWidget_->SetUserId(header()->MyUserId());
    QVector<team_info> teams;
    TeamPool::instance()->GetTeams(teams);
    for (const team_info& team : teams) {
        if (team.index == 0 || team.index == current)
            continue;
        WriteTraceLog(3, QStringLiteral("SwitchTeamDlg::showEvent"), "[teamlist : %ls]",
                      qUtf16Printable(team.name));
        teamListWidget_->AddTeam(qulonglong(team.index));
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
        teamListWidget_->StartVisibleRowsTimer();
    } else {
        teamListWidget_->hide();
        setFixedHeight(DpiScaled(250));
        resize(width(), DpiScaled(250));
    }
}

void SwitchTeamDlg::ShowLicenseInfo(qint64 team)
{
    QString text = TeamPool::instance()->IsNonPremiumTeam(quint64(team)) ? tr("standard") : tr("premium");
    if (edition() != 0)
        text = tr("Usage info");
    licenseButton_->setText(text);
    fitToText(licenseButton_);
    licenseButton_->show();
    if (header()->CanInviteMembers(team))
        inviteButton_->show();
    if (header()->IsTeamAdmin(team))
        configButton_->show();
    if (edition() == 1)
        licenseButton_->parentWidget()->hide();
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
    storageWarning_->setVisible(known && UsageAtLeastPercent64(80, usedBytes, plan.user_disk_size));
    FitUsageRows();
    storageUsage_->update();
}

void SwitchTeamDlg::FitUsageRows()
{
    // The values and totals whole, in the type they are painted in; the
    // captions as wide as the wider of the two, so the rows line up, and a
    // gap after them. Where a row lacks the room (a large type) the
    // captions give way, cut at their end, never the values.
    const QRect measure(0, 0, 2000, 200);
    const auto width = [&measure](const QFont& font, const QString& text) {
        return text.isEmpty()
            ? 0
            : TextBoundingRect(font, measure, Qt::AlignLeft | Qt::AlignVCenter, text).width();
    };
    int values = 0;
    const std::initializer_list<std::tuple<QLabel*, QLabel*, QSkinButton*>> rows {
        { storageUsage_, storageTotal_, storageWarning_ }, { memberUsage_, memberTotal_, memberWarning_ }
    };
    for (const auto& [usage, total, warn] : rows) {
        usage->setFixedWidth(width(boldFont_, usage->text()));
        total->setFixedWidth(width(normalFont_, total->text()));
        values = qMax(values, usage->width() + total->width() + (warn->isHidden() ? 0 : warn->width()));
    }
    const int need
        = qMax(width(normalFont_, storageLabel_->text()), width(normalFont_, memberLabel_->text()));
    const QMargins margins = teamLicenseWidget_->layout()->contentsMargins();
    const int row = teamLicenseWidget_->width() - margins.left() - margins.right();
    const int caption = row > 0 ? qBound(1, row - values - captionGap(), need) : need;
    storageLabel_->setFixedWidth(caption + captionGap());
    memberLabel_->setFixedWidth(caption + captionGap());
}

void SwitchTeamDlg::ShowMemberUsage(qint64 team, int count)
{
    license_info plan;
    const bool known = findPlan(team, &plan);
    if (known) {
        // One text, so that each language orders the two counts its own way;
        // the plural follows the plan's count.
        const int seats = qMax(0, plan.user_count);
        memberUsage_->setText(tr("%0 of %1 members", nullptr, seats)
                                  .replace(QLatin1String("%0"), QString::number(qMax(0, count)))
                                  .replace(QLatin1String("%1"), QString::number(seats)));
        memberTotal_->clear();
    } else {
        memberUsage_->setText(MemberCountText(count));
        memberTotal_->setText(QStringLiteral("/") + tr("unknown"));
    }
    if (header()->IsTeamAdmin(team))
        memberWarning_->setVisible(known && UsageAtLeastPercent(80, count, plan.user_count));
    FitUsageRows();
    memberUsage_->update();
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
    const qint64 team = qint64(ProfileTeamListWidget::TeamIdOf(item));
    WriteTraceLog(1, QStringLiteral("SwitchTeamDlg::OnTeamItemActivated"), "[team:%lld]", team);
    MainWindow* window = MainWindow::existingInstance();
    if (!window)
        return;
    const QPointer<SwitchTeamDlg> self(this);
    window->SwitchTeam(team);
    // The panel stays open (it closes when it loses activation); what it
    // shows follows the team now current, so a second Enter does not act on
    // a list that still offers the team just chosen.
    if (self && MainWindow::CurrentTeamId() != shownTeam_) {
        inviteButton_->hide();
        configButton_->hide();
        for (QLabel* value : { storageUsage_, storageTotal_, memberUsage_, memberTotal_ })
            value->clear();
        storageWarning_->hide();
        memberWarning_->hide();
        LoadCurrentTeam();
        profileWidget_->update();
        teamLicenseWidget_->update();
    }
}

void SwitchTeamDlg::LoadVisibleTeamPhotos(const QModelIndex& first, const QModelIndex& last)
{
    static bool running = false;
    if (running || !first.isValid() || !teamListWidget_->model())
        return;
    QScopedValueRollback<bool> guard(running, true);
    const int end = last.isValid() ? last.row() : teamListWidget_->model()->rowCount() - 1;
    TeamPool* pool = TeamPool::instance();
    const quint64 me = quint64(header()->MyUserId());
    for (int r = first.row(); r <= end; ++r) {
        QListWidgetItem* item = teamListWidget_->item(r);
        if (!item || item->isHidden())
            continue;
        const user_info& record = pool->GetUser(ProfileTeamListWidget::TeamIdOf(item), me, 0, nullptr);
        if (!record.profile_image.isEmpty())
            PixPool::Instance()->RequestProfileThumb(api_, record.profile_image, 80,
                                                     teamListWidget_->viewport());
    }
}

// ---------------------------------------------------------------- painting

bool SwitchTeamDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || event->type() != QEvent::Paint)
        return QDialog::eventFilter(watched, event);
    if (w == profileWidget_)
        return PaintProfileWidget(w, event);
    if (w == thumbnailButton_)
        return PaintThumbnail(w, event);
    if (w == infoWidget_)
        return PaintInfoWidget(w, event);
    if (w == teamLicenseWidget_)
        return PaintLicenseWidget(w, event);
    if (w == storageLabel_ || w == memberLabel_ || w == storageTotal_ || w == memberTotal_)
        return PaintUsageCaption(w, event);
    if (w == storageUsage_ || w == memberUsage_)
        return PaintUsageValue(w, event);
    if (w == teamMakeButton_)
        return PaintTeamMakeButton(w, event);
    return QDialog::eventFilter(watched, event);
}

bool SwitchTeamDlg::PaintProfileWidget(QWidget* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    QPainter painter(watched);
    painter.fillRect(watched->rect(), Qt::white);
    return true;
}

bool SwitchTeamDlg::PaintThumbnail(QWidget* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    QPainter painter(watched);
    painter.fillRect(watched->rect(), Qt::white);
    const user_info me = header()->FindMyTeamUser(MainWindow::CurrentTeamId());
    QPixmap photo;
    if (!me.profile_image.isEmpty()) {
        PixPool* pool = PixPool::Instance();
        photo = pool->GetPixmap(PixPool::ResizedImageUrl(me.profile_image, 300), true);
        if (photo.isNull())
            pool->RequestProfileThumb(api_, me.profile_image, 300, watched);
    }
    if (photo.isNull())
        photo = defaultPhoto_;
    painter.setRenderHint(QPainter::Antialiasing);
    DrawRoundPixmap(&painter, watched->rect(), photo);
    return true;
}

bool SwitchTeamDlg::PaintInfoWidget(QWidget* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    QPainter painter(watched);
    const QRect r = watched->rect();
    painter.fillRect(r, Qt::white);
    const user_info me = header()->FindMyTeamUser(MainWindow::CurrentTeamId());
    const int left = DpiScaled(15);
    const int right = r.right() - profileButton_->width() - DpiScaled(15);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    const QRect first(QPoint(left, r.top() + DpiScaled(5)), QPoint(right, r.bottom()));
    const QRect team
        = DrawTextInRect(&painter, first, flags, TeamPool::instance()->GetTeamName(quint64(me.teamIndex)), 10,
                         true, Qt::black, true, true);
    const int secondTop = (team.isNull() ? first.top() : team.bottom()) + DpiScaled(4);
    const QRect second(QPoint(left, secondTop), QPoint(right, r.bottom()));
    const QRect name = DrawTextInRect(&painter, second, flags, me.name, 10, false, Qt::black, true, true);
    if (!me.message.isEmpty()) {
        AppFont font(this);
        font.SetPointSize(10, true);
        const QString line = ElidedText(font, me.message, Qt::ElideRight, right - left + 1);
        const int thirdTop = (name.isNull() ? secondTop : name.bottom()) - DpiScaled(10);
        DrawEmojiTextInRect(&painter, QRect(QPoint(left, thirdTop), QPoint(right, r.bottom())), font, kGrey,
                            line, 13, 13);
    }
    return true;
}

bool SwitchTeamDlg::PaintLicenseWidget(QWidget* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    QPainter painter(watched);
    const QRect r = watched->rect();
    painter.fillRect(r, Qt::white);
    const int inset = DpiScaled(10);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawRoundedRect(&painter, AccentLightColor, 1, 3, r.adjusted(inset, inset, -inset, -inset),
                    AccentLightColor);
    if (teamListWidget_->count() > 0) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(LineColor);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
    return true;
}

bool SwitchTeamDlg::PaintUsageCaption(QWidget* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto* label = static_cast<QLabel*>(watched);
    QPainter painter(label);
    // A caption's gap stays free of its words.
    const bool caption = label == storageLabel_ || label == memberLabel_;
    DrawTextInRectWithFont(&painter, label->rect().adjusted(0, 0, caption ? -captionGap() : 0, 0),
                           Qt::AlignLeft | Qt::AlignVCenter, label->text(), normalFont_, kGrey, true, false);
    return true;
}

bool SwitchTeamDlg::PaintUsageValue(QWidget* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto* label = static_cast<QLabel*>(watched);
    const QSkinButton* warn = label == storageUsage_ ? storageWarning_ : memberWarning_;
    QPainter painter(label);
    DrawTextInRectWithFont(&painter, label->rect(), Qt::AlignRight | Qt::AlignVCenter, label->text(),
                           boldFont_, warn->isVisible() ? QColor(Qt::red) : QColor(Qt::black), true, false);
    return true;
}

bool SwitchTeamDlg::PaintTeamMakeButton(QWidget* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto* button = static_cast<QPushButton*>(watched);
    QPainter painter(button);
    const QRect r = button->rect();
    painter.fillRect(r, Qt::white);
    painter.setPen(LineColor);
    painter.drawLine(r.topLeft(), r.topRight());
    const QPixmap& icon = teamMakeIcon();
    const int gap = DpiScaled(5);
    const int textWidth
        = TextBoundingRectBySize(10, false, r, Qt::AlignLeft | Qt::AlignVCenter, button->text()).width();
    const int iconLeft = r.left() + (r.width() - (icon.width() + gap + textWidth)) / 2;
    painter.drawPixmap(iconLeft, r.top() + (r.height() - icon.height()) / 2, icon);
    const QRect text(QPoint(iconLeft + icon.width() + gap, r.top()), r.bottomRight());
    DrawTextInRect(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, button->text(), 10, false, kGrey, true,
                   false);
    return true;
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
