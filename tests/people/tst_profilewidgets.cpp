// The short-cut card against scripted searches: accounts found in the cache
// or by one search (then cached), a card that finds only one or nobody, the
// accounts it refuses, and the card closed or deactivated while its
// blocking search runs. (The team list of the team switch is tested with
// the switch, tests/main/tst_switchteam.)

#include "PeopleTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "people/UserShortcutWidget.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace treekit;

namespace {

// One id serves the cached team, the search answers and the cards, so a scripted hit belongs to
// the team the card asks about.
constexpr qint64 kTeam = 9;
constexpr qint64 kDepartment = 90;
// The placeholders let one pattern stand for a search of any team and limit, both when a test
// scripts the answer and when searches() counts the requests.
const QString kSearch = QStringLiteral("/v3/search/{team}/{limit}");

QJsonObject hits(const QJsonArray& users)
{
    return QJsonObject { { "index", kTeam }, { "name", "Dock team" }, { "users", users } };
}

QJsonObject hit(qint64 user, const QString& account)
{
    return QJsonObject {
        { "index", user },          { "name", QStringLiteral("Bot %1").arg(user) },
        { "account", account },     { "status", "approval" },
        { "pc_status", "on_line" }, { "department", QJsonObject { { "index", kDepartment } } }
    };
}

} // namespace

class TestProfileWidgets : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;

    // Puts a colleague with this account into the cache under kTeam. Call it before the card is
    // shown, so that the card can resolve the account without a search.
    void cacheAccount(qint64 user, const QString& account)
    {
        user_info u = colleague(kTeam, user, kDepartment, QStringLiteral("Bot %1").arg(user));
        u.account = account;
        store(u);
    }

    QList<TestRequest> searches() const { return service_->requests("GET", kSearch); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        startDemoUserTreeTests(this);
    }

    // Each test starts with a scripted service and a cached team with one department, but no
    // users. A test adds its own people with cacheAccount() or through a scripted search.
    void init()
    {
        QVERIFY(peoplekit::serveScripted(service_));
        addTeam(kTeam, QStringLiteral("Dock team"));
        store(department(kTeam, kDepartment, 0, QStringLiteral("Dock")));
    }

    void cleanup()
    {
        service_.reset();
        Zentroapi::ClearSession();
    }

    // Runs two cards in turn. The first takes 901 from the cache and searches once for desk-bot;
    // the second must resolve both accounts with no search, which shows that the first one's
    // answer was cached.
    void aCachedAccountNeedsNoSearchAndAFoundOneIsCached()
    {
        cacheAccount(901, QStringLiteral("helper-bot"));
        // 1 << 33 is 8589934592, whose low 32 bits are all zero. An id cut to 32 bits on its way
        // through search, cache or button would become 0, the value of a button without a user.
        const qint64 big = qint64(1) << 33;
        service_->route("GET", kSearch, TestReply::json(hits({ hit(big, "desk-bot") })));
        UserShortcutWidget card;
        card.SetAccounts(kTeam, QStringLiteral("helper-bot"), QStringLiteral("desk-bot"));
        card.show();
        QVERIFY(testkit::settle(*service_));
        QVERIFY(card.isVisible());
        QCOMPARE(UserShortcutWidget::UserOf(card.FirstButton()), quint64(901));
        QCOMPARE(UserShortcutWidget::UserOf(card.SecondButton()), quint64(big));
        QCOMPARE(searches().size(), 1);
        const TestRequest asked = searches().first();
        QCOMPARE(asked.query.queryItemValue("query"), QStringLiteral("desk-bot"));
        QCOMPARE(asked.query.queryItemValue("type"), QStringLiteral("exact"));
        QCOMPARE(pool()->FindUserIdByAccount(quint64(kTeam), QStringLiteral("desk-bot")), quint64(big));

        // Counting restarts here, so the zero below covers the second card alone and not the
        // search the first one made.
        QVERIFY(testkit::startCounting(*service_));
        UserShortcutWidget again;
        again.SetAccounts(kTeam, QStringLiteral("helper-bot"), QStringLiteral("desk-bot"));
        again.show();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(searches().size(), 0);
        QCOMPARE(UserShortcutWidget::UserOf(again.SecondButton()), quint64(big));
    }

    void onlyTheSecondFoundNamesTheOther()
    {
        cacheAccount(903, QStringLiteral("night-bot"));
        // An empty user list is a successful answer that names nobody, unlike the failing answer
        // of the next test. night-bot is cached and needs no answer.
        service_->route("GET", kSearch, TestReply::json(hits({})));
        UserShortcutWidget card;
        card.SetAccounts(kTeam, QStringLiteral("nobody-bot"), QStringLiteral("night-bot"));
        card.show();
        QVERIFY(testkit::settle(*service_));
        QVERIFY(card.isVisible());
        QVERIFY(card.FirstButton()->isHidden());
        QVERIFY(!card.SecondButton()->isHidden());
        // The account not found is named under the found one.
        QVERIFY(card.Notice()->isVisible());
        QCOMPARE(card.Notice()->text(), QStringLiteral("nobody-bot could not be found."));
        // The line shows whole, inside the card.
        const QLabel* notice = card.Notice();
        // A wrapped label needs heightForWidth() at its actual width. With less height its last
        // line would be cut off although the text itself compares equal.
        QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
        QVERIFY(card.rect().contains(notice->geometry()));
        // QRect::bottom() is top + height - 1, so a notice directly under the button passes: a
        // button at 10 with height 30 ends at 39, and a notice may start at 40.
        QVERIFY(notice->geometry().top() > card.SecondButton()->geometry().bottom());
        QCOMPARE(UserShortcutWidget::UserOf(card.SecondButton()), quint64(903));
    }

    // A card that finds nobody used to close unseen: the button did nothing
    // the user could see.
    void aCardThatFindsNobodySaysSo()
    {
        // A failing search counts as not found. Neither account is cached, so the first failure
        // must not stop the second search: two requests are expected.
        service_->route("GET", kSearch, TestReply::json(QJsonObject { { "message", "no" } }, 500));
        // On the heap because WA_DeleteOnClose makes the card delete itself. The guard turns null
        // at that moment and is tested before the card is touched.
        auto* card = new UserShortcutWidget;
        card->setAttribute(Qt::WA_DeleteOnClose);
        card->SetAccounts(kTeam, QStringLiteral("lost-1"), QStringLiteral("lost-2"));
        QPointer<UserShortcutWidget> guard(card);
        card->show();
        QVERIFY(testkit::settle(*service_));
        QVERIFY(guard && card->isVisible());
        QCOMPARE(searches().size(), 2);
        QVERIFY(card->FirstButton()->isHidden() && card->SecondButton()->isHidden());
        QCOMPARE(card->Notice()->text(), QStringLiteral("lost-1, lost-2 could not be found."));
        QVERIFY(card->Notice()->isVisible());
        card->close();
        // Closing deletes the card through the event loop, so the check has to wait for it.
        QTRY_VERIFY(!guard);
    }

    // Each row lacks one of the three values the card needs, so a single gap is enough for the
    // refusal.
    void refusedAccountsLeaveTheButtonsWithoutUser_data()
    {
        QTest::addColumn<qint64>("team");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("no team") << qint64(0) << "a"
                                 << "b";
        QTest::newRow("no first account") << kTeam << ""
                                          << "b";
        QTest::newRow("no second account") << kTeam << "a"
                                           << "";
    }

    // A refused pair is dropped as a whole: the account that was given is not searched for either.
    // The card still opens, with its first button shown and holding user 0.
    void refusedAccountsLeaveTheButtonsWithoutUser()
    {
        QFETCH(qint64, team);
        QFETCH(QString, first);
        QFETCH(QString, second);
        UserShortcutWidget card;
        card.SetAccounts(team, first, second);
        card.show();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(searches().size(), 0);
        QVERIFY(card.isVisible());
        QVERIFY(!card.FirstButton()->isHidden());
        QCOMPARE(UserShortcutWidget::UserOf(card.FirstButton()), quint64(0));
        // A click on a button with user 0 must ask the service for nothing. The check after it
        // counts requests of all kinds, not just searches.
        card.FirstButton()->click();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests().size(), 0);
    }

    // The card used to carry on after its search with the card already
    // closed (and, deleted on close, gone).
    void closedDuringItsSearch_data()
    {
        QTest::addColumn<bool>("deactivate");
        QTest::newRow("Escape") << false;
        QTest::newRow("deactivated") << true;
    }

    // The first search stays unanswered, so the card is closed in the middle of its wait. The test
    // passes when the card is deleted and slow-2 was not asked for.
    void closedDuringItsSearch()
    {
        QFETCH(bool, deactivate);
        service_->route("GET", kSearch, TestReply::never());
        auto* card = new UserShortcutWidget;
        card->setAttribute(Qt::WA_DeleteOnClose);
        card->SetAccounts(kTeam, QStringLiteral("slow-1"), QStringLiteral("slow-2"));
        QPointer<UserShortcutWidget> guard(card);
        // The poll has to run before show(), because the search blocks the code that starts it. It
        // acts once the service has seen the first search, which puts the close inside the wait.
        auto* poll = new QTimer(this);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, this, [this, poll, guard, deactivate] {
            if (searches().isEmpty() || !guard)
                return;
            // deleteLater(), as the timer's own slot is still running; deleting it directly would
            // destroy the lambda under execution.
            poll->deleteLater();
            if (deactivate) {
                // Sent straight to the card, so the case does not depend on a window manager
                // changing the active window.
                QEvent off(QEvent::WindowDeactivate);
                QCoreApplication::sendEvent(guard.data(), &off);
            } else {
                guard->close();
            }
        });
        poll->start();
        card->show();
        QTRY_VERIFY(!guard);
        QVERIFY(testkit::settle(*service_));
        // The second account is never searched for once the card is closed.
        QCOMPARE(searches().size(), 1);
    }
};

ZENTRO_TEST_MAIN(TestProfileWidgets)
#include "tst_profilewidgets.moc"
