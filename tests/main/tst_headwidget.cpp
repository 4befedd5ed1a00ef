// The header as a widget, offscreen and without a session: its tree and
// sizes at two scale factors, what the constructor hides, the menu's
// entries, the shortcuts, the write button's corner, the painted strips,
// the refresh timer, the chat openers and the display texts of users.

#include "../common/EnglishAtScale.h"
#include "HeaderTestKit.h"
#include "Settle.h"
#include "TestClock.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "app/AppConfig.h"
#include "app/HCustomBtnController_base.h"
#include "app/VersionDlg.h"
#include "chat/RoomListDlg.h"
#include "common/AppFont.h"
#include "common/FetchGate.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "customer/user_extra.h"
#include "feed/GroupListWidget.h"
#include "feed/RecentFeedWidget.h"
#include "image/DpiScale.h"
#include "main/ChangeViewWidget.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "main/TeamLinkMenu.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QAction>
#include <QBoxLayout>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

// Checks the header mostly on a new instance per case, built after the case has set the edition,
// flags, scale factor or language that construction reads. The chat cases use
// HeadWidget::instance() instead and watch the requests that reach a local TestService. Behaviour
// without a visible result is read from the trace log, whose reader gives an empty array when
// there is no file to open. The team cache, the current team, the scale factor and the log outlive
// a header, so init() resets them before every case and data row.
QByteArray readLog()
{
    QFile f(TraceLogFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The header's own filter, reachable for the pass-through check.
class FilterProbe : public HeadWidget
{
public:
    using HeadWidget::eventFilter;
};

// Hidden entries are listed too, since only separators are told apart. This suits checks of the
// menu's make-up and order; visibility has to be checked on the action itself.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// The client pointed at the service, which makes room 5 for every post_room.
bool serveRoomPosts(TestService& service)
{
    // The result is handed back for the caller to check with QVERIFY, which returns without a
    // value and so cannot stand in a function returning bool.
    if (!serveClient(service))
        return false;
    service.route("POST", "/v3/room/{team}", TestReply::json(QJsonObject { { "room", 5 } }));
    return true;
}

// The member ids of a post_room request's body.
QVector<qint64> postedUsers(const TestRequest& request)
{
    // The ids travel as JSON strings: a body with "users":["7","8"] gives 7 and 8. An id sent as a
    // JSON number would come out as 0, because toString() is empty for it, and the comparison
    // would fail. A body without "users" gives an empty list.
    QVector<qint64> users;
    for (const QJsonValue& v : QJsonDocument::fromJson(request.body).object().value("users").toArray())
        users.append(v.toString().toLongLong());
    return users;
}

// Counts exact matches only, so the blended pixels at the edge of smoothed text are left out. The
// cases therefore compare against low thresholds such as 20 and not against the area of the text.
// A pixel's alpha is dropped when it is turned into a QColor.
int countColour(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) == colour;
    }
    return n;
}

// An edition's side buttons as the rosbi edition has them, the fifth the
// notices, all shown.
class NoticesButtons : public HCustomBtnController_base
{
public:
    // The tips are taken by button index, and there are six of them, so ButtonCount() must not
    // exceed six. The fifth tip belongs to customerBtn5_, whose text
    // givenWayButtonsKeepTheirCounts() looks for in the menu.
    void SetButtons(const QVector<QPushButton*>& buttons) override
    {
        SetButtonList(buttons);
        const char* const tips[] = { "Refresh", "E-mail", "Note", "Approval", "Notices", "Talk" };
        for (int i = 0; i < ButtonCount(); ++i) {
            Button(i)->setToolTip(QLatin1String(tips[i]));
            Button(i)->show();
        }
    }
    // Nothing to do in either method: the case clicks no side button, and SetButtons() has already
    // shown them.
    void OnClickButton(int) override { }
    void ShowButtons() override { }
    // The purposes stand in the same order as the tips in SetButtons(). "notices" is the fifth,
    // and it marks that button as the counterpart of the menu's own notices entry.
    QStringList ButtonPurposes() const override
    {
        return { QStringLiteral("refresh"),  QStringLiteral("mail"),    QStringLiteral("note"),
                 QStringLiteral("approval"), QStringLiteral("notices"), QStringLiteral("messenger") };
    }
};

} // namespace

class TestHeadWidget : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;

    // The header reads the edition, the feature flags and the scale factor while it is built, so a
    // case sets them before calling this. The caller owns the header, and it goes when the case
    // returns, even after a failed check.
    std::unique_ptr<HeadWidget> freshHeader() { return std::make_unique<HeadWidget>(); }

    // A deferred delete waits for the event loop, and the closed window would still exist when the
    // next line of a case runs. Sending those events by hand makes sure the next search opens a
    // new window and does not raise the old one.
    static void closeSearchWindow(HeadWidget* head)
    {
        head->CloseSearchWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        // Resources linked in from a static library have to be registered by name before they can
        // be used.
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        // Several cases wait for or search lines of the trace log, so tracing must be on before
        // any header is made.
        SetTraceLevel(2);
    }

    // Runs before every data row as well, and undoes what a row that failed half-way may have left
    // behind. The log is removed so that a search in it cannot find a line written by an earlier
    // row.
    void init()
    {
        SetDpiScaleFactor(1.0f);
        config_->customType = 0;
        config_->useTodo = config_->useSchedule = config_->useCloudDrive = true;
        QFile::remove(TraceLogFilePath());
        TeamPool::instance()->ClearAll();
        MainWindow::SetCurrentTeamId(0, false);
    }

    // The shared header has no parent and is therefore a window of its own. Cases that call
    // instance() work on this one object, so its state passes from one of them to the next.
    void singletonIsMadeOnce()
    {
        HeadWidget* first = HeadWidget::instance();
        QVERIFY(first);
        QCOMPARE(HeadWidget::instance(), first);
        QVERIFY(!first->parentWidget());
    }

    // The three feature rows switch off one flag each, so a flag that hid the wrong button would
    // show up. Edition 3 keeps the buttons and changes only the drive's tool tip.
    void constructionHidesTheSessionParts_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("todo");
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<QString>("cloudTip");
        const QString drive = HeadWidget::tr("Drive");
        QTest::newRow("standard") << 0 << true << true << true << drive;
        QTest::newRow("no to-dos") << 0 << false << true << true << drive;
        QTest::newRow("no schedules") << 0 << true << false << true << drive;
        QTest::newRow("no drive") << 0 << true << true << false << drive;
        QTest::newRow("edition 3") << 3 << true << true << true << HeadWidget::tr("Open DOVRA folder");
    }

    // The configuration is set before freshHeader(), since the constructor decides what to hide.
    void constructionHidesTheSessionParts()
    {
        QFETCH(int, edition);
        QFETCH(bool, todo);
        QFETCH(bool, schedule);
        QFETCH(bool, cloud);
        QFETCH(QString, cloudTip);
        config_->customType = edition;
        config_->useTodo = todo;
        config_->useSchedule = schedule;
        config_->useCloudDrive = cloud;
        auto head = freshHeader();
        const HeadWidgetForm& ui = head->Form();
        // The header has not been shown, so isVisible() would be false for every child. isHidden()
        // is true only for a child that was hidden explicitly, which is what the constructor has
        // to do.
        for (QWidget* w :
             { ui.buttonWidget_, ui.groupWidget_, ui.recentFeedBaseWidget_, ui.miniButtonWidget_ })
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(ui.publicGroupButton_->isHidden());
        QCOMPARE(ui.todoButton_->isHidden(), !todo);
        QCOMPARE(ui.scheduleButton_->isHidden(), !schedule);
        QCOMPARE(ui.cloudButton_->isHidden(), !cloud);
        QCOMPARE(ui.cloudButton_->toolTip(), cloudTip);
        for (QWidget* w : { ui.customerBtn1_, ui.customerBtn2_, ui.customerBtn3_, ui.customerBtn4_,
                            ui.customerBtn5_, ui.customerBtn6_ })
            QVERIFY(w->isHidden());
        QVERIFY(head->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(ui.makeGroupButton_->text(), HeadWidget::tr("MakeGroup"));
        QCOMPARE(ui.publicGroupButton_->text(), HeadWidget::tr("Public GroupFeed"));
        QCOMPARE(ui.profileWidget_->toolTip(),
                 HeadWidget::tr("Team info and switch") + QStringLiteral(" (F12)"));
        QCOMPARE(ui.searchButton_->toolTip(), HeadWidget::tr("search") + QStringLiteral(" (F3)"));
        QCOMPARE(ui.menuButton_->toolTip(), HeadWidget::tr("See more menu"));
        // This button carries its hint in hoverText and has no ordinary tool tip after
        // construction. It gets one in OnLanguageChanged(), as languageChangeSetsTheTextsAgain()
        // checks.
        QVERIFY(ui.minimodeBtn_->toolTip().isEmpty());
        QCOMPARE(ui.minimodeBtn_->hoverText, HeadWidget::tr("Switch minimode"));
        // The splitter's panes keep their order.
        QCOMPARE(ui.splitter->widget(0), ui.groupWidget_);
        // The order matters beyond the looks: RestoreSplitterSizes() gives out widths by position,
        // the first pane being the groups, the second the feed and the third the view on the
        // right.
        QCOMPARE(ui.splitter->widget(1), ui.recentFeedBaseWidget_);
        QCOMPARE(ui.splitter->widget(2), static_cast<QWidget*>(head->GetChangeViewWidget()));
        QVERIFY(ui.horizontalLayout_6->isEmpty());
    }

    void geometryAtTheScaleFactor_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("rightMargin");
        QTest::addColumn<int>("write");
        QTest::addColumn<int>("miniColumn");
        QTest::newRow("text scale 100") << 1.0f << 55 << 40 << 2 << 10 << 52 << 50;
        // Scaled values are cut and not rounded: 55 * 1.5 = 82.5 gives 82. In the row for 0.8 only
        // the write button shrinks, to 52 * 0.8 = 41.6, cut to 41.
        QTest::newRow("text scale 150") << 1.5f << 82 << 60 << 3 << 15 << 78 << 75;
        // Below 1 the tree is left alone; single values still follow the factor.
        QTest::newRow("factor 0.8") << 0.8f << 55 << 40 << 2 << 10 << 41 << 50;
    }

    // The factor must be set before the header is built. The write button sits in the scaled tree
    // but has a size of its own, so scaling it twice at 1.5 would give 117 where 78 is expected.
    // The separators follow the tree and stay as they are below 1: at 1.5 they measure 1 by 45,
    // since int(1.5) is 1, and at 0.8 they stay 1 by 30.
    void geometryAtTheScaleFactor()
    {
        QFETCH(float, factor);
        QFETCH(int, bar);
        QFETCH(int, button);
        QFETCH(int, spacing);
        QFETCH(int, rightMargin);
        QFETCH(int, write);
        QFETCH(int, miniColumn);
        SetDpiScaleFactor(factor);
        auto head = freshHeader();
        const HeadWidgetForm& ui = head->Form();
        QCOMPARE(ui.buttonWidget_->minimumHeight(), bar);
        QCOMPARE(ui.buttonWidget_->maximumHeight(), bar);
        for (QWidget* w :
             { static_cast<QWidget*>(ui.menuButton_), static_cast<QWidget*>(ui.noteButton_),
               static_cast<QWidget*>(ui.minimodeBtn_), static_cast<QWidget*>(ui.customerBtn6_),
               static_cast<QWidget*>(ui.profileWidget_), static_cast<QWidget*>(ui.miniSearchBtn_) }) {
            QCOMPARE(w->minimumSize(), QSize(button, button));
            QCOMPARE(w->maximumSize(), QSize(button, button));
        }
        QCOMPARE(ui.horizontalLayout->spacing(), spacing);
        QCOMPARE(ui.horizontalLayout->contentsMargins(), QMargins(0, 0, rightMargin, 0));
        QCOMPARE(ui.miniButtonWidget_->maximumWidth(), miniColumn);
        // The separators: 1 x 30 at 100 %, white at a quarter.
        QCOMPARE(ui.line_1->maximumSize(), QSize(int(1 * qMax(1.0f, factor)), int(30 * qMax(1.0f, factor))));
        QVERIFY(ui.line_2->styleSheet().contains("rgba(255, 255, 255, 25%)"));
        // Scaled once, although it sits in the scaled tree.
        QCOMPARE(head->WriteButton()->size(), QSize(write, write));
        SetDpiScaleFactor(1.0f);
    }

    // The sizes at 100 % grow and then shrink again, so the button has to follow the corner in
    // both directions.
    void writeButtonKeepsToTheFeedCorner_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::newRow("100") << 1.0f << QList<QSize> { QSize(1100, 650), QSize(1500, 900), QSize(1200, 700) };
        QTest::newRow("150") << 1.5f << QList<QSize> { QSize(1700, 1000), QSize(2100, 1200) };
    }

    // The window is resized; the button stays 25 by 20 (scaled) inside the
    // feed area's bottom-right corner.
    void writeButtonKeepsToTheFeedCorner()
    {
        QFETCH(float, factor);
        QFETCH(QList<QSize>, sizes);
        SetDpiScaleFactor(factor);
        auto head = freshHeader();
        RecentFeedWidget* feed = head->Form().recentFeedWidget_;
        QPushButton* write = head->WriteButton();
        // The button is a child of the feed area, so its pos() is in the feed's coordinates and
        // can be compared with the feed's rect() directly.
        QCOMPARE(write->parentWidget(), static_cast<QWidget*>(feed));
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        QVERIFY(write->isVisible());
        for (const QSize& size : sizes) {
            head->resize(size);
            // Worked out afresh on every try, because the layout settles through events after
            // resize() has returned. In a feed area 500 by 600 at factor 1, a button of 52 belongs
            // at x = 499 - 52 - 25 = 422 and y = 599 - 52 - 20 = 527.
            const auto placed = [&] {
                const QRect r = feed->rect();
                return write->pos()
                    == QPoint(r.right() - write->width() - DpiScaled(25),
                              r.bottom() - write->height() - DpiScaled(20));
            };
            QTRY_VERIFY2(placed(), qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
            QVERIFY(feed->width() > 0 && feed->height() > 0);
        }
        SetDpiScaleFactor(1.0f);
    }

    // An event filter that returns true swallows the event. A press swallowed here would make a
    // tab or button dead, so presses must pass even on objects whose painting the header handles
    // itself. The filter is called directly and nothing is delivered, so one event object can
    // serve for several widgets.
    void filterPassesOtherEvents()
    {
        FilterProbe head;
        const HeadWidgetForm& ui = head.Form();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QResizeEvent resize(QSize(10, 10), QSize(5, 5));
        QPaintEvent paint(QRect(0, 0, 1, 1));
        for (QObject* o :
             { static_cast<QObject*>(ui.titleWidget_), static_cast<QObject*>(ui.toolWidget_),
               static_cast<QObject*>(ui.newsFeedButton_), static_cast<QObject*>(ui.makeGroupButton_),
               static_cast<QObject*>(ui.recentFeedWidget_), static_cast<QObject*>(ui.groupWidget_) })
            QVERIFY2(!head.eventFilter(o, &press), qPrintable(o->objectName()));
        // The group column's resize goes on to the column; a stranger's events are never taken.
        QVERIFY(!head.eventFilter(ui.groupWidget_, &resize));
        QVERIFY(!head.eventFilter(ui.splitter, &paint));
        QVERIFY(!head.eventFilter(&head, &paint));
    }

    // A tab or group button whose title its column cuts shows the whole
    // title on hover; one whose title is whole shows no tip.
    void cutTitlesShowOnHover_data()
    {
        // An empty title means that the button holds its title as ordinary text and the case reads
        // it from there. The other rows name the title, because those tabs paint it and keep no
        // text.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("group list") << "groupListBtn_" << HeadWidget::tr("GroupList");
        QTest::newRow("news feed") << "newsFeedButton_" << HeadWidget::tr("NewsFeed");
        QTest::newRow("my posts") << "myPageButton_" << HeadWidget::tr("MyFeed");
        QTest::newRow("bookmarks") << "bookMarkButton_" << HeadWidget::tr("BookMark");
        QTest::newRow("new group feed") << "makeGroupButton_" << QString();
        QTest::newRow("public group feeds") << "publicGroupButton_" << QString();
        QTest::newRow("colleagues") << "viewButton1_" << ChangeViewWidget::tr("Partner");
        QTest::newRow("conversations") << "viewButton2_" << ChangeViewWidget::tr("Conversation");
    }

    void cutTitlesShowOnHover()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        auto head = freshHeader();
        head->resize(1100, 650);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        auto* tab = head->findChild<QPushButton*>(button);
        QVERIFY(tab);
        if (title.isEmpty())
            title = tab->text();
        QVERIFY(!title.isEmpty());
        // Paints the tab at its current width first, then sends the tool tip event straight to it,
        // without moving a mouse or waiting for the hover delay. QWidget ignores such an event
        // when it has no tip, so the accepted state tells whether one was shown.
        const auto hover = [tab] {
            tab->repaint();
            const QPoint at = tab->rect().center();
            QHelpEvent help(QEvent::ToolTip, at, tab->mapToGlobal(at));
            QCoreApplication::sendEvent(tab, &help);
            return help.isAccepted();
        };
        // Three times the title's width leaves room for the picture and the margins too. The
        // second width, 30 scaled pixels, is too small for the title.
        tab->setFixedWidth(QFontMetrics(tab->font()).horizontalAdvance(title) * 3);
        QVERIFY(!hover());
        QCOMPARE(QToolTip::text(), QString());
        tab->setFixedWidth(DpiScaled(30));
        QVERIFY(hover());
        QTRY_COMPARE(QToolTip::text(), title);
        // The tool tip belongs to the whole application, and the next row starts by checking that
        // none is shown.
        QToolTip::hideText();
    }

    // NeedsInitView() is true from construction, is cleared by the first show and is set again by
    // EndSession(). The request count follows it: 0 before the show, 1 after it, still 1 after
    // hiding and showing again, and 2 once a session has ended in between. Without the flag, each
    // return of the window would load the groups again.
    void firstShowResetsTheViewOnce()
    {
        auto head = freshHeader();
        GroupListWidget* groups = head->Form().groupListWidget_;
        QVERIFY(head->NeedsInitView());
        QCOMPARE(groups->RequestCount(), 0); // nothing is asked before the first show
        head->resize(1100, 650);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        QCOMPARE(groups->RequestCount(), 1);
        QVERIFY(!head->NeedsInitView());
        QVERIFY(head->Form().buttonWidget_->isVisible());
        QVERIFY(head->Form().groupWidget_->isVisible());
        QVERIFY(head->Form().recentFeedBaseWidget_->isVisible());
        QVERIFY(!head->Form().miniButtonWidget_->isVisible());
        QCOMPARE(head->SelectedTabButton(), static_cast<QWidget*>(head->Form().newsFeedButton_));
        head->hide();
        head->show();
        QCOMPARE(groups->RequestCount(), 1);
        // A session's end arms it again.
        head->EndSession();
        head->hide();
        head->show();
        QCOMPARE(groups->RequestCount(), 2);
    }

    // Joins of groups the list does not hold reload it one request at a
    // time: the first at once, what comes while it is out or within the
    // gathering delay after it once more. Joins that keep coming (one each
    // 100 ms for 3 s) cost about one request per delay, not none until they
    // stop, nor one each.
    void groupListRefreshIsCoalesced()
    {
        TestService service;
        QVERIFY(serveClient(service));
        service.route("GET", "/v3/feedgroups/{team}",
                      TestReply::json(QJsonObject { { "feedgroups", QJsonArray() } }));
        // With a manual clock, time moves only through advance(). The gathering delay then runs
        // out at known points, however slow the machine is.
        testkit::TestClock clock(testkit::TestClock::Manual);
        MainWindow::SetCurrentTeamId(4, false);
        auto head = freshHeader();
        GroupListWidget* groups = head->Form().groupListWidget_;
        // Requests made by building the header must be over before the counts are taken. The
        // header's count in before and the service's count from startCounting() have to begin at
        // the same moment, because they are compared further down.
        QVERIFY(testkit::settle(service));
        const int before = groups->RequestCount();
        QVERIFY(testkit::startCounting(service));
        head->ScheduleFeedGroupsRefresh(5);
        // Checked without moving the clock: the first join is asked for at once and does not wait
        // for the gathering delay.
        QCOMPARE(groups->RequestCount(), before + 1);
        constexpr int kJoins = 30;
        // Each round lets a request that is out be answered before time goes on, so a join meets
        // either the delay or a free gate. The groups 6 to 35 are not in the list, which was
        // answered empty.
        for (int i = 0; i < kJoins; ++i) {
            head->ScheduleFeedGroupsRefresh(6 + i);
            QVERIFY(testkit::settle(service));
            clock.advance(100);
        }
        clock.advance(FetchGate::kGatherMs);
        QVERIFY(testkit::settle(service));
        const int fetches = service.requests("GET", "/v3/feedgroups/{team}").size();
        QCOMPARE(groups->RequestCount() - before, fetches);
        // Thirty joins 100 ms apart cover 3000 ms. With a delay of, say, 500 ms the upper bound
        // would be 2 + 3000 / 500 = 8 requests, against 31 joins made. The 2 allows for the first
        // request and the one after the last join. The lower bound of 3 fails a refresh that waits
        // until the joins stop.
        QVERIFY2(fetches >= 3 && fetches <= 2 + kJoins * 100 / FetchGate::kGatherMs,
                 qPrintable(QString::number(fetches)));
        // A group the list already holds as joined asks for nothing.
        groups->SetFeedGroups(groupRecords(4, { 7 }), 4, 0);
        // Lets the delay pass before the join of group 7, so that the missing request is due to
        // the list holding the group and not to the gate holding it back.
        clock.advance(FetchGate::kGatherMs);
        head->ScheduleFeedGroupsRefresh(7);
        QVERIFY(testkit::settle(service));
        QCOMPARE(service.requests("GET", "/v3/feedgroups/{team}").size(), fetches);
    }

    // On a row too narrow for them the buttons stand in the menu with their
    // counts; the edition's notices button stands there once, in the menu's
    // own notices entry, with its count, and that entry is its own again
    // when the button is back.
    void givenWayButtonsKeepTheirCounts()
    {
        // Set before the header is made and removed at the end of the case, because init() does
        // not touch the controller.
        config_->SetButtonController(new NoticesButtons);
        auto head = freshHeader();
        head->InitCustomerButtons();
        const HeadWidgetForm& ui = head->Form();
        // Three different counts, so that a number in the menu can be traced to its button. The
        // to-do button gets none and must appear without brackets.
        ui.customerBtn5_->count = 3;
        ui.noteButton_->count = 20;
        ui.voteButton_->count = 27;
        head->resize(1100, 650);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        auto* notices = head->findChild<QAction*>("noticeAction_");
        const QString noticesText = notices->text();
        QVERIFY(!ui.customerBtn5_->isHidden());
        // The width is the header's own minimum, where the row no longer has room for all its
        // buttons. Which of them gives way is decided during the layout, hence the wait.
        head->resize(head->minimumWidth(), 650);
        QTRY_VERIFY(ui.customerBtn5_->isHidden());
        // The menu is opened once before its texts are read, so that they are checked as a user
        // would find them.
        head->MainMenu()->popup(QPoint(0, 0));
        head->MainMenu()->hide();
        const QStringList texts = menuTexts(head->MainMenu());
        QVERIFY2(texts.contains(ui.noteButton_->toolTip() + " (20)"), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(ui.voteButton_->toolTip() + " (27)"), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(ui.todoButton_->toolTip()), qPrintable(texts.join('|')));
        // The count is added to the menu's entry and not to its stored wording: "notices" becomes
        // "notices (3)", and after the header is widened again it must read "notices" once more.
        QCOMPARE(notices->text(), noticesText + " (3)");
        // No entry of its own beside the menu's.
        for (QAction* action : head->MainMenu()->actions())
            QVERIFY2(action == notices || !action->text().startsWith(ui.customerBtn5_->toolTip()),
                     qPrintable(action->text()));
        head->resize(1100, 650);
        QTRY_VERIFY(!ui.customerBtn5_->isHidden());
        QCOMPARE(notices->text(), noticesText);
        // The header goes while the controller that was given its buttons is still set; only then
        // is the standard state put back.
        head.reset();
        config_->SetButtonController(nullptr);
    }

    // Lists entries that are hidden as well, such as the admin page, because menuTexts() does not
    // look at visibility. The last separator is part of the expected menu.
    void menuEntries_data()
    {
        QTest::addColumn<QStringList>("texts"); // the header's source texts, "-" a separator
        // The standard edition lists no external tools, so no tool entry
        // and no extra separator appear.
        QTest::newRow("standard") << QStringList { "link",
                                                   "-",
                                                   "notices",
                                                   "homepage",
                                                   "customer support",
                                                   "make team",
                                                   "-",
                                                   "about",
                                                   "config",
                                                   "Check update",
                                                   "-",
                                                   "switch to lock mode",
                                                   "Admin page",
                                                   "Password Change",
                                                   "logout",
                                                   "quit",
                                                   "-" };
    }

    // The row holds source texts, which are translated here in the header's own context, so the
    // case holds in any language; "-" stands for a separator and is left as it is. The rules are
    // then applied once more with UpdateMenuPermissions(), which must not offer anything new while
    // no one is signed in.
    void menuEntries()
    {
        QFETCH(QStringList, texts);
        QVERIFY(config_->ToolLaunchers().isEmpty());
        auto head = freshHeader();
        QStringList shown;
        for (const QString& text : texts)
            shown << (text == QLatin1String("-") ? text : HeadWidget::tr(text.toUtf8().constData()));
        QCOMPARE(menuTexts(head->MainMenu()), shown);
        // Before any sign-in: logout disabled, lock hidden; the rules keep that.
        auto* logout = head->findChild<QAction*>("logoutAction_");
        auto* lock = head->findChild<QAction*>("lockAction_");
        QVERIFY(!logout->isEnabled());
        QVERIFY(!lock->isVisible());
        head->UpdateMenuPermissions();
        QVERIFY(!logout->isEnabled());
        QVERIFY(!lock->isVisible());
        QVERIFY(!head->findChild<QAction*>("adminAction_")->isVisible());
        QVERIFY(!head->findChild<QAction*>("makeTeamAction_")->isVisible());
        QVERIFY(head->findChild<QAction*>("quitAction_")->isEnabled());
        QVERIFY(head->findChild<QAction*>("passwordAction_")->isVisible());
        // The link entry shows only with a team link.
        QVERIFY(!head->GetTeamLinkMenu()->menuAction()->isVisible());
    }

    // The entry gets its text when the header is built, so the edition is set first.
    void editionFourNamesTheNotices()
    {
        config_->customType = 4;
        auto head = freshHeader();
        QCOMPARE(head->findChild<QAction*>("noticeAction_")->text(), config_->ApplicationName() + " notices");
    }

    // Each text is overwritten with "x" first, so one that the language change forgets stands out.
    // The news tab has to end up without text, because its title is painted and a text of its own
    // would be drawn by the button as well. Two tips differ from those after construction: the
    // mini mode button gets one at all, and the menu button's becomes the shorter "menu".
    void languageChangeSetsTheTextsAgain()
    {
        auto head = freshHeader();
        const HeadWidgetForm& ui = head->Form();
        head->findChild<QAction*>("passwordAction_")->setText("x");
        ui.noteButton_->setToolTip("x");
        ui.makeGroupButton_->setText("x");
        ui.newsFeedButton_->setText("x");
        head->OnLanguageChanged();
        QCOMPARE(head->findChild<QAction*>("passwordAction_")->text(), HeadWidget::tr("Password Change"));
        QCOMPARE(ui.noteButton_->toolTip(), HeadWidget::tr("NoteBox"));
        QCOMPARE(ui.makeGroupButton_->text(), HeadWidget::tr("MakeGroup"));
        QVERIFY(ui.newsFeedButton_->text().isEmpty());
        QCOMPARE(ui.minimodeBtn_->toolTip(), HeadWidget::tr("MiniMode"));
        QCOMPARE(ui.menuButton_->toolTip(), HeadWidget::tr("menu"));
        QCOMPARE(head->GetTeamLinkMenu()->title(), HeadWidget::tr("link"));
    }

    // Which shortcut fires from which window before anyone signs in.
    void shortcuts_data()
    {
        // F1 and F4 work from any window of the program, while F3, F12 and Ctrl+Alt+A need the
        // header's window to be active. Each key with both rows shows its reach: it fires in the
        // header, and elsewhere only if it is meant for the whole program.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("fromHeader");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("fires");
        const int ctrlAltA = int(Qt::CTRL | Qt::ALT | Qt::Key_A);
        QTest::newRow("F3 in the header") << int(Qt::Key_F3) << true << "searchAction_" << true;
        QTest::newRow("F3 elsewhere") << int(Qt::Key_F3) << false << "searchAction_" << false;
        QTest::newRow("F4 in the header") << int(Qt::Key_F4) << true << "configAction_" << true;
        QTest::newRow("F4 elsewhere") << int(Qt::Key_F4) << false << "configAction_" << true;
        QTest::newRow("F1 elsewhere") << int(Qt::Key_F1) << false << "aboutAction_" << true;
        QTest::newRow("F12 in the header") << int(Qt::Key_F12) << true << "teamSwitchShortcut" << true;
        QTest::newRow("F12 elsewhere") << int(Qt::Key_F12) << false << "teamSwitchShortcut" << false;
        QTest::newRow("Ctrl+Alt+A in the header") << ctrlAltA << true << "customerBtn2Shortcut" << true;
        QTest::newRow("Ctrl+Alt+A elsewhere") << ctrlAltA << false << "customerBtn2Shortcut" << false;
        // The lock action is hidden until a sign-in, so its shortcut is dead.
        QTest::newRow("Ctrl+L before sign-in") << int(Qt::CTRL | Qt::Key_L) << true << "lockAction_" << false;
    }

    // Sends the key to the header or to an unrelated window and counts how often the named action
    // is triggered. Counting catches both a dead shortcut and one that fires twice.
    void shortcuts()
    {
        QFETCH(int, key);
        QFETCH(bool, fromHeader);
        QFETCH(QString, action);
        QFETCH(bool, fires);
        auto head = freshHeader();
        head->resize(1100, 650);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        QWidget other;
        other.resize(200, 100);
        QWidget* target = head.get();
        if (!fromHeader) {
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            target = &other;
        }
        target->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(target));
        auto* shortcut = head->findChild<QAction*>(action);
        QVERIFY(shortcut);
        // A shortcut works only if its action has been added to a widget, so membership in the
        // header's own action list is checked before the key is sent.
        QVERIFY(head->actions().contains(shortcut));
        QSignalSpy triggered(shortcut, &QAction::triggered);
        // The row packs key and modifiers into one number, which the mask takes apart again:
        // Ctrl+L becomes Key_L with the Control modifier.
        QTest::keyClick(target, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QCOMPARE(triggered.size(), fires ? 1 : 0);
        QVERIFY(!MainWindow::AppLocked());
        // F1 opens the about dialog, which must not stay open and take the activation from the
        // next row's window.
        if (VersionDlg* about = head->GetVersionDlg())
            about->close();
    }

    void aboutOpensFromAnyWindow()
    {
        auto head = freshHeader();
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::keyClick(&other, Qt::Key_F1);
        // The dialog does not exist until it is first asked for, so a pointer that is set proves
        // that the key arrived although another window was active.
        QTRY_VERIFY(head->GetVersionDlg() != nullptr);
        head->GetVersionDlg()->close();
    }

    void searchTakesTheTrimmedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("plain") << "report" << 6;
        // Seven is the length of "q3 plan": the blank inside counts, the two in front and the
        // blank and tab at the end do not.
        QTest::newRow("padded") << "  q3 plan \t" << 7;
        QTest::newRow("blank") << "   " << 0;
    }

    // The log names only the filter, the team and the length of the text, so the length stands in
    // for the words. The check that the words are absent is left out for blank input, because an
    // empty text is contained in any log. The same text is searched three ways: by Return, by the
    // search button and, without the text, by the mini button.
    void searchTakesTheTrimmedText()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        auto head = freshHeader();
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        MainWindow::SetCurrentTeamId(42, false);
        head->Form().searchEdit_->setText(text);
        QTest::keyClick(head->Form().searchEdit_, Qt::Key_Return);
        const QByteArray expected = QStringLiteral("[filter:1, team:42, length:%1]").arg(length).toUtf8();
        QVERIFY2(readLog().contains(expected), readLog().constData());
        // The words themselves stay out of the log.
        if (length > 0)
            QVERIFY(!readLog().contains(text.trimmed().toUtf8()));
        // Each opening makes a window; an open one would only be raised.
        closeSearchWindow(head.get());
        // Both ways of searching write the same line, so the log is emptied in between; otherwise
        // the line left by Return would pass for the button's. The window is closed first, as an
        // open one would not be made anew.
        QFile::remove(TraceLogFilePath());
        QTest::mouseClick(head->Form().searchButton_, Qt::LeftButton);
        QVERIFY(readLog().contains(expected));
        // The mini search button opens the window without text.
        closeSearchWindow(head.get());
        QFile::remove(TraceLogFilePath());
        head->Form().miniSearchBtn_->click();
        QVERIFY(readLog().contains("[filter:1, team:42, length:0]"));
        closeSearchWindow(head.get());
    }

    void titleStripShowsTheTeam()
    {
        auto head = freshHeader();
        head->resize(1100, 650);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        QWidget* title = head->Form().titleWidget_;
        // No current team: only the theme colour.
        QImage image = title->grab().toImage();
        // Every pixel has to match, so even a single stray mark in a strip without a team is
        // found.
        QCOMPARE(countColour(image, CurrentMainThemeColor), image.width() * image.height());
        // The name is made long enough to reach the right end of the strip. A short one would
        // leave the margin free whether or not the text is cut.
        team_info team;
        team.index = 9;
        team.name = QStringLiteral("Bluefield Ltd and a very long name that goes on past the strip's end");
        TeamPool::instance()->AddTeam(team);
        MainWindow::SetCurrentTeamId(9, false);
        // The strip reads the team from the cache when it paints, so the team is added and made
        // current before the repaint is asked for.
        head->RepaintTitle();
        image = title->grab().toImage();
        QVERIFY(countColour(image, Qt::white) > 20);
        // Cut at the right, never wrapped: the text keeps to the rectangle's right margin.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = image.width() - DpiScaled(10); x < image.width(); ++x)
                QCOMPARE(QColor(image.pixel(x, y)), CurrentMainThemeColor);
        }
    }

    // Two tabs are compared before and after a click, so that the accent must both appear on the
    // new tab and leave the old one. The gap between more than 100 and fewer than 10 pixels allows
    // for a few pixels of that colour in a tab that is not selected.
    void selectedTabIsPaintedInTheAccent()
    {
        auto head = freshHeader();
        head->resize(1100, 650);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        const HeadWidgetForm& ui = head->Form();
        QCOMPARE(head->SelectedTabButton(), static_cast<QWidget*>(ui.newsFeedButton_));
        QVERIFY(countColour(ui.newsFeedButton_->grab().toImage(), AccentColor) > 100);
        QVERIFY(countColour(ui.bookMarkButton_->grab().toImage(), AccentColor) < 10);
        QTest::mouseClick(ui.bookMarkButton_, Qt::LeftButton);
        QCOMPARE(head->SelectedTabButton(), static_cast<QWidget*>(ui.bookMarkButton_));
        QVERIFY(countColour(ui.bookMarkButton_->grab().toImage(), AccentColor) > 100);
        QVERIFY(countColour(ui.newsFeedButton_->grab().toImage(), AccentColor) < 10);
        // The mini feed list button follows the selected tab (the group
        // list's tab is hidden in this edition, with no width to click in).
        ui.groupListBtn_->click();
        // The group list gives page 1 and the user's own posts page 2. The two lines differ, so
        // the log needs no second clearing between the clicks.
        QFile::remove(TraceLogFilePath());
        ui.miniFeedListBtn_->click();
        QVERIFY(readLog().contains("HeadWidget::SetMinimodePage : [page:1]"));
        QTest::mouseClick(ui.myPageButton_, Qt::LeftButton);
        ui.miniFeedListBtn_->click();
        QVERIFY(readLog().contains("HeadWidget::SetMinimodePage : [page:2]"));
    }

    // A tab too narrow for its picture and text keeps the whole picture at
    // its left edge and cuts the text instead.
    void narrowTabKeepsItsPicture()
    {
        auto head = freshHeader();
        head->resize(1100, 650);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        QPushButton* tab = head->Form().myPageButton_;
        QVERIFY(head->SelectedTabButton() != tab); // white on white: only the picture and text show
        // True if the column holds at least one pixel that is not white.
        const auto inked = [](const QImage& image, int x) {
            for (int y = 0; y < image.height(); ++y) {
                if (QColor(image.pixel(x, y)) != Qt::white)
                    return true;
            }
            return false;
        };
        // The picture's columns in a wide tab: from the first inked column to the gap before the text.
        tab->setFixedWidth(200);
        const QImage wide = tab->grab().toImage();
        int left = 0;
        // The picture takes the columns from left up to, but not including, right. With ink from
        // column 12 to 27, left is 12 and right is 28, so the picture is 16 wide and the tab is
        // then narrowed to 26. The check below makes sure that a margin, a picture and a gap were
        // found before these numbers are used.
        while (left < wide.width() && !inked(wide, left))
            ++left;
        int right = left;
        while (right < wide.width() && inked(wide, right))
            ++right;
        QVERIFY(left > 0 && right > left && right < wide.width());
        tab->setFixedWidth(right - left + 10);
        const QImage narrow = tab->grab().toImage();
        // The picture may start with clear columns of its own.
        int start = 0;
        // The picture may move to the left in the narrow tab, so its first inked column is looked
        // for again. Both cut-outs then start at the same column of the picture and must match
        // pixel for pixel.
        while (start < narrow.width() && !inked(narrow, start))
            ++start;
        QVERIFY(start <= left);
        QCOMPARE(narrow.copy(start, 0, right - left, narrow.height()),
                 wide.copy(left, 0, right - left, wide.height()));
    }

    // At 1440 pixels, in English at 100 % and 150 %, every feed tab shows
    // its whole title: at least the inked columns of the title drawn alone,
    // where a cut title ("News...") has fewer.
    void feedTabTitlesFit_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("100 %") << 100;
        QTest::newRow("150 %") << 150;
    }

    void feedTabTitlesFit()
    {
        QFETCH(int, scale);
        // Made before the header, so that the header is built with the English texts and at the
        // chosen scale. It stays in place until the case ends.
        const EnglishAtScale english(scale);
        QVERIFY(english.Loaded());
        auto head = freshHeader();
        head->Form().groupWidget_->show();
        head->Form().recentFeedBaseWidget_->show();
        head->resize(1440, 900);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        // The tab widths depend on the width of the feed pane, so the splitter is set to its
        // shares first. The empty wait then lets the pending layout events run before anything is
        // measured.
        head->RestoreSplitterSizes();
        QTest::qWait(0);
        // Has to be the font the tabs are painted in, because the title drawn alone is the measure
        // for the one in the tab.
        const QFont font = AppFont(head.get()).SetPointSize(9, true).SetBold(true).ToFont();
        // Columns holding something besides the tab's fill (the commonest colour).
        const auto inkedColumns = [](const QImage& image) {
            // The background is found by counting colours, so the same function works for a white
            // image and for a tab filled with the accent colour.
            QHash<QRgb, int> counts;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    ++counts[image.pixel(x, y)];
            }
            QRgb fill = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                fill = it.value() > counts.value(fill) ? it.key() : fill;
            int n = 0;
            // Two pixels at each edge are left out so that a frame is not taken for text. The
            // break makes a column count once, however many of its pixels are inked.
            for (int x = 2; x < image.width() - 2; ++x) {
                for (int y = 2; y < image.height() - 2; ++y) {
                    if (image.pixel(x, y) != fill) {
                        ++n;
                        break;
                    }
                }
            }
            return n;
        };
        QStringList cut;
        const HeadWidgetForm& ui = head->Form();
        const QPair<QPushButton*, const char*> tabs[] = { { ui.newsFeedButton_, "NewsFeed" },
                                                          { ui.myPageButton_, "MyFeed" },
                                                          { ui.bookMarkButton_, "BookMark" } };
        for (const auto& tab : tabs) {
            QVERIFY(tab.first->isVisible());
            // The title alone, drawn whole in the tab's font.
            const QString text = QCoreApplication::translate("HeadWidget", tab.second);
            // Twenty pixels more than the text is wide, so the title drawn alone cannot be cut
            // itself, even with the edge that inkedColumns() leaves out.
            QImage alone(QFontMetrics(font).horizontalAdvance(text) + 20, tab.first->height(),
                         QImage::Format_RGB32);
            alone.fill(Qt::white);
            QPainter painter(&alone);
            painter.setFont(font);
            painter.setPen(Qt::gray);
            painter.drawText(alone.rect(), Qt::AlignCenter, text);
            // Painting has to be finished before the image is read.
            painter.end();
            const int title = inkedColumns(alone);
            const int shown = inkedColumns(tab.first->grab().toImage());
            // A tab also shows its picture, which adds inked columns, so the comparison is a lower
            // bound and not an equality. Cut tabs are collected and reported together, so one run
            // names them all with their widths.
            if (shown < title)
                cut << QStringLiteral("%1 (%2 of %3 px in %4)")
                           .arg(tab.first->objectName())
                           .arg(shown)
                           .arg(title)
                           .arg(tab.first->width());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    void popFeedHistory_data()
    {
        QTest::addColumn<QVector<qint64>>("history");
        QTest::addColumn<qint64>("feed");
        QTest::addColumn<qint64>("result");
        QTest::addColumn<QVector<qint64>>("left");
        QTest::newRow("last, one before")
            << QVector<qint64> { 5, 9 } << qint64(9) << qint64(5) << QVector<qint64> { 5 };
        QTest::newRow("not last") << QVector<qint64> { 5, 9 } << qint64(5) << qint64(0)
                                  << QVector<qint64> { 5, 9 };
        QTest::newRow("only one") << QVector<qint64> { 5 } << qint64(5) << qint64(0) << QVector<qint64> {};
        QTest::newRow("empty") << QVector<qint64> {} << qint64(5) << qint64(0) << QVector<qint64> {};
    }

    // A feed is taken from the history only if it is the last one, and the result is the feed that
    // is then last, or 0 if there is none. From 5, 9 popping 9 leaves 5 and returns 5; popping 5
    // from the same history changes nothing and returns 0. The history is compared as well, since
    // 0 alone does not tell these cases apart.
    void popFeedHistory()
    {
        QFETCH(QVector<qint64>, history);
        QFETCH(qint64, feed);
        QFETCH(qint64, result);
        QFETCH(QVector<qint64>, left);
        auto head = freshHeader();
        head->FeedDetailHistory() = history;
        QCOMPARE(head->PopFeedHistory(feed), result);
        QCOMPARE(head->FeedDetailHistory(), left);
    }

    // The shares of a 2000 pixel header are 440, 1000 and 560, which already add up to the full
    // width and leave no room for the handles. The outer panes must still be exact, so only the
    // middle one has a tolerance.
    void splitterSizesWithoutASetting()
    {
        auto head = freshHeader();
        head->resize(2000, 800);
        head->show();
        QVERIFY(QTest::qWaitForWindowExposed(head.get()));
        head->RestoreSplitterSizes();
        const QList<int> sizes = head->Form().splitter->sizes();
        QCOMPARE(sizes.size(), 3);
        // 22, 50 and 28 % of the width; the splitter fits them to its own
        // width (the header's less the two handles) through the middle
        // column, the only one that stretches.
        QCOMPARE(sizes[0], 440);
        QCOMPARE(sizes[2], 560);
        QVERIFY2(qAbs(sizes[1] - 1000) <= 20, qPrintable(QString::number(sizes[1])));
    }

    // The edition is changed after the header was built, so the text has to be worked out at each
    // call. In edition 3 it is the company code from the profile's extra data, and it stays empty
    // until that data is there.
    void deviceText()
    {
        auto head = freshHeader();
        QCOMPARE(head->DeviceText(), QString("pc"));
        config_->customType = 3;
        QCOMPARE(head->DeviceText(), QString()); // no company received
        user_extra extra;
        extra.companyCode = QStringLiteral("TV01");
        head->Form().profileWidget_->SetExtra(extra);
        QCOMPARE(head->DeviceText(), QString("TV01"));
    }

    // A team gets a link only if it has an address and a width above 0. The two unfit teams are
    // copies of the good one with just one of these removed, besides their own id and name, so
    // each condition is tested alone. They are added first to show that the menu stays empty and
    // its entry hidden until a usable team arrives.
    void teamLinks()
    {
        auto head = freshHeader();
        TeamPool* pool = TeamPool::instance();
        team_info a;
        a.index = 1;
        a.name = "Alpha";
        a.direct_url = "https://alpha.example/desk";
        a.direct_width = 800;
        a.direct_height = 600;
        team_info noWidth = a;
        noWidth.index = 2;
        noWidth.name = "No width";
        noWidth.direct_width = 0;
        team_info noUrl = a;
        noUrl.index = 3;
        noUrl.name = "No address";
        noUrl.direct_url.clear();
        pool->AddTeam(noWidth);
        pool->AddTeam(noUrl);
        head->UpdateTeamLinkMenu();
        QVERIFY(head->GetTeamLinkMenu()->Links().isEmpty());
        QVERIFY(!head->GetTeamLinkMenu()->menuAction()->isVisible());
        pool->AddTeam(a);
        head->UpdateTeamLinkMenu();
        QCOMPARE(head->GetTeamLinkMenu()->Links().size(), 1);
        QCOMPARE(head->GetTeamLinkMenu()->Links().first().team, qint64(1));
        QCOMPARE(head->GetTeamLinkMenu()->actions().size(), 1);
        QCOMPARE(head->GetTeamLinkMenu()->actions().first()->text(), QString("Alpha"));
        QVERIFY(head->GetTeamLinkMenu()->menuAction()->isVisible());
        // Refilled, not added to.
        head->UpdateTeamLinkMenu();
        QCOMPARE(head->GetTeamLinkMenu()->actions().size(), 1);
    }

    void userTexts_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<qint64>("department");
        QTest::addColumn<QString>("detail");
        QTest::newRow("no department") << 0 << qint64(0) << "Kim Hana";
        QTest::newRow("top department") << 0 << qint64(101) << "Kim Hana[Management]";
        QTest::newRow("own department is the last") << 0 << qint64(103) << "Kim Hana[Accounting]";
        QTest::newRow("unknown department") << 0 << qint64(999) << "Kim Hana";
        QTest::newRow("edition 3, no path") << 3 << qint64(0) << "Kim Hana[Lead/Manager]";
        QTest::newRow("edition 3, one entry") << 3 << qint64(101) << "Kim Hana[Management Lead/Manager]";
        QTest::newRow("edition 3, long path")
            << 3 << qint64(103) << "Kim Hana[Management Accounting Lead/Manager]";
    }

    // The departments form a chain: Management (101) holds Finance (102), which holds Accounting
    // (103). The standard edition shows only the user's own department. Edition 3 shows the first
    // and the last of the path followed by title and position, so department 103 gives "Management
    // Accounting Lead/Manager" without Finance, and a path of one entry names it once.
    void userTexts()
    {
        QFETCH(int, edition);
        QFETCH(qint64, department);
        QFETCH(QString, detail);
        TeamPool* pool = TeamPool::instance();
        team_info team;
        team.index = 1;
        team.name = "Bluefield";
        pool->AddTeam(team);
        const QList<QPair<qint64, qint64>> tree = { { 101, 0 }, { 102, 101 }, { 103, 102 } };
        const QStringList names = { "Management", "Finance", "Accounting" };
        for (int i = 0; i < tree.size(); ++i) {
            department_info d;
            d.teamIndex = 1;
            d.index = tree[i].first;
            d.parent = tree[i].second;
            d.name = names[i];
            pool->AddDepartment(d);
        }
        user_info user;
        user.teamIndex = 1;
        user.index = 77;
        user.name = "Kim Hana";
        user.job_title = "Lead";
        user.position = "Manager";
        user.department_index = department;
        config_->customType = edition;
        auto head = freshHeader();
        QCOMPARE(head->UserDetailText(user), detail);
    }

    // Department 0 means none, and the team's name takes its place. A department id that the cache
    // does not know is a different case: 555 shows neither a department nor the team.
    void postDisplayText_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::addColumn<qint64>("department");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("text");
        QTest::newRow("department") << true << qint64(101) << false << "#3005 Kim Hana(Management) : Budget";
        QTest::newRow("no department: the team")
            << true << qint64(0) << false << "#3005 Kim Hana(Bluefield) : Budget";
        QTest::newRow("cut by the service")
            << true << qint64(0) << true << "#3005 Kim Hana(Bluefield) : Budget...";
        QTest::newRow("unknown department: no brackets")
            << true << qint64(555) << false << "#3005 Kim Hana : Budget";
        QTest::newRow("author not cached") << false << qint64(0) << false << "";
    }

    // The author's name and department come from the cache and not from the summary, so an unknown
    // author gives an empty text, even though number and content are known. The number is taken
    // from the request's argument, which the summary carries along, and the dots are added when
    // the service says it cut the content.
    void postDisplayText()
    {
        QFETCH(bool, cached);
        QFETCH(qint64, department);
        QFETCH(bool, cut);
        QFETCH(QString, text);
        TeamPool* pool = TeamPool::instance();
        team_info team;
        team.index = 1;
        team.name = "Bluefield";
        pool->AddTeam(team);
        department_info d;
        d.teamIndex = 1;
        d.index = 101;
        d.name = "Management";
        pool->AddDepartment(d);
        if (cached) {
            user_info user;
            user.teamIndex = 1;
            user.index = 77;
            user.name = "Kim Hana";
            user.department_index = department;
            pool->AddUser(user);
        }
        get_feed_summary_Ret summary;
        summary.team = 1;
        summary.user = 77;
        summary.arg.feed = 3005;
        summary.content = "Budget";
        summary.isTruncated = cut;
        auto head = freshHeader();
        QCOMPARE(head->UserDisplayText(summary), text);
    }

    void chatWithUsers_data()
    {
        QTest::addColumn<qint64>("team");
        QTest::addColumn<QVector<qint64>>("users");
        QTest::addColumn<bool>("opens");
        QTest::newRow("team and users") << qint64(1) << QVector<qint64> { 7, 8 } << true;
        QTest::newRow("team 0") << qint64(0) << QVector<qint64> { 7 } << false;
        QTest::newRow("nobody") << qint64(1) << QVector<qint64> {} << false;
    }

    // The room list has to exist first, because an existing room with exactly these users would be
    // used before a new one is asked for. What is checked is the request for the room: its team in
    // the path and the same users in the same order in the body.
    void chatWithUsers()
    {
        QFETCH(qint64, team);
        QFETCH(QVector<qint64>, users);
        QFETCH(bool, opens);
        TestService service;
        QVERIFY(serveRoomPosts(service));
        QVERIFY(HeadWidget::instance()->GetRoomListDlg());
        chat_start_param param;
        param.text = "hello";
        StartChattingWithUsers(team, users, param);
        // No listed room holds exactly these users: the service is asked for one.
        if (opens) {
            QTRY_COMPARE_WITH_TIMEOUT(service.requests("POST", "/v3/room/{team}").size(), 1, 10000);
            const TestRequest r = service.requests("POST", "/v3/room/{team}").first();
            QCOMPARE(r.path, QStringLiteral("/v3/room/%1").arg(team));
            QCOMPARE(postedUsers(r), users);
        } else {
            // Waits until the service is quiet, so that the empty list is not just a request still
            // on its way.
            QVERIFY(testkit::settle(service));
            QVERIFY(service.requests().isEmpty());
        }
    }

    // An account the cache does not know is asked of the service, exactly.
    void chatWithAccount_data()
    {
        // Only a single match opens a chat. Two users, none, an error status and a body that is
        // not valid JSON must all end without one.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("opened"); // 0: no chat
        QTest::newRow("one match") << QByteArray(
            R"({"index":4,"name":"T","users":[{"index":900,"name":"Park Min","account":"park"}]})")
                                   << 200 << qint64(900);
        QTest::newRow("several matches")
            << QByteArray(R"({"index":4,"users":[{"index":900,"name":"A"},{"index":901,"name":"B"}]})") << 200
            << qint64(0);
        QTest::newRow("no match") << QByteArray(R"({"index":4,"users":[]})") << 200 << qint64(0);
        QTest::newRow("refused") << QByteArray(R"({"error":"invalid_request"})") << 400 << qint64(0);
        QTest::newRow("malformed") << QByteArray("{\"users\":[{") << 200 << qint64(0);
    }

    // Follows the two requests one after the other: the search for the account and, after a single
    // match, the room for the user found. The log line of OnAccountSearch() appears for every kind
    // of answer, so the case can wait for it even when no chat follows.
    void chatWithAccount()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(qint64, opened);
        TestService service;
        QVERIFY(serveRoomPosts(service));
        service.route("GET", "/v3/search/{team}/{limit}", TestReply::raw(reply, status));
        HeadWidget* head = HeadWidget::instance();
        head->StartChatWithAccount(4, "park@bluefield.example");
        QTRY_VERIFY_WITH_TIMEOUT(readLog().contains("HeadWidget::OnAccountSearch"), 10000);
        const QList<TestRequest> searches = service.requests("GET", "/v3/search/{team}/{limit}");
        QCOMPARE(searches.size(), 1);
        const TestRequest& r = searches.first();
        QVERIFY(r.path.startsWith("/v3/search/4/"));
        // The values are compared in decoded form, since characters such as "@" may be escaped in
        // the query.
        QCOMPARE(r.query.queryItemValue("type", QUrl::FullyDecoded), QString("exact"));
        QCOMPARE(r.query.queryItemValue("query", QUrl::FullyDecoded), QString("park@bluefield.example"));
        if (opened) {
            QTRY_COMPARE_WITH_TIMEOUT(service.requests("POST", "/v3/room/{team}").size(), 1, 10000);
            const TestRequest post = service.requests("POST", "/v3/room/{team}").first();
            QCOMPARE(post.path, QString("/v3/room/4"));
            QCOMPARE(postedUsers(post), QVector<qint64> { opened });
            // init() has emptied the cache, so the user can only be there because the search
            // result was added to it.
            QVERIFY(TeamPool::instance()->FindUser(4, quint64(opened), 0));
        } else {
            QVERIFY(testkit::settle(service));
            QVERIFY(service.requests("POST", "/v3/room/{team}").isEmpty());
        }
    }

    // Of the three calls only the first may have an effect: the account is in the cache, so the
    // room is asked for without a search. Team 0 and an empty account are ignored. The total
    // number of requests is checked after the service has settled, so a late search or second room
    // would be counted too.
    void chatWithAKnownAccountAsksNothing()
    {
        TestService service;
        QVERIFY(serveRoomPosts(service));
        user_info user;
        user.teamIndex = 4;
        user.index = 321;
        user.name = "Lee Jun";
        user.account = "lee";
        TeamPool::instance()->AddUser(user);
        HeadWidget::instance()->StartChatWithAccount(4, "lee");
        HeadWidget::instance()->StartChatWithAccount(0, "lee");
        HeadWidget::instance()->StartChatWithAccount(4, QString());
        // Only the chat itself goes out: one room asked for, no search.
        QTRY_COMPARE_WITH_TIMEOUT(service.requests("POST", "/v3/room/{team}").size(), 1, 10000);
        QCOMPARE(postedUsers(service.requests("POST", "/v3/room/{team}").first()), QVector<qint64> { 321 });
        QVERIFY(testkit::settle(service));
        QCOMPARE(service.requests().size(), 1);
    }

    // True means that the header has taken the press, so it is not passed on to close the window.
    // In a session the result depends on whether there is something to close or clear.
    void escapeWhileSignedOutIsTaken()
    {
        auto head = freshHeader();
        QVERIFY(!MainWindow::SignedIn());
        QVERIFY(head->HandleEscape());
    }
};

// The moc output is included below because the test class is declared in this source file and not
// in a header.
ZENTRO_TEST_MAIN(TestHeadWidget)
#include "tst_headwidget.moc"
