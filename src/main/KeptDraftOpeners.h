#pragma once

// The editors a kept draft opens again after the next sign-in: a new note,
// post, vote, to-do or schedule, the reply field of a post, and the changes
// to a stored post (opened over it once it has loaded). Set once at
// start-up, for KeptDrafts to call.
class KeptDraftOpeners
{
public:
    static void Register();
};
