#pragma once

#include <QString>

class QJsonObject;
struct user_info;

// A user's customer-edition data from the service's "extra" object: the
// signed-in user's, held by the header's profile card, or a colleague's,
// held by the profile dialog. A fresh or cleared record grants every
// permission and holds no texts.
struct user_extra
{
    bool loaded = false; // set each time the record is filled from an extra object
    QString companyCode;
    QString companyHost;
    QString englishName;
    qint64 uploadLimit = -1; // bytes; -1: no limit given
    bool regularUser = true;
    bool adminRights = true; // the team administration pages
    bool webPageAccess = true; // the notices page
    bool makeGroup = true;
    bool publicGroupFeed = true;
    bool botAccount = true;
    bool dovraFolder = true; // the edition-3 shared folder
    bool canEditProfile = true; // the own phone numbers and photo
    QString messengerLink;
    bool cu = false;
    QString cn;
    QString dn;
    QString photoInsa;
    QString photoOffice;

    void Clear() { *this = user_extra(); }
};

// Fills the record from a user's extra object by the running edition (the
// standard edition only marks it loaded).
void ParseUserExtraJson(user_extra& extra, const QJsonObject& object);
// The user's two edition flags (contractor in edition 4, executives in
// edition 6) from its extra object; nothing for an empty object.
void ParseUserExtraFlags(user_info& user, const QJsonObject& object);
