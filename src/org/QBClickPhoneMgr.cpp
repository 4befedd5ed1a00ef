/*
 * Turns calls, address book, call history and number changes into argument lists for the
 * click-to-call program. Each command checks its inputs first and then goes through Launch, which
 * tests for the installation, shows messages and starts the program. CallUser is the asynchronous
 * way in: it parks the office number in a PendingCall, asks the service for the colleague's
 * record, and OnUserTeam picks the numbers and hands them to MakeCall.
 */
#include "org/QBClickPhoneMgr.h"

#include "api/Zentroapi.h"
#include "api/records/team_records.h"
#include "common/TraceLog.h"
#include "customer/user_extra.h"
#include "orgtree/OrgWindowCalls.h"
#include "platform/ClickToCall.h"
#include "widgets/MsgBox.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>

namespace {

// One office call waiting for its colleague's record.
class PendingCall : public QObject
{
public:
    // The manager becomes the QObject parent, which is what lets PendingLookups count the open
    // requests.
    PendingCall(QObject* owner, const QString& number, QWidget* parent)
        : QObject(owner), number(number), parent(parent)
    {
    }
    QString number;
    // The window may close before the reply comes; the pointer then reads null and the call goes
    // on without messages.
    QPointer<QWidget> parent;
};

} // namespace

QBClickPhoneMgr::QBClickPhoneMgr() : api_(new Zentroapi) { }

QBClickPhoneMgr::~QBClickPhoneMgr()
{
    delete api_;
}

QBClickPhoneMgr* QBClickPhoneMgr::instance()
{
    // Created on first use and kept through a plain pointer, so the destructor does not run at
    // process exit.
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

QStringList QBClickPhoneMgr::NumbersFor(const QString& phone, const QString& cn, const QString& dn)
{
    const QString p = WithoutDashes(phone);
    const QString d = WithoutDashes(dn);
    // Compared without dashes: phone "200-1000" and dn "2001000" match, so cn "7-001" gives {
    // "7001", "2001000" }. With dn "2001001" the result is "2001000" twice. An empty phone and an
    // empty dn also match, which leaves the second number empty.
    if (p == d)
        return { WithoutDashes(cn), d };
    return { p, p };
}

quint64 QBClickPhoneMgr::MainWindowId()
{
    // Takes the first main window found; winId() creates the native window if there is none yet.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w))
            return quint64(w->winId());
    }
    return 0;
}

bool QBClickPhoneMgr::Launch(const char* name, const QStringList& arguments, QWidget* parent)
{
    // The name serves only as the trace label; the arguments alone decide what the program does.
    const QString function = QStringLiteral("QBClickPhoneMgr::%1").arg(QLatin1String(name));
    if (!IsInstalled()) {
        WriteTraceLog(1, function, "%s", "not installed");
        return false;
    }
    // This message only informs: the start below follows whether or not it was shown.
    if (!platform::ClickToCallRunning() && parent)
        MsgBox::Information(parent, OrgMessageTitle(), tr("Clickphone is not running, so it runs Clickphone."),
                            QMessageBox::Ok);
    const bool started = platform::StartClickToCall(arguments);
    WriteTraceLog(1, function, "[started:%d]", int(started));
    if (!started && parent)
        MsgBox::Information(parent, OrgMessageTitle(), tr("Failed to launch ClickPhone."), QMessageBox::Ok);
    return started;
}

bool QBClickPhoneMgr::MakeCall(const QString& first, const QString& second, QWidget* parent)
{
    const QString one = WithoutDashes(first);
    const QString two = WithoutDashes(second);
    // Numbers go to the program as they are: anything but a dialable text
    // is no call. An empty second number is the directory's own answer.
    if (!platform::IsDialableNumber(one) || (!two.isEmpty() && !platform::IsDialableNumber(two))) {
        WriteTraceLog(1, QStringLiteral("QBClickPhoneMgr::MakeCall"), "%s", "refused: not a dialable number");
        return false;
    }
    if (!IsInstalled())
        return false;
    return Launch("MakeCall", platform::ClickToCallCallArguments(one, two, MainWindowId()), parent);
}

bool QBClickPhoneMgr::ShowAddressBook(const QString& account, QWidget* parent)
{
    if (!platform::IsPassableAccount(account))
        return false;
    return Launch("ShowAddressBook", platform::ClickToCallAddressBookArguments(account), parent);
}

bool QBClickPhoneMgr::ShowCallHistory(const QString& account, QWidget* parent)
{
    if (!platform::IsPassableAccount(account))
        return false;
    return Launch("ShowCallHistory", platform::ClickToCallHistoryArguments(account), parent);
}

bool QBClickPhoneMgr::ChangePhoneNumber(const QString& account, const QString& number, QWidget* parent)
{
    const QString plain = WithoutDashes(number);
    if (!platform::IsPassableAccount(account) || !platform::IsDialableNumber(plain)) {
        WriteTraceLog(1, QStringLiteral("QBClickPhoneMgr::ChangePhoneNumber"), "%s", "refused");
        return false;
    }
    return Launch("ChangePhoneNumber", platform::ClickToCallChangeNumberArguments(account, plain), parent);
}

int QBClickPhoneMgr::PendingLookups() const
{
    return findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size();
}

void QBClickPhoneMgr::CallUser(qint64 team, qint64 user, qint64 department, const QString& officeNumber,
                               QWidget* parent)
{
    auto* pending = new PendingCall(this, WithoutDashes(officeNumber), parent);
    get_user_team_Arg arg;
    arg.teamIndex = team;
    arg.userIndex = user;
    arg.departmentIndex = department;
    // A refused request is taken as one that brings no reply, so the entry is used and deleted
    // here instead of in OnUserTeam.
    if (!api_->get_user_team(arg, pending, &QBClickPhoneMgr::OnUserTeam)) {
        MakeCall(pending->number, pending->number, pending->parent);
        delete pending;
    }
}

void QBClickPhoneMgr::OnUserTeam(void* self, get_user_team_Ret* reply)
{
    auto* pending = static_cast<PendingCall*>(self);
    // The office number, twice, stands when the lookup reports an error.
    QStringList numbers { pending->number, pending->number };
    if (reply->result == 0) {
        user_extra extra;
        ParseUserExtraJson(extra, reply->userInfo.extra);
        numbers = NumbersFor(reply->userInfo.phone, extra.cn, extra.dn);
    }
    MakeCall(numbers.at(0), numbers.at(1), pending->parent);
    // Unparenting takes the entry out of PendingLookups at once, while deleteLater frees it only
    // when control is back in the event loop.
    pending->setParent(nullptr);
    pending->deleteLater();
}
