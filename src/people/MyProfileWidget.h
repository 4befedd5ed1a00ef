#pragma once

#include "api/records/org_records.h"
#include "customer/user_extra.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

class HeaderLink;
class Zentroapi;
class get_my_user_Ret;

// The signed-in user's profile card in the header bar: it holds the user's
// records (one per team) and the extra record, and shows the round photo of
// the current team's record with a badge counting the unread items of the
// other teams. New records go out through the header's
// profile broadcast; changes other windows broadcast are copied in.
class MyProfileWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MyProfileWidget(QWidget* parent = nullptr);

    // The primary-department record of the team; an empty record when none.
    user_info FindTeamRecord(qint64 team) const;
    void RemoveTeamRecord(qint64 team);
    // A record of the team lists "admin" or "super_admin".
    bool IsTeamAdmin(qint64 team) const;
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
    // Takes records as a get_my_user reply gives them; the header reads an
    // empty list as a user without a team.
    void SetRecords(const QVector<user_info>& records);
    // The unread items of every team but the current one.
    static int OtherTeamsUnread();
    // The address of the picture the card shows; empty for the default photo.
    QString PhotoKey() const;

public slots:
    // Another window's fresh records: the fields of the user's own records copied.
    void OnProfileChanged(const QVector<user_info>& users);

signals:
    void sig_MyProfileLoaded();
    // A left click on the card; the header opens the team switch.
    void sig_Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static void OnMyUser(void* self, get_my_user_Ret* record);
    // The header the card sits in; the program's while it sits in none.
    HeaderLink* Link() const;
    void ListenToProfileChanges();
    void RequestPhoto(const QString& path);

    Zentroapi* api_ = nullptr;
    QPixmap defaultPhoto_;
    // Set while the card broadcasts its own records, which it does not take back.
    bool broadcasting_ = false;
    QVector<user_info> records_;
    user_extra extra_;
};
