// The member removal page of a group's settings on 5,000 cached members:
// the list filled, a search and Select All. Each beside its bare twin in the
// same run: 5,000 rows added to a UserSelectList, one setRowHidden pass and
// one setCheckState pass over the same rows.

#include "api/records/feed_group_records.h"
#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "feed/FGConfigBanishPage.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/UserSelectList.h"
#include "pickers/UserSelectListItem.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/SearchEdit.h"

#include "PairedRuns.h"

#include <QtTest>

#include <memory>

namespace {

// The list rows and the cached users must carry the same team, because the search looks a member
// up by team and user id.
constexpr qint64 kTeam = 1;
constexpr int kMembers = 5000;

QVector<feedgroup_user_info> members()
{
    QVector<feedgroup_user_info> out;
    // Ids run from 20000 to 24999. The last field is 1 for members 0, 7, 14 and so on, and 0 for
    // the rest.
    for (int i = 0; i < kMembers; ++i)
        out.append({ 20000 + i, 1, i % 7 == 0 ? 1 : 0 });
    return out;
}

void fillBare(UserSelectList* list, const QVector<feedgroup_user_info>& records)
{
    // Clearing first makes each fill a replacement, so repeated runs stay at 5,000 rows.
    list->clear();
    for (const feedgroup_user_info& m : records)
        list->AddUser(kTeam, m.user);
}

} // namespace

class BenchFGConfig : public QObject
{
    Q_OBJECT

    feedgroup_info group_;
    // Declared after group_, whose address the page is given, so the page is destroyed while the
    // group still exists.
    std::unique_ptr<FGConfigBanishPage> page_;
    std::unique_ptr<UserSelectList> bare_;
    QVector<feedgroup_user_info> members_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        members_ = members();
        // Every member is cached, as the page fills only after the batch load.
        for (const feedgroup_user_info& m : members_) {
            user_info user;
            user.index = m.user;
            user.teamIndex = kTeam;
            // 7919 shares no factor with 5,000, so the names are all different but not in the
            // order of the ids: 20000 becomes "Member 0000" and 20001 "Member 2919".
            user.name = QStringLiteral("Member %1").arg((m.user * 7919) % kMembers, 4, 10, QLatin1Char('0'));
            user.job_title = m.user % 3 ? QStringLiteral("Engineer") : QStringLiteral("Designer");
            TeamPool::instance()->AddUser(user);
        }
        // The group is filled in before the page is built, so the page's constructor already finds
        // its values.
        group_.team = kTeam;
        group_.feedgroup = 40;
        group_.membertype = 2;
        page_ = std::make_unique<FGConfigBanishPage>(&group_, nullptr);
        page_->resize(700, 370);
        page_->show();
        QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
        page_->FillMemberList(members_);
        // One row for each member, those with the last field set included. The later slots rely on
        // these rows.
        QCOMPARE(page_->List()->count(), kMembers);

        bare_ = std::make_unique<UserSelectList>();
        bare_->resize(700, 285);
        bare_->show();
        QVERIFY(QTest::qWaitForWindowExposed(bare_.get()));
        // The twin gets its rows here, since search and selectAll go through them and do not fill
        // the list themselves.
        fillBare(bare_.get(), members_);
    }

    void fill()
    {
        PairedRuns runs(QStringLiteral("removal page: 5,000 cached members filled"),
                        QStringLiteral("within 2x a bare fill"), QStringLiteral("ms"));
        runs.Run(
            10, [this] { return PairedRuns::TimeMs([this] { page_->FillMemberList(members_); }); },
            [this] { return PairedRuns::TimeMs([this] { fillBare(bare_.get(), members_); }); });
        runs.Report();
    }

    void search()
    {
        int n = 0;
        PairedRuns runs(QStringLiteral("removal page: a search of 5,000 members"),
                        QStringLiteral("within 2x a bare setRowHidden pass"));
        runs.Run(
            20,
            [this, &n] {
                // The field is set outside the timer and only the search itself is measured. The
                // digits go 1, 2, up to 9, then 0, so successive runs look for different text.
                page_->SearchField()->setText(QString::number(++n % 10));
                return PairedRuns::TimeMs([this] { page_->OnSearchUser(); });
            },
            [this, &n] {
                // Reads n without raising it, so the twin looks for the digit the page has just
                // searched. This holds as long as the two callables take turns, the page first.
                const QString text = QString::number(n % 10);
                return PairedRuns::TimeMs([this, &text] {
                    for (int i = 0; i < bare_->count(); ++i) {
                        // The same match test as a plain loop over the rows: each row is hidden or
                        // shown again, so nothing remains from the previous digit.
                        const auto* row = UserSelectListItem::From(bare_->item(i));
                        bare_->setRowHidden(i, !UserSelectList::UserMatches(row->teamId, row->userId, text));
                    }
                });
            });
        runs.Report();
        // Ends with an empty search, so that selectAll does not start on a page still filtered by
        // the last digit.
        page_->SearchField()->clear();
        page_->OnSearchUser();
    }

    void selectAll()
    {
        bool on = false;
        PairedRuns runs(QStringLiteral("removal page: Select All over 5,000 members"),
                        QStringLiteral("within 2x a bare setCheckState pass"));
        runs.Run(
            20,
            [this, &on] {
                // Flips on each run, so checking and unchecking alternate and each run has states
                // to change. The twin reads the same flag afterwards.
                on = !on;
                page_->SelectAllBox()->setChecked(on);
                return PairedRuns::TimeMs([this] { page_->OnCheckSelectAll(); });
            },
            [this, &on] {
                const Qt::CheckState state = on ? Qt::Checked : Qt::Unchecked;
                return PairedRuns::TimeMs([this, state] {
                    // Keeps the list from sending a change signal for each row it sets.
                    const QSignalBlocker blocker(bare_.get());
                    int checked = 0;
                    for (int i = 0; i < bare_->count(); ++i) {
                        // The limit applies to checking alone: a run that checks stops after
                        // kMaxBanish rows, a run that unchecks goes through all of them.
                        if (checked >= FGConfigBanishPage::kMaxBanish && state == Qt::Checked)
                            break;
                        bare_->item(i)->setCheckState(state);
                        ++checked;
                    }
                });
            });
        runs.Report();
    }
};

QTEST_MAIN(BenchFGConfig)
#include "bench_fgconfig.moc"
