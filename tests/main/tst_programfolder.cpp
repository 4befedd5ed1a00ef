// What the program reads from its own folder, found through the real start:
// this test runs beside a copy of the program folder's files, as the program
// does, and nothing loads them for it. The start prints nothing a user
// would have to puzzle over.

#include "../login/LoginFixture.h"
#include "NoiseCatcher.h"
#include "TestMain.h"

#include "feed/AddNewFeedDlg.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QListWidget>
#include <QPointer>

using namespace login_test;

class TestProgramFolder : public QObject
{
    Q_OBJECT
    Fixture f_;

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        f_.startSignedOut();
    }

    void cleanupTestCase() { f_.stop(); }

    // After sign-in the post editor's emoji picker lists the first category
    // with its pictures, and an emoji in a text has its picture.
    void emojiAfterSignIn()
    {
        testkit::NoiseCatcher noise;
        f_.signInToDemoSession();
        QPointer<AddNewFeedDlg> editor = new AddNewFeedDlg(MainWindow::CurrentTeamId());
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.data()));
        auto* button = editor->findChild<QSkinButton*>(QStringLiteral("emojiButton_"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        EmojiPickWidget* picker = nullptr;
        QTRY_VERIFY((picker = [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* p = qobject_cast<EmojiPickWidget*>(w); p && p->isVisible())
                    return p;
            }
            return static_cast<EmojiPickWidget*>(nullptr);
        }()));
        QCOMPARE(picker->ShownCategory(), 1);
        QListWidget* first = picker->CategoryList(1);
        QVERIFY(first->count() > 50);
        QVERIFY(!first->item(0)->icon().isNull());
        QVERIFY(!PixPool::Instance()->EmojiPixmap(0x1f600, QSize(18, 18)).isNull());
        picker->close();
        editor->close();
        // Nothing on the terminal a user would have to puzzle over.
        QVERIFY2(noise.quiet(), qPrintable(noise.text()));
    }
};

ZENTRO_TEST_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
