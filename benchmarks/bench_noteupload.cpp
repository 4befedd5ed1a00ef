// The note composer's upload run on a large attachment, beside plain curl's
// upload of the same file to the same test service in the same run (the
// sides alternate): the composer's time from Send to the note's post, its
// anonymous memory above what the run started with (the body must stream),
// and the longest wait between two progress reports of the strip's row. And
// the recipient rows of a note to 5,000 colleagues painted, against an
// eighth of a 16 ms frame.
//
// The test service runs in a process of its own (this program started with
// "--serve"), so that its buffers are not counted as the client's.
// ZENTRO_BENCH_NOTE_MB sets the size (200 by default);
// ZENTRO_BENCH_NOTE_ROUNDS the alternating pairs (11: on a loaded machine
// fewer leave the median to chance).

#include "AnonPeak.h"
#include "BenchFigures.h"
#include "PairedRuns.h"
#include "ProcessMemory.h"
#include "TestService.h"
#include "api/ApiReply.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "image/DpiScale.h"
#include "image/ImageAttachList.h"
#include "image/ImageAttachListItem.h"
#include "note/NewNoteWidget.h"
#include "org/TeamPool.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

constexpr qint64 kTeam = 42;

int serve(qint64 size)
{
    Q_UNUSED(size)
    TestService service;
    service.moveToOwnThread();
    if (!service.listen())
        return 1;
    service.setRecording(false);
    const auto sink = [](const TestRequest& request) {
        return TestReply::raw("{\"files\":[{\"id\":\"up\",\"type\":\"normal\",\"size\":"
                              + QByteArray::number(request.sinkBytes) + "}]}");
    };
    service.routeUploadSink("POST", "/v3/files/{team}", sink);
    service.routeUploadSink("POST", "/v3/files/premium/{team}", sink);
    service.route("GET", "/v3/storage/{team}", TestReply::raw("{\"usesize\":0}"));
    service.route("POST", "/v3/note/{team}/{kind}", TestReply::raw("{\"note\":\"7\"}"));
    std::printf("%d\n", int(service.port()));
    std::fflush(stdout);
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    in.readAll();
    return 0;
}

int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

} // namespace

class BenchNoteUpload : public QObject
{
    Q_OBJECT
    QProcess server_;
    quint16 port_ = 0;
    QTemporaryDir dir_;
    qint64 size_ = 0;
    int rounds_ = 11;
    QString upload_;
    QVector<double> composerS_, curlS_, growthMb_, gapMs_;

    // Send pressed on a composer holding the file; the seconds until the
    // note went out, with the run's memory growth and longest progress gap.
    double runComposer()
    {
        QPointer<NewNoteWidget> w = new NewNoteWidget(kTeam);
        w->SetRecipients({ 77 });
        w->TitleEdit()->setPlainText(QStringLiteral("Plan"));
        w->InputEdit()->SetContentsText(QStringLiteral("Body"), nullptr, true);
        w->AddLocalFiles({ upload_ });
        ImageAttachListItem* row = w->FileList()->GetAttachments().value(0);
        if (!row)
            qFatal("the file was not attached");
        MsgBox::AnswerNext(QMessageBox::Ok);
        // The row's progress as the user sees it, sampled every 10 ms.
        QElapsedTimer clock;
        qint64 lastSent = -1, lastChange = 0;
        double gap = 0;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (!w || !row || row->total == 0 || row->sent >= row->total)
                return;
            if (row->sent != lastSent) {
                if (lastSent >= 0)
                    gap = qMax(gap, double(clock.elapsed() - lastChange));
                lastSent = row->sent;
                lastChange = clock.elapsed();
            }
        });
        // The run ends when the window goes, once the note is posted: timed
        // there, not when the wait below next looks.
        qint64 endNs = -1;
        QObject::connect(w, &QObject::destroyed, [&] { endNs = clock.nsecsElapsed(); });
        AnonPeak anon;
        clock.start();
        sampler.start(10);
        QTest::mouseClick(w->SendButton(), Qt::LeftButton);
        if (!benchfig::waitFor([&] { return w.isNull(); }, 600000) || endNs < 0)
            qFatal("the note did not go out");
        const double s = endNs / 1e9;
        sampler.stop();
        growthMb_ << (anon.Stop() - anon.Start()) / 1024.0;
        gapMs_ << gap;
        return s;
    }

    double runCurl(const QString& url)
    {
        const QString answer = dir_.filePath("curl-answer.json");
        QProcess curl;
        curl.start(QStringLiteral("curl"),
                   { "-s", "-S", "-w", "%{time_total}", "-H", "Authorization: Bearer bench-token", "-o",
                     answer, "-H", "Expect:", "-F", "files[]=@" + upload_ + ";type=application/octet-stream",
                     url });
        if (!curl.waitForStarted(10000))
            qFatal("curl did not start");
        while (curl.state() != QProcess::NotRunning)
            curl.waitForFinished(100);
        if (curl.exitCode() != 0)
            qFatal("curl failed: %s", curl.readAllStandardError().constData());
        return curl.readAllStandardOutput().trimmed().toDouble();
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty())
            QSKIP("curl is not installed");
        size_ = qint64(envInt("ZENTRO_BENCH_NOTE_MB", 200)) * 1024 * 1024;
        rounds_ = envInt("ZENTRO_BENCH_NOTE_ROUNDS", 11);
        ApiReply::SetIdleTimeouts(60000, 900000);
        upload_ = dir_.filePath("attachment.bin");
        QFile f(upload_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (qint64 at = 0; at < size_; at += 1024 * 1024)
            f.write(TestReply::GeneratedBytes(at, int(qMin<qint64>(1024 * 1024, size_ - at))));
        f.close();
        server_.setProgram(QCoreApplication::applicationFilePath());
        server_.setArguments({ QStringLiteral("--serve"), QString::number(size_) });
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start();
        QVERIFY(server_.waitForStarted(10000));
        QVERIFY(server_.waitForReadyRead(30000));
        port_ = quint16(server_.readLine().trimmed().toUInt());
        QVERIFY(port_ != 0);
        const ServerInfo s { false, QStringLiteral("127.0.0.1:%1").arg(port_) };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "bench-token", "ref", 3600);
        user_info colleague;
        colleague.index = 77;
        colleague.teamIndex = kTeam;
        colleague.name = QStringLiteral("Mina Park");
        TeamPool::instance()->AddUser(colleague);
    }

    void upload()
    {
        const QString url
            = QStringLiteral("http://127.0.0.1:%1/v3/files/%2?stash=1&type=note").arg(port_).arg(kTeam);
        double ours = 0, curl = 0;
        PairedRuns::Alternate(
            rounds_, [&] { ours = runComposer(); }, [&] { curl = runCurl(url); },
            [&] {
                composerS_ << ours;
                curlS_ << curl;
            });
        const double mb = size_ / (1024.0 * 1024.0);
        std::printf("\nNote attachment of %.0f MB, %d interleaved rounds (load average %s)\n", mb,
                    int(composerS_.size()), qPrintable(benchfig::loadAverage()));
        std::printf(
            "composer s %.2f, curl s %.2f; anonymous growth MB (max) %.1f; longest progress gap ms %.0f\n",
            benchfig::median(composerS_), benchfig::median(curlS_), benchfig::maximum(growthMb_),
            benchfig::maximum(gapMs_));
        PairedRuns runs(QStringLiteral("note attachment of %1 MB from Send to the post, beside curl's upload")
                            .arg(mb, 0, 'f', 0),
                        QStringLiteral("<= 1.2"), QStringLiteral("s"));
        for (int i = 0; i < composerS_.size(); ++i)
            runs.Add(composerS_.at(i), curlS_.at(i));
        runs.Report();
        PairedRuns::ReportAgainstBudget(QStringLiteral("note upload: anonymous memory growth"),
                                        benchfig::maximum(growthMb_), 20, QStringLiteral("MB"),
                                        QStringLiteral("< 20 MB"), int(growthMb_.size()));
        PairedRuns::ReportAgainstBudget(QStringLiteral("note upload: longest gap between progress reports"),
                                        benchfig::maximum(gapMs_), 250, QStringLiteral("ms"),
                                        QStringLiteral("<= 250 ms"), int(gapMs_.size()));
    }

    void recipientRows()
    {
        QVector<qint64> many;
        for (qint64 id = 100000; id < 105000; ++id) {
            user_info u;
            u.index = id;
            u.teamIndex = kTeam;
            u.name = QStringLiteral("Colleague %1").arg(id);
            TeamPool::instance()->AddUser(u);
            many << id;
        }
        NewNoteWidget w(kTeam);
        w.SetRecipients(many);
        w.SetCcBcc(many, {});
        w.show();
        QWidget* rows[2] = { w.RowWidget(0), w.RowWidget(1) };
        QImage canvas(rows[0]->size(), QImage::Format_ARGB32_Premultiplied);
        QVector<double> ms;
        for (int i = 0; i < 200; ++i) {
            ms << PairedRuns::TimeMs([&] {
                for (QWidget* row : rows) {
                    QPainter painter(&canvas);
                    row->render(&painter);
                }
            });
        }
        const double median = benchfig::median(ms);
        std::printf("recipient and cc rows of 5,000 each painted: median %.3f ms, p95 %.3f ms\n", median,
                    benchfig::percentile(ms, 95));
        PairedRuns::ReportAgainstBudget(QStringLiteral("two recipient rows of 5,000 colleagues painted"),
                                        median, 2.0, QStringLiteral("ms"),
                                        QStringLiteral("<= 2 ms (1/8 frame)"), int(ms.size()));
    }

    void cleanupTestCase()
    {
        server_.closeWriteChannel();
        if (!server_.waitForFinished(10000))
            server_.kill();
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--serve") == 0) {
        QCoreApplication app(argc, argv);
        return serve(QByteArray(argv[2]).toLongLong());
    }
    QApplication app(argc, argv);
    BenchNoteUpload bench;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_noteupload.moc"
