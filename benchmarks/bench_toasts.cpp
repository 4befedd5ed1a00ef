// The chat-message toast on the offscreen screen: one toast made by the
// factory, shown (its slide-in started) and painted with the sender's photo,
// against a fifth of a 16 ms frame and beside a bare frameless QWidget that
// is made, shown and paints one pixmap of the same size (PairedRuns); and
// 100 message events in a row, each handled on the GUI thread as the room
// list hands them on, with the longest the GUI went without its 1 ms
// heartbeat against a frame.

#include "app/AppConfig.h"
#include "app/SessionState.h"
#include "api/records/chat_records.h"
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
    room.content = QStringLiteral("Shall we move the review to Thursday afternoon? (%1)\nThe room is free.").arg(i);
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

    void oneToast()
    {
        QPixmap background(380, 90);
        background.fill(QColor(245, 245, 245));
        NotificationCenter* center = NotificationCenter::instance();
        QVector<double> alone;
        PairedRuns runs(QStringLiteral("toast: one chat toast made, shown and painted, beside a bare frameless "
                                       "widget painting one pixmap"),
                        QStringLiteral("at most 3x"));
        runs.Run(
            201,
            [&] {
                double ms = 0;
                MsgNotifyDlg* toast = nullptr;
                ms = PairedRuns::TimeMs([&] {
                    toast = center->createMsgNotifyDlg(kTeam, kRoom, kSender, QStringLiteral("Bluefield Ltd"),
                                                       QStringLiteral("Mina Park"),
                                                       QStringLiteral("Shall we move the review to Thursday?"));
                    toast->show();
                    toast->repaint();
                });
                delete toast;
                alone.append(ms);
                return ms;
            },
            [&] {
                double ms = 0;
                BareToast* bare = nullptr;
                ms = PairedRuns::TimeMs([&] {
                    bare = new BareToast(background);
                    bare->show();
                    bare->repaint();
                });
                delete bare;
                return ms;
            });
        runs.Report();
        PairedRuns::ReportAgainstBudget(QStringLiteral("toast: one chat toast made, shown and painted, median"),
                                        benchfig::median(alone), 16.0 / 5, QStringLiteral("ms"),
                                        QStringLiteral("at most a fifth of a 16 ms frame"), alone.size());
    }

    // The events come one by one through the event loop, as the room list
    // hands them on; the heartbeat tells the longest the loop was held.
    void hundredMessageEvents()
    {
        NotificationCenter* center = NotificationCenter::instance();
        QElapsedTimer beat;
        double longest = 0;
        QTimer heartbeat;
        heartbeat.setInterval(1);
        connect(&heartbeat, &QTimer::timeout, this, [&] {
            longest = qMax(longest, double(beat.nsecsElapsed()) / 1e6);
            beat.restart();
        });
        int handled = 0;
        QElapsedTimer total;
        total.start();
        beat.start();
        heartbeat.start();
        for (int i = 0; i < 100; ++i) {
            QTimer::singleShot(i * 5, this, [center, i, &handled] {
                center->showMessageNotify(message(i));
                ++handled;
            });
        }
        QTRY_COMPARE_WITH_TIMEOUT(handled, 100, 30000);
        // And their slide-ins, which repaint every toast on screen as it grows.
        QTest::qWait(1200);
        heartbeat.stop();
        const double ms = double(total.nsecsElapsed()) / 1e6;
        std::printf("RESULT toasts: 100 message events in %.0f ms, the GUI's longest gap %.1f ms\n", ms, longest);
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("toast: 100 message events 5 ms apart, the GUI's longest wait between 1 ms beats"), longest,
            16.0, QStringLiteral("ms"), QStringLiteral("no stall over one 16 ms frame"), 1);
        center->closeAllNotify();
    }
};

QTEST_MAIN(BenchToasts)
#include "bench_toasts.moc"
