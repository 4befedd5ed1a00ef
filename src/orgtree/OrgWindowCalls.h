#pragma once

#include <QString>
#include <QVector>

#include <functional>

class QWidget;
struct chat_start_param;

// What the organisation windows (the panel, the detail search, the pickers)
// ask of the windows of other subsystems: one set of calls, process-wide.
// Each has a default that calls what exists in the header and the main
// window; the main window replaces those whose header entry comes later,
// and tests replace them to see what was asked. An empty function does
// nothing.
struct OrgWindowCalls
{
    // The colleague's profile window (organisation index 0: the main record).
    std::function<void(QWidget* parent, qint64 team, qint64 user, qint64 organizationIndex)> showProfile;
    // The note composer in its send mode, to these recipients.
    std::function<void(qint64 team, const QVector<qint64>& to)> showNewNote;
    std::function<void(qint64 team, qint64 user)> showPersonalFeed;
    // Opens or creates the chat of the team with the users.
    std::function<void(qint64 team, const QVector<qint64>& users, const chat_start_param& content)> startChat;
    // The signed-in user's own record again.
    std::function<void()> refreshMyUser;
    // Repaints the views that show colleagues' presence.
    std::function<void()> refreshPresenceViews;
    std::function<void(const QString& category, const QString& action, const QString& label)> analyticsEvent;
    // The team's whole organisation into TeamPool again; done(true) once it
    // is stored. False when nothing was sent.
    std::function<bool(qint64 team, const std::function<void(bool)>& done)> reloadTeam;
    // The main window's signed-in flag.
    std::function<bool()> signedIn;

    static OrgWindowCalls& Current();
    // Back to the defaults.
    static void Reset();
    static OrgWindowCalls Defaults();
};

// The title of the organisation windows' message boxes: the application name.
QString OrgMessageTitle();
