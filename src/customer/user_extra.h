#pragma once

#include <QString>

// A user's customer-edition data, read from the "extra" object of the
// service's user record (ParseUserExtraJson). The header's profile card holds
// the signed-in user's; the profile dialog the colleague's it shows. A fresh
// or cleared record grants every permission and sets no limit.
struct user_extra
{
    user_extra() { Clear(); }
    user_extra(const user_extra&) = default;
    user_extra& operator=(const user_extra&) = default;
    virtual ~user_extra();

    // Puts every field back to its value after construction.
    void Clear();

    bool loaded; // set at every fill, also from an empty object
    QString companyCode;
    QString companyHost;
    QString englishName;
    // Bytes; -1 for no limit. The service gives MiB: 64 bits, so a large
    // limit cannot wrap.
    qint64 uploadLimit;
    bool regularUser;
    bool adminRights;
    bool webPageAccess;
    bool makeGroup;
    bool publicGroupFeed;
    bool botAccount;
    bool dovraFolder;
    QString messengerLink;
    bool cu;
    QString cn;
    QString dn;
    QString photoInsa;
    QString photoOffice;
};
