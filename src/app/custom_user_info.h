#pragma once

#include <QString>

// A colleague as the customer's own directory knows him (one edition's
// extension numbers, absences and deputies).
struct custom_user_info
{
    qint64 teamId = 0;
    qint64 userId = 0;
    QString id;
    QString hotline;
    QString mobile;
    QString absence;
    QString supporter;
    QString supporterRank;
    QString supporterHotline;
    QString workingStyle;
    bool hotlineStatus = false;
    bool hasManager = false;
    QString manager;
    QString managerOp;

    void Clear()
    {
        const QString keptId = id;
        *this = custom_user_info();
        id = keptId;
    }
};
