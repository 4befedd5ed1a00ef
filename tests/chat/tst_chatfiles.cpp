// A chat window's files: the checks a batch passes before it uploads (count,
// size per file and per batch, folders and links, the team's storage, a
// missing plan), the uploads one at a time with their rows and cancel, the
// file message merged before its reply, the direct-transfer question and the
// relay's replies, pasted images in the private folder, the cloud picker,
// forwarded files, the screen capture and the transfer report.

#include "ChatWindowKit.h"
#include "TestMain.h"
#include "api/EdgeConfig.h"
#include "api/records/server_records.h"
#include "chat/MsgPageMerger.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "image/PreViewDlg.h"
#include "image/ScreenCaptureWidget.h"
#include "platform/ScreenGrab.h"
#include "storage/MyCloudDlg.h"
#include "storage/P2P_SessionRequest.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr qint64 kMiB100 = 104857600;
// Colleagues of the demo's team 1: one whose program is signed in (the test
// opens her event queue), one off line, one on line in the directory with
// no program running.
constexpr qint64 kOnline = 1007;
constexpr qint64 kOffline = 1009;
constexpr qint64 kNoProgram = 1011;

bool makeFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Large sizes stay sparse: only the length matters to the checks.
    if (size > 4096)
        return file.resize(size);
    return file.write(QByteArray(int(size), 'x')) == size;
}

} // namespace

using namespace chatwin;

class TestChatFiles : public QObject
{
    Q_OBJECT

    DemoChat chat_;
    QPointer<ChattingDlg> dlg_;
    QPointer<ChattingDlg> second_;
    qint64 room_ = 0;
    int p2pPort_ = 0;

    const MsgListModel& model() const { return *dlg_->ListView()->Model(); }

    static int rowsOfKind(const ChattingDlg* dlg, int kind)
    {
        const MsgListModel& m = *dlg->ListView()->Model();
        int n = 0;
        for (int i = 0; i < m.rowCount(); ++i)
            n += m.MessageAtRow(i)->type == kind ? 1 : 0;
        return n;
    }
    int rowsOfKind(int kind) const { return rowsOfKind(dlg_, kind); }

    QStringList notices() const
    {
        QStringList out;
        for (int i = 0; i < model().rowCount(); ++i) {
            if (model().MessageAtRow(i)->type == MsgKind::Notice)
                out << model().MessageAtRow(i)->content;
        }
        return out;
    }

    // Requests by method and path prefix, whichever route answered them.
    QList<TestRequest> sent(const QByteArray& method, const QString& prefix) const
    {
        QList<TestRequest> out;
        for (const TestRequest& r : chat_.session.service->requests()) {
            if (r.method == method && r.path.startsWith(prefix))
                out << r;
        }
        return out;
    }
    int uploads() const { return sent("POST", QStringLiteral("/v3/files/")).size(); }
    int relays() const { return sent("POST", QStringLiteral("/v3/relay/")).size(); }
    QList<TestRequest> fileMessages(qint64 room) const
    {
        QList<TestRequest> out;
        for (const TestRequest& r : sent("POST", QStringLiteral("/v3/message/%1/2").arg(room))) {
            if (r.path == QStringLiteral("/v3/message/%1/2").arg(room))
                out << r;
        }
        return out;
    }

    // A room of the demo account, the colleague and the given others, with
    // a few read messages, in a shown window.
    ChattingDlg* open(const QVector<qint64>& others = {})
    {
        QVector<qint64> members { chat_.colleague };
        for (qint64 u : others) {
            members << u;
            DemoUser user;
            chat_.store().user(u, &user);
            addUser(u, user.name, chat_.team);
        }
        const qint64 room = chat_.makeRoom(members, members.size() > 1 ? QStringLiteral("Files") : QString());
        const QVector<qint64> written = chat_.write(room, 3);
        chat_.store().markRead(room, chat_.me, written.last());
        ChattingDlg* dlg = openWindow(chat_.row(room));
        if (!dlg_) {
            dlg_ = dlg;
            room_ = room;
        }
        return dlg;
    }

    bool waitIdle(ChattingDlg* dlg, int fileRows)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30000) {
            if (dlg->PagingEnabled() && !dlg->IsUploading() && rowsOfKind(dlg, MsgKind::File) == fileRows
                && rowsOfKind(dlg, MsgKind::UploadingFile) + rowsOfKind(dlg, MsgKind::UploadingImage) == 0)
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    static void setPlan(qint64 team, qint64 disk)
    {
        license_info plan;
        plan.team_index = team;
        plan.user_disk_size = disk;
        plan.upload_limit = kMiB100;
        plan.license_type = QStringLiteral("demo");
        TeamPool::instance()->SetTeamPlan(plan);
    }

private slots:
    void initTestCase()
    {
        initApp(this);
        p2pPort_ = AppConfig::instance()->p2pPort;
    }

    void init()
    {
        QVERIFY(chat_.start());
        SetEdgeConfig(edge_config_info());
        AppConfig::instance()->p2pPort = 0;
    }

    void cleanup()
    {
        delete second_.data();
        delete dlg_.data();
        dlg_ = nullptr;
        chat_.stop();
        SetEdgeConfig(edge_config_info());
        AppConfig::instance()->p2pPort = p2pPort_;
        AppConfig::instance()->customType = 0;
    }

    // The attach button's file dialog starts in a folder that exists, with
    // no file name: the last folder, else the download folder, else the
    // nearest folder above the missing one.
    void fileDialogStartsInAFolderWithNoName_data()
    {
        QTest::addColumn<QString>("last"); // relative to a fresh folder; empty: none kept
        QTest::addColumn<QString>("start");
        QTest::newRow("the last folder") << "kept"
                                         << "kept";
        QTest::newRow("the last folder gone") << "gone/deeper"
                                              << ".";
        QTest::newRow("none kept, no download folder") << ""
                                                       << "home";
    }

    void fileDialogStartsInAFolderWithNoName()
    {
        QFETCH(QString, last);
        QFETCH(QString, start);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("kept")));
        QVERIFY(!QFileInfo::exists(DefaultDownloadPath()));
        UserConfig::instance()->SetLastOpenDirPath(last.isEmpty() ? QString() : root.filePath(last));
        const QString expected
            = start == QLatin1String("home") ? QDir::homePath() : QDir(root.filePath(start)).absolutePath();
        dlg_ = open();
        QVERIFY(dlg_);
        QString shownFolder;
        QString shownName = QStringLiteral("(no dialog)");
        QTimer::singleShot(0, this, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shownFolder = dialog->directory().absolutePath();
                const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                shownName = name ? name->text() : QStringLiteral("(no name field)");
                dialog->reject();
            }
        });
        dlg_->FileButton()->click();
        QCOMPARE(shownName, QString());
        QCOMPARE(shownFolder, expected);
    }

    // What a batch meets before it uploads. Sizes: -1 a folder, -2 a link
    // to a file one byte over 100 MiB.
    void attachChecks_data()
    {
        QTest::addColumn<QVector<qint64>>("sizes");
        QTest::addColumn<qint64>("perFile"); // edge limits, -1 none
        QTest::addColumn<qint64>("perBatch");
        QTest::addColumn<qint64>("disk"); // the plan's capacity; -1 no plan
        QTest::addColumn<QString>("notice"); // empty: every file uploads
        const QVector<qint64> ten(10, 20);
        QTest::newRow("10 files") << ten << qint64(-1) << qint64(-1) << qint64(-1) << QString();
        QTest::newRow("11 files") << QVector<qint64>(11, 20) << qint64(-1) << qint64(-1) << qint64(-1)
                                  << ChattingDlg::tr("You can attach up to %0 files at a time.").arg(10);
        QTest::newRow("at the size limit")
            << QVector<qint64> { 100 } << qint64(100) << qint64(-1) << qint64(-1) << QString();
        QTest::newRow("one byte more")
            << QVector<qint64> { 101 } << qint64(100) << qint64(-1) << qint64(-1)
            << ChattingDlg::tr("You can upload up to %0 per file.").arg(FileSizeText(100));
        QTest::newRow("empty file") << QVector<qint64> { 0 } << qint64(0) << qint64(-1) << qint64(-1)
                                    << QString();
        QTest::newRow("batch sum")
            << QVector<qint64> { 100, 100 } << qint64(-1) << qint64(150) << qint64(-1)
            << ChattingDlg::tr("Files can be attached up to %0 at a time.").arg(FileSizeText(150));
        QTest::newRow("folder") << QVector<qint64> { 10, -1 } << qint64(-1) << qint64(-1) << qint64(-1)
                                << ChattingDlg::tr("Folders can not be added.");
        QTest::newRow("link to a large file")
            << QVector<qint64> { -2 } << qint64(-1) << qint64(-1) << qint64(-1)
            << ChattingDlg::tr("You can upload up to %0 per file.").arg(FileSizeText(kMiB100));
        QTest::newRow("storage exceeded")
            << QVector<qint64> { 10 } << qint64(-1) << qint64(-1) << qint64(1)
            << ChattingDlg::tr("storage capacity is exceeded could not upload the file.");
        QTest::newRow("no plan") << QVector<qint64> { 10, 10 } << qint64(-1) << qint64(-1) << qint64(-1)
                                 << QString();
        QTest::newRow("room in the plan")
            << QVector<qint64> { 10 } << qint64(-1) << qint64(-1) << qint64(1024) * 1024 * 1024 << QString();
    }

    void attachChecks()
    {
        QFETCH(QVector<qint64>, sizes);
        QFETCH(qint64, perFile);
        QFETCH(qint64, perBatch);
        QFETCH(qint64, disk);
        QFETCH(QString, notice);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList files;
        for (int i = 0; i < sizes.size(); ++i) {
            const QString path = dir.filePath(QStringLiteral("f%1.txt").arg(i));
            if (sizes.at(i) == -1) {
                QVERIFY(QDir().mkpath(path));
            } else if (sizes.at(i) == -2) {
                const QString target = dir.filePath(QStringLiteral("large.bin"));
                QVERIFY(makeFile(target, kMiB100 + 1));
                QVERIFY(QFile::link(target, path));
            } else {
                QVERIFY(makeFile(path, sizes.at(i)));
            }
            files << path;
        }
        edge_config_info edge;
        edge.file_max_size = perFile;
        edge.file_max_total_size = perBatch;
        SetEdgeConfig(edge);
        if (disk >= 0)
            setPlan(chat_.team, disk);
        open();
        dlg_->AttachFiles(files);
        if (notice.isEmpty()) {
            QVERIFY(waitIdle(dlg_, sizes.size()));
            QCOMPARE(uploads(), sizes.size());
            QCOMPARE(fileMessages(room_).size(), sizes.size());
            QVERIFY(notices().isEmpty());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!dlg_->IsUploading(), 15000);
            QTRY_COMPARE_WITH_TIMEOUT(notices(), QStringList { notice }, 15000);
            QVERIFY(chat_.settle());
            QCOMPARE(uploads(), 0);
            QCOMPARE(relays(), 0);
        }
        QVERIFY(dlg_->FileButton()->isEnabled());
    }

    // The team's storage holds the batch or none of it: files that fit one
    // by one but not together are refused before anything uploads.
    void storageCheckedPerBatch_data()
    {
        QTest::addColumn<QVector<qint64>>("sizes");
        QTest::addColumn<qint64>("usage"); // the drive's usage as the service reports it
        QTest::addColumn<qint64>("disk"); // the plan's capacity
        QTest::addColumn<bool>("refused");
        QTest::newRow("each fits, not together")
            << QVector<qint64> { 15, 15 } << qint64(100) << qint64(120) << true;
        QTest::newRow("together exactly")
            << QVector<qint64> { 10, 10 } << qint64(100) << qint64(120) << false;
        QTest::newRow("the third one over")
            << QVector<qint64> { 5, 5, 11 } << qint64(100) << qint64(120) << true;
    }

    void storageCheckedPerBatch()
    {
        QFETCH(QVector<qint64>, sizes);
        QFETCH(qint64, usage);
        QFETCH(qint64, disk);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList files;
        for (int i = 0; i < sizes.size(); ++i) {
            files << dir.filePath(QStringLiteral("b%1.txt").arg(i));
            QVERIFY(makeFile(files.last(), sizes.at(i)));
        }
        chat_.session.service->route("GET", QStringLiteral("/v3/storage/%1").arg(chat_.team),
                                     TestReply::json(QJsonObject { { "usesize", double(usage) } }));
        setPlan(chat_.team, disk);
        open();
        dlg_->AttachFiles(files);
        if (!refused) {
            QVERIFY(waitIdle(dlg_, sizes.size()));
            QCOMPARE(uploads(), sizes.size());
            QVERIFY(notices().isEmpty());
            return;
        }
        // The refusal comes in the storage answer's handler, which starts nothing after it.
        QTRY_COMPARE_WITH_TIMEOUT(
            notices(),
            QStringList { ChattingDlg::tr("storage capacity is exceeded could not upload the file.") },
            15000);
        QVERIFY(!dlg_->IsUploading());
        QCOMPARE(uploads(), 0);
    }

    // A file the program allows but the service refuses (413): the words
    // say it is too large for the service and name its limit, the one the
    // answer gives or else the program's own; the failed row shows the
    // file's name, and the direct transfer is offered.
    void tooLargeForTheService_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("the service names its limit")
            << QByteArray(R"({"error":"size_limit_exceeded","max_filesize":1048576})") << qint64(1048576);
        QTest::newRow("no limit named") << QByteArray() << kMiB100;
        QTest::newRow("no number") << QByteArray(R"({"error":"too_large","max_filesize":"1"})") << kMiB100;
    }

    void tooLargeForTheService()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, limit);
        AppConfig::instance()->p2pPort = 1413;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("recording.bin"));
        QVERIFY(makeFile(file, 2 * 1024 * 1024));
        chat_.session.service->route("POST", QStringLiteral("/v3/files/%1").arg(chat_.team),
                                     TestReply::raw(body, 413, "application/json"));
        open();
        MsgBox::AnswerNext(QMessageBox::No);
        dlg_->AttachFiles({ file });
        const QString text
            = ChattingDlg::tr("%0 is too large for the service, which takes files of up to %1.")
                  .arg(QStringLiteral("recording.bin"), FileSizeText(quint64(limit)));
        QTRY_COMPARE_WITH_TIMEOUT(notices(), QStringList { text }, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::PendingAnswers(), 0, 15000);
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 ChattingDlg::tr("Do you want to send the files directly to the members of this room?"));
        QCOMPARE(rowsOfKind(MsgKind::FailedUpload), 1);
        for (int i = 0; i < model().rowCount(); ++i) {
            if (model().MessageAtRow(i)->type == MsgKind::FailedUpload)
                QCOMPARE(model().MessageAtRow(i)->content, QStringLiteral("recording.bin"));
        }
        QVERIFY(!dlg_->IsUploading());
        QCOMPARE(relays(), 0);
    }

    // The demo takes a file of 50 MB, as the program allows up to 100 MiB.
    void demoTakesALargeFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("large.bin"));
        QVERIFY(makeFile(file, 50 * 1000 * 1000));
        open();
        dlg_->AttachFiles({ file });
        QVERIFY(waitIdle(dlg_, 1));
        QCOMPARE(fileMessages(room_).size(), 1);
        QVERIFY(notices().isEmpty());
        DemoRoom room;
        QVERIFY(chat_.store().room(room_, &room));
        qint64 size = 0;
        for (const DemoMessage& m : room.messages) {
            if (m.type == 2)
                size = m.attached.value("file").toObject().value("size").toVariant().toLongLong();
        }
        QCOMPARE(size, qint64(50 * 1000 * 1000));
    }

    // Another batch while one uploads is refused with a notice.
    void oneBatchAtATime()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(makeFile(dir.filePath(QStringLiteral("slow.txt")), 10));
        QVERIFY(makeFile(dir.filePath(QStringLiteral("b.txt")), 10));
        open();
        dlg_->AttachFiles({ dir.filePath(QStringLiteral("slow.txt")) });
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::UploadingFile), 1, 15000);
        QVERIFY(!dlg_->FileButton()->isEnabled());
        QVERIFY(!dlg_->CaptureButton()->isEnabled());
        dlg_->OnDropFile({ QUrl::fromLocalFile(dir.filePath(QStringLiteral("b.txt"))) });
        QCOMPARE(notices(), QStringList { ChattingDlg::tr("Other files are already transferred.") });
        // Once cancelled, a new batch may start at once.
        dlg_->OnFileUploadCancel(QModelIndex());
        dlg_->AttachFiles({ dir.filePath(QStringLiteral("b.txt")) });
        QVERIFY(waitIdle(dlg_, 1));
        QCOMPARE(notices().size(), 1);
    }

    // The files go one after another; the cancelled one loses its row and
    // the next still goes. The row the progress paints is found again after
    // rows went in above it.
    void uploadsWithCancel()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList files { dir.filePath(QStringLiteral("a.txt")),
                                  dir.filePath(QStringLiteral("slow.txt")),
                                  dir.filePath(QStringLiteral("c.png")) };
        QVERIFY(makeFile(files.at(0), 30));
        QVERIFY(makeFile(files.at(1), 40));
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(files.at(2), "PNG"));
        open();
        dlg_->AttachFiles(files);
        // The slow one's row: the first file is done by then.
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->CurrentUploadRow().isValid()
                                     && model().MessageAtRow(dlg_->CurrentUploadRow().row())->content
                                         == files.at(1),
                                 15000);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::File), 1, 15000);
        QCOMPARE(dlg_->PendingUploads(), QStringList { files.at(2) });
        const qint64 key = dlg_->CurrentUploadKey();
        const int before = dlg_->CurrentUploadRow().row();
        dlg_->AddNoticeRow(QStringLiteral("above"), 0);
        dlg_->AddNoticeRow(QStringLiteral("above"), 0);
        QCOMPARE(dlg_->CurrentUploadRow().row(), before + 2);
        QCOMPARE(model().MessageAtRow(dlg_->CurrentUploadRow().row())->msg, key);
        QCOMPARE(model().MessageAtRow(dlg_->CurrentUploadRow().row())->type, int(MsgKind::UploadingFile));
        dlg_->OnFileUploadCancel(QModelIndex());
        QVERIFY(waitIdle(dlg_, 2));
        QCOMPARE(countRowsOf(model(), key), 0);
        const QList<TestRequest> posted = fileMessages(room_);
        QCOMPARE(posted.size(), 2);
        DemoRoom room;
        QVERIFY(chat_.store().room(room_, &room));
        QStringList names;
        for (const DemoMessage& m : room.messages) {
            if (m.type == 2)
                names << m.attached.value("file").toObject().value("name").toString();
        }
        QCOMPARE(names, QStringList({ "a.txt", "c.png" }));
        QVERIFY(!dlg_->Upload().cancelled);
    }

    // The cancel flag is one for every window: a cancel in one stops the
    // upload of the other too.
    void cancelStopsEveryWindow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(makeFile(dir.filePath(QStringLiteral("slow1.txt")), 10));
        QVERIFY(makeFile(dir.filePath(QStringLiteral("slow2.txt")), 10));
        open();
        second_ = open({ kOnline });
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled() && second_->PagingEnabled(), 15000);
        dlg_->AttachFiles({ dir.filePath(QStringLiteral("slow1.txt")) });
        second_->AttachFiles({ dir.filePath(QStringLiteral("slow2.txt")) });
        QTRY_VERIFY_WITH_TIMEOUT(rowsOfKind(dlg_, MsgKind::UploadingFile) == 1
                                     && rowsOfKind(second_, MsgKind::UploadingFile) == 1,
                                 15000);
        second_->OnFileUploadCancel(QModelIndex());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg_->IsUploading() && !second_->IsUploading(), 15000);
        QCOMPARE(rowsOfKind(dlg_, MsgKind::UploadingFile), 0);
        QCOMPARE(rowsOfKind(second_, MsgKind::UploadingFile), 0);
        QCOMPARE(rowsOfKind(dlg_, MsgKind::FailedUpload), 0);
    }

    // The server's file row came in with a page before the post's reply:
    // one row stays.
    void fileMessageMergedBeforeReply()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("early.txt"));
        QVERIFY(makeFile(path, 12));
        open();
        qint64 posted = 0;
        DemoService* demo = chat_.session.demo;
        const qint64 room = room_;
        const qint64 me = chat_.me;
        chat_.session.service->route(
            "POST", QStringLiteral("/v3/message/%1/2").arg(room_),
            [demo, room, me, &posted](const TestRequest& r) {
                DemoMessage m;
                m.type = 2;
                const QString id = QJsonDocument::fromJson(r.body).object().value("content").toString();
                m.attached.insert(QStringLiteral("file"),
                                  QJsonObject { { "id", id },
                                                { "type", "normal" },
                                                { "name", "early.txt" },
                                                { "size", "12" },
                                                { "owner", QString::number(me) } });
                posted = demo->store().postMessage(room, me, m);
                TestReply reply = TestReply::json(QJsonObject { { "msg", posted } });
                reply.delayMs = 1500;
                return reply;
            });
        dlg_->AttachFiles({ path });
        QTRY_VERIFY_WITH_TIMEOUT(posted != 0, 15000);
        dlg_->RequestRecentMessages(true, false);
        QTRY_COMPARE_WITH_TIMEOUT(countRowsOf(model(), posted), 1, 15000);
        QVERIFY(dlg_->ArrivedIds().contains(posted));
        QTRY_VERIFY_WITH_TIMEOUT(!dlg_->ArrivedIds().contains(posted), 15000);
        QVERIFY(waitIdle(dlg_, 1));
        QVERIFY(chat_.settle());
        QCOMPARE(countRowsOf(model(), posted), 1);
        QCOMPARE(rowsOfKind(MsgKind::UploadingFile), 0);
    }

    // Dropped files are taken in name order, copies only; while an upload
    // runs the window takes no drop.
    void dropFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString a = dir.filePath(QStringLiteral("a.txt"));
        const QString b = dir.filePath(QStringLiteral("slow-b.txt"));
        QVERIFY(makeFile(a, 3));
        QVERIFY(makeFile(b, 3));
        open();
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(b), QUrl::fromLocalFile(a) });
        const QPoint at(dlg_->width() / 2, dlg_->height() / 2);
        QDragEnterEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg_, &move);
        QVERIFY(!move.isAccepted());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg_, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg_, &drop);
        QCOMPARE(dlg_->PendingUploads(), QStringList({ a, b }));
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::UploadingFile), 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(model().MessageAtRow(dlg_->CurrentUploadRow().row())->content == b, 15000);
        QDragEnterEvent busy(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg_, &busy);
        QVERIFY(!busy.isAccepted());
    }

    // Too many files with direct transfer on: the user is asked first; no
    // sends nothing, yes asks a relay for every other member. A member whose
    // program is signed in gets the offer even while idle, when it reports
    // itself off line; a member with no program is named at once, once, and
    // no transfer waits for one.
    void transferQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(QMessageBox::No);
        QTest::newRow("yes") << int(QMessageBox::Yes);
    }

    void transferQuestion()
    {
        QFETCH(int, answer);
        AppConfig::instance()->p2pPort = 1413;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList files;
        for (int i = 0; i < 11; ++i) {
            files << dir.filePath(QStringLiteral("p%1.txt").arg(i));
            QVERIFY(makeFile(files.last(), 5));
        }
        chat_.session.demo->events().open(kOnline);
        chat_.store().setPresence(kOnline, QStringLiteral("off_line"));
        open({ kOnline, kOffline, kNoProgram });
        const int sessionsBefore = P2P_SessionWidget::instance()->SessionCount();
        QList<QUrl> urls;
        for (const QString& f : files)
            urls << QUrl::fromLocalFile(f);
        MsgBox::AnswerNext(answer);
        dlg_->OnDropFile(urls);
        // The reason first; "sending directly" only once the user said yes.
        const QString sending = ChattingDlg::tr("Beyond the limited number of files to transfer.")
            + QLatin1Char(' ') + ChattingDlg::tr("try to p2p transmission.");
        QCOMPARE(notices(),
                 QStringList { ChattingDlg::tr("You can attach up to %0 files at a time.").arg(10) });
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::PendingAnswers(), 0, 15000);
        QCOMPARE(MsgBox::ShownBoxes().last().buttonTexts,
                 QStringList({ ChattingDlg::tr("yes"), ChattingDlg::tr("no") }));
        if (answer == QMessageBox::No) {
            QVERIFY(chat_.settle());
            QCOMPARE(relays(), 0);
            QVERIFY(!notices().contains(sending));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(notices().contains(sending), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(relays(), 4, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(P2P_SessionWidget::instance()->SessionCount(), sessionsBefore + 2, 15000);
        QVERIFY(chat_.settle());
        for (qint64 absent : { kOffline, kNoProgram }) {
            DemoUser user;
            chat_.store().user(absent, &user);
            QCOMPARE(notices().count(ChattingDlg::tr("%0 is not logon in pc.").arg(user.name)), 1);
        }
        const QList<QJsonObject> offers = chat_.session.demo->events().queued(kOnline);
        QVERIFY(std::any_of(offers.begin(), offers.end(), [](const QJsonObject& e) {
            return e.value("type").toString() == QLatin1String("etc.transfer");
        }));
        QCOMPARE(P2P_SessionWidget::instance()->SessionCount(), sessionsBefore + 2);
        QCOMPARE(uploads(), 0);
    }

    // Each relay reply and what it leaves in the list.
    void relayReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("notice"); // empty: a session; %0 the member's name
        QTest::newRow("session") << 200
                                 << QByteArray(
                                        R"({"relaykey":"rk-test-1","relayhost":"relay.example:443",)"
                                        R"("others":[{"remoteip":"203.0.113.5","clientip":"10.0.0.5"}]})")
                                 << true << QString();
        QTest::newRow("no address") << 200 << QByteArray(R"({"relaykey":"rk-test-2","others":[]})") << true
                                    << "The other member's network address is not known.";
        QTest::newRow("not on line") << 403 << QByteArray(R"({"error":"no_permission"})") << true
                                     << ChattingDlg::tr("%0 is not logon in pc.");
        QTest::newRow("gone") << 404 << QByteArray(R"({"error":"not_found"})") << true
                              << ChattingDlg::tr("%0 is not logon in pc.");
        QTest::newRow("other error") << 500 << QByteArray(R"({"error":"x"})") << true
                                     << ChattingDlg::tr("unknown error.");
        QTest::newRow("unknown member") << 200 << QByteArray(R"({"relaykey":"rk-test-3","others":[]})")
                                        << false << "The other member's details could not be loaded.";
    }

    void relayReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, known);
        QFETCH(QString, notice);
        AppConfig::instance()->p2pPort = 1413;
        // A member the directory does not know: one not added to it.
        constexpr qint64 kStranger = 1013;
        const qint64 member = known ? chat_.colleague : kStranger;
        room_ = chat_.makeRoom({ member }, QStringLiteral("Relay"));
        dlg_ = openWindow(chat_.row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        // The window has fetched its members by now.
        QTRY_VERIFY_WITH_TIMEOUT(TeamPool::instance()->FindUser(quint64(chat_.team), quint64(member), 0),
                                 15000);
        DemoUser colleague;
        chat_.store().user(member, &colleague);
        TestReply reply = TestReply::raw(body, status, "application/json");
        reply.delayMs = known ? 0 : 1000;
        chat_.session.service->route("POST", QStringLiteral("/v3/relay/%1/%2").arg(chat_.team).arg(member),
                                     reply);
        MsgBox::AnswerNext(QMessageBox::Yes);
        dlg_->OfferDirectTransfer({ QStringLiteral("/nowhere/a.txt") }, QStringLiteral("short"),
                                  QStringLiteral("long"));
        QCOMPARE(notices(), QStringList { "short" });
        QTRY_COMPARE_WITH_TIMEOUT(relays(), 1, 15000);
        // The member left the directory while the relay was asked.
        if (!known)
            TeamPool::instance()->ClearAll();
        if (notice.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(P2P_SessionWidget::instance()->FindSession(QStringLiteral("rk-test-1")),
                                     15000);
            const P2P_SessionRequest* s
                = P2P_SessionWidget::instance()->FindSession(QStringLiteral("rk-test-1"));
            QCOMPARE(s->roomId, room_);
            QCOMPARE(s->peerName, colleague.name);
            QCOMPARE(s->type, int(P2P_SessionWidget::type_file_sender));
            QCOMPARE(s->inip, QStringLiteral("10.0.0.5"));
            QCOMPARE(s->exip, QStringLiteral("203.0.113.5"));
            QCOMPARE(s->peerPort, 1413);
            QCOMPARE(s->files, QStringList { "/nowhere/a.txt" });
            QVERIFY(s->requested);
            // The end of the send reports it for the room list.
            QSignalSpy report(P2P_SessionWidget::instance(), &P2P_SessionWidget::sig_TransferReport);
            P2P_SessionWidget::instance()->EndSession(QStringLiteral("rk-test-1"), 1);
            QCOMPARE(report.size(), 1);
            QCOMPARE(report.first().at(0).toInt(), 1);
            QCOMPARE(report.first().at(1).toLongLong(), room_);
            QCOMPARE(report.first().at(2).toString(), colleague.name);
            QCOMPARE(report.first().at(3).toString(), QStringLiteral("a.txt"));
            QVERIFY(!P2P_SessionWidget::instance()->FindSession(QStringLiteral("rk-test-1")));
            QCOMPARE(notices(), (QStringList { "short", "long" }));
            return;
        }
        const QString expected = QString(notice).replace(QLatin1String("%0"), colleague.name);
        QTRY_COMPARE_WITH_TIMEOUT(notices(), QStringList({ "short", "long", expected }), 15000);
    }

    // Direct transfer off, or the own room: only the short text.
    void noDirectTransfer()
    {
        open();
        dlg_->OfferDirectTransfer({ QStringLiteral("/nowhere/a.txt") }, QStringLiteral("short"),
                                  QStringLiteral("long"));
        QCOMPARE(notices(), QStringList { "short" });
        QVERIFY(chat_.settle());
        QCOMPARE(relays(), 0);
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);
    }

    // A pasted picture: the preview, then a private file that goes once
    // its upload has ended.
    void pastedImage()
    {
        open();
        QPixmap picture(40, 30);
        picture.fill(Qt::red);
        dlg_->OnAttachImage(QPixmap());
        QVERIFY(!dlg_->ImagePreview());
        dlg_->OnAttachImage(picture);
        // Guarded: the windows opened here are kept across turns of the event loop.
        QPointer<PreViewDlg> preview = qobject_cast<PreViewDlg*>(dlg_->ImagePreview());
        QVERIFY(preview);
        QTRY_VERIFY(!preview || preview->isVisible());
        QVERIFY(preview);
        QVERIFY(preview->windowTitle().startsWith(ChattingDlg::tr("Attach Image") + QStringLiteral(" (")));
        // A second paste replaces the first preview.
        const QWidget* first = preview.data();
        dlg_->OnAttachImage(picture);
        QTRY_VERIFY(dlg_->ImagePreview() && dlg_->ImagePreview() != first);
        preview = qobject_cast<PreViewDlg*>(dlg_->ImagePreview());
        QVERIFY(preview);
        QTest::mouseClick(preview->SendButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg_->ImagePreview(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(uploads(), 1, 15000);
        QVERIFY(waitIdle(dlg_, 1));
        // Written under the private clip folder, gone after its upload.
        const QString clip = ClipTempDir();
        QVERIFY(!clip.isEmpty());
        QVERIFY(!clip.startsWith(QDir::tempPath() + QStringLiteral("/zentro")));
        QCOMPARE(QDir(clip).entryList(QDir::Files).size(), 0);
        const TestRequest upload = sent("POST", QStringLiteral("/v3/files/")).last();
        QCOMPARE(upload.parts.size() > 0, true);
        QVERIFY(upload.parts.last().fileName.endsWith(".png"));
        // The sent picture comes back as the message's thumbnail.
        QTRY_VERIFY_WITH_TIMEOUT(!sent("GET", QStringLiteral("/r500x500/stored/")).isEmpty(), 15000);
    }

    // A replaced preview's end, which comes later, leaves the one that
    // replaced it; one closed whose end is still to come when the window
    // goes (with the window, as its child) does not call back into the
    // window half destroyed.
    void replacedPreviewEndsLate()
    {
        open();
        QPixmap picture(40, 30);
        picture.fill(Qt::red);
        dlg_->OnAttachImage(picture);
        QPointer<QWidget> first = dlg_->ImagePreview();
        QVERIFY(first);
        dlg_->OnAttachImage(picture);
        QPointer<QWidget> second = dlg_->ImagePreview();
        QVERIFY(second && second != first);
        QTRY_VERIFY_WITH_TIMEOUT(!first, 5000);
        QCOMPARE(dlg_->ImagePreview(), second.data());

        dlg_->OnAttachImage(picture);
        QPointer<QWidget> third = dlg_->ImagePreview();
        QVERIFY(third && third != second);
        QVERIFY(second); // closed, its end not come yet
        delete dlg_.data();
        QVERIFY(!second);
        QVERIFY(!third);
    }

    // A captured picture cancelled during its upload goes as well.
    void capturedImageCancelled()
    {
        open();
        const int before = QDir(ClipTempDir()).entryList(QDir::Files).size();
        chat_.session.service->route(
            "POST", QStringLiteral("/v3/files/%1").arg(chat_.team), [](const TestRequest&) {
                TestReply reply = TestReply::json(QJsonObject { { "files", QJsonArray() } });
                reply.delayMs = 20000;
                return reply;
            });
        QPixmap picture(20, 20);
        picture.fill(Qt::blue);
        dlg_->OnSendImageFile(picture);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfKind(MsgKind::UploadingImage), 1, 15000);
        QCOMPARE(QDir(ClipTempDir()).entryList(QDir::Files).size(), before + 1);
        dlg_->OnFileUploadCancel(QModelIndex());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg_->IsUploading(), 15000);
        QCOMPARE(rowsOfKind(MsgKind::UploadingImage), 0);
        QCOMPARE(QDir(ClipTempDir()).entryList(QDir::Files).size(), before);
    }

    // The screen capture cuts the dragged rectangle out of the desktop's photograph.
    void screenCapture()
    {
        QPixmap screen(200, 100);
        screen.fill(Qt::green);
        platform::SetDesktopGrabber([screen](QRect* desktop) {
            *desktop = QRect(0, 0, 200, 100);
            return screen;
        });
        ScreenCaptureWidget capture;
        platform::SetDesktopGrabber(nullptr);
        capture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&capture));
        QSignalSpy captured(&capture, &ScreenCaptureWidget::sig_CaptureImage);
        QTest::mousePress(&capture, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
        QMouseEvent move(QEvent::MouseMove, QPoint(60, 50), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&capture, &move);
        QTest::mouseRelease(&capture, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
        QCOMPARE(captured.size(), 1);
        QCOMPARE(captured.first().first().value<QPixmap>().size(), QSize(51, 31)); // both corners in
        QTRY_VERIFY(!capture.isVisible());
    }

    // The capture button opens one capture widget; its picture goes to the
    // preview. Where the desktop cannot be grabbed (here, offscreen) the
    // button only tells so.
    void captureButton()
    {
        open();
        QPixmap desktop(300, 200);
        desktop.fill(Qt::blue);
        platform::SetDesktopGrabber([desktop](QRect* area) {
            *area = QRect(0, 0, 300, 200);
            return desktop;
        });
        QTest::mouseClick(dlg_->CaptureButton(), Qt::LeftButton);
        platform::SetDesktopGrabber(nullptr);
        QPointer<ScreenCaptureWidget> capture = qobject_cast<ScreenCaptureWidget*>(dlg_->CaptureWidget());
        QVERIFY(capture);
        QTRY_VERIFY(!capture || capture->isVisible());
        QVERIFY(capture);
        QPixmap part(30, 30);
        part.fill(Qt::yellow);
        emit capture->sig_CaptureImage(part);
        QVERIFY(dlg_->ImagePreview());
        capture->close();
        QTRY_VERIFY(!dlg_->CaptureWidget());

        MsgBox::ClearShownBoxes();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg_->CaptureButton(), Qt::LeftButton);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 ScreenCaptureWidget::tr("This desktop does not let programs capture the screen."));
        QTRY_VERIFY(!dlg_->CaptureWidget());
    }

    // The cloud picker lists the drive; picked files are posted directly.
    void cloudPicker()
    {
        open();
        QTest::mouseClick(dlg_->CloudButton(), Qt::LeftButton);
        // Guarded: kept across turns of the event loop.
        QPointer<MyCloudDlg> picker = qobject_cast<MyCloudDlg*>(dlg_->CloudPicker());
        QVERIFY(picker);
        QTRY_VERIFY_WITH_TIMEOUT(!picker || picker->Tree()->topLevelItemCount() > 0, 15000);
        QVERIFY(picker);
        // A second click raises the same picker.
        dlg_->OnCloudButtonClicked();
        QCOMPARE(dlg_->CloudPicker(), static_cast<QWidget*>(picker.data()));
        int file = -1;
        int folder = -1;
        for (int i = 0; i < picker->Entries().size(); ++i) {
            if (picker->Entries().at(i).type == 4 && folder < 0)
                folder = i;
            else if (picker->Entries().at(i).type != 4 && file < 0)
                file = i;
        }
        QVERIFY(file >= 0 && folder >= 0);
        picker->Tree()->topLevelItem(file)->setSelected(true);
        picker->Tree()->topLevelItem(folder)->setSelected(true);
        bool sawFolder = false;
        const QVector<file_info> picked = picker->SelectedFiles(&sawFolder);
        QVERIFY(sawFolder);
        QCOMPARE(picked.size(), 1);
        // With a folder selected the button opens the folder: attach the file alone.
        picker->Tree()->topLevelItem(folder)->setSelected(false);
        QTest::mouseClick(picker->AttachButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(fileMessages(room_).size(), 1, 15000);
        QCOMPARE(
            QJsonDocument::fromJson(fileMessages(room_).first().body).object().value("content").toString(),
            picked.first().id);
        QCOMPARE(rowsOfKind(MsgKind::UploadingFile), 0);
    }

    // Forwarded files: the own one is posted at once, another's is copied
    // into the drive first and posted under the copy's id.
    void forwardFiles()
    {
        open();
        file_info own;
        own.id = QStringLiteral("file-handbook");
        own.owner = chat_.me;
        file_info other;
        other.id = QStringLiteral("file-roadmap");
        other.owner = chat_.colleague;
        dlg_->ForwardFiles({ own, other });
        QTRY_COMPARE_WITH_TIMEOUT(fileMessages(room_).size(), 2, 15000);
        QCOMPARE(sent("POST", QStringLiteral("/v3/storage/files/")).size(), 1);
        QStringList ids;
        for (const TestRequest& r : fileMessages(room_))
            ids << QJsonDocument::fromJson(r.body).object().value("content").toString();
        QCOMPARE(ids.first(), own.id);
        QVERIFY(ids.last() != other.id && !ids.last().isEmpty());
    }

    // The copy refused: a box names why.
    void forwardRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("box");
        QTest::newRow("full") << 413 << ChattingDlg::tr("You can not upload capacity is insufficient.");
        QTest::newRow("other") << 500 << ChattingDlg::tr("File upload is fail. Please try again.");
    }

    void forwardRefused()
    {
        QFETCH(int, status);
        QFETCH(QString, box);
        open();
        chat_.session.service->route("POST", QStringLiteral("/v3/storage/files/%1").arg(chat_.team),
                                     TestReply::empty(status));
        file_info other;
        other.id = QStringLiteral("file-roadmap");
        other.owner = chat_.colleague;
        MsgBox::AnswerNext(QMessageBox::Ok);
        dlg_->ForwardFiles({ other });
        QTRY_VERIFY_WITH_TIMEOUT(!MsgBox::ShownBoxes().isEmpty(), 15000);
        QCOMPARE(MsgBox::ShownBoxes().last().text, box);
        QCOMPARE(fileMessages(room_).size(), 0);
    }
};

ZENTRO_TEST_MAIN(TestChatFiles)
#include "tst_chatfiles.moc"
