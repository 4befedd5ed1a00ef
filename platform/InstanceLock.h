#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace platform {

// The mark of the running copy of a program (a named mutex on the desktop
// the program was written for): a lock file in the user's runtime folder
// whose owner process is checked, so a copy that crashed or was killed never
// blocks the next start. The local server's name lies beside it.
class InstanceLock
{
public:
    explicit InstanceLock(const QString& key);
    ~InstanceLock();

    // True when this process now holds the lock (a lock left by a process
    // that is gone is taken over); false while another live process holds it.
    bool TryLock();
    void Unlock();
    bool IsLocked() const;
    // After a failed TryLock: true when a live process holds the lock, false
    // when the lock file could not be made at all (no folder, no access).
    bool HeldByOther() const;
    QString FilePath() const;

    // The per-user name of the local server keyed by key: the key in the
    // runtime folder (a name derived from it where the path would be too long).
    static QString LocalServerName(const QString& key);
    // The name of a shared-memory block of this user's session. Shared
    // memory here is machine-wide and only its creator may attach, so a
    // block named after the key alone would lock every other user out;
    // the runtime folder that scopes the lock and the server scopes it too.
    static QString SessionBlockName(const QString& name);

private:
    std::unique_ptr<QLockFile> lock_;
    QString path_;
};

} // namespace platform
