#pragma once

#include <QString>

// The service's limits on the number of users, read after each sign-in and
// kept across logouts: a later session starts from the last values received.
struct edge_base_limits
{
    int room_name_usercount = 10;
    int room_max_usercount = 200;
    int note_max_usercount = -1;
    int feed_group_max_usercount = -1;
    int todo_max_usercount = -1;
    int schedule_max_usercount = -1;
};

// GUI thread only; the header writes them, the chat, note, group-feed, to-do
// and schedule windows read them.
edge_base_limits GetEdgeBaseLimits();
void SetEdgeBaseLimits(const edge_base_limits& limits);
