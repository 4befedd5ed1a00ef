#pragma once

#include <QAction>

class TeamLinkActionHandler;

// One entry of the team-link menu: it tells its handler which link it stands for.
class TeamLinkAction : public QAction
{
    Q_OBJECT
public:
    explicit TeamLinkAction(const QString& text, QObject* parent = nullptr);

    void SetHandler(TeamLinkActionHandler* handler, int index);
    int Index() const { return index_; }

public slots:
    void OnClicked();

private:
    TeamLinkActionHandler* handler_ = nullptr;
    int index_ = 0;
};
