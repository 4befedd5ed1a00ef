#pragma once

#include "main/TeamLinkActionHandler.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QVector>

class TeamLinkAction;
class TeamLinkWebView;

// The main menu's "link" sub-menu: one entry per team that has a web page
// of its own. Choosing an entry opens the page in a window of its own, one
// per team; choosing it again raises that window.
class TeamLinkMenu : public QMenu, public TeamLinkActionHandler
{
    Q_OBJECT
public:
    struct Link
    {
        QString url;
        int width = 0; // before DPI scaling
        int height = 0;
        QString account;
        qint64 team = 0;
        QString title;
    };

    explicit TeamLinkMenu(QWidget* parent = nullptr);
    ~TeamLinkMenu() override;

    // Ignored without an address or with a width or height of 0.
    void AddLink(qint64 team, const QString& title, const QString& account, const QString& url, int width,
                 int height);
    virtual void ClearLinks();
    const QVector<Link>& Links() const { return links_; }
    QList<TeamLinkWebView*> WebViews() const;
    // Closes the windows the links opened.
    void CloseWebViews();

    void OnLinkTriggered(int index) override;

public slots:
    void OnDestroyedWidget(QObject* widget);

private:
    // Kept as QObjects: when one goes, its destroyed() slot finds it by
    // address while it is no longer a TeamLinkWebView.
    QList<QPointer<QObject>> views_;
    QVector<Link> links_;
    QList<QPointer<TeamLinkAction>> actions_; // children of the menu's parent
};
