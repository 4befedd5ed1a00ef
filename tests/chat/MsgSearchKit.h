#pragma once

// What the message context and search tests share: a fresh group room in
// the demo (the one-to-one room of the demo account and its colleague
// already exists in the seed).

#include "ChatWindowKit.h"

namespace chatwin {

// A new group room of the demo account, its colleague and one more member.
inline qint64 makeGroupRoom(DemoChat& chat)
{
    for (const DemoUser& u : chat.store().members(chat.team)) {
        if (u.index != chat.me && u.index != chat.colleague)
            return chat.makeRoom({ chat.colleague, u.index });
    }
    return 0;
}

} // namespace chatwin
