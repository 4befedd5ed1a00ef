#pragma once

// The batches of one call that carries more ids than one request takes. Each
// batch is an ordinary call (sent once more on its own after a loss where its
// call allows that); when the last has answered, the caller hears once: the
// batches' records merged, or the failure of the first batch that failed, so
// that nothing goes missing silently. A child of the client, so the batches
// of a client that goes away go with it.

#include "common/TraceLog.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

template<class Arg, class Ret> class CallBatches : public QObject
{
public:
    using Callback = void (*)(void*, Ret*);
    // Fills the whole answer from the batches' records, in order; only
    // called when none failed.
    using Merge = std::function<void(Ret& whole, const std::vector<const Ret*>& batches)>;

    struct Slot
    {
        CallBatches* owner = nullptr;
        bool done = false;
        Ret reply; // a copy of the batch's record
    };

    // logName and items name the call and its ids in the trace line of the
    // merged answer.
    CallBatches(QObject* parent, const Arg& arg, void* userData, Callback callback, int count,
                const QString& logName, int items, Merge merge)
        : QObject(parent), arg_(arg), userData_(userData), callback_(callback), slots_(size_t(count)),
          logName_(logName), items_(items), merge_(std::move(merge))
    {
        for (Slot& slot : slots_)
            slot.owner = this;
    }

    Slot* At(int i) { return &slots_[size_t(i)]; }

    // A batch that could not go out counts as answered with a failure.
    void NotSent(int i)
    {
        Slot* slot = At(i);
        slot->reply.result = 1;
        slot->reply.arg.requestCount = 0;
        Answered(slot);
    }

    static void OnBatch(void* data, Ret* record)
    {
        auto* slot = static_cast<Slot*>(data);
        slot->reply = *record;
        slot->owner->Answered(slot);
    }

private:
    void Answered(Slot* slot)
    {
        slot->done = true;
        for (const Slot& s : slots_) {
            if (!s.done)
                return;
        }
        Finish();
        delete this;
    }

    void Finish()
    {
        Ret whole;
        whole.arg = arg_;
        whole.arg.requestUrl = slots_.front().reply.arg.requestUrl;
        const Slot* failed = nullptr;
        std::vector<const Ret*> batches;
        batches.reserve(slots_.size());
        for (const Slot& s : slots_) {
            whole.arg.requestCount = qMax(whole.arg.requestCount, s.reply.arg.requestCount);
            if (s.reply.result != 0 && !failed)
                failed = &s;
            batches.push_back(&s.reply);
        }
        if (failed)
            static_cast<common_Ret&>(whole) = static_cast<const common_Ret&>(failed->reply);
        else if (merge_)
            merge_(whole, batches);
        WriteTraceLog(2, logName_, "batches (users:%d, requests:%d, result:%d)", items_, int(slots_.size()),
                      whole.result);
        if (callback_)
            callback_(userData_, &whole);
    }

    Arg arg_;
    void* userData_;
    Callback callback_;
    std::vector<Slot> slots_;
    QString logName_;
    int items_;
    Merge merge_;
};
