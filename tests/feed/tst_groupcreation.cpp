// The group-feed creation window: the name's cleaning, the counters, the
// cover and its size, the members, the limit and every answer of the service.

#include "../main/HeaderTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/EdgeBaseLimits.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "feed/FeedGroupNameDlg.h"
#include "org/TeamPool.h"
#include "pickers/JoinList.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinRadioButton.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The team selected in the session. Its number also ends up in the request path, as
// /v3/feedgroup/7.
constexpr qint64 kTeam = 7;
// Known to TeamPool but not selected; success() uses it to show that no reload is signalled for
// such a team.
constexpr qint64 kOtherTeam = 8;
constexpr qint64 kMe = 1;
const char* const kCreate = "/v3/feedgroup/{team}";

// Answers what the window asks of the application, with a fixed user and a preset image path, and
// keeps the analytics events for success() to compare.
class CreationHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return kMe; }
    // An empty imagePath plays a cancelled choice: the path handed back is empty and the result is
    // false.
    bool SelectImageFiles(QWidget*, QString* path) override
    {
        *path = imagePath;
        return !imagePath.isEmpty();
    }
    void GAnalyticsSendEvent(const QString& category, const QString& action, const QString& label,
                             const QVariantMap&) override
    {
        // The three parts are joined with slashes, so that one string comparison covers a whole
        // event. The map of extra values is ignored.
        events << category + "/" + action + "/" + label;
    }
    QString imagePath;
    QStringList events;
};

// The user ids travel as JSON strings. An id sent as a JSON number would come out as 0 here,
// because toString() gives an empty string for it, and the comparison would fail.
QVector<qint64> bodyUsers(const TestRequest& request)
{
    QVector<qint64> out;
    for (const QJsonValue& v : request.json().value("users").toArray())
        out << v.toString().toLongLong();
    return out;
}

// The cover's change and delete buttons are reached as rectangles inside CoverArea and not as
// widgets, so the click takes a point.
void clickAt(QWidget* widget, const QPoint& at)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// The service, the header and the picture directory serve all tests of the class. init() puts the
// first two back to a known state before each data row, so a row may change routes, limits or the
// image path without undoing it.
class TestGroupCreation : public QObject
{
    Q_OBJECT

    TestService service_;
    AppConfig* config_ = nullptr;
    CreationHeader header_;
    QTemporaryDir dir_;

    // Returns null when the window does not get exposed. QVERIFY cannot be used here, as it leaves
    // the function with a plain return; callers therefore check the pointer before they use it.
    std::unique_ptr<FeedGroupNameDlg> shownDialog(qint64 team = kTeam)
    {
        auto dlg = std::make_unique<FeedGroupNameDlg>();
        dlg->SetTeam(team);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            return nullptr;
        return dlg;
    }

    // Counts the creation requests alone, so other traffic of the client does not disturb the
    // numbers.
    QList<TestRequest> sent() const { return service_.requests("POST", kCreate); }

    // The size is part of the file name, so pictures of different sizes do not overwrite each
    // other. One flat colour is enough, since the tests compare nothing but the size.
    QString imageFile(int width, int height)
    {
        const QString path = dir_.filePath(QStringLiteral("cover_%1x%2.png").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QVERIFY(dir_.isValid());
        config_ = new AppConfig(this);
        QVERIFY(serveClient(service_));
        // The resolver ignores the widget it is given, so every window reaches the same recording
        // header.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        TeamPool::instance()->ClearAll();
        for (qint64 id : { kTeam, kOtherTeam }) {
            team_info team;
            team.index = id;
            team.name = id == kTeam ? "Bluefield" : "Redwood";
            TeamPool::instance()->AddTeam(team);
        }
        // The selection is what success() depends on: a group made in team 7 asks for a reload,
        // one made in team 8 does not.
        SessionState::MainWindowValues().currentTeam = kTeam;
    }

    // The installed pointer refers to a member of this object, so it is withdrawn before the
    // object goes away.
    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    void init()
    {
        // Comes before the clearing below. Traffic still under way from the previous test could
        // otherwise arrive afterwards and be counted in the next one.
        QVERIFY(testkit::settle(service_));
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        service_.clearRoutes();
        service_.clearRequests();
        header_.imagePath.clear();
        header_.events.clear();
        // The limits are global, and limit() lowers one of them to 5; the default values are
        // restored here.
        SetEdgeBaseLimits(edge_base_limits());
        // By default a creation succeeds and returns group 500. A test that needs another answer
        // sets its own route afterwards.
        service_.route("POST", kCreate, TestReply::json(QJsonObject { { "feedgroup", 500 } }));
    }

    void titleAndCreatorRow()
    {
        auto dlg = shownDialog();
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QString("Create a group feed [Bluefield]"));
        QCOMPARE(dlg->NameCounter()->text(), QString("0/60"));
        QCOMPARE(dlg->DescriptionCounter()->text(), QString("0/60"));
        QCOMPARE(dlg->Members()->count(), 1);
        QVERIFY(dlg->Members()->FindById(kMe));
        // A null rectangle means that the creator's row offers no remove mark, so the creator
        // cannot be taken off through it.
        QVERIFY(dlg->Members()->RemoveMarkRect(dlg->Members()->FindById(kMe)).isNull());
        // Private is preselected, and nameCleaning relies on it when it expects ispublic to be 0
        // without having touched the buttons.
        QVERIFY(dlg->PrivateButton()->isChecked());
        QVERIFY(dlg->AccessRow()->isVisible());
    }

    void counters()
    {
        auto dlg = shownDialog();
        QVERIFY(dlg);
        QTest::keyClicks(dlg->NameEdit(), "Design");
        QCOMPARE(dlg->NameCounter()->text(), QString("6/60"));
        // The text goes in as one piece, as a paste would, so the maximum has to hold for more
        // than single key strokes: 70 characters in, 60 kept.
        dlg->DescriptionEdit()->insert(QString(70, QLatin1Char('x')));
        QCOMPARE(dlg->DescriptionEdit()->text().size(), 60);
        QCOMPARE(dlg->DescriptionCounter()->text(), QString("60/60"));
    }

    // An empty "sent" column marks a name that must be refused without a request.
    void nameCleaning_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("spaces and replacement characters only")
            << QString("  ") + QChar(0xFFFC) + "  " + QChar(0xFFFC) << QString();
        QTest::newRow("empty") << QString() << QString();
        // The replacement character turns into a space and the outer spaces are dropped, which
        // leaves "Road map" with a single space in the middle.
        QTest::newRow("replacement character inside")
            << QString(" Road") + QChar(0xFFFC) + "map " << QString("Road map");
    }

    void nameCleaning()
    {
        QFETCH(QString, typed);
        // This local variable hides the method sent(), hence the this->sent() further down.
        QFETCH(QString, sent);
        auto dlg = shownDialog();
        QVERIFY(dlg);
        dlg->NameEdit()->setText(typed);
        dlg->DescriptionEdit()->setText("  About it  ");
        // Queued before the click, because the box for a refused name already opens while the
        // click is being handled.
        MsgBox::AnswerNext(QMessageBox::Ok); // the refusal, or the success box
        QTest::mouseClick(dlg->MakeButton(), Qt::LeftButton);
        // No waiting here: the name is checked on the window's side, and the box has been recorded
        // by the time mouseClick returns.
        if (sent.isEmpty()) {
            QCOMPARE(MsgBox::ShownBoxes().size(), 1);
            QCOMPARE(MsgBox::ShownBoxes().first().text,
                     FeedGroupNameDlg::tr("Please enter a groupfeed name."));
            QVERIFY(!dlg->IsBusy());
            // Without settling first, the next check could pass merely because a request had not
            // arrived yet.
            QVERIFY(testkit::settle(service_));
            QVERIFY(this->sent().isEmpty());
            return;
        }
        // An accepted name goes out over the connection, so its arrival is polled for, up to ten
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(this->sent().size(), 1, 10000);
        const QJsonObject body = this->sent().first().json();
        QCOMPARE(this->sent().first().path, QString("/v3/feedgroup/7"));
        QCOMPARE(body.value("name").toString(), sent);
        QCOMPARE(body.value("description").toString(), QString("About it"));
        QCOMPARE(body.value("ispublic").toInt(), 0);
        // Optional keys are left out when there is nothing to say, not sent with an empty value.
        QVERIFY(!body.contains("coverimage"));
        QVERIFY(!body.contains("invite"));
    }

    // Invited colleagues follow the creator; one already listed is not added twice.
    void membersAndPublic()
    {
        auto dlg = shownDialog();
        QVERIFY(dlg);
        dlg->AddMembers(kTeam, { 5, 3 });
        // 3 and the creator are already listed, so 9 alone is added: 1 + 2 + 1 makes the four rows
        // counted below.
        dlg->AddMembers(kTeam, { 3, kMe, 9 });
        QCOMPARE(dlg->Members()->count(), 4);
        QVector<quint64> ids;
        dlg->Members()->GetJoinUsers(ids);
        // The order of adding is kept, 5 before 3; the list does not sort by id.
        QCOMPARE(ids, (QVector<quint64> { kMe, 5, 3, 9 }));
        QTest::mouseClick(dlg->PublicButton(), Qt::LeftButton);
        QVERIFY(MsgBox::ShownBoxes().isEmpty()); // only the QB edition warns
        dlg->NameEdit()->setText("Open house");
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->MakeButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sent().size(), 1, 10000);
        // The request repeats the order of the list, creator first.
        QCOMPARE(bodyUsers(sent().first()), (QVector<qint64> { kMe, 5, 3, 9 }));
        QCOMPARE(sent().first().json().value("ispublic").toInt(), 1);
    }

    // 2048 by 1000 is halved to 1024 by 500, keeping the proportions, while 300 by 200 is not
    // enlarged. The deleted row leaves its size invalid, as it never gets to the comparison.
    void cover_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("sentSize");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("larger: shrunk to fit 1024") << 2048 << 1000 << QSize(1024, 500) << false;
        QTest::newRow("smaller: its own size") << 300 << 200 << QSize(300, 200) << false;
        QTest::newRow("chosen, then deleted") << 300 << 200 << QSize() << true;
    }

    void cover()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, sentSize);
        QFETCH(bool, deleted);
        auto dlg = shownDialog();
        QVERIFY(dlg);
        // Must be set before the click, since the click asks the header for a file and takes
        // whatever path is stored then.
        header_.imagePath = imageFile(width, height);
        clickAt(dlg->CoverArea(), dlg->ChangeButtonRect().center());
        QCOMPARE(dlg->CoverPath(), header_.imagePath);
        if (deleted) {
            clickAt(dlg->CoverArea(), dlg->DeleteButtonRect().center());
            QVERIFY(dlg->CoverPath().isEmpty());
        }
        dlg->NameEdit()->setText("Pictures");
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->MakeButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sent().size(), 1, 10000);
        const QJsonObject body = sent().first().json();
        // A deleted cover has to disappear from the request altogether, not just from the window.
        QCOMPARE(body.contains("coverimage"), !deleted);
        if (deleted)
            return;
        // The picture travels as base64 text of a JPEG. JPEG does not keep exact pixels, so the
        // size is what gets compared.
        const QImage image
            = QImage::fromData(QByteArray::fromBase64(body.value("coverimage").toString().toLatin1()), "JPG");
        QCOMPARE(image.size(), sentSize);
    }

    // The limit includes the creator: with a maximum of 5, four invited colleagues still fit and a
    // fifth is refused.
    void limit_data()
    {
        QTest::addColumn<int>("members"); // with the creator
        QTest::addColumn<bool>("sent");
        QTest::newRow("at the limit") << 5 << true;
        QTest::newRow("over the limit") << 6 << false;
    }

    void limit()
    {
        QFETCH(int, members);
        QFETCH(bool, sent);
        edge_base_limits limits;
        limits.feed_group_max_usercount = 5;
        SetEdgeBaseLimits(limits);
        auto dlg = shownDialog();
        QVERIFY(dlg);
        QVector<qint64> ids;
        // Starts at 1 because the creator already takes one place. For 5 members it yields 101 to
        // 104, and with the creator that makes five rows.
        for (int i = 1; i < members; ++i)
            ids << 100 + i;
        dlg->AddMembers(kTeam, ids);
        dlg->NameEdit()->setText("Crowd");
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->MakeButton(), Qt::LeftButton);
        if (sent) {
            // The request reaching the service is all this row has to show, so the reply and its
            // box are not waited for.
            QTRY_COMPARE_WITH_TIMEOUT(this->sent().size(), 1, 10000);
            return;
        }
        QCOMPARE(MsgBox::ShownBoxes().first().text, QString("You cannot invite more than 5 people."));
        QVERIFY(!dlg->IsBusy());
        // Gives a request sent by mistake the time to show up before the list is checked for being
        // empty.
        QVERIFY(testkit::settle(service_));
        QVERIFY(this->sent().isEmpty());
    }

    void success_data()
    {
        QTest::addColumn<qint64>("team");
        QTest::addColumn<bool>("reload");
        QTest::newRow("the selected team") << kTeam << true;
        QTest::newRow("another team") << kOtherTeam << false;
    }

    // A successful creation tells the user, closes the window and, for the selected team, signals
    // the new group so that the list can be reloaded.
    void success()
    {
        QFETCH(qint64, team);
        QFETCH(bool, reload);
        // A plain pointer on purpose: WA_DeleteOnClose deletes the window when it closes, and a
        // smart pointer would delete it a second time.
        auto* dlg = new FeedGroupNameDlg;
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->SetTeam(team);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QPointer<FeedGroupNameDlg> guard(dlg);
        // The spy keeps its own copy of the arguments, so it can still be read below when the
        // window no longer exists.
        QSignalSpy spy(dlg, &FeedGroupNameDlg::sig_ReloadFeedGroupList);
        dlg->NameEdit()->setText("Launch");
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->MakeButton(), Qt::LeftButton);
        // The guard turning null shows that the window closed and was deleted. From here on dlg
        // must not be touched.
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text, FeedGroupNameDlg::tr("Create succeed a feed group."));
        QCOMPARE(spy.size(), reload ? 1 : 0);
        // 500 is the group number from the reply that init() routes.
        if (reload)
            QCOMPARE(spy.first(), (QList<QVariant> { qulonglong(kTeam), qulonglong(500) }));
        // One event is recorded per creation, whichever team it was for.
        QCOMPARE(header_.events, QStringList { "02_Groupfeed/0205_Groupfeed_Create/020501_Groupfeed" });
    }

    void refusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("409 name taken")
            << 409 << QJsonObject { { "error", "already_exists" } }
            << FeedGroupNameDlg::tr("aleady exist groupname.\nretry input groupname.");
        QTest::newRow("400") << 400 << QJsonObject { { "error", "bad_request" } }
                             << FeedGroupNameDlg::tr("groupFeed name can be entered only text.");
        QTest::newRow("413 without a maximum") << 413 << QJsonObject { { "error", "max_usercount" } }
                                               << FeedGroupNameDlg::tr("Too many users in group.");
        // The number told to the user is the 30 from the reply, not the maximum among the client's
        // own limits.
        QTest::newRow("413 with a maximum")
            << 413 << QJsonObject { { "error", "max_usercount" }, { "max_usercount", 30 } }
            << "You cannot invite more than 30 people.";
        QTest::newRow("403 without users") << 403 << QJsonObject { { "error", "no_permission" } }
                                           << FeedGroupNameDlg::tr("You do not have permission.");
        // The refused ids, 1 and 5, are everyone in the window, so no one is left to go on with
        // and no question is asked. They are JSON numbers here and a string in someRefused(); both
        // forms must be understood.
        QTest::newRow("403 everyone refused")
            << 403 << QJsonObject { { "error", "invalid_users" }, { "invalid_users", QJsonArray { kMe, 5 } } }
            << FeedGroupNameDlg::tr("This user can not be invited.");
        QTest::newRow("500") << 500 << QJsonObject() << FeedGroupNameDlg::tr("Unknown error has occurred.");
    }

    // Every refusal is told and leaves the window editable with its input.
    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        // Replaces the successful route that init() has set.
        service_.route("POST", kCreate, TestReply::json(body, status));
        auto dlg = shownDialog();
        QVERIFY(dlg);
        // With the creator this makes members 1 and 5, exactly the ids that the "everyone refused"
        // row names.
        dlg->AddMembers(kTeam, { 5 });
        dlg->NameEdit()->setText("Taken");
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->MakeButton(), Qt::LeftButton);
        // Looked at before the test waits for the reply: while the request is open a second
        // creation is blocked, but the user can still cancel.
        QVERIFY(dlg->IsBusy());
        QVERIFY(!dlg->MakeButton()->isEnabled());
        QVERIFY(dlg->CancelButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 1, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text, message);
        QVERIFY(!dlg->IsBusy());
        QVERIFY(dlg->MakeButton()->isEnabled());
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->NameEdit()->text(), QString("Taken"));
        QCOMPARE(dlg->Members()->count(), 2);
        // A refusal is not followed by another attempt of the window's own accord.
        QCOMPARE(sent().size(), 1);
    }

    // The "requests" column is also the number of boxes. Yes gives the question and the success
    // box, two of each; no gives the question alone, one of each.
    void someRefused_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("requests");
        QTest::newRow("yes: sent again without them") << int(QMessageBox::Yes) << 2;
        QTest::newRow("no: nothing more") << int(QMessageBox::No) << 1;
    }

    void someRefused()
    {
        QFETCH(int, answer);
        QFETCH(int, requests);
        // The first request is refused because of user 5, and a second one, if it comes, creates
        // group 501.
        service_.routeSequence(
            "POST", kCreate,
            { TestReply::json(
                  QJsonObject { { "error", "invalid_users" }, { "invalid_users", QJsonArray { "5" } } }, 403),
              TestReply::json(QJsonObject { { "feedgroup", 501 } }) });
        auto* dlg = new FeedGroupNameDlg;
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<FeedGroupNameDlg> guard(dlg);
        dlg->SetTeam(kTeam);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        dlg->AddMembers(kTeam, { 5, 6 });
        dlg->NameEdit()->setText("Partly");
        // Answers are used in the order they are queued: this one is for the question, the next
        // for the success box. After a "no" the second stays unused until init() clears it.
        MsgBox::AnswerNext(answer);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->MakeButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sent().size(), requests, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), requests, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 FeedGroupNameDlg::tr(
                     "Someone can not be invited. Are you sure you want to proceed except this user?"));
        QCOMPARE(MsgBox::ShownBoxes().first().buttonTexts,
                 (QStringList { FeedGroupNameDlg::tr("yes"), FeedGroupNameDlg::tr("no") }));
        if (requests == 2) {
            // From 1, 5 and 6 the refused 5 is left out, and the others keep their order.
            QCOMPARE(bodyUsers(sent().at(1)), (QVector<qint64> { kMe, 6 }));
            QTRY_VERIFY_WITH_TIMEOUT(!guard, 10000);
        } else {
            // Time for an unwanted second request to arrive, so that the count of one means
            // something.
            QVERIFY(testkit::settle(service_));
            QCOMPARE(sent().size(), 1);
            QVERIFY(guard && !guard->IsBusy());
            // Declining changes nothing in the window: the creator, 5 and 6 are all still listed.
            QCOMPARE(guard->Members()->count(), 3);
            // The window was never closed, so WA_DeleteOnClose has not acted and the test deletes
            // it itself.
            delete guard.data();
        }
    }
};

ZENTRO_TEST_MAIN(TestGroupCreation)
#include "tst_groupcreation.moc"
