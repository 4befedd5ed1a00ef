#include "org/QBClickPhoneMgr.h"

#include "api/Zentroapi.h"
#include "api/records/team_records.h"
#include "common/TraceLog.h"
#include "org/OrgWindowCalls.h"
#include "platform/ClickToCall.h"
#include "widgets/MsgBox.h"

QBClickPhoneMgr::QBClickPhoneMgr() : api_(new Zentroapi) { }

QBClickPhoneMgr::~QBClickPhoneMgr()
{
    delete api_;
}

QBClickPhoneMgr* QBClickPhoneMgr::instance()
{
    static QBClickPhoneMgr* manager = new QBClickPhoneMgr;
    return manager;
}

bool QBClickPhoneMgr::IsInstalled()
{
    return platform::ClickToCallAvailable();
}

QString QBClickPhoneMgr::WithoutDashes(const QString& number)
{
    QString out = number;
    out.remove(QLatin1Char('-'));
    return out;
}

bool QBClickPhoneMgr::SetExtensionNumber(const QString& number)
{
    const bool stored = platform::SetClickToCallExtension(number);
    WriteTraceLog(1, QStringLiteral("QBClickPhoneMgr::SetExtensionNumber"), "[stored:%d]", int(stored));
    return stored;
}

void QBClickPhoneMgr::CannotStart(QWidget* parent)
{
    MsgBox::Information(parent, OrgMessageTitle(), tr("The call program could not be started."), QMessageBox::Ok);
}

bool QBClickPhoneMgr::MakeCall(const QString& number, const QString& second, QWidget* parent)
{
    const QString first = WithoutDashes(number).trimmed();
    const QString other = WithoutDashes(second).trimmed();
    if (platform::ClickToCallDial(first, other))
        return true;
    WriteTraceLog(1, QStringLiteral("QBClickPhoneMgr::MakeCall"), "not started (dialable:%d, available:%d)",
                  int(platform::IsDialableNumber(first) && platform::IsDialableNumber(other)),
                  int(platform::ClickToCallAvailable()));
    CannotStart(parent);
    return false;
}

bool QBClickPhoneMgr::ShowCallHistory(const QString& account, QWidget* parent)
{
    if (platform::ClickToCallShowHistory(account))
        return true;
    CannotStart(parent);
    return false;
}

bool QBClickPhoneMgr::ShowAddressBook(const QString& account, QWidget* parent)
{
    if (platform::ClickToCallShowAddressBook(account))
        return true;
    CannotStart(parent);
    return false;
}

void QBClickPhoneMgr::CallUser(qint64 team, qint64 user, qint64 organizationIndex, const QString& phone)
{
    pendingNumber_ = WithoutDashes(phone);
    get_user_team_Arg arg;
    arg.teamIndex = team;
    arg.userIndex = user;
    arg.departmentIndex = organizationIndex;
    if (!api_->get_user_team(arg, this, &QBClickPhoneMgr::OnUserTeam))
        MakeCall(pendingNumber_, pendingNumber_, nullptr);
}

void QBClickPhoneMgr::OnUserTeam(void* self, get_user_team_Ret* reply)
{
    auto* manager = static_cast<QBClickPhoneMgr*>(self);
    // The fresh record's desk phone when it has one, else the number asked for.
    const QString fresh = reply->result == 0 ? WithoutDashes(reply->userInfo.phone) : QString();
    const QString number = fresh.isEmpty() ? manager->pendingNumber_ : fresh;
    MakeCall(number, number, nullptr);
}
