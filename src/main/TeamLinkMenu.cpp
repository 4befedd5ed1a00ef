#include "main/TeamLinkMenu.h"

#include "common/TraceLog.h"
#include "main/MainWindow.h"
#include "main/TeamLinkAction.h"
#include "main/TeamLinkWebView.h"

TeamLinkMenu::TeamLinkMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("teamLinkMenu_"));
}

TeamLinkMenu::~TeamLinkMenu()
{
    ClearLinks();
    CloseWebViews();
}

void TeamLinkMenu::AddLink(qint64 team, const QString& title, const QString& account, const QString& url,
                           int width, int height)
{
    if (url.isEmpty() || width == 0 || height == 0)
        return;
    links_.append(Link { url, width, height, account, team, title });
    auto* action = new TeamLinkAction(title, parent() ? parent() : this);
    action->SetHandler(this, actions_.size());
    addAction(action);
    actions_.append(action);
}

void TeamLinkMenu::ClearLinks()
{
    links_.clear();
    for (const QPointer<TeamLinkAction>& action : qAsConst(actions_)) {
        if (!action)
            continue;
        removeAction(action);
        delete action.data();
    }
    actions_.clear();
    clear();
}

QList<TeamLinkWebView*> TeamLinkMenu::WebViews() const
{
    QList<TeamLinkWebView*> open;
    for (const QPointer<QObject>& entry : views_) {
        if (auto* view = qobject_cast<TeamLinkWebView*>(entry.data()))
            open.append(view);
    }
    return open;
}

void TeamLinkMenu::CloseWebViews()
{
    const QList<TeamLinkWebView*> open = WebViews();
    views_.clear();
    for (TeamLinkWebView* view : open)
        view->close();
}

void TeamLinkMenu::OnLinkTriggered(int index)
{
    if (index < 0 || index >= links_.size())
        return;
    const Link link = links_.at(index);
    WriteTraceLog(1, QStringLiteral("TeamLinkMenu::OnLinkTriggered"), "[team:%lld]", link.team);
    for (TeamLinkWebView* view : WebViews()) {
        if (view->TeamId() == link.team) {
            view->show();
            view->raise();
            view->activateWindow();
            return;
        }
    }
    auto* view = new TeamLinkWebView;
    view->setAttribute(Qt::WA_DeleteOnClose);
    connect(view, &QObject::destroyed, this, &TeamLinkMenu::OnDestroyedWidget);
    view->Open(link.team, link.title, link.account, link.url, link.width, link.height);
    view->show();
    // Centred over the main window.
    if (MainWindow* window = MainWindow::existingInstance()) {
        QRect r = view->frameGeometry();
        r.moveCenter(window->frameGeometry().center());
        view->move(r.topLeft());
    }
    views_.append(view);
}

void TeamLinkMenu::OnDestroyedWidget(QObject* widget)
{
    for (int i = views_.size() - 1; i >= 0; --i) {
        if (!views_.at(i) || views_.at(i).data() == widget)
            views_.removeAt(i);
    }
}
