/*
 * Exercises the channel through which a second copy of the program reaches the running one. Names
 * are derived from a key by InstanceLock. A small numeric message goes from IpcClient over a local
 * socket to IpcServer, which emits it as sig_ipcMessage, while longer text travels through an
 * IpcMemory block that lasts as long as somebody is attached. The cases run both ends in one
 * process, so server results arrive through the event loop and are awaited with QTRY_COMPARE. They
 * also feed damaged input to the socket and the block, then check that normal use still works.
 */
#include "TestMain.h"
#include "app/IpcClient.h"
#include "app/IpcMemory.h"
#include "app/IpcServer.h"
#include "platform/InstanceLock.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

namespace {

// A fresh UUID keeps a case from meeting names, blocks or locks of another case or run. With its
// braces the text is 38 characters long, which the path-length check in deepRuntimeFolder relies
// on.
QString uniqueKey()
{
    return QUuid::createUuid().toString();
}

} // namespace

// The single-instance channel: shared blocks, local server and client, lock.
class TestIpc : public QObject
{
    Q_OBJECT
private slots:
    void messageBytes()
    {
        // Layout, high byte first: a 16-bit size of 6 for what follows, a 32-bit text length of 2
        // bytes, then "1" as one UTF-16 unit (00 31). The explicit 8 is needed because QByteArray
        // would otherwise stop at the first zero byte.
        QCOMPARE(IpcClient::Message(1), QByteArray("\x00\x06\x00\x00\x00\x02\x00\x31", 8));
        QCOMPARE(IpcClient::Message(2), QByteArray("\x00\x06\x00\x00\x00\x02\x00\x32", 8));
    }

    void clientReachesServer()
    {
        const QString name = platform::InstanceLock::LocalServerName(uniqueKey());
        IpcClient client;
        // Nobody listens on the name yet, so both calls must report failure.
        QVERIFY(!client.Probe(name));
        QVERIFY(!client.Send(name, 1));

        IpcServer server;
        QVERIFY(!server.Listen(QString()));
        QVERIFY(server.Listen(name));
        QSignalSpy messages(&server, &IpcServer::sig_ipcMessage);
        QVERIFY(client.Probe(name));
        QVERIFY(client.Send(name, 2));
        // Connections are read in the order they came: the probe's was read
        // first, and gave no message.
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toInt(), 2);
        QVERIFY(client.Send(name, 1));
        QTRY_COMPARE(messages.size(), 2);
        QCOMPARE(messages.at(1).at(0).toInt(), 1);
    }

    void deepRuntimeFolder()
    {
        struct Restore
        {
            // Saved before the variable is changed and put back by the destructor, so a failing
            // QVERIFY, which returns early, does not leave the changed folder to later cases.
            QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
            ~Restore() { qputenv("XDG_RUNTIME_DIR", saved); }
        } restore;
        // Deep enough that the key no longer fits in a socket path, whatever
        // folder the test runs in; too deep and not even a short name fits.
        const QString base = QString::fromLocal8Bit(restore.saved);
        // Pads the folder to 75 characters: a base of 14 gets a slash and 60 letters. With another
        // slash and the 38-character key the path would be 114 long. A base of 74 or more still
        // gets one letter, and the check below skips the case if the result exceeds 90 bytes.
        const QString deep = base + "/" + QString(qMax(1, 75 - int(base.size()) - 1), 'd');
        if (QFile::encodeName(deep).size() > 90)
            QSKIP("the runtime folder is already too deep for this check");
        QVERIFY(QDir().mkpath(deep));
        QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
        const QString key = uniqueKey();
        QVERIFY2(QFile::encodeName(deep + "/" + key).size() > 100, "the key alone would not fit");
        const QString name = platform::InstanceLock::LocalServerName(key);
        QVERIFY(name.startsWith(deep + "/"));
        // A Linux socket address holds 108 bytes of path including the closing zero, which leaves
        // 107 for the name.
        QVERIFY(QFile::encodeName(name).size() <= 107);
        // Two copies work out the name separately, so the same key and folder must give the same
        // result.
        QCOMPARE(platform::InstanceLock::LocalServerName(key), name);
        IpcServer server;
        QVERIFY(server.Listen(name));
        QVERIFY(IpcClient().Probe(name));
    }

    void blockNamePerSession()
    {
        struct Restore
        {
            QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
            ~Restore() { qputenv("XDG_RUNTIME_DIR", saved); }
        } restore;
        const QString key = uniqueKey() + "_Command";
        const QString mine = platform::InstanceLock::SessionBlockName(key);
        QVERIFY(mine.startsWith(key + "_"));
        QCOMPARE(platform::InstanceLock::SessionBlockName(key), mine);

        // Another user's session has another runtime folder, so its copies
        // never meet this user's block (which only its creator may attach).
        const QString other = QString::fromLocal8Bit(restore.saved) + "/other-user";
        QVERIFY(QDir().mkpath(other));
        QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(other));
        const QString theirs = platform::InstanceLock::SessionBlockName(key);
        QVERIFY(theirs != mine);

        // "ours" stays attached during the foreign read, so that read fails because the names
        // differ and not because the block has already gone.
        IpcMemory ours;
        ours.SetKey(mine);
        QVERIFY(ours.Write("chat/?team=1&account=a"));
        IpcMemory foreign;
        foreign.SetKey(theirs);
        QByteArray data;
        QVERIFY(!foreign.Read(data));
    }

    void staleServerNameIsTakenOver()
    {
        const QString name = platform::InstanceLock::LocalServerName(uniqueKey());
        // A name left behind by a copy that is gone: nobody answers it.
        QFile leftover(name);
        // An ordinary file at the socket's path is enough to occupy the name, since binding a Unix
        // socket fails when the path exists.
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        QVERIFY(!IpcClient().Probe(name));
        IpcServer::RemoveStaleName(name);
        IpcServer server;
        QVERIFY(server.Listen(name));
        QVERIFY(IpcClient().Probe(name));
        QCOMPARE(QFileInfo(name).permissions() & (QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    void badMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("emitted"); // -1: no message
        QTest::newRow("nothing") << QByteArray() << -1;
        QTest::newRow("one byte") << QByteArray("\x00", 1) << -1;
        QTest::newRow("size only") << QByteArray("\x00\x06", 2) << -1;
        // In the rows up to "shorter than announced" the size is at fault: fffe is -2 as a signed
        // 16-bit number, and 0020 announces 32 bytes where 6 follow. The later rows vary the text:
        // a length of ffffffff is QDataStream's mark for a null string, and one byte is only half
        // a UTF-16 unit. Text that is not a number still gives a message, with 0.
        QTest::newRow("zero size") << QByteArray("\x00\x00\x00\x00\x00\x02\x00\x31", 8) << -1;
        QTest::newRow("negative size") << QByteArray("\xff\xfe\x00\x00\x00\x02\x00\x31", 8) << -1;
        QTest::newRow("shorter than announced") << QByteArray("\x00\x20\x00\x00\x00\x02\x00\x31", 8) << -1;
        QTest::newRow("huge text length") << QByteArray("\x00\x06\xff\xff\xff\xf0\x00\x31", 8) << -1;
        QTest::newRow("odd text length") << QByteArray("\x00\x05\x00\x00\x00\x01\x00", 7) << -1;
        QTest::newRow("empty text") << QByteArray("\x00\x04\x00\x00\x00\x00", 6) << -1;
        QTest::newRow("null text") << QByteArray("\x00\x04\xff\xff\xff\xff", 6) << -1;
        QTest::newRow("not a number") << QByteArray("\x00\x08\x00\x00\x00\x04\x00\x61\x00\x62", 10) << 0;
        QTest::newRow("other number") << QByteArray("\x00\x08\x00\x00\x00\x04\x00\x31\x00\x37", 10) << 17;
    }

    void badMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, emitted);
        const QString name = platform::InstanceLock::LocalServerName(uniqueKey());
        IpcServer server;
        server.SetMessageWaitMs(100);
        QVERIFY(server.Listen(name));
        QSignalSpy messages(&server, &IpcServer::sig_ipcMessage);
        {
            QLocalSocket socket;
            socket.connectToServer(name);
            QVERIFY(socket.waitForConnected(1000));
            // waitForBytesWritten returns false when nothing is pending, so the empty row only
            // connects and stays silent.
            if (!bytes.isEmpty()) {
                socket.write(bytes);
                QVERIFY(socket.waitForBytesWritten(1000));
            }
            if (emitted < 0) {
                // The server gives up on the message and hangs up, without one.
                QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
                QCOMPARE(messages.size(), 0);
            } else {
                QTRY_COMPARE(messages.size(), 1);
                QCOMPARE(messages.at(0).at(0).toInt(), emitted);
            }
        }
        // The server goes on serving.
        QVERIFY(IpcClient().Send(name, 1));
        // A rejected row leaves just this last message in the spy; an accepted one had already
        // added its own.
        QTRY_COMPARE(messages.size(), emitted < 0 ? 1 : 2);
    }

    void blockRoundTrip()
    {
        const QString key = uniqueKey();
        IpcMemory writer;
        writer.SetKey(key);
        QByteArray data;
        QVERIFY(!writer.Read(data)); // no block yet
        QVERIFY(!writer.Write(QByteArray()));
        QVERIFY(writer.Write("chat/?team=1&account=a@b"));

        IpcMemory reader;
        reader.SetKey(key);
        QVERIFY(reader.Read(data));
        QCOMPARE(data, QByteArray("chat/?team=1&account=a@b"));
        // Five bytes over the earlier 24: the stored count must keep the old tail out of what the
        // reader gets.
        QVERIFY(writer.Write("dummy"));
        QVERIFY(reader.Read(data));
        QCOMPARE(data, QByteArray("dummy"));
    }

    void blockLivesWhileOneCopyIsAttached()
    {
        const QString key = uniqueKey();
        IpcMemory running;
        running.SetKey(key);
        QVERIFY(running.Open());
        QByteArray data;
        QVERIFY(!running.Read(data)); // an empty new block holds no command
        {
            IpcMemory second;
            second.SetKey(key);
            QVERIFY(second.Write("chat/?team=9&account=x"));
        } // the second copy ends and detaches
        QVERIFY(running.Read(data));
        QCOMPARE(data, QByteArray("chat/?team=9&account=x"));

        // Without anyone attached the block is gone.
        {
            IpcMemory lonely;
            lonely.SetKey(uniqueKey());
            QVERIFY(lonely.Write("x"));
            const QString lonelyKey = lonely.Key();
            // Setting the key it already has still detaches. Nobody else holds this block, so it
            // disappears and the read finds nothing.
            lonely.SetKey(lonelyKey); // detaches
            QVERIFY(!lonely.Read(data));
        }
    }

    void blockCutAtItsSize()
    {
        IpcMemory memory;
        memory.SetKey(uniqueKey());
        // Write reports success even though the 4-byte count leaves too little room for this text,
        // so its result alone does not promise a readable command. The largest text that survives
        // is kBlockSize - 4.
        QVERIFY(memory.Write(QByteArray(IpcMemory::kBlockSize, 'a')));
        QByteArray data;
        QVERIFY(!memory.Read(data)); // the count no longer fits: no command
        QVERIFY(memory.Write(QByteArray(IpcMemory::kBlockSize - 4, 'b')));
        QVERIFY(memory.Read(data));
        QCOMPARE(data.size(), IpcMemory::kBlockSize - 4);
    }

    void damagedBlock_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("count larger than the block") << QByteArray("\x7f\xff\xff\xff", 4);
        QTest::newRow("count of minus one") << QByteArray("\xff\xff\xff\xff", 4);
        QTest::newRow("zero count") << QByteArray("\x00\x00\x00\x00", 4);
    }

    void damagedBlock()
    {
        QFETCH(QByteArray, content);
        const QString key = uniqueKey();
        IpcMemory memory;
        memory.SetKey(key);
        QVERIFY(memory.Open());
        // Attaching does not create a block, so Open must come first. The raw handle then
        // overwrites the count at the start of the block.
        QSharedMemory other(key);
        QVERIFY(other.attach());
        other.lock();
        memcpy(other.data(), content.constData(), size_t(content.size()));
        other.unlock();
        // Filled beforehand to show that a failed Read empties its output.
        QByteArray data = "left alone?";
        QVERIFY(!memory.Read(data));
        QVERIFY(data.isEmpty());
        QVERIFY(memory.Write("ok"));
        QVERIFY(memory.Read(data));
        QCOMPARE(data, QByteArray("ok"));
    }

    void lockHasOneOwner()
    {
        const QString key = uniqueKey();
        platform::InstanceLock first(key);
        platform::InstanceLock second(key);
        QVERIFY(first.TryLock());
        // Locking again through the owner succeeds, whereas a second object with the same key is
        // refused even within one process.
        QVERIFY(first.TryLock());
        QVERIFY(!second.TryLock());
        QVERIFY(second.HeldByOther());
        QVERIFY(QFile::exists(first.FilePath()));
        QCOMPARE(QFileInfo(first.FilePath()).absolutePath(),
                 QFileInfo(platform::InstanceLock::LocalServerName(key)).absolutePath());
        first.Unlock();
        QVERIFY(second.TryLock());
        QVERIFY(second.IsLocked());
    }
};

ZENTRO_TEST_MAIN(TestIpc)
#include "tst_ipc.moc"
