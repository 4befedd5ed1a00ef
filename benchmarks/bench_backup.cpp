// The local backups' writing: the "Long history" room of the demo service
// (its pages fetched first, so the service's time stays out) written as the
// room backup writes it, beside a bare QTextStream writing the same lines;
// and a post of 1,000 replies built and written as HTML, against a budget.

#include "BenchDemo.h"
#include "BenchFigures.h"
#include "PairedRuns.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "app/AppConfig.h"
#include "backup/BackupFeedDlg.h"
#include "backup/BackupRoomDlg.h"
#include "common/LocalFiles.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"
#include "org/TeamPool.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

constexpr qint64 kLongHistory = 5011;
// This is an upper bound: 50 requests with a pageSize of 100 give 5,000 messages, and the fetch
// stops earlier at an empty page.
constexpr int kPages = 50; // 5,000 messages

// The client calls this with each reply; data is the pages_ vector that initTestCase passed along.
// The record is copied into it, and the growth of that vector is how the waiting loop learns that
// a reply came.
void onPage(void* data, get_messages_Ret* record)
{
    auto* out = static_cast<QVector<get_messages_Ret>*>(data);
    out->append(*record);
}

} // namespace

// initTestCase does the slow part once: it starts the demo service, signs in and fills pages_.
// longHistory then only replays those pages, while thousandReplies builds its own data and needs
// just team_.
class BenchBackup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        new AppConfig(this);
        DemoService* demo = nullptr;
        service_ = BenchDemo::MakeService(&demo);
        team_ = 1;
        for (const DemoUser& u : demo->store().members(team_)) {
            user_info user;
            user.teamIndex = team_;
            user.index = u.index;
            user.name = u.name;
            user.status = QStringLiteral("approval");
            TeamPool::instance()->AddUser(user);
        }
        // The service has to be listening before its host and port are read, and the servers must
        // be set before signing in and making the client.
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        const BenchDemo::Tokens tokens = BenchDemo::SignIn();
        QVERIFY(!tokens.access.isEmpty());
        Zentroapi::SetTokens(tokens.type, tokens.access, tokens.refresh, 3600);
        Zentroapi client;
        // The cursor of the paging: 0 for the first request, afterwards the number of the last
        // message of the page just received, so each request goes on where the previous one ended.
        qint64 last = 0;
        for (int i = 0; i < kPages; ++i) {
            get_messages_Arg arg;
            arg.room = kLongHistory;
            arg.pageSize = 100;
            arg.direction = 2;
            arg.startMsg = last;
            arg.all = 1;
            arg.team = team_;
            // The reply arrives through onPage, not as the return value, so the loop waits until
            // pages_ has grown before it reads last().
            const int before = pages_.size();
            QVERIFY(client.get_messages(arg, &pages_, &onPage));
            QVERIFY(benchfig::waitFor([&] { return pages_.size() > before; }, 10000));
            QCOMPARE(pages_.last().result, 0);
            if (pages_.last().msgs.isEmpty())
                break;
            last = pages_.last().msgs.last().msg;
        }
        QVERIFY(!pages_.isEmpty());
    }

    void longHistory()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The baseline writes the lines the backup writes, built beforehand.
        QStringList lines;
        {
            QString text;
            QTextStream stream(&text);
            // Each page is a copy here, so the stored pages reach the timed runs as they were
            // fetched.
            for (get_messages_Ret page : pages_)
                BackupRoomDlg::WritePage(stream, team_, kLongHistory, page.msgs);
            stream.flush();
            lines = text.split(QStringLiteral("\r\n"));
        }
        // Both sides count on this one number, so no file name comes twice in the folder and no
        // run writes over the file of an earlier one.
        int round = 0;
        PairedRuns runs(QStringLiteral("backup: Long history, 5,000 messages written"),
                        QStringLiteral("<= 1.5x"));
        runs.Run(
            9,
            [&] {
                // The work sits in an inner lambda without a result because QVERIFY leaves with a
                // plain return, which the outer lambda, returning the milliseconds, could not
                // compile.
                return PairedRuns::TimeMs([&] {
                    QFile file;
                    QVERIFY(OpenNewFile(file, folder.path()));
                    QTextStream stream(&file);
                    stream.setCodec("UTF-8");
                    // The page written in place, as the backup writes the reply's.
                    for (get_messages_Ret& page : pages_)
                        BackupRoomDlg::WritePage(stream, team_, kLongHistory, page.msgs);
                    // The stream still buffers text at this point; without the flush the file
                    // could be published without its last lines.
                    stream.flush();
                    QVERIFY(!PublishNewFile(file, folder.path(), QStringLiteral("ours%1.txt").arg(round++))
                                 .isEmpty());
                });
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    QFile file(folder.filePath(QStringLiteral("bare%1.txt").arg(round++)));
                    QVERIFY(file.open(QIODevice::WriteOnly));
                    QTextStream stream(&file);
                    stream.setCodec("UTF-8");
                    // qAsConst keeps the loop from detaching the list, which could add a copy of
                    // it to the baseline's time.
                    for (const QString& line : qAsConst(lines))
                        stream << line << "\r\n";
                    stream.flush();
                });
            });
        runs.Report();
    }

    void thousandReplies()
    {
        feed_info feed;
        feed.feed = 1;
        feed.team = team_;
        feed.user = 1002;
        feed.content
            = QStringLiteral("A post of a thousand replies, https://zentro.example and @{1003,Jonas}.");
        QVector<reply_info> replies;
        for (int i = 0; i < 1000; ++i) {
            reply_info r;
            r.reply = i + 1;
            // Replies come in threads of four whose first reply is its own parent. For i = 4 the
            // reply is 5 and its parent 5; for i = 5, 6 and 7 the parent is (i / 4) * 4 + 1 = 5
            // again. That makes 250 threads.
            r.parent = i % 4 == 0 ? r.reply : (i / 4) * 4 + 1;
            r.user = 1002 + i % 10;
            r.created = 1700000000 + i;
            // arg() fills every %1, so the number lands in the text, the link and the tag alike.
            r.content
                = QStringLiteral("Reply %1 with a link www.example.com/%1 and @{1003,Jonas} #{%1}").arg(i);
            replies.append(r);
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVector<double> times;
        for (int run = 0; run < 5; ++run) {
            // Ordering the threads, building the HTML and writing the file are all timed; making
            // the feed and its replies is not.
            times << PairedRuns::TimeMs([&] {
                const QByteArray html
                    = BackupFeedDlg::DocumentHtml(1, feed, BackupFeedDlg::ThreadOrder(replies));
                QVERIFY(!WriteNewFile(folder.path(), QStringLiteral("post.html"), html).isEmpty());
            });
        }
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("backup: a post of 1,000 replies built and written as HTML"),
            benchfig::median(times), 2000, QStringLiteral("ms"), QStringLiteral("< 2000 ms"), times.size());
    }

private:
    std::unique_ptr<TestService> service_;
    qint64 team_ = 0;
    // One entry for each reply, in the order fetched, so writing them one after another gives the
    // history in sequence.
    QVector<get_messages_Ret> pages_;
};

QTEST_MAIN(BenchBackup)
#include "bench_backup.moc"
