// The editors from the keyboard alone: Tab leaves each plain description
// field for the next control instead of typing a tab, and every date box
// that opens a calendar on a click takes the focus, opens it with Space,
// Return or Enter (Escape closes it again), and moves its date with the
// arrow keys. Against the demo
// service, signed in as the demo user.

#include "../login/LoginFixture.h"
#include "TestMain.h"

#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "people/ProfileEditWidget.h"
#include "schedule/NewScheduleDlg.h"
#include "todo/AddNewTodoDlg.h"
#include "vote/NewVoteDlg.h"
#include "vote/VoteListItemWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DatePickWidget.h"
#include "widgets/DraftGuard.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/QSkinRadioButton.h"
#include "widgets/SimpleTextEditDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace login_test;

namespace {

DatePickWidget* shownCalendar()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* picker = qobject_cast<DatePickWidget*>(w); picker && picker->isVisible())
            return picker;
    }
    return nullptr;
}

void closeCalendars()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<DatePickWidget*>(w))
            w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestEditorKeys : public QObject
{
    Q_OBJECT
    Fixture f_;
    QPointer<QWidget> window_;

    static qint64 team() { return MainWindow::CurrentTeamId(); }

    QWidget* open(const QString& name)
    {
        QWidget* w = nullptr;
        if (name == "New to-do") {
            w = new AddNewTodoDlg(team());
        } else if (name == "New vote") {
            w = new NewVoteDlg(team());
        } else if (name == "New schedule") {
            w = new NewScheduleDlg(team());
        } else if (name == "Room name") {
            auto* dialog = new SimpleTextEditDlg;
            dialog->SetText(QStringLiteral("Release crew"));
            w = dialog;
        } else if (name == "Profile") {
            HeadWidget* head = HeadWidget::instance();
            w = new ProfileEditWidget(head->FindMyTeamUser(team()), head);
            w->setWindowFlags(Qt::Window);
        }
        if (!w)
            return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
        window_ = w;
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            return nullptr;
        f_.settle();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) ? w : nullptr;
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        f_.startSignedOut();
        f_.signInToDemoSession();
    }

    void cleanup()
    {
        closeCalendars();
        if (window_)
            DraftGuard::CloseWithoutAsking(window_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MsgBox::ClearPendingAnswers();
    }

    void cleanupTestCase() { f_.stop(); }

    // Tab in a plain multi-line field goes on to the control after it; the
    // text keeps no tab character.
    void tabLeavesThePlainFields_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("next"); // the control Tab reaches
        QTest::newRow("to-do description") << "New to-do"
                                           << "descriptionEdit_"
                                           << "createButton_";
        QTest::newRow("vote description") << "New vote"
                                          << "descriptionTextEdit_"
                                          << "textRadioButton_";
        QTest::newRow("schedule description") << "New schedule"
                                              << "descriptionEdit_"
                                              << "createButton_";
        QTest::newRow("room name") << "Room name"
                                   << "inputEdit_"
                                   << "";
        QTest::newRow("profile status message") << "Profile"
                                                << "messageEdit_"
                                                << "";
        QTest::newRow("profile memo") << "Profile"
                                      << "etcEdit_"
                                      << "";
    }

    void tabLeavesThePlainFields()
    {
        QFETCH(QString, editor);
        QFETCH(QString, field);
        QFETCH(QString, next);
        QWidget* w = open(editor);
        QVERIFY(w);
        auto* edit = w->findChild<QTextEdit*>(field);
        QVERIFY(edit);
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Plan"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->toPlainText(), QStringLiteral("Plan"));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus != edit);
        QVERIFY(w->isAncestorOf(focus));
        if (!next.isEmpty())
            QCOMPARE(focus->objectName(), next);
    }

    // The deadline boxes of the to-do and the vote and a vote's date item:
    // reached with Tab, opened with Space, Return or Enter, stepped a day
    // with the arrows.
    void dateBoxesFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        for (const auto& [name, box] :
             { std::pair<const char*, const char*> { "to-do deadline", "deadlineDateWidget_" },
               { "vote deadline", "deadlineDateWidget_" },
               { "vote date item", "itemLineEdit_" } }) {
            const QString editor = QString::fromLatin1(name).startsWith("to-do") ? "New to-do" : "New vote";
            QTest::newRow(qPrintable(QString("%1, Space").arg(name))) << editor << box << int(Qt::Key_Space);
            QTest::newRow(qPrintable(QString("%1, Return").arg(name)))
                << editor << box << int(Qt::Key_Return);
            QTest::newRow(qPrintable(QString("%1, Enter").arg(name))) << editor << box << int(Qt::Key_Enter);
        }
    }

    void dateBoxesFromTheKeyboard()
    {
        QFETCH(QString, editor);
        QFETCH(QString, box);
        QFETCH(int, key);
        QWidget* w = open(editor);
        QVERIFY(w);
        auto* vote = qobject_cast<NewVoteDlg*>(w);
        auto* todo = qobject_cast<AddNewTodoDlg*>(w);
        QWidget* field = nullptr;
        std::function<QDate()> date;
        if (box == "itemLineEdit_") {
            QVERIFY(vote);
            QTest::mouseClick(vote->DateRadio(), Qt::LeftButton);
            QTRY_VERIFY(vote->RowCount() > 0);
            VoteListItemWidget* row = vote->Row(0);
            field = row->findChild<QLineEdit*>(box);
            date = [row] { return QDate::fromString(row->GetItemTitle(), QStringLiteral("yyyy.MM.dd")); };
        } else {
            field = w->findChild<QWidget*>(box);
            if (todo)
                date = [todo] { return todo->ChosenDeadline().date(); };
            else
                date = [vote] { return vote->DeadlineDate(); };
        }
        QVERIFY(field);
        QVERIFY(field->focusPolicy() & Qt::TabFocus);
        // Tab from the control before it in the chain lands on it.
        QWidget* before = field->previousInFocusChain();
        while (before != field && !(before->focusPolicy() & Qt::TabFocus && before->isVisibleTo(w)))
            before = before->previousInFocusChain();
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QTRY_VERIFY(field->hasFocus());

        QTest::keyClick(field, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QTRY_VERIFY(shownCalendar());
        QVERIFY(w->isVisible());
        // Escape takes the calendar away again, the editor stays.
        QPointer<DatePickWidget> calendar = shownCalendar();
        calendar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(calendar));
        QTest::keyClick(calendar, Qt::Key_Escape);
        QTRY_VERIFY(!calendar || !calendar->isVisible());
        QVERIFY(w->isVisible());

        field->setFocus();
        // A date item without a date takes today first.
        if (!date().isValid())
            QTest::keyClick(field, Qt::Key_Up);
        const QDate start = date();
        QVERIFY(start.isValid());
        QTest::keyClick(field, Qt::Key_Up);
        QCOMPARE(date(), start.addDays(1));
        QTest::keyClick(field, Qt::Key_Right);
        QCOMPARE(date(), start.addDays(2));
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(date(), start.addDays(-1));
        QVERIFY(!shownCalendar());
    }
};

ZENTRO_TEST_MAIN(TestEditorKeys)
#include "tst_editorkeys.moc"
