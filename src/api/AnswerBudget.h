#pragma once

#include <QMetaType>
#include <QtGlobal>

#include <atomic>
#include <memory>

// What the answers of one call may hold in memory together, where the call
// is several requests at once (a batched call): each answer's bytes are
// taken from the call's budget as they arrive and given back as the reader
// takes them, so that the bound on an answer in memory holds for the call
// as a whole. Shared by the call's transfers; any thread.
class AnswerBudget
{
public:
    // False, taking nothing, when the call's answers would hold more than
    // `bound` bytes with these.
    bool Take(qint64 bytes, qint64 bound);
    void Give(qint64 bytes);

    // The budget the requests sent on this thread now share (while a
    // batched call sends its batches), or none.
    static std::shared_ptr<AnswerBudget> Current();

    // Requests sent while it lives share `budget` (none: each its own bound).
    class Scope
    {
    public:
        explicit Scope(std::shared_ptr<AnswerBudget> budget);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<AnswerBudget> before_;
    };

private:
    std::atomic<qint64> held_ { 0 };
};

Q_DECLARE_METATYPE(std::shared_ptr<AnswerBudget>)
