// The favourite group name dialog, the colleague title text and the theme
// colour setters.

#include "TestMain.h"
#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "app/ThemeColors.h"
#include "constants/Palette.h"
#include "orgtree/DepartmentFavoritesNameDlg.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QLabel>
#include <QtTest>

// Drives three unrelated pieces of UI code and compares what they show. The dialog cases open a
// real window, type or click in it, and read the outcome from the dialog's result, its edit field
// and the boxes MsgBox has recorded. Those recorded boxes and the queued answers are shared state,
// so init() empties both before a case starts. The theme colours are shared as well, and the case
// that changes them sets the earlier values again at its end.
class TestOrgTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { new AppConfig(this); }
    // Qt Test also calls this before each row of a data-driven case, so apply() can expect exactly
    // 0 or 1 shown boxes whatever the row before it did.
    void init()
    {
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
    }

    void titleText_data()
    {
        QTest::addColumn<QString>("jobTitle");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("both, different") << "Engineering"
                                         << "Manager"
                                         << "Engineering/Manager";
        // Equal texts appear once: "Lead", not "Lead/Lead".
        QTest::newRow("both, equal") << "Lead"
                                     << "Lead"
                                     << "Lead";
        QTest::newRow("job title only") << "Sales"
                                        << ""
                                        << "Sales";
        QTest::newRow("position only") << ""
                                       << "Director"
                                       << "Director";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
        // Guards against filling a pattern with chained arg() calls: "%1/%2" with "R%1" becomes
        // "R%1/%2", and the next arg("%2") would then replace the title's own %1 and give
        // "R%2/%2".
        QTest::newRow("percent signs kept") << "R%1"
                                            << "%2"
                                            << "R%1/%2";
    }

    void titleText()
    {
        QFETCH(QString, jobTitle);
        QFETCH(QString, position);
        QFETCH(QString, text);
        user_info u;
        u.job_title = jobTitle;
        u.position = position;
        QCOMPARE(StatusText(u), text);
    }

    void themeColors()
    {
        // These are copies, not references, because the globals they are read from change below.
        const QColor accent = AccentColor;
        const QColor light = AccentLightColor;
        const QColor main = CurrentMainThemeColor;
        SetThemeColors(QColor(5, 183, 108), QColor(213, 242, 227));
        QCOMPARE(AccentColor, QColor(5, 183, 108));
        QCOMPARE(AccentLightColor, QColor(213, 242, 227));
        // SetThemeColors() touches the two accent colours only; the main colour has its own
        // setter.
        QCOMPARE(CurrentMainThemeColor, main);
        SetMainThemeColor(QColor(10, 20, 30));
        QCOMPARE(CurrentMainThemeColor, QColor(10, 20, 30));
        SetThemeColors(accent, light);
        SetMainThemeColor(main);
    }

    void form()
    {
        DepartmentFavoritesNameDlg dlg;
        QCOMPARE(dlg.objectName(), QString("DepartmentFavoritesNameDlg"));
        QCOMPARE(dlg.SubTitleLabel()->text(), QString("Enter a group name."));
        QCOMPARE(dlg.NameEdit()->maxLength(), 50);
        QCOMPARE(dlg.ApplyButton()->text(), QString("Apply"));
        QCOMPARE(dlg.CancelButton()->text(), QString("Cancel"));
        QCOMPARE(dlg.ApplyButton()->textColor, QColor(Qt::white));
        QCOMPARE(dlg.CancelButton()->textColor, QColor(Qt::black));
        // Qt 5 gives dialogs this hint by default, which shows a question mark button in the title
        // bar on Windows, so the dialog has to clear it.
        QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    void apply_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // The cleaned text is written back to the field even when the name is refused: " a/b "
        // stays open as "a/b".
        QTest::addColumn<QString>("field"); // after the click
        QTest::addColumn<QString>("message"); // empty: no message
        const QString invalid = "The name contains characters that are not allowed:\n\\ / \" < > |";
        QTest::newRow("blanks around") << "  Team A  " << true << "Team A"
                                       << "";
        // Each line break character turns into one blank, so "\r\n" leaves two between A and B.
        QTest::newRow("line break inside") << "Team\nA\r\nB" << true << "Team A  B"
                                           << "";
        QTest::newRow("line breaks at the ends") << "\nTeam\n"
                                                 << true << "Team"
                                                 << "";
        QTest::newRow("empty") << "" << false << ""
                               << "Enter a group name.";
        // Cleaning comes before the test for an empty name, so this counts as empty and gets the
        // same message.
        QTest::newRow("only blanks and breaks") << "  \n " << false << ""
                                                << "Enter a group name.";
        QTest::newRow("slash") << " a/b " << false << "a/b" << invalid;
        for (const char* c : { "\\", "\"", "<", ">", "|" })
            QTest::newRow(c) << QString("x%1y").arg(c) << false << QString("x%1y").arg(c) << invalid;
        QTest::newRow("colon is allowed") << "a:b" << true << "a:b"
                                          << "";
        QTest::newRow("fifty characters") << QString(50, 'n') << true << QString(50, 'n') << "";
    }

    void apply()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, field);
        QFETCH(QString, message);
        DepartmentFavoritesNameDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.NameEdit()->setText(typed);
        // The box opens while mouseClick() is still running, so its answer has to be queued before
        // the click.
        if (!message.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg.ApplyButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // Rejected is also the result of a dialog nobody has closed yet, so only the visibility
        // shows that a refused name keeps it open.
        QCOMPARE(dlg.isVisible(), !accepted);
        QCOMPARE(dlg.NameEdit()->text(), field);
        QCOMPARE(dlg.NameEdit()->selectedText(), field);
        if (accepted)
            QCOMPARE(dlg.Name(), field);
        const QList<MsgBox::ShownBox> shown = MsgBox::ShownBoxes();
        QCOMPARE(shown.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(shown.first().text, message);
            QCOMPARE(shown.first().title, AppConfig::instance()->ApplicationName());
        }
    }

    // A caller can put its own prompt in place of the group name one, and the message for an empty
    // name then follows it.
    void ownersPrompt()
    {
        DepartmentFavoritesNameDlg dlg;
        dlg.SetSubTitle("Enter a folder name.");
        dlg.SetPlaceholderText("Enter a folder name.");
        QCOMPARE(dlg.NameEdit()->placeholderText(), QString("Enter a folder name."));
        dlg.show();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg.ApplyButton(), Qt::LeftButton);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, QString("Enter a folder name."));

        dlg.SetName("Old name");
        QCOMPARE(dlg.NameEdit()->selectedText(), QString("Old name"));
    }

    void typingStopsAtFifty()
    {
        DepartmentFavoritesNameDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.NameEdit()->setFocus();
        // Real key events are sent here, unlike the setText() calls elsewhere; the 51st key is
        // dropped and no box is needed.
        QTest::keyClicks(dlg.NameEdit(), QString(51, 'k'));
        QCOMPARE(dlg.NameEdit()->text(), QString(50, 'k'));
    }

    void cancelAndEscape()
    {
        DepartmentFavoritesNameDlg dlg;
        dlg.show();
        dlg.NameEdit()->setText("kept");
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!dlg.isVisible());

        DepartmentFavoritesNameDlg other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.NameEdit()->setText("x");
        // The key goes to the edit field, which must let Escape through to the dialog for it to
        // close.
        QTest::keyClick(other.NameEdit(), Qt::Key_Escape);
        QVERIFY(!other.isVisible());
        QCOMPARE(other.result(), int(QDialog::Rejected));
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);
    }
};

ZENTRO_TEST_MAIN(TestOrgTexts)
#include "tst_orgtexts.moc"
