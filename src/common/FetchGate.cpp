#include "common/FetchGate.h"

#include "common/DelayedCall.h"

#include <utility>

int FetchGate::waiting_ = 0;

FetchGate::FetchGate(QObject* context, Send send) : context_(context), send_(std::move(send)) { }

FetchGate::~FetchGate()
{
    Forget();
}

void FetchGate::Ask(const Key& key)
{
    const auto it = keys_.find(key);
    if (it != keys_.end()) {
        // Served by the fetch that comes once the running one, or the
        // gathering delay after the last, is over.
        if (!std::exchange(it->asked, true))
            ++waiting_;
        return;
    }
    Start(key);
}

void FetchGate::AskNow(const Key& key)
{
    const auto it = keys_.find(key);
    if (it == keys_.end() || it->running == 0) {
        Start(key);
        return;
    }
    if (!std::exchange(it->asked, true))
        ++waiting_;
    it->now = true;
}

void FetchGate::Began(const Key& key)
{
    ++keys_[key].running;
}

void FetchGate::Done(const Key& key)
{
    const auto it = keys_.find(key);
    if (it == keys_.end() || it->running == 0)
        return;
    if (--it->running > 0)
        return;
    if (it->asked && it->now) {
        Start(key);
        return;
    }
    // Whether or not anything was asked meanwhile, the next fetch of the key
    // waits for the gathering delay: a poll answer that comes after this
    // one's reply does not start one at once either.
    const quint64 generation = generation_;
    DelayedCall::Start(kGatherMs, context_, [this, key, generation] {
        const auto gathering = keys_.find(key);
        if (generation != generation_ || gathering == keys_.end() || gathering->running > 0)
            return;
        if (gathering->asked)
            Start(key);
        else
            keys_.erase(gathering);
    });
}

void FetchGate::Clear()
{
    Forget();
    ++generation_;
}

void FetchGate::Forget()
{
    for (const State& state : qAsConst(keys_))
        waiting_ -= state.asked ? 1 : 0;
    keys_.clear();
}

void FetchGate::Start(const Key& key)
{
    State& state = keys_[key];
    state.running = 1;
    state.now = false;
    if (std::exchange(state.asked, false))
        --waiting_;
    if (!send_(key))
        keys_.remove(key);
}
