#pragma once

#include <QString>

namespace platform {

// How a rename that never replaces anything ended.
enum class RenameResult {
    Renamed,
    TargetExists, // something stands at the new name (a file, a folder, a link, a dangling one too)
    Failed,
};

// Gives the file at `from` the name `to` in one step, and only when nothing
// has that name: what stands at `to` is never replaced, not even by a race
// between a check and the rename. The reason of a failure goes to why.
RenameResult RenameWithoutReplacing(const QString& from, const QString& to, QString* why = nullptr);

} // namespace platform
