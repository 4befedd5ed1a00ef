#pragma once

// Ends the test program when what it watches takes longer: a layout that
// loops for ever cannot be failed from its own thread. While one lives, a
// thread of its own waits for its end; past the time it prints a failure
// naming what it watched and exits the program.

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace testkit {

class TimeLimit
{
public:
    TimeLimit(int seconds, const QByteArray& what)
        : watch_([this, seconds, what] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!ended_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                  std::fprintf(stderr, "FAIL!  : %s did not end within %d s\n", what.constData(), seconds);
                  std::fflush(stderr);
                  std::_Exit(EXIT_FAILURE);
              }
          })
    {
    }
    ~TimeLimit()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        watch_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_;
};

} // namespace testkit
