#pragma once

#include "DemoRecords.h"

#include <QJsonObject>

class DemoService;
class DemoStore;
struct TestReply;
struct TestRequest;

// The organisation directory: the signed-in user and its teams, the profile
// it edits, a team's members in the nested and the flat form, chosen members
// and their summaries, the department tree level by level, job titles and
// positions, the directory search and the "@" mention candidates.
class DemoOrgRoutes
{
public:
    // The most ids one request for chosen members may carry.
    static constexpr int MaxChosenUsers = 200;

    explicit DemoOrgRoutes(DemoService& demo);
    void install();

private:
    void installMyUser();
    void installMembers();
    void installTree();
    void installSearch();

    // The team as the user sees it; false when the user is no approved member.
    bool approvedTeam(qint64 user, qint64 team, DemoTeam* out) const;
    TestReply myUser(qint64 user, qint64 onlyTeam) const;
    TestReply putProfile(qint64 user, const TestRequest& request);
    TestReply userOfTeam(qint64 viewer, const TestRequest& request) const;
    TestReply organisation(qint64 viewer, const TestRequest& request, bool nested) const;
    TestReply treeLevel(qint64 viewer, qint64 team, const QVector<qint64>& departments, bool longKeys) const;
    TestReply search(qint64 viewer, const TestRequest& request, const QVector<qint64>& within) const;
    TestReply candidates(qint64 viewer, qint64 team, const TestRequest& request, const QVector<qint64>* group) const;

    DemoService& m_demo;
    DemoStore& m_store;
    qint64 m_photoUploads = 0;
};
