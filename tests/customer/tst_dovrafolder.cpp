/*
 * Runs OpenDovraFolder over a table of profiles, settings and defaults, and checks both the answer
 * and the target that reached the shell recorder. The recorder and the rows share opened_ and
 * accept_, so a row sets the one and empties the other before it calls. The folder setting travels
 * through the UserConfig made in initTestCase.
 */
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "customer/DovraFolder.h"
#include "customer/user_extra.h"
#include "platform/Shell.h"

#include <QTemporaryDir>
#include <QtTest>

// Test data columns keep their values in QVariant, which needs the type declared as a metatype.
Q_DECLARE_METATYPE(DovraFolderResult)

// The Tarvo user's shared folder: the grant, the folder of the settings or
// the default, the trailing slash. A recorder stands in for the file manager.
class TestDovraFolder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        new AppConfig(this);
        UserConfig::Create(QStringLiteral("demo@zentro.example"), this);
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            opened_ << request.target;
            return accept_;
        });
    }

    // The recorder captures this, so it is taken out before the test object goes.
    void cleanupTestCase() { platform::SetShellRecorder({}); }

    void open_data()
    {
        QTest::addColumn<bool>("hasProfile");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QString>("setting"); // "@" stands for the temporary folder
        QTest::addColumn<QString>("defaultFolder");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<DovraFolderResult>("result");
        QTest::addColumn<QString>("opened");
        QTest::newRow("no profile") << false << true << "@" << QString() << true << DovraFolderResult::NotAllowed
                                    << QString();
        QTest::newRow("no grant") << true << false << "@" << QString() << true << DovraFolderResult::NotAllowed
                                  << QString();
        QTest::newRow("setting") << true << true << "@" << QString() << true << DovraFolderResult::Opened << "@";
        QTest::newRow("trailing slash removed")
            << true << true << "@/" << QString() << true << DovraFolderResult::Opened << "@";
        QTest::newRow("default when unset")
            << true << true << QString() << "@/" << true << DovraFolderResult::Opened << "@";
        // Nothing creates "gone" in the temporary folder, so the call fails before the recorder is
        // asked and no target is noted.
        QTest::newRow("missing folder")
            << true << true << "@/gone" << QString() << true << DovraFolderResult::Failed << QString();
        // Here the target does reach the recorder; its false answer makes the result Failed.
        QTest::newRow("file manager refuses")
            << true << true << "@" << QString() << false << DovraFolderResult::Failed << "@";
    }

    void open()
    {
        QFETCH(bool, hasProfile);
        QFETCH(bool, granted);
        QFETCH(QString, setting);
        QFETCH(QString, defaultFolder);
        QFETCH(bool, accept);
        QFETCH(DovraFolderResult, result);
        QFETCH(QString, opened);
        // The text comes by value because replace() changes it in place. "@/gone" becomes the
        // temporary path plus "/gone"; an empty text stays empty, which keeps the setting unset.
        const auto expand = [this](QString text) { return text.replace(QLatin1Char('@'), dir_.path()); };
        user_extra profile;
        profile.dovraFolder = granted;
        UserConfig::instance()->SetDovraPathTarget(expand(setting));
        accept_ = accept;
        opened_.clear();
        const DovraFolderResult answer = OpenDovraFolder(hasProfile ? &profile : nullptr, expand(defaultFolder));
        // Reset before the compares: a failing QCOMPARE returns at once and would leave this row's
        // path in the shared configuration.
        UserConfig::instance()->SetDovraPathTarget(QString());
        QCOMPARE(answer, result);
        QCOMPARE(opened_, opened.isEmpty() ? QStringList() : QStringList { expand(opened) });
    }

private:
    QTemporaryDir dir_;
    QStringList opened_;
    bool accept_ = true;
};

ZENTRO_TEST_MAIN(TestDovraFolder)
#include "tst_dovrafolder.moc"
