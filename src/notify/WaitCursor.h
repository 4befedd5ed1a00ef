#pragma once

// A guard around the application's override cursor. Automatic: the wait
// cursor shows for the guard's lifetime. Manual: the owner keeps one as a
// member, sets it when it sends a request and restores it on the answer;
// IsActive then tells that a request is in flight.
class WaitCursor
{
public:
    explicit WaitCursor(bool manual);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void Set();
    // Pops only the cursor this guard pushed, so a stray call never takes
    // away another window's wait cursor.
    void Restore();
    bool IsActive() const { return active_; }

private:
    bool active_ = false;
    bool manual_ = false;
};
