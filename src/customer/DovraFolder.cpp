#include "customer/DovraFolder.h"

#include "app/UserConfig.h"
#include "common/LocalFiles.h"
#include "common/ShellHelpers.h"
#include "customer/user_extra.h"

DovraFolderResult OpenDovraFolder(const user_extra* profile, const QString& defaultFolder)
{
    if (!profile || !profile->dovraFolder)
        return DovraFolderResult::NotAllowed;
    UserConfig* config = UserConfig::instance();
    QString folder = config ? config->GetDovraPathTarget(defaultFolder) : defaultFolder;
    RemoveTrailingSlash(folder);
    return OpenFolderInExplorer(folder) ? DovraFolderResult::Opened : DovraFolderResult::Failed;
}
