#pragma once

class QJsonObject;
struct user_extra;

// Fills the record from a user's "extra" object: sets loaded, then reads the
// sub-object of the build's edition ("vesk" 1, "tarvo" 3, "qb" 4, "morv" 6;
// editions 5 and 7 only take the administrator right away). An empty object,
// and every other edition, set loaded alone.
void ParseUserExtraJson(user_extra& extra, const QJsonObject& json);
