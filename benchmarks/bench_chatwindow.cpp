// A chat window opened against the demo service (on a thread of its own),
// each figure beside a bare Qt twin in the same run:
// - a window on a short room, from its construction to its first paint, in
//   main-thread processor time, beside a bare window with a list and an
//   input built, shown and painted (the first page's reply is left to the
//   next figure: the bare window has none);
// - "Long history" (100,000 messages) opened to its first screen of
//   messages painted, on the wall, beside a bare window whose QListView is
//   filled from a bare GET of the same page and a QJsonDocument parse.
// PairedRuns rows.

#include "DemoRoomRow.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "chat/ChattingDlg.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"

#include "BareTextModel.h"
#include "BenchDemo.h"
#include "BenchFigures.h"
#include "PairedRuns.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr qint64 kLongHistory = 5011;

// The bare twin: a window with a list and an input.
struct BareWindow
{
    QWidget window;
    QListView* list = nullptr;
    QTextEdit* input = nullptr;
    BareTextModel model;

    explicit BareWindow(const QSize& size)
    {
        auto* layout = new QVBoxLayout(&window);
        list = new QListView(&window);
        list->setWordWrap(true);
        list->setModel(&model);
        input = new QTextEdit(&window);
        layout->addWidget(list, 1);
        layout->addWidget(input);
        window.resize(size);
    }
};

// The window's own posted work before its paint: layouts and polish. The
// first page's reply, which the service on its thread may already have
// sent, waits: its merge and the rows it paints are the "Long history"
// figure's, which the bare twin there matches with a GET and a parse.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::Polish);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
}

bool waitFor(const std::function<bool()>& done)
{
    return benchfig::waitFor(done, 30000);
}

} // namespace

class BenchChatWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;
    QString accessToken_;
    qint64 team_ = 0;
    room_item_info shortRoom_;
    room_item_info longRoom_;
    QSize windowSize_;
    QNetworkAccessManager bareClient_;

    static MsgListView* listOf(ChattingDlg* dlg) { return dlg->findChild<MsgListView*>(); }

    static void close(QWidget* window)
    {
        QPointer<QWidget> gone(window);
        window->close();
        delete gone.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        UserConfig::Create(BenchDemo::kAccount, this);

        DemoService* demo = nullptr;
        service_ = BenchDemo::MakeService(&demo);
        // The store is read before the service starts answering.
        DemoStore& store = demo->store();
        const qint64 me = store.userIdByAccount(BenchDemo::kAccount);
        longRoom_ = demoRoomRow(store, kLongHistory, me);
        shortRoom_ = demoRoomRow(store, store.colleagueRoom(), me);
        team_ = longRoom_.team;
        QVERIFY(team_ != 0);
        for (const DemoUser& u : store.members(team_)) {
            user_info user;
            user.teamIndex = team_;
            user.index = u.index;
            user.name = u.name;
            user.status = QStringLiteral("approval");
            user.is_primary = u.index == me;
            if (u.index == me)
                HeadWidget::instance()->Form().profileWidget_->SetRecords({ user });
            TeamPool::instance()->AddUser(user);
        }
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        const BenchDemo::Tokens tokens = BenchDemo::SignIn();
        QVERIFY(!tokens.access.isEmpty());
        Zentroapi::SetTokens(tokens.type, tokens.access, tokens.refresh, 3600);
        accessToken_ = tokens.type + QLatin1Char(' ') + tokens.access;

        // The first window sets the size every later one opens with.
        auto* dlg = new ChattingDlg(team_);
        dlg->SetRoomItem(shortRoom_);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QVERIFY(waitFor([dlg] { return dlg->FirstPageLoaded(); }));
        windowSize_ = dlg->size();
        close(dlg);
    }

    // Construction to the first paint, in main-thread processor time.
    void openChatWindow()
    {
        PairedRuns runs(QStringLiteral("chat window: opened and first painted, main-thread processor time, "
                                       "beside a bare window with a list and an input"),
                        QStringLiteral("within 2.5x"));
        runs.Run(
            41,
            [this] {
                const double before = PairedRuns::ThreadCpuMs();
                auto* dlg = new ChattingDlg(team_);
                dlg->SetRoomItem(shortRoom_);
                dlg->show();
                if (!QTest::qWaitForWindowExposed(dlg))
                    qFatal("the chat window was not shown");
                settle();
                dlg->repaint();
                const double ms = PairedRuns::ThreadCpuMs() - before;
                // Its first page in before it goes, so that no answer is left to the next run.
                if (!waitFor([dlg] { return dlg->FirstPageLoaded(); }))
                    qFatal("the chat window's first page did not come");
                close(dlg);
                return ms;
            },
            [this] {
                const double before = PairedRuns::ThreadCpuMs();
                auto bare = std::make_unique<BareWindow>(windowSize_);
                bare->window.show();
                if (!QTest::qWaitForWindowExposed(&bare->window))
                    qFatal("the bare window was not shown");
                settle();
                bare->window.repaint();
                return PairedRuns::ThreadCpuMs() - before;
            });
        runs.Report();
    }

    // "Long history" to its first screen of messages painted, on the wall.
    void openLongHistory()
    {
        const QUrl page = service_->url(QStringLiteral("/v3/messages/%1/20/0/0").arg(kLongHistory));
        PairedRuns runs(QStringLiteral("chat window: \"Long history\" (100,000 messages) opened to its first "
                                       "screen painted, beside a GET, a parse and a bare QListView"),
                        QStringLiteral("within 1.2x"));
        runs.Run(
            31,
            [this] {
                QElapsedTimer clock;
                clock.start();
                auto* dlg = new ChattingDlg(team_);
                dlg->SetRoomItem(longRoom_);
                dlg->show();
                if (!waitFor([dlg] { return dlg->FirstPageLoaded(); }))
                    qFatal("the first page of \"Long history\" did not come");
                MsgListView* list = listOf(dlg);
                QCoreApplication::sendPostedEvents();
                list->viewport()->repaint();
                const double ms = clock.nsecsElapsed() / 1e6;
                if (list->Model()->rowCount() < 20)
                    qFatal("\"Long history\" shows %d rows", list->Model()->rowCount());
                close(dlg);
                return ms;
            },
            [this, &page] {
                QElapsedTimer clock;
                clock.start();
                auto bare = std::make_unique<BareWindow>(windowSize_);
                bare->window.show();
                QNetworkRequest request(page);
                request.setRawHeader("Authorization", accessToken_.toUtf8());
                QNetworkReply* reply = bareClient_.get(request);
                if (!waitFor([reply] { return reply->isFinished(); }))
                    qFatal("the bare GET was not answered");
                const QJsonArray msgs
                    = QJsonDocument::fromJson(reply->readAll()).object().value("msgs").toArray();
                delete reply;
                QVector<QString> texts;
                for (const QJsonValue& m : msgs)
                    texts.prepend(m.toObject().value("content").toString());
                bare->model.Reset(texts);
                bare->list->scrollToBottom();
                QCoreApplication::sendPostedEvents();
                bare->list->viewport()->repaint();
                const double ms = clock.nsecsElapsed() / 1e6;
                if (texts.size() < 20)
                    qFatal("the bare GET read %d messages", int(texts.size()));
                return ms;
            });
        runs.Report();
    }

    void cleanupTestCase() { service_.reset(); }
};

QTEST_MAIN(BenchChatWindow)
#include "bench_chatwindow.moc"
