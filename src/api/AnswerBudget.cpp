#include "api/AnswerBudget.h"

namespace {
// The sending thread's; a call's batches are all sent from the thread that sends the call.
thread_local std::shared_ptr<AnswerBudget> current;
} // namespace

bool AnswerBudget::Take(qint64 bytes, qint64 bound)
{
    qint64 held = held_.load();
    do {
        if (held + bytes > bound)
            return false;
    } while (!held_.compare_exchange_weak(held, held + bytes));
    return true;
}

void AnswerBudget::Give(qint64 bytes)
{
    held_.fetch_sub(bytes);
}

std::shared_ptr<AnswerBudget> AnswerBudget::Current()
{
    return current;
}

AnswerBudget::Scope::Scope(std::shared_ptr<AnswerBudget> budget) : before_(std::move(current))
{
    current = std::move(budget);
}

AnswerBudget::Scope::~Scope()
{
    current = std::move(before_);
}
