#pragma once

// The editors a kept draft opens again after the next sign-in: a new note,
// post, vote, to-do or schedule, and the reply field of a post. Set once
// at start-up, for KeptDrafts to call.
class KeptDraftOpeners
{
public:
    static void Register();
};
