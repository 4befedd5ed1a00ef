#pragma once

#include <QString>
#include <QtGlobal>

// The record behind one row of the organisation tree, and one entry of the
// favourites list that the tree and the organisation panel exchange.
//
// kind: 1 a root (a team, or "Favorites" with teamId 0), 2 a department, a
// label group (id 0) or a favourites group, 3 a colleague. Favourites items
// carry `favorite`. In the favourites list `path` holds the groups around the
// entry: "/" followed by each group name and "/" ("/" for the root itself).
struct tree_item_info
{
    int kind = 0;
    qint64 teamId = 0;
    qint64 id = 0; // department index or user id
    QString name;
    int matchPosition = 0; // set by the favourites search
    qint64 organizationIndex = 0;
    QString statusMessage;
    QString phone;
    QString mobile;
    QString email;
    QString position;
    QString jobTitle;
    QString path;
    bool favorite = false;
};
