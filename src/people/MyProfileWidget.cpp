#include "people/MyProfileWidget.h"

#include "api/Zentroapi.h"
#include "api/records/team_records.h"
#include "app/AppConfig.h"
#include "app/SessionState.h"
#include "common/TraceLog.h"
#include "customer/CustomerAdmin.h"
#include "org/TeamPool.h"

#include <QMouseEvent>
#include <QPainter>

MyProfileWidget::MyProfileWidget(QWidget* parent) : QWidget(parent), api_(new Zentroapi(this))
{
    setCursor(Qt::PointingHandCursor);
}

user_info MyProfileWidget::FindTeamRecord(qint64 team) const
{
    for (const user_info& user : records_) {
        if (user.teamIndex == team && user.is_primary)
            return user;
    }
    return user_info();
}

void MyProfileWidget::RemoveTeamRecord(qint64 team)
{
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

bool MyProfileWidget::HasAdminRole(qint64 team) const
{
    const QStringList roles = FindTeamRecord(team).role;
    return roles.contains(QStringLiteral("admin")) || roles.contains(QStringLiteral("super_admin"));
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
    if (record->result != 0 || !SessionState::SignedIn())
        return;
    widget->SetRecords(record->users);
}

void MyProfileWidget::SetRecords(const QVector<user_info>& records)
{
    records_ = records;
    extra_.Clear();
    qint64 team = SessionState::CurrentTeamId();
    if (team == 0 && !records.isEmpty())
        team = records.first().teamIndex;
    const user_info mine = FindTeamRecord(team);
    ParseUserExtraJson(extra_, mine.extra);
    AppConfig* config = AppConfig::instance();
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
    update();
    emit sig_MyProfileLoaded();
}

bool MyProfileWidget::IsSingleTeamEdition()
{
    AppConfig* config = AppConfig::instance();
    const int edition = config ? config->customType : 0;
    return edition != 0 && edition != 5 && TeamPool::instance()->GetTeamCount() == 1;
}

void MyProfileWidget::Clear()
{
    api_->CancelAllRequests();
    records_.clear();
    extra_.Clear();
    update();
}

void MyProfileWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height()) - 4;
    if (side <= 0)
        return;
    const QRect circle((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 64));
    painter.drawEllipse(circle);
    const user_info user = records_.isEmpty() ? user_info() : records_.first();
    const QString initial = user.name.trimmed().left(1).toUpper();
    if (initial.isEmpty())
        return;
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(1, side / 2));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, initial);
}
