#include "main/TeamLinkMenu.h"

#include "common/ShellHelpers.h"
#include "common/TraceLog.h"

#include <QUrl>
#include <QUrlQuery>

TeamLinkMenu::TeamLinkMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("teamLinkMenu_"));
}

void TeamLinkMenu::AddLink(qint64 team, const QString& teamName, const QString& account, const QString& url,
                           int width, int height)
{
    links_.append(Link { team, teamName, account, url, width, height });
    QAction* action = addAction(teamName);
    action->setData(team);
    // The team's page opens in the browser until the program's own web view
    // takes its place.
    connect(action, &QAction::triggered, this, [url, team] {
        WriteTraceLog(1, QStringLiteral("TeamLinkMenu::OpenLink"), "[team:%lld]", team);
        OpenUrl(url);
    });
}

void TeamLinkMenu::ClearLinks()
{
    links_.clear();
    clear();
}

void TeamLinkMenu::CloseWebViews() { }
