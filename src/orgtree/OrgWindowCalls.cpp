/*
 * Fills the table of calls with functions that forward to the header, the team pool and the
 * session, and keeps one shared table of them. Callers reach it through Current(), which builds
 * the defaults on first use. A function assigned there stays until Reset() assigns the defaults
 * over the same object, so references to the table remain valid.
 */
#include "orgtree/OrgWindowCalls.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "chat/chat_start_param.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTree.h"

#include <QApplication>
#include <QWidget>

OrgWindowCalls OrgWindowCalls::Defaults()
{
    OrgWindowCalls calls;
    calls.showProfile = [](QWidget* parent, qint64 team, qint64 user, qint64 organizationIndex) {
        Header()->ShowProfile(parent, team, user, organizationIndex);
    };
    calls.showNewNote
        = [](qint64 team, const QVector<qint64>& to) { Header()->ShowNewNote(team, to, {}, {}, 0, nullptr); };
    calls.showPersonalFeed = [](qint64 team, qint64 user) { Header()->ShowPersonalFeed(team, user); };
    calls.startChat = [](qint64 team, const QVector<qint64>& users, const chat_start_param& content) {
        Header()->StartChattingWithUsers(team, users, content);
    };
    calls.refreshMyUser = [] { Header()->RequestMyUser(); };
    calls.refreshPresenceViews = [] {
        // Searches the descendants of each top-level widget, so trees need not register anywhere;
        // update() only schedules the repaint.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (DepartmentTree* tree : top->findChildren<DepartmentTree*>())
                tree->viewport()->update();
        }
    };
    calls.analyticsEvent = [](const QString& category, const QString& action, const QString& label) {
        // Without a main window the event is dropped.
        if (Header()->MainWindowExists())
            Header()->GAnalyticsSendEvent(category, action, label);
    };
    calls.reloadTeam = [](qint64 team, const std::function<void(bool)>& done) {
        return TeamPool::instance()->LoadTeam(quint64(team), done);
    };
    calls.signedIn = [] { return SessionState::SignedIn(); };
    return calls;
}

OrgWindowCalls& OrgWindowCalls::Current()
{
    static OrgWindowCalls calls = Defaults();
    return calls;
}

void OrgWindowCalls::Reset()
{
    Current() = Defaults();
}

QString OrgMessageTitle()
{
    const AppConfig* config = AppConfig::instance();
    // The title is empty while there is no AppConfig.
    return config ? config->ApplicationName() : QString();
}
