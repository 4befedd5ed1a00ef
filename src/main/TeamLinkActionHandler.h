#pragma once

// What a team-link menu entry reports to when it is chosen.
class TeamLinkActionHandler
{
public:
    virtual ~TeamLinkActionHandler() = default;
    virtual void OnLinkTriggered(int index) = 0;
};
