#pragma once

#include <QHash>
#include <QPair>

#include <functional>

class QObject;

// Fetches that events ask for again and again, of one thing (a room, a
// team's count of a kind) at a time: an ask when the thing is quiet goes
// out at once; an ask while its fetch runs, or within a short gathering
// delay after that fetch ended (DelayedCall, so a test runs it on its own
// clock), is kept, and one more fetch goes out for all of them once the
// delay is over. A burst of events so costs the service a number of
// fetches bounded by how long it lasts, however the event poll splits it.
// A fetch of the key sent elsewhere (a page of a list, a reload after the
// user's own change) goes through the gate too, so that its answer does
// not end the turn of the gate's own fetch, nor two run at once.
// GUI thread; lives no longer than its context.
class FetchGate
{
public:
    // What a fetch is of: an id and, where one id has several, a kind.
    using Key = QPair<qint64, int>;
    // Sends the fetch; false when it could not go out (no Done follows).
    using Send = std::function<bool(const Key& key)>;
    static constexpr int kGatherMs = 300;

    FetchGate(QObject* context, Send send);
    ~FetchGate();
    FetchGate(const FetchGate&) = delete;
    FetchGate& operator=(const FetchGate&) = delete;

    void Ask(const Key& key);
    // What the user's own change asks: it goes at once, also within a
    // gathering delay; while a fetch of the key runs, at once after its
    // answer (that fetch may have left before the change).
    void AskNow(const Key& key);
    // A fetch of the key that the gate did not send left (a page of the
    // list): what is asked meanwhile waits for it as for the gate's own.
    // Its Done follows. Not from within the gate's Send of the same key.
    void Began(const Key& key);
    // A running fetch of the key has its answer (or failed).
    void Done(const Key& key);
    // A fetch of the key runs, or the gathering delay after one is not over.
    bool Busy(const Key& key) const { return keys_.contains(key); }
    // Everything forgotten: the requests were cancelled (a session ended).
    void Clear();
    // Fetches of every gate that were asked for and wait for a gathering
    // delay to end: work still to come when no request is in flight.
    static int Waiting() { return waiting_; }

private:
    struct State
    {
        int running = 0; // fetches of the key on their way; none: the gathering delay
        bool asked = false; // since the running fetch went out
        bool now = false; // asked by the user's change: no gathering delay
    };
    void Start(const Key& key);
    void Forget();

    static int waiting_;

    QObject* context_;
    Send send_;
    QHash<Key, State> keys_;
    quint64 generation_ = 0; // a delay of a cleared gate starts nothing
};
