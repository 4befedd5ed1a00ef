#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace testkit {

// Bytes past which writes of this process fail (EFBIG), the way a full disk
// or a quota fails a write halfway; root ignores a read-only folder, not
// this limit.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    Q_DISABLE_COPY(FileSizeLimit)

private:
    rlimit previous_ {};
    void (*previousSignal_)(int) = nullptr;
};

} // namespace testkit
