#pragma once

#include "api/records/org_records.h"
#include "customer/user_extra.h"

#include <QVector>
#include <QWidget>

class Zentroapi;
class get_my_user_Ret;

// The signed-in user's profile card in the header bar: it holds the user's
// records (one per team) and the extra record, and shows the user's initial
// in a round badge.
class MyProfileWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MyProfileWidget(QWidget* parent = nullptr);

    // The primary-department record of the team; an empty record when none.
    user_info FindTeamRecord(qint64 team) const;
    void RemoveTeamRecord(qint64 team);
    // The team's record lists "admin" or "super_admin".
    bool HasAdminRole(qint64 team) const;
    // get_my_user, only while a user is signed in.
    void RequestMyUser();
    // The edition is neither 0 nor 5 and the user has exactly one team.
    static bool IsSingleTeamEdition();

    const QVector<user_info>* Records() const { return &records_; }
    const user_extra* Extra() const { return &extra_; }
    // An edition's rules (and tests) set the record from their own data.
    void SetExtra(const user_extra& extra) { extra_ = extra; }
    // Forgets the user and cancels pending requests (at logout).
    void Clear();
    // Takes records as a get_my_user reply gives them.
    void SetRecords(const QVector<user_info>& records);

signals:
    void sig_MyProfileLoaded();
    // A left click on the card; the header opens the team switch.
    void sig_Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static void OnMyUser(void* self, get_my_user_Ret* record);

    Zentroapi* api_ = nullptr;
    QVector<user_info> records_;
    user_extra extra_;
};
