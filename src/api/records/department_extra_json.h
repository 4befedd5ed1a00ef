#pragma once

class QJsonObject;
class department_extra;

// Reads a department's edition flags from its "extra" object: the QB edition
// its "qb" / "contractor", the Morv edition its "morv" / "executives" (each
// set when 1). Nothing changes in the other editions or for an empty object.
void ParseDepartmentExtraJson(department_extra& flags, const QJsonObject& extra);
