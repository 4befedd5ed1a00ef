#pragma once

// Sets a flag for the lifetime of a scope: true when made, false again when
// gone, whichever way the scope is left. The re-entry and busy flags of the
// windows use it.
class ScopedFlag
{
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }

    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};
