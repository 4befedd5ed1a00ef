#pragma once

#include <QByteArray>

// The relay's answer to the hello line: one line ended by CR LF, which may
// come in pieces over several reads. "0" refuses the pairing, "1" and "2"
// pair this side with its peer; whatever follows the line already belongs
// to the transfer.
class P2P_RelayAnswer
{
public:
    enum State { Waiting, Refused, Paired, Bad };
    // A line this long without its end is no answer of the relay.
    static constexpr int kMaxLineBytes = 16;

    // Takes the next bytes read; the state once the line is whole (Waiting
    // until then). Bytes after a finished line go to Rest().
    State Feed(const QByteArray& bytes);
    State Current() const { return state_; }
    // The answer's digit once Paired ('1' or '2').
    char Side() const { return side_; }
    // What came after the line, taken once.
    QByteArray TakeRest();

private:
    State state_ = Waiting;
    char side_ = 0;
    QByteArray line_;
    QByteArray rest_;
};
