#pragma once

// The unread items of one team, per feature; kept by the organisation cache
// and shown by the header and the team switcher.
struct team_unread_info
{
    int room = 0; // chat rooms ("chat")
    int informFeed = 0; // feed notifications ("informfeed")
    int note = 0; // "note"
    int vote = 0; // "vote"
    int todo = 0; // "todo"
    int schedule = 0; // "schedule"

    int Total() const { return room + informFeed + note + vote + todo + schedule; }
};
