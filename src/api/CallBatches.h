#pragma once

// The batches of one call that carries more ids than one request takes. Each
// batch is an ordinary call (sent once more on its own after a loss where its
// call allows that); when the last has answered, the caller hears once: the
// batches' records merged, or the failure of the first batch that failed, so
// that nothing goes missing silently. A child of the client, so the batches
// of a client that goes away go with it. The batches go out at once and
// share one bound on what their answers hold in memory (AnswerBudget), as
// one answer would.

#include "api/AnswerBudget.h"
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

    // Sends `items` ids in parts of at most `batchSize`: send(from, count,
    // data, callback) sends the ids [from, from + count) as one ordinary
    // call, with the keeper's data and callback when the caller wants an
    // answer and with none when not. False when not even the first part went
    // out (the call counts as not sent); when a later part cannot start, it
    // and the parts after it are not sent and answered as failed, so the
    // caller still hears once. callName names the call in the trace line of
    // a part that could not start.
    using SendPart = std::function<bool(int from, int count, void* data, Callback callback)>;
    static bool SendAll(QObject* parent, const Arg& arg, void* userData, Callback callback, int items,
                        int batchSize, const QString& callName, const QString& logName, Merge merge,
                        const SendPart& send)
    {
        const int batches = (items + batchSize - 1) / batchSize;
        const bool tracked = userData && callback;
        AnswerBudget::Scope shared(std::make_shared<AnswerBudget>());
        auto* all = tracked
            ? new CallBatches(parent, arg, userData, callback, batches, logName, items, std::move(merge))
            : nullptr;
        for (int i = 0; i < batches; ++i) {
            const int from = i * batchSize;
            const int count = qMin(batchSize, items - from);
            const bool sent = tracked ? send(from, count, all->At(i), &CallBatches::OnBatch)
                                      : send(from, count, nullptr, nullptr);
            if (sent)
                continue;
            if (i == 0) {
                // Nothing went out: the caller reports it, as for any call not sent.
                delete all;
                return false;
            }
            // Some parts are on their way: the caller hears of this one's failure with them.
            WriteTraceLog(1, callName, "batch not sent (%d of %d)", i + 1, batches);
            if (tracked) {
                for (int k = i; k < batches; ++k)
                    all->NotSent(k);
            }
            return true;
        }
        return true;
    }

private:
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
