#pragma once

// The application's wait cursor around a request. In automatic mode it shows
// for the guard's lifetime; in manual mode the owner keeps one as a member,
// sets it when it sends and restores it when the answer arrives, and reads
// IsActive as its "a request is in flight" flag. A guard holds at most one
// cursor: Set while active does nothing, and Restore pops only the cursor
// this guard pushed, so a stray call cannot pop another window's.
class WaitCursor
{
public:
    explicit WaitCursor(bool manual);
    ~WaitCursor();

    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void Set();
    void Restore();
    bool IsActive() const { return active_; }

private:
    bool active_ = false;
    bool manual_ = true;
};
