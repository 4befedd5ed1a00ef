#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;
class Zentroapi;
class get_user_team_Ret;

// The QB edition's controller of the outside click-to-call program, which
// the platform layer starts (platform/ClickToCall.h: the program is a
// setting, off by default, and gets an argument list). Process-wide.
class QBClickPhoneMgr : public QObject
{
    Q_OBJECT
public:
    static QBClickPhoneMgr* instance();

    // The program is configured and exists.
    static bool IsInstalled();
    // Asks the service for the colleague's record, whose directory data may
    // name another pair of numbers, and dials when it arrives (at once with
    // the office number when it cannot be asked). Each lookup keeps its own
    // number and window, so a second call before the first answer does not
    // mix them up.
    void CallUser(qint64 team, qint64 user, qint64 department, const QString& officeNumber, QWidget* parent);
    // The four commands. False when the program is not installed, a number
    // holds more than digits, "+", "*" and "#" (after its dashes went), or
    // the start failed. Messages only on a parent.
    static bool MakeCall(const QString& first, const QString& second, QWidget* parent);
    static bool ShowAddressBook(const QString& account, QWidget* parent);
    static bool ShowCallHistory(const QString& account, QWidget* parent);
    static bool ChangePhoneNumber(const QString& account, const QString& number, QWidget* parent);

    static QString WithoutDashes(const QString& number);
    // The pair of numbers a colleague's fresh record asks for: its directory
    // pair when the record's phone is its second directory number, else the
    // phone twice.
    static QStringList NumbersFor(const QString& phone, const QString& cn, const QString& dn);

    int PendingLookups() const;

private:
    QBClickPhoneMgr();
    ~QBClickPhoneMgr() override;
    static void OnUserTeam(void* self, get_user_team_Ret* reply);
    static bool Launch(const char* name, const QStringList& arguments, QWidget* parent);
    static quint64 MainWindowId();

    Zentroapi* api_ = nullptr;
};
