#pragma once

#include <QByteArray>

// Service replies of a given size, in the shapes the service sends, for the
// parse benchmarks. The same size always gives the same bytes.
class ReplyMaker
{
public:
    // A level of the department tree in the short key form: the members
    // spread over members/20 departments.
    static QByteArray TeamChild(int members);
    // Directory search hits in the long key form, with the departments they sit in.
    static QByteArray Search(int hits);
    // Mention candidates.
    static QByteArray TagUsers(int users);
    // One answer of the event poll: mostly chat messages, some feed, user and vote events.
    static QByteArray Events(int events);
    // The whole organisation, flat: departments, then members in the short
    // key form naming their department.
    static QByteArray OrganisationFlat(int members);
    // The whole organisation, nested: each department holds its members in
    // the long key form and its sub-departments.
    static QByteArray OrganisationNested(int members);
};
