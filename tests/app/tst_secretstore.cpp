// The "Automatically Login" token in the desktop's secret store: a session
// bus of its own (dbus-run-session) with an unlocked gnome-keyring, the
// token read back from the store and kept out of the settings file, and an
// older token of the file moved over. Without those programs the test
// cannot run here (exit 77); the file's stand-in for a desktop without a
// store is tested in tst_globalconfig.

#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "common/TraceLog.h"
#include "platform/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestMain.h"
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

const char* const kInSession = "ZENTRO_SECRET_SESSION";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void fakeAdapter(const QString& root)
{
    const QString dir = root + "/eth0";
    QDir().mkpath(dir + "/statistics");
    const QList<QPair<QString, QByteArray>> files {
        { "type", "1" },       { "address", "02:fc:00:00:00:07" }, { "operstate", "up" },
        { "flags", "0x1003" }, { "statistics/rx_bytes", "1" },     { "statistics/tx_bytes", "1" }
    };
    for (const auto& f : files) {
        QFile file(dir + "/" + f.first);
        if (file.open(QIODevice::WriteOnly))
            file.write(f.second + "\n");
    }
}

} // namespace

class TestSecretStore : public QObject
{
    Q_OBJECT
    QTemporaryDir net_;
    std::unique_ptr<GlobalConfig> config_;

    QByteArray tokenLine()
    {
        config_->sync();
        for (const QByteArray& line : readFile(config_->fileName()).split('\n')) {
            if (line.startsWith("Token="))
                return line.mid(6).trimmed();
        }
        return QByteArray();
    }

    QString stored()
    {
        QString value;
        const platform::SecretAnswer answer
            = platform::ReadSecret(QStringLiteral("Zentro_qel"), QStringLiteral("AutoLoginToken"), &value);
        return answer == platform::SecretAnswer::Done
            ? value
            : QStringLiteral("(%1)").arg(QString::fromLatin1(platform::SecretAnswerText(answer)));
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        QCoreApplication::setApplicationName("Zentro_qel");
        QCoreApplication::setOrganizationName("Qelmoor");
        fakeAdapter(net_.path());
        qputenv("ZENTRO_SYSFS_NET", net_.path().toUtf8());
        SetTraceLevel(2);
        QVERIFY(platform::SecretStoreAvailable());
    }

    void init()
    {
        config_.reset();
        QFile::remove(GlobalConfig().fileName());
        QFile::remove(TraceLogFilePath());
        config_ = std::make_unique<GlobalConfig>();
        config_->SetAutoLoginToken(QString());
    }

    void cleanup() { config_.reset(); }

    void tokenGoesToTheStore()
    {
        config_->SetAutoLoginToken("refresh-in-store-1");
        QCOMPARE(stored(), QString("refresh-in-store-1"));
        QVERIFY(tokenLine().isEmpty());
        QVERIFY(!readFile(config_->fileName()).contains("refresh-in-store"));
        QCOMPARE(config_->GetAutoLoginToken(), QString("refresh-in-store-1"));
        QVERIFY(readFile(TraceLogFilePath())
                    .contains("GlobalConfig::SetAutoLoginToken : kept in the secret store"));
        // A new token replaces it; none removes it from both places.
        config_->SetAutoLoginToken("refresh-in-store-2");
        config_.reset();
        config_ = std::make_unique<GlobalConfig>();
        QCOMPARE(config_->GetAutoLoginToken(), QString("refresh-in-store-2"));
        config_->SetAutoLoginToken(QString());
        QCOMPARE(stored(), QString("(not found)"));
        QCOMPARE(config_->GetAutoLoginToken(), QString());
    }

    // A token an earlier run kept in the file moves to the store.
    void fileTokenMovesToTheStore()
    {
        config_->SetEncipheredToken("refresh-from-file");
        QVERIFY(!tokenLine().isEmpty());
        QCOMPARE(stored(), QString("(not found)"));
        QCOMPARE(config_->GetAutoLoginToken(), QString("refresh-from-file"));
        QCOMPARE(stored(), QString("refresh-from-file"));
        QVERIFY(tokenLine().isEmpty());
        QCOMPARE(config_->GetAutoLoginToken(), QString("refresh-from-file"));
    }
};

// Runs the cases inside a session bus of their own with a keyring unlocked
// for them, or exits 77 when the programs for that are missing.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kInSession)) {
        QCoreApplication app(argc, argv);
        testkit::installEnglish();
        TestSecretStore test;
        return testkit::exec(&test, argc, argv);
    }
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (session.isEmpty() || keyring.isEmpty()) {
        std::printf("dbus-run-session and gnome-keyring-daemon are needed (scripts/deps installs them)\n");
        return 77;
    }
    QCoreApplication app(argc, argv);
    QStringList arguments {
        QStringLiteral("--"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
        // The keyring, made and unlocked with a password of the test's.
        QStringLiteral("printf 'test-keyring' | \"$1\" --unlock --components=secrets >/dev/null 2>&1 "
                       "&& shift && exec \"$@\""),
        QStringLiteral("sh"), keyring, QCoreApplication::applicationFilePath()
    };
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kInSession), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(session, arguments);
    if (!child.waitForStarted(10000))
        return 77;
    child.waitForFinished(-1);
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}

#include "tst_secretstore.moc"
