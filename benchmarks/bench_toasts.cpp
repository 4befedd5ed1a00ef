// The chat-message toast on the offscreen screen: one toast made by the
// factory, shown (its slide-in started) and painted with the sender's photo,
// against a fifth of a 16 ms frame and beside a bare frameless QWidget that
// is made, shown and paints one pixmap of the same size (PairedRuns); and
// 100 message events in a row, each handled on the GUI thread as the room
// list hands them on, with the longest the GUI went without its 1 ms
// heartbeat against a frame.

#include "api/records/chat_records.h"
#include "app/AppConfig.h"
#include "app/SessionState.h"
#include "notify/MsgNotifyDlg.h"
#include "notify/NotificationCenter.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include "BenchFigures.h"
#include "PairedRuns.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kSender = 1002;
constexpr qint64 kRoom = 5001;
const QString kPhoto = QStringLiteral("/profile/mina.png");

// The twin: a frameless top-level window of the toast's size that paints one pixmap.
class BareToast : public QWidget
{
public:
    explicit BareToast(const QPixmap& pixmap) : pixmap_(pixmap)
    {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFixedSize(380, 90);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(rect(), pixmap_);
    }

private:
    QPixmap pixmap_;
};

room_info message(int i)
{
    room_info room;
    room.team = kTeam;
    room.room = kRoom;
    room.user = kSender;
    room.msgtype = 1;
    room.content
        = QStringLiteral("Shall we move the review to Thursday afternoon? (%1)\nThe room is free.").arg(i);
    return room;
}

} // namespace

class BenchToasts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SessionState::MainWindowValues().signedIn = true;
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
        user_info mina;
        mina.index = kSender;
        mina.teamIndex = kTeam;
        mina.name = QStringLiteral("Mina Park");
        mina.profile_image = kPhoto;
        TeamPool::instance()->AddUser(mina);
        // The photo is in the cache, as it is from the sender's second toast on.
        QPixmap photo(80, 80);
        photo.fill(QColor(30, 120, 200));
        PixPool::Instance()->AddPixmap(PixPool::ResizedImageUrl(kPhoto, 80), photo, false, true);
    }

    // At its full size, as the slide-in ends: signed out there is no
    // slide-in, and the toast paints whole on its first frame.
    void oneToast()
    {
        SessionState::MainWindowValues().signedIn = false;
        QPixmap background(380, 90);
        background.fill(QColor(245, 245, 245));
        NotificationCenter* center = NotificationCenter::instance();
        QVector<double> alone;
        const auto painted = [] {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        };
        PairedRuns runs(
            QStringLiteral("toast: one chat toast made, shown and painted, beside a bare frameless "
                           "widget made, shown and painting one pixmap"),
            QStringLiteral("at most 3x"));
        runs.Run(
            201,
            [&] {
                MsgNotifyDlg* toast = nullptr;
                const double ms = PairedRuns::TimeMs([&] {
                    toast = center->createMsgNotifyDlg(
                        kTeam, kRoom, kSender, QStringLiteral("Bluefield Ltd"), QStringLiteral("Mina Park"),
                        QStringLiteral("Shall we move the review to Thursday?"));
                    toast->show();
                    painted();
                });
                delete toast;
                alone.append(ms);
                return ms;
            },
            [&] {
                BareToast* bare = nullptr;
                const double ms = PairedRuns::TimeMs([&] {
                    bare = new BareToast(background);
                    bare->show();
                    painted();
                });
                delete bare;
                return ms;
            });
        runs.Report();
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("toast: one chat toast made, shown and painted, median"), benchfig::median(alone),
            16.0 / 5, QStringLiteral("ms"), QStringLiteral("at most a fifth of a 16 ms frame"), alone.size());
        SessionState::MainWindowValues().signedIn = true;
    }

    // The events come one by one through the event loop, as the room list
    // hands them on; a 1 ms heartbeat tells the longest the loop was held,
    // over the events and the slide-ins that follow them. Three rounds, and
    // an idle round of the same length beside them for the machine's own noise.
    void hundredMessageEvents()
    {
        NotificationCenter* center = NotificationCenter::instance();
        const auto longestGap = [this](bool withEvents, NotificationCenter* toasts) {
            QElapsedTimer beat;
            double longest = 0;
            QTimer heartbeat;
            heartbeat.setTimerType(Qt::PreciseTimer);
            heartbeat.setInterval(1);
            connect(&heartbeat, &QTimer::timeout, this, [&] {
                longest = qMax(longest, double(beat.nsecsElapsed()) / 1e6);
                beat.restart();
            });
            int handled = 0;
            beat.start();
            heartbeat.start();
            for (int i = 0; withEvents && i < 100; ++i) {
                QTimer::singleShot(i * 5, this, [toasts, i, &handled] {
                    toasts->showMessageNotify(message(i));
                    ++handled;
                });
            }
            // The events, then the slide-ins, which repaint every toast on screen as it grows.
            QTest::qWait(500 + 1200);
            heartbeat.stop();
            if (withEvents && handled != 100)
                qWarning("only %d of 100 events were handled", handled);
            toasts->closeAllNotify();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return longest;
        };
        QVector<double> rounds;
        for (int round = 0; round < 3; ++round)
            rounds.append(longestGap(true, center));
        const double idle = longestGap(false, center);
        std::printf(
            "RESULT toasts: 100 message events 5 ms apart, the GUI's longest gap in three rounds %.1f, "
            "%.1f, %.1f ms; idle %.1f ms\n",
            rounds.at(0), rounds.at(1), rounds.at(2), idle);
        PairedRuns::ReportAgainstBudget(
            QStringLiteral(
                "toast: 100 message events 5 ms apart, the GUI's longest wait between 1 ms beats (median "
                "of three rounds)"),
            benchfig::median(rounds), 16.0, QStringLiteral("ms"),
            QStringLiteral("no stall over one 16 ms frame"), rounds.size());
    }
};

QTEST_MAIN(BenchToasts)
#include "bench_toasts.moc"
