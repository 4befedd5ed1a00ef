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
    // The running fetch of the key has its answer (or failed).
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
        bool running = false; // else the gathering delay after it
        bool asked = false; // since the running fetch went out
    };
    void Start(const Key& key);
    void Forget();

    static int waiting_;

    QObject* context_;
    Send send_;
    QHash<Key, State> keys_;
    quint64 generation_ = 0; // a delay of a cleared gate starts nothing
};
