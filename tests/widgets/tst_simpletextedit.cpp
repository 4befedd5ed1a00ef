/*
 * Types a change into a shown SimpleTextEditDlg, presses one key and checks how the dialog ends:
 * its result, the text it gives back, the finished signal and whether a question was asked. Each
 * data row supplies the key and the expected outcome. The answer to the question is queued in
 * MsgBox before the key is pressed, because the checks follow directly after that key.
 */
#include "TestMain.h"
#include "app/AppConfig.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/SimpleTextEditDlg.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

// The one-line text dialog ("Rename chat room" and the others): the keys
// that end it.
class TestSimpleTextEdit : public QObject
{
    Q_OBJECT
private slots:
    // Owned by the test object, so the configuration outlives every dialog made in the rows.
    void initTestCase() { new AppConfig(this); }

    void keysEndTheDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text"); // what the dialog gives back
        QTest::addColumn<bool>("asked"); // whether to discard the changed name
        QTest::newRow("Return applies")
            << int(Qt::Key_Return) << int(Qt::NoModifier) << int(QMessageBox::Ok) << "Desk crew" << false;
        QTest::newRow("keypad Enter applies")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << int(QMessageBox::Ok) << "Desk crew" << false;
        QTest::newRow("Escape cancels, once the change is let go")
            << int(Qt::Key_Escape) << int(Qt::NoModifier) << int(QDialog::Rejected) << "Desk" << true;
    }

    void keysEndTheDialog()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, result);
        QFETCH(QString, text);
        QFETCH(bool, asked);
        SimpleTextEditDlg dialog;
        dialog.setWindowTitle(QStringLiteral("Rename chat room"));
        dialog.SetText(QStringLiteral("Desk"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        dialog.activateWindow();
        // Without an active window there may be no focus widget to type into.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* field = QApplication::focusWidget();
        QVERIFY(field);
        QVERIFY(field != dialog.CancelButton() && field != dialog.ApplyButton());
        // End puts the cursor behind "Desk" and drops any selection, so the typed " crew" appends
        // and gives "Desk crew".
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QStringLiteral(" crew"));
        // Boxes from an earlier row must not count in this one.
        MsgBox::ClearShownBoxes();
        if (asked)
            MsgBox::AnswerNext(QMessageBox::Yes);
        QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Zero shows that the queued Yes was used up.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        QCOMPARE(MsgBox::ShownBoxes().size(), asked ? 1 : 0);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.GetText(), text);
        QVERIFY(!dialog.isVisible());
    }
};

ZENTRO_TEST_MAIN(TestSimpleTextEdit)
#include "tst_simpletextedit.moc"
