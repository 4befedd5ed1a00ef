#pragma once

#include <QObject>
#include <QString>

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
    // Keeps the number without "-", asks the service for the colleague's
    // record and dials when it arrives (at once when it cannot be asked).
    void CallUser(qint64 team, qint64 user, qint64 organizationIndex, const QString& phone);
    // Dials; a message on the parent when the program cannot be started or
    // a number holds more than digits, "+", "*" and "#".
    static bool MakeCall(const QString& number, const QString& second, QWidget* parent);
    static bool ShowCallHistory(const QString& account, QWidget* parent);
    static bool ShowAddressBook(const QString& account, QWidget* parent);

    static QString WithoutDashes(const QString& number);
    // Keeps the user's changed extension in the program's settings; false
    // when it was not kept (no program, or more than digits).
    static bool SetExtensionNumber(const QString& number);

private:
    QBClickPhoneMgr();
    ~QBClickPhoneMgr() override;
    static void OnUserTeam(void* self, get_user_team_Ret* reply);
    static void CannotStart(QWidget* parent);

    Zentroapi* api_ = nullptr;
    QString pendingNumber_;
};
