// The service notice pop-up: its two answers by view type, the title elided
// with the whole of it as tool tip, the date, content shown as the text it
// is (markup literal, emoji as pictures), centring while the main window is
// hidden, and logout closing it. With ZENTRO_POPUP_SCREENSHOTS set to a
// folder the pop-up is pictured there as popup-notice.png (with the emoji
// of the folder ZENTRO_EMOJI_DIR names, when set).

#include "../login/LoginFixture.h"
#include "TestMain.h"
#include "api/ResponseEventThread.h"
#include "customer/PopupNoticeDlg.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinCheckButton.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using namespace login_test;

namespace {

// Builds a notice in which only the view type varies, so a test that differs by type differs by
// nothing else. The contents end with U+1F4BC, the one emoji whose picture initTestCase provides.
popup_notice_info notice(int viewType)
{
    popup_notice_info n;
    n.is_show = true;
    n.title = QStringLiteral("Office move on Monday");
    n.contents
        = QStringLiteral("The office moves to the new building on Monday.\n\nBring your badge \U0001F4BC");
    // Seconds since the epoch: 20440 whole days of 86400, so midnight UTC.
    n.update_date = 1766016000; // 2025-12-18
    n.view_type = viewType;
    return n;
}

// Walks every block and every fragment in it, since a picture sits in the document as a fragment
// with an image format. The bool adds 1 or 0. Equal pictures side by side share one fragment and
// count once.
int imageCount(QTextDocument* document)
{
    int images = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            images += it.fragment().charFormat().isImageFormat();
    }
    return images;
}

} // namespace

class TestPopupNotice : public QObject
{
    Q_OBJECT
    Fixture f_;
    // A member, because the folder is removed with this object and has to outlast the tests that
    // show emoji.
    QTemporaryDir emojiDir_;

private slots:
    void initTestCase()
    {
        // Resources linked in from a static library are not registered by themselves, so this
        // comes before anything that reads them.
        Q_INIT_RESOURCE(zentro);
        // One emoji picture of the program's set: the briefcase.
        QVERIFY(emojiDir_.isValid());
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(Qt::darkYellow);
        // The file name is the emoji's code point in lower-case hex: U+1F4BC gives 1f4bc.png.
        QVERIFY(picture.save(emojiDir_.filePath(QStringLiteral("1f4bc.png"))));
        // The program's own emoji instead when their folder is named (for the picture).
        const QString emoji = qEnvironmentVariable("ZENTRO_EMOJI_DIR");
        PixPool::Instance()->LoadEmojiFrom(emoji.isEmpty() ? emojiDir_.path() : emoji);
        new AppConfig(this);
        new GlobalConfig(this);
        ResponseEventThread::SetPauses(50, 50);
    }

    // Type 1 answers "today" and type 2 answers "again". Types 0 and 7 show the "today" text, yet
    // report neither answer even when checked.
    void answersByViewType_data()
    {
        QTest::addColumn<int>("viewType");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("again");
        QTest::addColumn<bool>("today");
        QTest::newRow("today, checked") << 1 << true << "Do not show today" << false << true;
        QTest::newRow("today, unchecked") << 1 << false << "Do not show today" << false << false;
        QTest::newRow("again, checked") << 2 << true << "Do not show again" << true << false;
        QTest::newRow("other type, checked") << 0 << true << "Do not show today" << false << false;
        QTest::newRow("type 7, checked") << 7 << true << "Do not show today" << false << false;
    }

    void answersByViewType()
    {
        QFETCH(int, viewType);
        QFETCH(bool, checked);
        QFETCH(QString, text);
        QFETCH(bool, again);
        QFETCH(bool, today);
        PopupNoticeDlg dialog(notice(viewType));
        QCOMPARE(dialog.CheckBox()->text(), text);
        dialog.CheckBox()->setChecked(checked);
        QCOMPARE(dialog.IsDoNotShowAgainChecked(), again);
        QCOMPARE(dialog.IsDoNotShowTodayChecked(), today);
    }

    void showsTheNoticeAsItIs()
    {
        popup_notice_info n = notice(1);
        n.title = QStringLiteral(
            "<b>A very long title of a notice that cannot fit in the band of the pop-up</b>");
        n.contents
            = QStringLiteral("<img src=\"file:///etc/passwd\"> <a href=\"https://x\">x</a> \U0001F4BC");
        // Title and contents both carry markup here, so a label or browser that parsed it would
        // lose the tags from its text.
        PopupNoticeDlg dialog(n);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(480, 480));
        QCOMPARE(dialog.TitleLabel()->textFormat(), Qt::PlainText);
        QVERIFY(dialog.TitleLabel()->text().endsWith(QChar(0x2026)));
        // Without its last character, the ellipsis, the label has to be an unchanged beginning of
        // the title.
        QVERIFY(n.title.startsWith(dialog.TitleLabel()->text().chopped(1)));
        QVERIFY(dialog.TitleLabel()->toolTip().contains("A very long title"));
        QCOMPARE(dialog.DateLabel()->text(), QString("18 Dec 2025"));
        const QString shown = dialog.Contents()->toPlainText();
        QVERIFY(shown.startsWith("<img src=\"file:///etc/passwd\"> <a href="));
        // The one picture is the briefcase. A parsed img tag would add a second, and an emoji left
        // as text would give 0.
        QCOMPARE(imageCount(dialog.Contents()->document()), 1);
        QVERIFY(dialog.windowTitle().endsWith(" - Notices"));
    }

    void centredWhileTheMainWindowIsHidden()
    {
        // Never shown, so the dialog has a parent but no visible window to place itself over.
        QWidget main;
        PopupNoticeDlg dialog(notice(1), &main);
        // Set before show(), since changing window flags hides a widget that is already visible.
        dialog.setWindowFlag(Qt::Window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect area = dialog.screen()->availableGeometry();
        QVERIFY(qAbs(dialog.frameGeometry().center().x() - area.center().x()) <= 2);
        QVERIFY(qAbs(dialog.frameGeometry().center().y() - area.center().y()) <= 2);
    }

    void logoutClosesIt()
    {
        f_.startSignedOut();
        f_.signInToDemoSession();
        // The main window is the parent, so the sign-in has to come first. The QPointer turns null
        // when the dialog is deleted, which is how the end is seen.
        QPointer<PopupNoticeDlg> dialog = new PopupNoticeDlg(notice(2), MainWindow::instance());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString folder = qEnvironmentVariable("ZENTRO_POPUP_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QVERIFY(dialog->grab().save(QDir(folder).filePath("popup-notice.png")));
        }
        Fixture::signOut();
        // WA_DeleteOnClose deletes through a posted event. It is delivered here at once, otherwise
        // the pointer could still be set at the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        f_.stop();
    }
};

ZENTRO_TEST_MAIN(TestPopupNotice)
#include "tst_popupnotice.moc"
