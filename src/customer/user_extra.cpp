#include "customer/user_extra.h"

user_extra::~user_extra() = default;

void user_extra::Clear()
{
    loaded = false;
    companyCode.clear();
    companyHost.clear();
    englishName.clear();
    uploadLimit = -1;
    regularUser = true;
    adminRights = true;
    webPageAccess = true;
    makeGroup = true;
    publicGroupFeed = true;
    botAccount = true;
    dovraFolder = true;
    messengerLink.clear();
    cu = false;
    cn.clear();
    dn.clear();
    photoInsa.clear();
    photoOffice.clear();
}
