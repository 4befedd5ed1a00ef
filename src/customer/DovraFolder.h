#pragma once

#include <QString>

struct user_extra;

// What became of a request to open the Tarvo edition's shared folder.
enum class DovraFolderResult
{
    Opened,
    NotAllowed, // the profile does not grant the folder (or none is loaded)
    Failed, // the folder could not be opened
};

// Opens the user's shared folder of the Tarvo edition in the file manager:
// the folder of the user's settings (the default folder text when none is
// set), one trailing slash removed. The profile must grant it. The callers
// word the answer in their own translations.
DovraFolderResult OpenDovraFolder(const user_extra* profile, const QString& defaultFolder);
