#pragma once

#include <QVector>

struct user_info;

// Edition 5's administrator test over the signed-in user's own records (one
// per team and department): "super_admin" or "admin" in the edition's own
// team. False in every other edition and for no records.
bool IsCustomerAdmin(const QVector<user_info>& records);
