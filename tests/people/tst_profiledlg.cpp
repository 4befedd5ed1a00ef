// The profile dialog against scripted replies of get_user_team: the action
// buttons by who is shown and the membership state, the status and
// birthday texts, the errors that close it, what the fresh record reaches,
// the links of its views, and the copies of edition 3; and each edition's
// rows against the demo service.

#include "../customer/KessatalkTestKit.h"
#include "PeopleTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "chat/RoomListDlg.h"
#include "chat/room_item_info.h"
#include "common/AppFont.h"
#include "common/NameTexts.h"
#include "customer/sync/CustomData_Kessatalk.h"
#include "main/HeadWidget.h"
#include "people/ProfileDlg.h"
#include "platform/Shell.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace treekit;

// Drives ProfileDlg through scripted replies and reads back what it leaves in its widgets, the
// message box record, the clipboard and the user pool. A test scripts the one-user route, and sets
// the edition in customType if it needs one, before it calls open(), which shows the dialog and
// waits for the service to settle. init() gives each run a new service, team and session, and
// cleanup() checks that the queued box answers were used. The edition, text scale, pool and room
// list outlive a single test, so tests restore what they change or use a user of their own. The
// declaration here lets a list of users travel in a QVariant, as the broadcast test needs.
Q_DECLARE_METATYPE(QVector<user_info>)

namespace {

constexpr qint64 kTeam = 7;
constexpr qint64 kDepartment = 70;
constexpr qint64 kMe = 700;
// Tests that need a user without traces of other tests count on from this one: +1 has the listed
// room, +50 is in no record, +60 is stored only by its own test, and +70 carries an account.
constexpr qint64 kColleague = 701;
// The braces are placeholders, so user 701 of team 7 is answered at /v1/user/701/team/7. One route
// therefore serves whichever user a dialog asks for, and it is the scripted body that has to name
// the right one.
const QString kOneUser = QStringLiteral("/v1/user/{user}/team/{team}");

// A full record that tests adjust by key before scripting it. Some gaps and forms matter: there is
// no email and no mobile number, the department is an index without a name, no team is given, and
// the phone has no separators, so a formatted number differs from the raw one.
QJsonObject userJson(qint64 user, const QString& state)
{
    return QJsonObject { { "index", user },
                         { "name", QStringLiteral("User %1").arg(user) },
                         { "status", state },
                         { "is_active", true },
                         { "department", QJsonObject { { "index", kDepartment } } },
                         { "message", "Out at sea" },
                         { "phone", "0212345678" },
                         { "birthday", "1990-01-05" },
                         { "pc_status", "online" },
                         { "mobile_status", "installed" } };
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data exists, with init() and cleanup() around every row. Helpers must stay outside the slots
// section, or they would be run as tests.
class TestProfileDlg : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;
    // A member, because the application keeps only a pointer to an installed translator: it has to
    // live as long as the tests that compare English texts.
    QTranslator english_;
    // Targets the shell recorder was given, in order. init() empties the list, so a test counts
    // only its own.
    QStringList opened_;

    // A dialog shown and its reply handled (or its box shown).
    QPointer<ProfileDlg> open(qint64 user)
    {
        auto* dlg = new ProfileDlg(kTeam, user, 0);
        // Closing deletes the dialog, so it must be on the heap, and callers hold a QPointer that
        // turns null when the dialog goes. The error tests use this to see that it closed itself.
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->show();
        QPointer<ProfileDlg> guard(dlg);
        // Null comes back when the service did not settle, and the returned guard is also null
        // once the dialog has been deleted. Tests that go on to use the dialog check it with
        // QVERIFY first.
        if (!testkit::settle(*service_))
            return nullptr;
        return guard;
    }

    // The enabled state is reported for a hidden button too; the "myself" row relies on this,
    // expecting a note button that is hidden yet enabled. isHidden() reads the button's own flag,
    // so a hidden ancestor does not count.
    static bool shownAndEnabled(QSkinButton* button, bool* enabled)
    {
        *enabled = button->isEnabled();
        return !button->isHidden();
    }

    // The rows a person sees, top to bottom, as "caption: value"; a value
    // squeezed, outside its panel or a caption wider than its label reads
    // "<cut>".
    static QStringList shownRows(ProfileDlg* dlg)
    {
        QStringList rows;
        // Rests on the department value lying directly in the panel whose layout is the grid of
        // captions (column 0) and values (column 1). If that value moves to another container, the
        // cast below gives null and the loop has no grid to read.
        QWidget* info = dlg->DepartmentValue()->parentWidget();
        auto* grid = qobject_cast<QGridLayout*>(info->layout());
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLayoutItem* captionItem = grid->itemAtPosition(row, 0);
            QLayoutItem* valueItem = grid->itemAtPosition(row, 1);
            auto* caption = captionItem ? qobject_cast<QLabel*>(captionItem->widget()) : nullptr;
            QWidget* value = valueItem ? valueItem->widget() : nullptr;
            // A hidden caption drops the whole row, which is how a row the edition leaves out
            // stays out of the list. A visible caption with a hidden value is kept and reads
            // "<cut>".
            if (!caption || !value || !caption->isVisibleTo(dlg))
                continue;
            const auto* label = qobject_cast<QLabel*>(value);
            const auto* view = qobject_cast<ContentsBrowser*>(value);
            // Plain values are labels, the rich ones are text views. Any other kind of widget
            // would read as an empty text.
            QString text = label ? label->text() : view ? view->toPlainText() : QString();
            // Four conditions make a row whole: a visible value, at least 20 pixels of height, a
            // place inside the panel, and a caption no wider than its label. A value squeezed to
            // 12 pixels gives "Email: <cut>", so a failed comparison names the row.
            const bool whole = value->isVisibleTo(dlg) && value->height() >= 20
                && info->rect().contains(value->geometry())
                && caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width();
            rows << caption->text() + QStringLiteral(": ") + (whole ? text : QStringLiteral("<cut>"));
        }
        return rows;
    }

    static QStringList shownButtons(ProfileDlg* dlg)
    {
        // Every skin button below the dialog that is not hidden by itself or by a parent is
        // listed, in the order of the widget tree. editionRows() compares the whole list, so an
        // added button or a changed order of creation shows up there.
        QStringList texts;
        for (QSkinButton* button : dlg->findChildren<QSkinButton*>()) {
            if (button->isVisibleTo(dlg))
                texts << button->text();
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        // Has to come before the load below, which reads the translation from these resources.
        Q_INIT_RESOURCE(zentro);
        // QSignalSpy can record an argument only if its type is known at run time, so this must be
        // done before the first spy on the profile broadcast.
        qRegisterMetaType<QVector<user_info>>();
        QVERIFY(english_.load(QStringLiteral(":/Zentro/Zentro_en.qm")));
        QCoreApplication::installTranslator(&english_);
        startDemoUserTreeTests(this);
        // The recorder takes the requests made to the shell and notes their targets, so the link
        // tests can count what was opened.
        platform::SetShellRecorder([this](const platform::ShellRequest& r) {
            opened_ << r.target;
            return true;
        });
    }

    // The recorder holds a pointer to this test object, so it is taken out before the object goes.
    void cleanupTestCase() { platform::SetShellRecorder({}); }

    void init()
    {
        QVERIFY(peoplekit::serveScripted(service_));
        addTeam(kTeam, QStringLiteral("Harbour team"));
        // The scripted record names its department by index only; the text "Harbour" that the
        // dialog is expected to show is given here.
        store(department(kTeam, kDepartment, 0, QStringLiteral("Harbour")));
        signInAs(kMe, { kTeam });
        // Boxes and queued answers are kept outside the test object. Clearing both lets a test
        // expect exactly one box, or look at the first one, without meeting those of an earlier
        // test.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        opened_.clear();
        // Each test starts in the standard edition, 0. The others used here are 1 rosbi, 2
        // Kessatalk, 3 Tarvo, 4 QB and 6 Morv.
        AppConfig::instance()->customType = 0;
    }

    void cleanup()
    {
        // An answer still queued means that a box the test expected never came up, so a test using
        // AnswerNext() fails here even if its own checks passed.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        service_.reset();
        Zentroapi::ClearSession();
    }

    // A blocked member's chat is offered only to continue a listed one-to-one room.
    void buttonsBySelfAndState_data()
    {
        QTest::addColumn<qint64>("user");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("chatText");
        QTest::addColumn<bool>("chatEnabled");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("note");
        // Expected for hidden buttons as well: the row for oneself has note false but noteEnabled
        // true.
        QTest::addColumn<bool>("noteEnabled");
        QTest::newRow("myself") << kMe << "approval"
                                << "Chat with me" << true << true << false << true;
        QTest::newRow("approved") << kColleague << "approval"
                                  << "Private chat" << true << false << true << true;
        QTest::newRow("blocked, no room") << kColleague << "block"
                                          << "Private chat" << false << false << true << false;
        // The next user, not kColleague: the room is in the list during every row, so the "no
        // room" row needs a person it does not belong to.
        QTest::newRow("blocked, a listed room") << kColleague + 1 << "block"
                                                << "Private chat" << true << false << true << false;
        QTest::newRow("waiting") << kColleague << "waiting"
                                 << "Private chat" << false << false << true << false;
        QTest::newRow("left") << kColleague << "exit"
                              << "Private chat" << false << false << true << false;
        QTest::newRow("denied") << kColleague << "deny"
                                << "Private chat" << false << false << true << false;
    }

    void buttonsBySelfAndState()
    {
        QFETCH(qint64, user);
        QFETCH(QString, state);
        QFETCH(QString, chatText);
        QFETCH(bool, chatEnabled);
        QFETCH(bool, edit);
        QFETCH(bool, note);
        QFETCH(bool, noteEnabled);
        service_->route("GET", kOneUser, TestReply::json(userJson(user, state)));
        RoomListDlg* rooms = HeadWidget::instance()->GetRoomListDlg();
        QVERIFY(rooms);
        // The room list outlives a row, so the room is added only when an earlier row has not done
        // so already. Without the check each row would add room 5501 again.
        if (!rooms->FindDirectRoom(kTeam, kColleague + 1)) {
            room_item_info room;
            room.team = kTeam;
            room.room = 5501;
            room.roomtype = 1;
            room.users = { kMe, kColleague + 1 };
            rooms->AddRoom(room);
        }
        QPointer<ProfileDlg> dlg = open(user);
        QVERIFY(dlg);
        bool enabled = false;
        QVERIFY(shownAndEnabled(dlg->ChatButton(), &enabled));
        QCOMPARE(enabled, chatEnabled);
        QCOMPARE(dlg->ChatButton()->text(), chatText);
        QCOMPARE(!dlg->EditButton()->isHidden(), edit);
        // This call overwrites the enabled flag of the chat button, so the comparisons for the
        // chat button have to stay above it.
        QCOMPARE(shownAndEnabled(dlg->NoteButton(), &enabled), note);
        QCOMPARE(enabled, noteEnabled);
        QVERIFY(!dlg->PersonalButton()->isHidden());
        QVERIFY(dlg->PersonalButton()->isEnabled());
        dlg->close();
    }

    // The Morv edition's "Video conference" stands beside the other buttons
    // of a colleague's card, none of them cut or over another.
    void morvButtonsEachHaveTheirPlace()
    {
        AppConfig::instance()->customType = 6;
        // A failed QVERIFY returns from the function at once; the guard puts the standard edition
        // back on that path too.
        auto standard = qScopeGuard([] { AppConfig::instance()->customType = 0; });
        service_->route("GET", kOneUser, TestReply::json(userJson(kColleague, "approval")));
        QPointer<ProfileDlg> dlg = open(kColleague);
        QVERIFY(dlg);
        QVERIFY(!dlg->VideoMeetingButton()->isHidden());
        QList<QSkinButton*> shown;
        for (QSkinButton* button : { dlg->ChatButton(), dlg->EditButton(), dlg->NoteButton(),
                                     dlg->PersonalButton(), dlg->VideoMeetingButton() }) {
            if (!button->isHidden())
                shown << button;
        }
        // Chat, note, posts and video conference. The edit button is shown only on one's own card.
        QCOMPARE(shown.size(), 4);
        // Geometry is relative to the parent, so the comparisons below hold only while the shown
        // buttons share this one parent.
        const QWidget* row = shown.first()->parentWidget();
        for (int i = 0; i < shown.size(); ++i) {
            const QRect place = shown.at(i)->geometry();
            QVERIFY2(row->rect().contains(place), qPrintable(shown.at(i)->text()));
            QCOMPARE(place.width(), shown.at(i)->minimumWidth());
            // Nor its words cut.
            if (shown.at(i) == dlg->VideoMeetingButton())
                QVERIFY(QFontMetrics(shown.at(i)->font()).horizontalAdvance(shown.at(i)->text())
                        <= place.width());
            // Each button is compared with the one before it in the list above, which is enough to
            // find an overlap as long as the list follows the order on screen.
            if (i > 0)
                QVERIFY2(!place.intersects(shown.at(i - 1)->geometry()), qPrintable(shown.at(i)->text()));
        }
        dlg->close();
    }

    void noButtonsBeforeTheRecord()
    {
        // The request is accepted but gets no reply, which holds the dialog in its waiting state.
        // open() cannot be used here, since it waits for the service to settle.
        service_->route("GET", kOneUser, TestReply::never());
        auto* dlg = new ProfileDlg(kTeam, kColleague, 0);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->show();
        // Waiting for the request first makes the checks below speak of a dialog that has asked
        // for its record and has no answer yet.
        QVERIFY(service_->waitForRequests(1));
        QVERIFY(dlg->ChatButton()->isHidden());
        QVERIFY(dlg->NoteButton()->isHidden());
        QVERIFY(dlg->PersonalButton()->isHidden());
        QCOMPARE(service_->lastRequest().path, QStringLiteral("/v1/user/701/team/7"));
        // Ends the dialog at once, with its request still unanswered, so it is gone before
        // cleanup() drops the service.
        delete dlg;
    }

    void statusMessageText_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("text");
        QTest::newRow("approved") << "approval" << true << "Out at sea";
        // Uses the state that would otherwise show the person's own message, so the result proves
        // that the inactive flag is looked at first.
        QTest::newRow("inactive whatever the state") << "approval" << false << "Dormant user";
        QTest::newRow("waiting") << "waiting" << true << "Waiting to join";
        QTest::newRow("blocked") << "block" << true << "Disabled user";
        QTest::newRow("left") << "exit" << true << "Deactivated user";
        QTest::newRow("denied") << "deny" << true << "Request to join declined";
        QTest::newRow("unknown state") << "odd" << true << "";
    }

    void statusMessageText()
    {
        QFETCH(QString, state);
        QFETCH(bool, active);
        QFETCH(QString, text);
        user_info user;
        user.status = state;
        user.is_active = active;
        user.message = QStringLiteral("Out at sea");
        // A static function of the record alone, so no dialog, service or reply is involved.
        QCOMPARE(ProfileDlg::StatusMessageText(user), text);
    }

    void birthdayText_data()
    {
        QTest::addColumn<QString>("birthday");
        // Mode 0 wants year, month and day; mode 1 wants month and day only. Neither accepts the
        // other's form: "01-05" in mode 0 and "1990-12-24" in mode 1 both give an empty text.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("full") << "1990-01-05" << 0 << "5 Jan 1990";
        QTest::newRow("no year where one is needed") << "01-05" << 0 << "";
        QTest::newRow("not numbers") << "abc-01-05" << 0 << "";
        QTest::newRow("zero day") << "1990-01-0" << 0 << "";
        // Split at the hyphens, this gives empty parts around 1990, 01 and 05. Once those are
        // dropped the three numbers read as a normal date.
        QTest::newRow("empty parts skipped") << "-1990--01-05-" << 0 << "5 Jan 1990";
        QTest::newRow("month and day") << "12-24" << 1 << "24 Dec";
        QTest::newRow("a year where none is read") << "1990-12-24" << 1 << "";
        QTest::newRow("empty") << "" << 0 << "";
    }

    void birthdayText()
    {
        QFETCH(QString, birthday);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QCOMPARE(ProfileDlg::BirthdayText(birthday, mode), text);
    }

    void errorsCloseWithTheirMessage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        // Only 403 has a text of its own; 500 and 404 share the general one.
        QTest::newRow("403") << 403 << "You do not have permission.";
        QTest::newRow("500") << 500 << "An unknown error occurred.";
        QTest::newRow("404") << 404 << "An unknown error occurred.";
    }

    void errorsCloseWithTheirMessage()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        service_->route("GET", kOneUser, TestReply::empty(status));
        // Queued before the dialog opens, because the box comes up while open() is still waiting
        // for the reply to be handled.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<ProfileDlg> dlg = open(kColleague);
        // The dialog is deleted through the event loop, so its end is waited for and not checked
        // just once.
        QTRY_VERIFY(!dlg);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, text);
    }

    // Two halves on one route that returns an empty object. User 751 is in no record, so the
    // dialog shows the permission box and closes. User 761 is put in the pool first, and the
    // dialog then shows that record. Only the first half queues an answer, since the second
    // expects no box.
    void emptyReplyShowsTheCachedUserOrCloses()
    {
        service_->route("GET", kOneUser, TestReply::json(QJsonObject {}));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<ProfileDlg> gone = open(kColleague + 50);
        QTRY_VERIFY(!gone);
        QCOMPARE(MsgBox::ShownBoxes().first().text, QStringLiteral("You do not have permission."));

        user_info cached = colleague(kTeam, kColleague + 60, kDepartment, QStringLiteral("Cached Colleague"));
        store(cached);
        QPointer<ProfileDlg> dlg = open(kColleague + 60);
        QVERIFY(dlg);
        QCOMPARE(dlg->NameLabel()->text(), QStringLiteral("Cached Colleague"));
        QVERIFY(!dlg->ChatButton()->isHidden());
        dlg->close();
    }

    void freshRecordReachesThePoolAndTheBroadcast()
    {
        // Created before the dialog opens, because the signal is sent while open() is handling the
        // reply.
        QSignalSpy broadcast(HeadWidget::instance(), &HeadWidget::sig_ProfileChanged);
        QJsonObject json = userJson(kColleague, "approval");
        json["name"] = "Fresh Name";
        service_->route("GET", kOneUser, TestReply::json(json));
        QPointer<ProfileDlg> dlg = open(kColleague);
        QVERIFY(dlg);
        QCOMPARE(pool()->GetUserName(kTeam, kColleague), QStringLiteral("Fresh Name"));
        QCOMPARE(broadcast.count(), 1);
        // The first first() takes the arguments of the one emission, the second its only argument,
        // a QVariant. Reading the list from it depends on the declaration at the top.
        const QVector<user_info> sent = broadcast.first().first().value<QVector<user_info>>();
        QCOMPARE(sent.size(), 1);
        // The scripted record holds no team, so this value must have been filled in from the team
        // the dialog was opened for.
        QCOMPARE(sent.first().teamIndex, kTeam);
        // The broadcast keeps the reply's texts; the dialog shows its own forms.
        QCOMPARE(sent.first().phone, QStringLiteral("0212345678"));
        QCOMPARE(sent.first().birthday, QStringLiteral("1990-01-05"));
        QCOMPARE(dlg->Shown().birthday, QStringLiteral("5 Jan 1990"));
        QCOMPARE(dlg->BirthdayValue()->text(), QStringLiteral("5 Jan 1990"));
        // Checked only as different from the raw digits, so the test does not fix the format; the
        // next line then ties the label to the record the dialog keeps.
        QVERIFY(dlg->PhoneValue()->text() != QStringLiteral("0212345678"));
        QCOMPARE(dlg->Shown().phone, dlg->PhoneValue()->text());
        QCOMPARE(dlg->NameLabel()->text(), QStringLiteral("Fresh Name"));
        QCOMPARE(dlg->DepartmentValue()->text(), QStringLiteral("Harbour"));
        dlg->close();
    }

    // Links in the status message open only through the program's gate:
    // a local scheme is refused, a web address reaches the browser.
    void linksOpenThroughTheGate_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("web") << "https://example.com/a" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
    }

    void linksOpenThroughTheGate()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        QJsonObject json = userJson(kColleague, "approval");
        // The emoji lies outside the basic plane and takes two UTF-16 units, so the message is not
        // plain text around a link.
        json["message"] = QStringLiteral("see %1 \U0001F600").arg(link);
        service_->route("GET", kOneUser, TestReply::json(json));
        QPointer<ProfileDlg> dlg = open(kColleague);
        QVERIFY(dlg);
        // The signals are sent directly, so no click has to find the link on screen. The second
        // view is tried with the same address although the record gives it no text.
        emit dlg->MessageValue()->anchorClicked(QUrl(link));
        emit dlg->EtcValue()->anchorClicked(QUrl(link));
        // One request from each of the two views for a web address, none for a refused scheme.
        QCOMPARE(opened_.size(), opens ? 2 : 0);
        dlg->close();
    }

    void enterKeepsTheDialogEscapeCloses()
    {
        service_->route("GET", kOneUser, TestReply::json(userJson(kColleague, "approval")));
        QPointer<ProfileDlg> dlg = open(kColleague);
        QVERIFY(dlg);
        dlg->activateWindow();
        // Return and the keypad's Enter are different key codes, and a dialog may treat both as a
        // press of its default button, so each is tried.
        QTest::keyClick(dlg, Qt::Key_Return);
        QTest::keyClick(dlg, Qt::Key_Enter);
        // The pointer is tested before it is used: had a key closed the dialog, it could already
        // be deleted.
        QVERIFY(dlg && dlg->isVisible());
        QTest::keyClick(dlg, Qt::Key_Escape);
        QTRY_VERIFY(!dlg);
    }

    // At a text scale of 150 the status message and the memo are set in the
    // size of the other values: the views' fonts carry the scale once.
    void richRowsTakeTheTextScaleOnce()
    {
        // The scale is held in two places, and both have to be set before the dialog is made and
        // both put back afterwards.
        AppFont::SetTextScale(150);
        GlobalConfig::instance()->SetTextScale(150);
        const auto restore = qScopeGuard([] {
            AppFont::SetTextScale(100);
            GlobalConfig::instance()->SetTextScale(100);
        });
        service_->route("GET", kOneUser, TestReply::json(userJson(kColleague, "approval")));
        QPointer<ProfileDlg> dlg = open(kColleague);
        QVERIFY(dlg);
        const qreal size = dlg->PhoneValue()->font().pointSizeF();
        // Qt returns -1 for a font sized in pixels; this check keeps two such values from passing
        // as equal below. For equal sizes, the scale must be applied once: a 10-point base would
        // be 15 points in a label, but 22.5 in a view that scaled it twice.
        QVERIFY(size > 9);
        QCOMPARE(dlg->MessageValue()->document()->defaultFont().pointSizeF(), size);
        QCOMPARE(dlg->EtcValue()->document()->defaultFont().pointSizeF(), size);
        dlg->close();
    }

    // The Tarvo edition's photo is no button: a press opens nothing.
    void tarvoPhotoOpensNothing()
    {
        AppConfig::instance()->customType = 3;
        const auto standard = qScopeGuard([] { AppConfig::instance()->customType = 0; });
        service_->route("GET", kOneUser, TestReply::json(userJson(kColleague, "approval")));
        QPointer<ProfileDlg> dlg = open(kColleague);
        QVERIFY(dlg);
        QWidget* photo = dlg->ImageWidget();
        // The same spot opens the viewer in photoOpensOneViewer(), so a press here is meant to
        // land on the photo and not beside it.
        const QPoint centre(photo->width() / 2, 30);
        // Moving there first gives the widget the chance to change its cursor; the arrow expected
        // below shows that it did not.
        QTest::mouseMove(photo, centre);
        QTest::mouseClick(photo, Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY(!dlg->PhotoViewer());
        QCOMPARE(photo->cursor().shape(), Qt::ArrowCursor);
        dlg->close();
    }

    // A press on the photo opens one photo viewer; a press beside it, or a
    // second press while it is open, opens nothing more.
    void photoOpensOneViewer()
    {
        service_->route("GET", kOneUser, TestReply::json(userJson(kColleague, "approval")));
        QPointer<ProfileDlg> dlg = open(kColleague);
        QVERIFY(dlg);
        QWidget* photo = dlg->ImageWidget();
        // The widget is larger than the photo it draws, and this point near its corner lies
        // outside the photo.
        QTest::mouseClick(photo, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QVERIFY(!dlg->PhotoViewer());
        const QPoint centre(photo->width() / 2, 30);
        QTest::mouseClick(photo, Qt::LeftButton, Qt::NoModifier, centre);
        QPointer<QDialog> viewer = dlg->PhotoViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->windowTitle().contains(QStringLiteral(" [")));
        QTest::mouseClick(photo, Qt::LeftButton, Qt::NoModifier, centre);
        // The same pointer as before the second press: the open viewer was kept, not replaced.
        QCOMPARE(dlg->PhotoViewer(), viewer.data());
        viewer->close();
        QTRY_VERIFY(!viewer);
        // The dialog must also forget a viewer that was closed, or it would go on handing out a
        // pointer to a deleted window.
        QVERIFY(!dlg->PhotoViewer());
        dlg->close();
    }

    // Each edition's card of Daniel Kim from the demo service: the name line,
    // the buttons and the rows with the edition's names, all of them whole.
    void editionRows_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("rows");
        // Daniel Kim's rows under the edition's captions: an empty caption
        // is a row the edition does not show.
        struct Captions
        {
            QString duty, message, status, jobTitle, phone, birthday, etc;
        };
        // Builds the expected rows in the order in which the grid shows them, since the lists are
        // compared position by position. The values are the same for all editions; only the
        // captions, and which rows there are, differ.
        const auto card = [](const Captions& c) {
            QStringList rows;
            const auto add = [&rows](const QString& caption, const QString& value) {
                if (!caption.isEmpty())
                    rows << caption + QStringLiteral(": ") + value;
            };
            add(c.duty, QStringLiteral("Production on-call and incident reviews"));
            add(c.message, QStringLiteral("On call this week"));
            add(c.status, QStringLiteral("On a business trip"));
            add(c.jobTitle, QStringLiteral("Site Reliability Engineer"));
            // The position row goes with the job title. Tarvo clears that caption and so loses two
            // rows: 8 remain of the standard 10, while QB has 11 with its duty row.
            add(c.jobTitle.isEmpty() ? QString() : QStringLiteral("Position"), QStringLiteral("Senior"));
            add(QStringLiteral("Department"), QStringLiteral("Engineering > Platform > Infrastructure"));
            // Passed through the formatting function, so the expected text follows its rules
            // without repeating them here.
            add(c.phone, FormatPhoneNumber(QStringLiteral("02-555-1015")));
            add(QStringLiteral("Mobile phone"), FormatPhoneNumber(QStringLiteral("010-2000-1015")));
            add(QStringLiteral("Email"), QStringLiteral("daniel.kim@bluefield.example"));
            add(c.birthday, QStringLiteral("3 Nov 1988"));
            add(c.etc, QStringLiteral("Ops room, desk 12"));
            return rows;
        };
        // The duty caption is left empty, so the standard card has no such row. The other editions
        // start from a copy of this and change only what differs.
        const Captions standard { {},           "Status message", "Status", "Job title",
                                  "Work phone", "Birthday",       "Other" };
        const QStringList standardButtons { "Private chat", "Note", "View posts" };
        QTest::newRow("standard") << 0 << "Daniel Kim" << standardButtons << card(standard);
        Captions tarvo = standard;
        tarvo.message = "Work history";
        tarvo.jobTitle.clear();
        QTest::newRow("Tarvo") << 3 << "Daniel Kim(Online) - Dan Kim"
                               << QStringList { "Chat", "Note", "View posts" } << card(tarvo);
        Captions morv = standard;
        morv.status = "Working status";
        QTest::newRow("Morv") << 6 << "Daniel Kim(daniel.kim@bluefield.example)"
                              << QStringList { "Private chat", "Note", "View posts", "Video conference" }
                              << card(morv);
        Captions rosbi = standard;
        rosbi.message = "Responsibilities";
        rosbi.birthday = "Birthday/anniversary";
        rosbi.etc = "Memo";
        QTest::newRow("rosbi") << 1 << "Daniel Kim" << standardButtons << card(rosbi);
        Captions qb = standard;
        qb.duty = "Responsibilities";
        qb.phone = "Extension";
        // The two call buttons at the end come with click-to-call, which the test switches on for
        // this edition alone.
        QTest::newRow("QB") << 4 << "Daniel Kim"
                            << QStringList { "Private chat", "Note", "View posts", "Call extension",
                                             "Call mobile" }
                            << card(qb);
    }

    void editionRows()
    {
        QFETCH(int, edition);
        QFETCH(QString, name);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, rows);
        constexpr qint64 kLtd = 1;
        constexpr qint64 kDaniel = 1015;
        // Brings its own service and fills the pool from it, so the scripted service of init()
        // plays no part in this test.
        DemoOrganisation demo;
        QVERIFY(demo.Start(0));
        QVERIFY(demo.FillPool());
        AppConfig* config = AppConfig::instance();
        config->customType = edition;
        // Click-to-call comes with the edition, as the build sets it.
        config->useClickToCall = edition == 4;
        const auto restore = qScopeGuard([config] {
            config->customType = 0;
            config->useClickToCall = false;
        });
        // Not through open(), which would wait on the scripted service; here it is the demo's
        // service that has to settle.
        auto* dlg = new ProfileDlg(kLtd, kDaniel, 0);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<ProfileDlg> guard(dlg);
        dlg->show();
        QVERIFY(testkit::settle(*demo.service));
        QVERIFY(guard);
        // The rows are judged by their geometry, which is reliable only once the window is really
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        // Wide enough that no line is cut short, once the record is in (the
        // dialog, widened then for the edition's buttons, is kept within the
        // test's 800-pixel screen).
        dlg->resize(1000, dlg->height());
        // Delivers the pending layout requests now, so that the heights and places read below
        // belong to the new width.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(dlg->NameLabel()->text(), name);
        QCOMPARE(shownButtons(dlg), buttons);
        QCOMPARE(shownRows(dlg), rows);
        dlg->close();
        // Waits for the deletion while the demo service still exists; it is destroyed when this
        // function ends.
        QTRY_VERIFY(!guard);
    }

    // The Kessatalk edition against the demo's directory: Mina Park's absence,
    // her deputy with his rank and extension, her work type, the client
    // managers only for a client's employee, her extension beside the work
    // phone, and the directory's rows in place of the status row, all of
    // them whole in the window. The dialog asks the directory for her record.
    void kessatalkDirectoryRows_data()
    {
        QTest::addColumn<bool>("client");
        QTest::newRow("absent, a deputy") << false;
        QTest::newRow("a client's employee") << true;
    }

    void kessatalkDirectoryRows()
    {
        QFETCH(bool, client);
        // A user of her own: the other tests' records of theirs hold no account.
        constexpr qint64 kMina = kColleague + 70;
        const QString mina = QStringLiteral("mina.park@bluefield.example");
        // The directory's rows are changed before they are handed to it. Only the row whose ID is
        // her account is touched, and only in the client case: the first key marks her as a
        // client's employee, the other two hold the names expected below as the persons in charge.
        QList<KessatalkDirectory::Row> rows = KessatalkDirectory::DemoRows();
        for (KessatalkDirectory::Row& row : rows) {
            if (row.value(QStringLiteral("ID")) != mina || !client)
                continue;
            row.insert(QStringLiteral("거래처직원여부"), QStringLiteral("Y"));
            row.insert(QStringLiteral("거래처담당사원"), QStringLiteral("Ava Chen"));
            row.insert(QStringLiteral("거래처담당OP"), QStringLiteral("Ben Okafor"));
        }
        TestService soap;
        QVERIFY(soap.listenTls());
        KessatalkDirectory directory;
        directory.SetRows(rows);
        directory.Install(soap);
        QTemporaryDir certs;
        // The client is given a certificate authority file written to the temporary folder, so
        // that it accepts the test server's certificate. The folder is a local of the test and
        // lasts until its end.
        auto* data = new CustomData_Kessatalk(kessatalk::settingsFor(soap, kessatalk::writeCaFile(certs)));
        AppConfig* config = AppConfig::instance();
        config->SetCustomData(data);
        config->customType = 2;
        config->useClickToCall = true;
        // Declared after the server, the directory and the certificate folder, so it runs before
        // they are destroyed: the custom data is taken out of the configuration while they still
        // exist.
        const auto restore = qScopeGuard([config] {
            config->SetCustomData(nullptr);
            config->customType = 0;
            config->useClickToCall = false;
        });
        user_info me = colleague(kTeam, kMe, kDepartment, QStringLiteral("Demo User"));
        me.account = QStringLiteral("demo@zentro.example");
        // The main record, in place of one an earlier dialog stored.
        me.organization_index = 0;
        store(me);
        user_info park = colleague(kTeam, kMina, kDepartment, QStringLiteral("Mina Park"));
        park.account = mina;
        store(park);
        // Started only after both records are stored with their accounts, since an account is what
        // ties a user here to a directory row: her row's ID is the same address.
        data->StartSync();
        // The synchronisation runs in the background. Her extension in the directory's record is
        // the sign that it has reached her, and only then is the dialog opened.
        QTRY_COMPARE_WITH_TIMEOUT(data->FindUser(kTeam, kMina).hotline, QStringLiteral("4102"), 20000);

        QJsonObject json = userJson(kMina, "approval");
        json["name"] = "Mina Park";
        json["account"] = mina;
        // Given on purpose, so that the missing status row checked below cannot be put down to an
        // empty status.
        json["user_status"] = "In a meeting";
        service_->route("GET", kOneUser, TestReply::json(json));
        QPointer<ProfileDlg> dlg = open(kMina);
        QVERIFY(dlg);
        // open() waits only for the main service, so the dialog's own request to the directory
        // needs a wait of its own.
        QTRY_COMPARE_WITH_TIMEOUT(directory.LastOperation(), QStringLiteral("Get_ZENTRO_Member"), 15000);
        QCOMPARE(directory.LastChildren().value("ID"), mina);
        dlg->Refresh();

        const auto shownValue = [&](const QString& caption) {
            for (QLabel* label : dlg->findChildren<QLabel*>()) {
                if (label->text() != caption || !label->isVisibleTo(dlg))
                    continue;
                auto* grid = qobject_cast<QGridLayout*>(label->parentWidget()->layout());
                int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
                QLayoutItem* item = grid->itemAtPosition(row, 1);
                auto* value = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
                // Whole in the window: not squeezed, not below its panel's end.
                if (!value || !value->isVisibleTo(dlg) || value->height() < 20
                    || !value->parentWidget()->rect().contains(value->geometry()))
                    return QStringLiteral("<cut>");
                return value->text();
            }
            return QStringLiteral("<none>");
        };
        QCOMPARE(shownValue(ProfileDlg::tr("Absence")), QStringLiteral("on annual leave until Friday"));
        QCOMPARE(shownValue(ProfileDlg::tr("Supporter")), QStringLiteral("Jonas Weber"));
        QCOMPARE(shownValue(ProfileDlg::tr("Supporter rank")), QStringLiteral("Director"));
        QCOMPARE(shownValue(ProfileDlg::tr("Supporter Hotline")), QStringLiteral("4103"));
        QCOMPARE(shownValue(ProfileDlg::tr("Work Type")), QStringLiteral("office"));
        QCOMPARE(shownValue(ProfileDlg::tr("Person in charge")),
                 client ? QStringLiteral("Ava Chen") : QStringLiteral("<none>"));
        QCOMPARE(shownValue(ProfileDlg::tr("OP in charge")),
                 client ? QStringLiteral("Ben Okafor") : QStringLiteral("<none>"));
        // The result is the formatted phone followed by the caption and extension in brackets. The
        // space after %1 is needed: without it the digits of the extension would be read as part
        // of the placeholder's number.
        QCOMPARE(
            shownValue(ProfileDlg::tr("DirectPhone")),
            QStringLiteral("%0 (%1 4102)").arg(FormatPhoneNumber("0212345678"), ProfileDlg::tr("Hotline")));
        QCOMPARE(shownValue(ProfileDlg::tr("Status")), QStringLiteral("<none>"));
        // Her extension and mobile can be rung from the own extension.
        QStringList calls;
        for (QSkinButton* button : dlg->findChildren<QSkinButton*>()) {
            if (button->isVisibleTo(dlg))
                calls << button->text();
        }
        QVERIFY(calls.contains(ProfileDlg::tr("Call Hotline")));
        QVERIFY(calls.contains(ProfileDlg::tr("Call Mobile")));
        dlg->close();
        // Ends the directory connection while the server it talks to is still there.
        data->Disconnect();
    }

    // Rows for editionThreeCopiesTheStatusText(), the last test of the class. "untouched" is what
    // the test puts on the clipboard beforehand, so finding it again means that nothing was
    // copied.
    void editionThreeCopiesTheStatusText_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("edition 3") << 3 << "Out at sea";
        QTest::newRow("standard") << 0 << "untouched";
    }

    // A click on a value copies it in the Tarvo edition (the phone as the
    // card shows it); a drag of 20 pixels or more, an empty value or
    // another edition copies nothing.
    void editionThreeCopiesAClickedValue_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("value");
        // Pixels between press and release. The rows with 19 and 20 stand on either side of the
        // limit: 19 still counts as a click and copies, 20 is a drag and copies nothing.
        QTest::addColumn<int>("drag");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("phone") << 3 << "phone" << 0 << FormatPhoneNumber("0212345678");
        QTest::newRow("email") << 3 << "email" << 0 << "colleague@harbour.example";
        QTest::newRow("birthday") << 3 << "birthday" << 19 << "5 Jan 1990";
        QTest::newRow("a drag") << 3 << "email" << 20 << "untouched";
        // The scripted record has no mobile number, so the label clicked is empty and the
        // clipboard must keep its text.
        QTest::newRow("no mobile to copy") << 3 << "mobile" << 0 << "untouched";
        QTest::newRow("standard") << 0 << "phone" << 0 << "untouched";
    }

    void editionThreeCopiesAClickedValue()
    {
        QFETCH(int, edition);
        QFETCH(QString, value);
        QFETCH(int, drag);
        QFETCH(QString, clipboard);
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        AppConfig::instance()->customType = edition;
        const auto standard = qScopeGuard([] { AppConfig::instance()->customType = 0; });
        QJsonObject json = userJson(kColleague, "approval");
        json["email"] = "colleague@harbour.example";
        service_->route("GET", kOneUser, TestReply::json(json));
        QPointer<ProfileDlg> dlg = open(kColleague);
        QVERIFY(dlg);
        QLabel* label = nullptr;
        for (QLabel* candidate : dlg->findChildren<QLabel*>()) {
            const QString shown = value == "phone" ? dlg->Shown().phone
                : value == "email"                 ? dlg->Shown().email
                : value == "birthday"              ? dlg->Shown().birthday
                                                   : QString();
            // The labels are found by the text they show, except the mobile one: its text is
            // empty, and an empty text would match any empty label in the dialog.
            if (value == "mobile" ? candidate == dlg->MobileValue() : candidate->text() == shown) {
                label = candidate;
                break;
            }
        }
        QVERIFY(label);
        // Ten pixels from the left edge at half height. The release is moved to the right by the
        // drag alone, so the distance is exactly the number in the row.
        const QPoint from(10, label->height() / 2);
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, from + QPoint(drag, 0));
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        dlg->close();
    }

    void editionThreeCopiesTheStatusText()
    {
        QFETCH(int, edition);
        QFETCH(QString, clipboard);
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        AppConfig::instance()->customType = edition;
        service_->route("GET", kOneUser, TestReply::json(userJson(kColleague, "approval")));
        QPointer<ProfileDlg> dlg = open(kColleague);
        QVERIFY(dlg);
        // A scrolling text view receives its mouse events on the viewport, so the click is sent
        // there and not to the view itself.
        QWidget* view = dlg->MessageValue()->viewport();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        dlg->close();
        // init() sets the same value before every test, so a check that returns early above does
        // not carry the edition into the next one.
        AppConfig::instance()->customType = 0;
    }
};

// The include after it is needed because the class with Q_OBJECT is declared in a source file: its
// generated code has to be compiled where the class is visible.
ZENTRO_TEST_MAIN(TestProfileDlg)
#include "tst_profiledlg.moc"
