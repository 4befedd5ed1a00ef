#pragma once

// Built-in switches of the group-feed settings, at the standard edition's
// values: batch invitation is offered, the fixed-group texts do not speak of
// functional units, and member lists sort by name rather than by id. Set
// once at start-up (or by a test); GUI thread.
struct GroupFeedSwitches
{
    static bool autoJoinEnabled;
    static bool functionalUnitEnabled;
    static bool orderUsersById;
};
