/*
 * Collects the relay's answer until its CR LF, settles the state once, and from then on keeps
 * further bytes for the transfer if the answer paired.
 */
#include "storage/P2P_RelayAnswer.h"

P2P_RelayAnswer::State P2P_RelayAnswer::Feed(const QByteArray& bytes)
{
    if (state_ != Waiting) {
        // The transfer's bytes once paired; nothing counts after a refusal.
        if (state_ == Paired)
            rest_.append(bytes);
        return state_;
    }
    line_.append(bytes);
    const int end = line_.indexOf("\r\n");
    if (end < 0) {
        if (line_.size() > kMaxLineBytes)
            state_ = Bad;
        return state_;
    }
    const QByteArray line = line_.left(end);
    if (line == "0") {
        state_ = Refused;
    } else if (line == "1" || line == "2") {
        state_ = Paired;
        side_ = line.at(0);
        // From "1\r\nabc" the rest is "abc", which TakeRest hands over.
        rest_ = line_.mid(end + 2);
    } else {
        state_ = Bad;
    }
    line_.clear();
    return state_;
}

QByteArray P2P_RelayAnswer::TakeRest()
{
    QByteArray rest;
    rest.swap(rest_);
    return rest;
}
