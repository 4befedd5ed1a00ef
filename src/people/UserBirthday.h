#pragma once

#include <QString>

// Reads a profile's birthday ("yyyy-MM-dd", or "MM-dd" without year): split
// at "-" with empty parts dropped, exactly three parts with year and two
// without, each a number of at least 1 (a part that is no number reads as
// 0). The outputs are written only on success; any may be null.
bool ParseUserBirthday(const QString& birthday, bool withYear, int* year, int* month, int* day);
