/*
 * Drives the version dialog through the header widget, which opens it, hands out a pointer to it
 * and reports null once it is gone. From that dialog the tests reach the licence window with a
 * button click and the developer dialog with a key shortcut. The dialog deletes itself on close,
 * so tests that let the event loop run hold it in a QPointer. After each test, cleanup closes what
 * is still open and waits until the header reports neither dialog, so the next test starts from
 * none.
 */
#include "Settle.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/LicenseDlg.h"
#include "app/VersionDlg.h"
#include "common/DebugDlg.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// The version dialog opened from the header, its licence window and its
// hidden shortcut to the developer dialog.
class TestVersionDlg : public QObject
{
    Q_OBJECT
private:
    // Waiting for exposure runs the event loop. A window that is not exposed in time only gives a
    // warning, and the pointer, which may be null, goes back for the caller to check.
    static VersionDlg* openFromHeader()
    {
        HeadWidget::instance()->OnVersionAction();
        VersionDlg* dialog = HeadWidget::instance()->GetVersionDlg();
        if (dialog && !QTest::qWaitForWindowExposed(dialog))
            qWarning("version dialog not exposed");
        return dialog;
    }

    // Found by object name, so renaming the button in the dialog makes this return null.
    static QPushButton* licenseButton(VersionDlg* dialog)
    {
        return dialog->findChild<QPushButton*>("licenseButton_");
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QCoreApplication::setApplicationVersion("4.1.6.4");
        // Fixes the scale at 1, so the pixel sizes checked below do not depend on the screen.
        SetDpiScaleFactor(1.0f);
        new AppConfig(this);
        new GlobalConfig(this);
    }

    void cleanup()
    {
        if (VersionDlg* dialog = HeadWidget::instance()->GetVersionDlg())
            dialog->close();
        if (DebugDlg* dialog = HeadWidget::instance()->GetDebugDlg())
            dialog->close();
        // Deletion on close happens later, from the event loop, so this polls instead of checking
        // once.
        QTRY_VERIFY(!HeadWidget::instance()->GetVersionDlg() && !HeadWidget::instance()->GetDebugDlg());
    }

    void formAtNormalScale()
    {
        // Guarded: kept across a turn of the event loop.
        QPointer<VersionDlg> dialog = openFromHeader();
        QVERIFY(dialog);
        QCOMPARE(dialog->size(), QSize(320, 240));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->windowTitle(), VersionDlg::tr("Program Info"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QPushButton* button = licenseButton(dialog);
        QCOMPARE(button->text(), VersionDlg::tr("opensource license"));
        // After the first show and any later layout pass: top 185, centred.
        testkit::deliverPostedEvents();
        QVERIFY(dialog);
        // Mapped to the dialog's own coordinates, so the check holds however deeply the button is
        // nested in layouts.
        const QRect placed(button->mapTo(dialog, QPoint(0, 0)), button->size());
        QCOMPARE(placed.top(), 185);
        // QRect::center() rounds down: a 320 wide dialog has its centre at 159, and a 101 wide
        // button at x 110 has it at 160. One pixel of difference is therefore allowed.
        QVERIFY(qAbs(placed.center().x() - dialog->rect().center().x()) <= 1);
        // A button stretched over the whole width would be centred too, so its width is checked
        // separately.
        QVERIFY(button->width() < 200);
    }

    void aboutRaisesTheOpenDialog()
    {
        VersionDlg* first = openFromHeader();
        QVERIFY(first);
        QCOMPARE(openFromHeader(), first);
        // Looks below the header for a second dialog that the returned pointer alone would not
        // reveal.
        QCOMPARE(HeadWidget::instance()->findChildren<VersionDlg*>().size(), 1);
        // Esc hides and releases it; "about" then opens a fresh one that shows.
        QTest::keyClick(first, Qt::Key_Escape);
        QTRY_VERIFY(!HeadWidget::instance()->GetVersionDlg());
        VersionDlg* second = openFromHeader();
        // The first pointer is dangling by now, and the new dialog may even get the same address,
        // so the two are not compared.
        QVERIFY(second && second->isVisible());
    }

    void licenseWindowOnceAtATime()
    {
        // Guarded: kept across turns of the event loop.
        QPointer<VersionDlg> dialog = openFromHeader();
        QVERIFY(dialog);
        QTest::mouseClick(licenseButton(dialog), Qt::LeftButton);
        QPointer<LicenseDlg> license = dialog->LicenseWindow();
        QVERIFY(license);
        QVERIFY(license->isVisible());
        // A modal window would block the version dialog, whose button has to stay usable for the
        // next click.
        QVERIFY(!license->isModal());
        QTest::mouseClick(licenseButton(dialog), Qt::LeftButton);
        QCOMPARE(dialog->LicenseWindow(), license.data());
        QCOMPARE(dialog->findChildren<LicenseDlg*>().size(), 1);

        // Closed (or ended with Esc), the next click opens a new one.
        QTest::keyClick(license, Qt::Key_Escape);
        // The guard turns null only when the window is destroyed; hiding it would not be enough.
        QTRY_VERIFY(!license);
        QVERIFY(dialog);
        QVERIFY(!dialog->LicenseWindow());
        QTest::mouseClick(licenseButton(dialog), Qt::LeftButton);
        license = dialog->LicenseWindow();
        QVERIFY(license);

        // Closing the version dialog closes its licence window too.
        dialog->close();
        QTRY_VERIFY(!dialog);
        QTRY_VERIFY(!license);
        QVERIFY(!HeadWidget::instance()->GetVersionDlg());
    }

    void shortcutOpensTheDeveloperDialog()
    {
        QPointer<VersionDlg> dialog = openFromHeader();
        dialog->activateWindow();
        // Qt matches a shortcut against the active window, so the keys are sent only once the
        // dialog is active.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(!dialog);
        QPointer<DebugDlg> debug = HeadWidget::instance()->GetDebugDlg();
        QVERIFY(debug);
        QVERIFY(debug->isVisible());
        // Were it a child of the version dialog, it would be destroyed along with it when that
        // closes.
        QCOMPARE(debug->parentWidget(), static_cast<QWidget*>(HeadWidget::instance()));

        // With the developer dialog open, only the version dialog closes.
        debug->move(10, 20);
        dialog = openFromHeader();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(!dialog);
        QCOMPARE(HeadWidget::instance()->GetDebugDlg(), debug.data());
        QCOMPARE(HeadWidget::instance()->findChildren<DebugDlg*>().size(), 1);
        // The position set above acts as a mark: a replaced or repositioned dialog would not be at
        // (10, 20).
        QCOMPARE(debug->pos(), QPoint(10, 20));
    }

    void licenseWindowIsFixed()
    {
        SetDpiScaleFactor(2.0f);
        LicenseDlg license;
        // Restored before the first check, because a failing QCOMPARE returns at once and would
        // leave later tests at scale 2. The size must stay 500 by 550, not 1000 by 1100.
        SetDpiScaleFactor(1.0f);
        QCOMPARE(license.size(), QSize(500, 550));
        QCOMPARE(license.minimumSize(), QSize(500, 550));
        QCOMPARE(license.maximumSize(), QSize(500, 550));
        QCOMPARE(license.windowTitle(), LicenseDlg::tr("Open Source License"));
        QVERIFY(license.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(license.windowFlags() & Qt::WindowContextHelpButtonHint));
        auto* edit = license.findChild<QPlainTextEdit*>("licenseEdit_");
        QVERIFY(edit->isReadOnly());
        // With the cursor at the start, the text is shown from its top.
        QCOMPARE(edit->textCursor().position(), 0);
        const QStringList lines = edit->toPlainText().split('\n');
        QVERIFY(lines.first().startsWith("THE FOLLOWING SETS FORTH ATTRIBUTION NOTICES"));
        // Indexes count from zero: the third line is a rule of 52 equals signs, and the fifth
        // names the Qt version the test was built with.
        QCOMPARE(lines.at(2), QString(52, '='));
        QCOMPARE(lines.at(4), QString("1. Qt %1").arg(QT_VERSION_STR));
        QVERIFY(lines.contains("2. OpenSSL"));
        QVERIFY(edit->toPlainText().contains("Apache License"));
    }
};

ZENTRO_TEST_MAIN(TestVersionDlg)
#include "tst_versiondlg.moc"
