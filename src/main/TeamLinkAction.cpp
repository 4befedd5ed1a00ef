#include "main/TeamLinkAction.h"

#include "main/TeamLinkActionHandler.h"

TeamLinkAction::TeamLinkAction(const QString& text, QObject* parent) : QAction(text, parent)
{
    connect(this, &QAction::triggered, this, &TeamLinkAction::OnClicked);
}

void TeamLinkAction::SetHandler(TeamLinkActionHandler* handler, int index)
{
    handler_ = handler;
    index_ = index;
}

void TeamLinkAction::OnClicked()
{
    if (handler_)
        handler_->OnLinkTriggered(index_);
}
