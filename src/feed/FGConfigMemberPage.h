#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "common/WaitCursor.h"
#include "feed/FGConfigPage.h"

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPersistentModelIndex>

#include <functional>

class QListWidget;
class SearchEdit;
class get_feedgroup_users_Ret;

// What the two member pages of a group feed's settings share (removal and
// managers): the members' records loaded in one batch before a list is
// filled, their order, the name search over the rows, and the photos of the
// rows in view once a list stops scrolling.
class FGConfigMemberPage : public FGConfigPage
{
    Q_OBJECT
public:
    FGConfigMemberPage(feedgroup_info* group, QWidget* parent);
    ~FGConfigMemberPage() override;

    bool IsWaiting() const { return waitCursor.IsActive(); }

protected:
    // The ranges a list reported after scrolling, worked off in order. Each
    // list of each page has its own, so a range left queued is never drained
    // against another page's list.
    struct ScrollStopQueue
    {
        QList<QPair<QPersistentModelIndex, QPersistentModelIndex>> ranges;
        bool busy = false;
    };

    // The search bar over a member list: 50 high, a frameless search field
    // showing the hint while empty.
    static SearchEdit* MakeSearchBar(QWidget* parent, QWidget** bar, const QString& hint);
    // Asks for the members; list is the path's list value, autojoin the
    // query value (-1: none). False when nothing was sent.
    bool RequestMembers(int list, int autojoin, void (*callback)(void*, get_feedgroup_users_Ret*));
    // Makes the members' records available, then runs fill with the members
    // sorted, unless the page is gone by then.
    void LoadMembers(const get_feedgroup_users_Ret& reply,
                     const std::function<void(const QVector<feedgroup_user_info>&)>& fill);
    // Hides every row whose member's name, department, job title or
    // position does not hold the text (an empty text shows all).
    static void FilterRows(QListWidget* list, const QString& text);
    // Fetches the 80-pixel photos of the range's shown rows not cached yet.
    void OnScrollStop(ScrollStopQueue& queue, QListWidget* list, const QModelIndex& first,
                      const QModelIndex& last);

    Zentroapi api;
    WaitCursor waitCursor { true };

private:
    // The team and user of a row of either list; false for another row.
    static bool RowUser(const QListWidget* list, int row, qint64* team, qint64* user);
};
