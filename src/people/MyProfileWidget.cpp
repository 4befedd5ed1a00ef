/*
 * Holds the signed-in user's records and paints the round photo and the unread badge from them.
 * RequestMyUser asks the server, and OnMyUser hands a good reply to SetRecords, which replaces the
 * records, derives the extra record, asks for the photo and passes the records on through the
 * header. Changes arriving from there are merged by OnProfileChanged, with broadcasting_ keeping
 * the card from taking in its own.
 */
#include "people/MyProfileWidget.h"

#include "api/Zentroapi.h"
#include "api/records/team_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "common/DelayedCall.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "customer/CustomerAdmin.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QJsonDocument>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Shared by RequestPhoto and PhotoKey, so that the picture asked for and the key looked up when
// painting name the same size.
constexpr int kPhotoSize = 80;

} // namespace

MyProfileWidget::MyProfileWidget(QWidget* parent)
    : QWidget(parent),
      api_(new Zentroapi(this)),
      defaultPhoto_(ResourcePixmap(QStringLiteral("img_profile.png")))
{
    setCursor(Qt::PointingHandCursor);
    // The card is made inside the header's form, before the header is one.
    DelayedCall::Start(500, this, [this] { ListenToProfileChanges(); });
}

HeaderLink* MyProfileWidget::Link() const
{
    HeaderLink* link = HeaderLink::Of(this);
    return link ? link : Header();
}

void MyProfileWidget::ListenToProfileChanges()
{
    // The flag filters only what arrives while EmitProfileChanged is still running in SetRecords;
    // a delivery queued for later would come after the flag is down.
    Link()->OnProfileChanged(this, [this](const QVector<user_info>& users) {
        if (!broadcasting_)
            OnProfileChanged(users);
    });
}

void MyProfileWidget::RequestPhoto(const QString& path)
{
    if (!path.isEmpty())
        PixPool::Instance()->RequestProfileThumb(api_, path, kPhotoSize, this);
}

user_info MyProfileWidget::FindTeamRecord(qint64 team) const
{
    // A team's record counts here only with is_primary set; the team's other records are passed
    // over.
    for (const user_info& user : records_) {
        if (user.teamIndex == team && user.is_primary)
            return user;
    }
    return user_info();
}

void MyProfileWidget::RemoveTeamRecord(qint64 team)
{
    // Backwards, because removing record i shifts those after it down; going forwards would skip
    // the neighbour of each record removed.
    for (int i = records_.size() - 1; i >= 0; --i) {
        if (records_[i].teamIndex == team)
            records_.remove(i);
    }
    update();
}

void MyProfileWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit sig_Clicked();
    QWidget::mouseReleaseEvent(event);
}

bool MyProfileWidget::IsTeamAdmin(qint64 team) const
{
    for (const user_info& user : records_) {
        if (user.teamIndex == team
            && (user.role.contains(QStringLiteral("admin"))
                || user.role.contains(QStringLiteral("super_admin"))))
            return true;
    }
    return false;
}

void MyProfileWidget::RequestMyUser()
{
    if (!SessionState::SignedIn())
        return;
    get_my_user_Arg arg;
    api_->get_my_user(arg, this, &MyProfileWidget::OnMyUser);
}

void MyProfileWidget::OnMyUser(void* self, get_my_user_Ret* record)
{
    auto* widget = static_cast<MyProfileWidget*>(self);
    WriteTraceLog(1, QStringLiteral("MyProfileWidget::OnMyUser"), "[result:%d, users:%d]", record->result,
                  int(record->users.size()));
    // A failed reply leaves the held records as they are, and one that arrives after sign-out is
    // dropped instead of refilling the card.
    if (record->result != 0 || !SessionState::SignedIn())
        return;
    widget->SetRecords(record->users);
}

void MyProfileWidget::SetRecords(const QVector<user_info>& records)
{
    // The records are stored first, since FindTeamRecord searches them, and extra_ is emptied
    // before parsing so that nothing of an earlier record stays. Without a current team (0) the
    // first record's team stands in.
    records_ = records;
    extra_.Clear();
    qint64 team = SessionState::CurrentTeamId();
    if (team == 0 && !records.isEmpty())
        team = records.first().teamIndex;
    const user_info mine = FindTeamRecord(team);
    ParseUserExtraJson(extra_, mine.extra);
    WriteTraceLog(
        1, QStringLiteral("MyProfileWidget::SetRecords"), "user[%lld] team[%lld] extra[%ls]", mine.index,
        mine.teamIndex,
        qUtf16Printable(QString::fromUtf8(QJsonDocument(mine.extra).toJson(QJsonDocument::Compact))));
    RequestPhoto(mine.profile_image);
    AppConfig* config = AppConfig::instance();
    // This comes after ParseUserExtraJson so that the roles have the last word: an admin role in
    // one team suffices here, and without one the parsed value stands.
    if (config && config->customType == 7) {
        for (const user_info& record : records) {
            if (record.role.contains(QLatin1String("admin"))
                || record.role.contains(QLatin1String("super_admin")))
                extra_.adminRights = true;
        }
    }
    // Edition 5's administrators are those of its own organisation's team.
    if (config && config->customType == 5)
        extra_.adminRights = IsCustomerAdmin(records);
    // An empty list is not broadcast, but sig_MyProfileLoaded still goes out below, last, when its
    // receivers can read the finished state.
    if (!records.isEmpty()) {
        broadcasting_ = true;
        Link()->EmitProfileChanged(records_);
        broadcasting_ = false;
    }
    update();
    emit sig_MyProfileLoaded();
}

void MyProfileWidget::OnProfileChanged(const QVector<user_info>& users)
{
    for (const user_info& in : users) {
        for (user_info& held : records_) {
            // Team, user and organisation must all match. The first match ends the inner loop; an
            // incoming record without a match is ignored, so the card gains no records here.
            if (held.teamIndex != in.teamIndex || held.index != in.index
                || held.organization_index != in.organization_index)
                continue;
            // Only the profile's own fields: membership, roles and extra stay the card's.
            held.name = in.name;
            held.email = in.email;
            held.account = in.account;
            held.profile_image = in.profile_image;
            held.message = in.message;
            held.status = in.status;
            held.pc_status = in.pc_status;
            held.mobile_status = in.mobile_status;
            held.is_active = in.is_active;
            held.is_bot = in.is_bot;
            held.mobile = in.mobile;
            held.phone = in.phone;
            held.birthday = in.birthday;
            held.position = in.position;
            held.job_title = in.job_title;
            held.user_status = in.user_status;
            held.duty = in.duty;
            held.is_primary = in.is_primary;
            RequestPhoto(held.profile_image);
            break;
        }
    }
    update();
}

// With team 3 current and 5, 2 and 1 unread items in teams 3, 4 and 9, the sum is 2 + 1 = 3.
int MyProfileWidget::OtherTeamsUnread()
{
    TeamPool* pool = TeamPool::instance();
    QVector<team_info> teams;
    pool->GetTeams(teams);
    const qint64 current = SessionState::CurrentTeamId();
    int sum = 0;
    for (const team_info& team : teams) {
        if (team.index != current)
            sum += pool->GetTeamUnreadTotal(quint64(team.index));
    }
    return sum;
}

QString MyProfileWidget::PhotoKey() const
{
    const QString path = FindTeamRecord(SessionState::CurrentTeamId()).profile_image;
    return path.isEmpty() ? QString() : PixPool::ResizedImageUrl(path, kPhotoSize);
}

bool MyProfileWidget::IsSingleTeamEdition()
{
    AppConfig* config = AppConfig::instance();
    const int edition = config ? config->customType : 0;
    return edition != 0 && edition != 5 && TeamPool::instance()->GetTeamCount() == 1;
}

void MyProfileWidget::Clear()
{
    // Cancelling first keeps a pending reply from filling the records again.
    api_->CancelAllRequests();
    records_.clear();
    extra_.Clear();
    update();
}

void MyProfileWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString key = PhotoKey();
    const QPixmap photo = key.isEmpty() ? QPixmap() : PixPool::Instance()->GetPixmap(key, true);
    DrawRoundPixmap(&painter, rect(), photo.isNull() ? defaultPhoto_ : photo);
    const int unread = OtherTeamsUnread();
    // More digits start further left: 7 unread at 20, 42 at 17, 120 at 11, before scaling.
    const int x = unread < 10 ? 20 : unread < 100 ? 17 : 11;
    DrawCountBadge(&painter, 7, QPoint(DpiScaled(x), 0), unread);
}
