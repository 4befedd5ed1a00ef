#pragma once

#include "ProcessMemory.h"

#include <atomic>
#include <chrono>
#include <thread>

// The highest anonymous memory (heap and buffers, not the program's mapped
// files) while a transfer runs, read by a thread of its own every few ms.
// The peak of the whole footprint also moves when the system, short of
// memory on a shared machine, drops and reloads pages of the libraries.
class AnonPeak
{
public:
    AnonPeak() : start_(ProcessStatusKb("RssAnon:")), peak_(start_)
    {
        thread_ = std::thread([this] {
            while (!stop_) {
                const qint64 kb = ProcessStatusKb("RssAnon:");
                if (kb > peak_)
                    peak_ = kb;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~AnonPeak() { Stop(); }
    qint64 Stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        return peak_;
    }
    qint64 Start() const { return start_; }

private:
    const qint64 start_;
    std::atomic<bool> stop_ { false };
    std::atomic<qint64> peak_;
    std::thread thread_;
};
