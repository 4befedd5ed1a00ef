#pragma once

#include <QString>
#include <QtGlobal>

// What the user typed in a chat window and did not send, per account and
// room, while the program runs: a window that closes (Esc, Ctrl+W, its
// close button, a sign-out however forced) leaves its text here, and the
// room's next window of the same account takes it back. Kept in memory
// only, never written to disk. The text is the input's posted form (tags
// as their tokens, emoji as text), which the input loads back as it was.
// GUI thread only.
class ChatDrafts
{
public:
    struct Key
    {
        qint64 user = 0;
        qint64 team = 0;
        qint64 room = 0;

        bool IsValid() const { return user != 0 && room != 0; }
    };

    // The room's text; an empty text drops the room's entry.
    static void Keep(const Key& key, const QString& text);
    // The room's text, taken out of the store; empty when there is none.
    static QString Take(const Key& key);
};
