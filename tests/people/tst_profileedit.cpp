// The own-profile editor against scripted replies: the load of the own
// record and its errors, the birthday boxes, the body of the save (with the
// QB edition's choices of who sees the mobile number and the e-mail), edits
// kept over a resize, the photo removed, replaced (scaled to fit 1024) or
// left alone, the photo controls only on the primary record and with the
// right to edit the profile, and the header opening one editor.

#include "../common/EnglishAtScale.h"
#include "PeopleTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "app/SessionState.h"
#include "common/NameTexts.h"
#include "customer/user_extra.h"
#include "image/ImageCropDlg.h"
#include "image/ImageCropper.h"
#include "image/ImagePickWidget.h"
#include "main/HeadWidget.h"
#include "people/MyProfileWidget.h"
#include "people/ProfileEditWidget.h"
#include "platform/ClickToCall.h"
#include "platform/Shell.h"
#include "platform/TopLevelWindows.h"
#include "widgets/ContentsEdit.h"
#include "widgets/ContextEdit.h"
#include "widgets/DraftGuard.h"
#include "widgets/EmoticonPickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinComboBox.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace treekit;

// Lets a list of users travel inside a QVariant. The signal spy stores the argument of
// sig_ProfileChanged that way, and the test reads it back with value<QVector<user_info>>().
Q_DECLARE_METATYPE(QVector<user_info>)

namespace {

// These numbers return in the expected paths: team 8 turns the pattern in kOwnRecord into
// /v1/user/team/8.
constexpr qint64 kTeam = 8;
constexpr qint64 kDepartment = 80;
constexpr qint64 kMe = 800;
const QString kOwnRecord = QStringLiteral("/v1/user/team/{team}");

// One team record of the service's reply, with each field filled so a test can tell a loaded field
// from an empty one. The extra pairs are written last and replace a default of the same key: {
// "birthday", "03-07" } takes the place of 1985-03-07, while a new key such as "is_primary" is
// added.
QJsonObject membership(const QJsonObject& extra = {})
{
    QJsonObject team { { "index", kTeam },
                       { "status", "approval" },
                       { "message", "Sailing today" },
                       { "phone", "0212345678" },
                       { "mobile", "01012345678" },
                       { "etc", "Keys at the desk" },
                       { "birthday", "1985-03-07" },
                       { "job_title", "Skipper" },
                       { "position", "Lead" },
                       { "organization_index", 81 },
                       { "department", QJsonObject { { "index", kDepartment } } } };
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        team.insert(it.key(), it.value());
    return team;
}

// Wraps team records in the user object that the service returns. The length of the array matters:
// the editor accepts a reply with exactly one record, and loadErrorsCloseTheWindow passes none and
// two.
QJsonObject myUser(const QJsonArray& teams)
{
    return QJsonObject {
        { "index", kMe }, { "name", "Mira Holm" }, { "email", "mira@example.com" }, { "teams", teams }
    };
}

// A picture of one flat colour, encoded in memory. The tests look at its pixel size or at whether
// it is there at all, so the colour carries no meaning.
QByteArray png(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Most tests follow one path: openLoaded() scripts the record and shows the editor, the test
// changes the form through the editor's accessors, and savedBody() presses save and returns what
// was sent. Message boxes are answered from a queue filled beforehand, since a box appears while
// the test is waiting inside a helper. init() and cleanup() run around each data row and put the
// shared singletons back.
class TestProfileEdit : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;
    QTemporaryDir files_;

    // The record the editor is opened with, before any reply. Its team, user and 81 agree with
    // membership(), so the loaded record is about the same person in the same place.
    user_info given() const
    {
        user_info me = colleague(kTeam, kMe, kDepartment, QStringLiteral("Mira Holm"), 81);
        return me;
    }

    // An editor shown and its load answered (or its box shown).
    QPointer<ProfileEditWidget> open(const user_info& record)
    {
        auto* editor = new ProfileEditWidget(record);
        // Closing the window also deletes it. The tests rely on this: a QPointer that has become
        // null is their sign that the editor closed.
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
        // Taken before the wait, because a failed load closes and deletes the editor while
        // settle() runs. A plain pointer would then dangle; this one turns null.
        QPointer<ProfileEditWidget> guard(editor);
        if (!testkit::settle(*service_))
            return nullptr;
        return guard;
    }

    // The reply is scripted before the editor is created, so the load started by showing it finds
    // an answer. A null result means that the load did not settle or that the editor closed, which
    // is why callers check it first.
    QPointer<ProfileEditWidget> openLoaded(const QJsonObject& extra = {})
    {
        service_->route("GET", kOwnRecord, TestReply::json(myUser({ membership(extra) })));
        return open(given());
    }

    // Presses save, waits for the traffic to end and returns the JSON of the first PUT. An empty
    // object means that no PUT went out, or that the waiting itself failed; tests of a refused
    // save check for exactly that.
    QJsonObject savedBody(ProfileEditWidget* editor)
    {
        // Counting starts anew here, so the GET of the load is not among the requests looked at
        // afterwards.
        if (!testkit::startCounting(*service_))
            return {};
        editor->SaveButton()->click();
        if (!testkit::settle(*service_))
            return {};
        // A save can send a POST ahead of the PUT, as it does for a registered photo, so the
        // request is picked by its method and not by its position.
        for (const TestRequest& r : service_->requests()) {
            if (r.method == "PUT")
                return QJsonDocument::fromJson(r.body).object();
        }
        return {};
    }

    // The next file dialog answered with the file, then the crop dialog cut as it opens.
    void answerFileAndCrop(const QString& file)
    {
        // Both dialogs are modal and hold up the click that opens them, so the test's next
        // statement cannot answer them. A timer still fires in the dialogs' own event loops. Every
        // 20 ms it looks at the modal window on top, and a tick that finds neither dialog does
        // nothing.
        auto* timer = new QTimer(this);
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, this, [timer, file] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // The dialog's own name field, as a user types it.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(file);
                // accept() is protected in QFileDialog but public in QDialog. The cast makes the
                // call possible, and being virtual it still runs the file dialog's own version.
                static_cast<QDialog*>(dialog)->accept();
            } else if (auto* crop = qobject_cast<ImageCropDlg*>(modal)) {
                // The frame over the whole height of the fitted picture.
                ImageCropper* cropper = crop->Cropper();
                // The largest centred square. In a cropper of 800 x 600 the side is 600 and the
                // frame starts at x = 100, y = 0.
                const int side = std::min(cropper->width(), cropper->height());
                cropper->SetCropFrame(
                    QRect((cropper->width() - side) / 2, (cropper->height() - side) / 2, side, side));
                // The crop is the last step, so the timer ends here and not after the file dialog.
                // It goes by deleteLater() because its own slot is still running.
                crop->CropButton()->click();
                timer->deleteLater();
            }
        });
        timer->start();
    }

    // The photo's controls are reached as rectangles inside the image widget, so a click on one is
    // a click on the widget at a point in its own coordinates.
    static void click(QWidget* area, const QPoint& at)
    {
        QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, at);
    }

private slots:
    void initTestCase()
    {
        // Qt asks for this call when a resource file is linked in from a static library; without
        // it the linker may drop the resources.
        Q_INIT_RESOURCE(zentro);
        // Registers the type by name at run time, which the signal spy needs to copy an argument
        // of this type.
        qRegisterMetaType<QVector<user_info>>();
        startDemoUserTreeTests(this);
        QVERIFY(files_.isValid());
    }

    void init()
    {
        // The service comes first, since the images server's address is taken from it on the next
        // line.
        QVERIFY(peoplekit::serveScripted(service_));
        AppConfig::instance()->SetImagesServer(service_->hostAndPort());
        addTeam(kTeam, QStringLiteral("Harbour team"));
        store(department(kTeam, kDepartment, 0, QStringLiteral("Harbour")));
        signInAs(kMe, { kTeam });
        // Boxes shown and answers queued are kept in MsgBox itself, so those of the test before
        // would otherwise be counted in this one.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        // The edition and the birthday mode live in a singleton and are reset here, at the start.
        // A failed check leaves its test at once and would skip a reset written at the test's end.
        AppConfig::instance()->customType = 0;
        AppConfig::instance()->birthdayMode = 0;
        AppConfig::instance()->useUserStatus = false;
        // By default a save succeeds, with or without an organisation in the path. A test that
        // wants another outcome routes the same path again after the load.
        service_->route("PUT", kOwnRecord, TestReply::json(QJsonObject()));
        service_->route("PUT", QStringLiteral("/v1/user/team/{team}/{org}"), TestReply::json(QJsonObject()));
    }

    void cleanup()
    {
        // The head widget outlives the test, so rights and album photos given to its profile card
        // are taken back.
        HeadWidget::instance()->Form().profileWidget_->SetExtra(user_extra());
        // An answer still in the queue means that a box the test expected never appeared. This
        // makes each AnswerNext() a check as well, even where the test does not look at the boxes.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        service_.reset();
        Zentroapi::ClearSession();
    }

    void loadErrorsCloseTheWindow_data()
    {
        // The records column counts for status 200 only. A refusal with 403 has a text of its own;
        // a server error and a reply with the wrong number of records share the general one.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("text");
        const QString unknown = ProfileEditWidget::tr("unknown error.");
        QTest::newRow("403") << 403 << 0 << ProfileEditWidget::tr("You do not have permission.");
        QTest::newRow("500") << 500 << 0 << unknown;
        QTest::newRow("no record") << 200 << 0 << unknown;
        QTest::newRow("two records") << 200 << 2 << unknown;
    }

    void loadErrorsCloseTheWindow()
    {
        QFETCH(int, status);
        QFETCH(int, records);
        QFETCH(QString, text);
        QJsonArray teams;
        // With two records their organisations are 81 and 82. One of them matches the record the
        // editor was opened with, yet the load is still expected to fail.
        for (int i = 0; i < records; ++i) {
            QJsonObject team = membership();
            team.insert("organization_index", 81 + i);
            teams.append(team);
        }
        service_->route("GET", kOwnRecord,
                        status == 200 ? TestReply::json(myUser(teams))
                                      : TestReply::json(QJsonObject { { "message", "no" } }, status));
        // Queued before the editor opens, because the box comes up during the load, inside open().
        MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<ProfileEditWidget> editor = open(given());
        // The deletion may come a moment after the box is answered, so the null pointer is waited
        // for.
        QTRY_VERIFY(!editor);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, text);
    }

    void theOwnRecordFillsTheFormAndReachesTheOthers()
    {
        // The spy has to exist before the load, which is when the signal is sent.
        QSignalSpy changed(HeadWidget::instance(), &HeadWidget::sig_ProfileChanged);
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        QCOMPARE(service_->requests().first().path, QStringLiteral("/v1/user/team/8"));
        QCOMPARE(editor->MessageEdit()->toPlainText(), QStringLiteral("Sailing today"));
        QCOMPARE(editor->EtcEdit()->toPlainText(), QStringLiteral("Keys at the desk"));
        QCOMPARE(editor->PhoneEdit()->text(), FormatPhoneNumber(QStringLiteral("0212345678")));
        QCOMPARE(editor->EmailValue()->text(), QStringLiteral("mira@example.com"));
        QCOMPARE(editor->DepartmentValue()->text(), QStringLiteral("Harbour"));
        QCOMPARE(editor->YearCombo()->currentText(), QStringLiteral("1985"));
        // Row 0 of each birthday box is the empty choice, so a month's row equals its number and
        // March is row 3.
        QCOMPARE(editor->MonthCombo()->currentIndex(), 3);
        QCOMPARE(editor->DayCombo()->currentText(), QStringLiteral("7"));
        // One empty row and 131 years.
        QCOMPARE(editor->YearCombo()->count(), 132);
        QVERIFY(editor->windowTitle().endsWith(QStringLiteral(" [Harbour team]")));
        // The load tells the rest of the program once, with a list holding just the own record,
        // and also updates the shared pool. The lookup by team, user and organisation 81 checks
        // the second part.
        QCOMPARE(changed.size(), 1);
        const auto sent = changed.first().first().value<QVector<user_info>>();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().message, QStringLiteral("Sailing today"));
        const user_info* cached = pool()->FindUser(quint64(kTeam), quint64(kMe), 81);
        QVERIFY(cached);
        QCOMPARE(cached->etc, QStringLiteral("Keys at the desk"));
        editor->close();
    }

    // In English the birthday's boxes read as a date does, day, month and
    // year, and what is saved is the rows' numbers, not their texts.
    void theBirthdayBoxesReadAsAnEnglishDate()
    {
        // Made before the editor so that its texts and the order of its boxes are built in
        // English, and kept until the test ends.
        const EnglishAtScale english(100);
        QVERIFY(english.Loaded());
        // 1996 was a leap year, so the 29th of February is a real date and has to show unchanged.
        QPointer<ProfileEditWidget> editor = openLoaded(QJsonObject { { "birthday", "1996-02-29" } });
        QVERIFY(editor);
        // The order on screen is the order in the row's layout, so the layout is walked and
        // whatever is not one of the three boxes is passed over. Items without a widget give null
        // and match none of them.
        const QLayout* row = editor->YearCombo()->parentWidget()->layout();
        QVector<QWidget*> boxes;
        for (int i = 0; i < row->count(); ++i) {
            QWidget* w = row->itemAt(i)->widget();
            if (w == editor->YearCombo() || w == editor->MonthCombo() || w == editor->DayCombo())
                boxes << w;
        }
        QCOMPARE(boxes,
                 (QVector<QWidget*> { editor->DayCombo(), editor->MonthCombo(), editor->YearCombo() }));
        QCOMPARE(QStringList({ editor->DayCombo()->currentText(), editor->MonthCombo()->currentText(),
                               editor->YearCombo()->currentText() }),
                 QStringList({ "29", "Feb", "1996" }));
        QCOMPARE(editor->MonthCombo()->itemText(12), QStringLiteral("Dec"));
        // The day goes to 31 while the month still says February. The expected 2001-12-31 shows
        // that this passing state does not change the day.
        editor->DayCombo()->setCurrentIndex(31);
        editor->MonthCombo()->setCurrentIndex(12);
        // The year's row carries its number as data, so it can be looked up by 2001 without
        // knowing its position.
        editor->YearCombo()->setCurrentIndex(editor->YearCombo()->findData(2001));
        const QJsonObject body = savedBody(editor);
        QCOMPARE(body.value("birthday").toString(), QStringLiteral("2001-12-31"));
    }

    // In the standard mode a stored birthday without a year is not shown in part: month and day
    // stay empty too, although 03-07 names them.
    void aBirthdayWithoutYearShowsEmptyBoxes()
    {
        QPointer<ProfileEditWidget> editor = openLoaded(QJsonObject { { "birthday", "03-07" } });
        QVERIFY(editor);
        QCOMPARE(editor->YearCombo()->currentIndex(), 0);
        QCOMPARE(editor->MonthCombo()->currentIndex(), 0);
        QCOMPARE(editor->DayCombo()->currentIndex(), 0);
        editor->close();
    }

    void birthdayCompleteness_data()
    {
        // Year, month and day are rows of the boxes, not values: year row 71 is 1990, month row 2
        // is February and day row 9 is the 9th, which is sent padded as 1990-02-09. With no row
        // chosen an empty birthday is sent. A partly chosen date is refused. Mode 1 asks for no
        // year, so rows 12 and 31 make a complete 12-31.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("birthday");
        QTest::newRow("all chosen") << 0 << 71 << 2 << 9 << true << "1990-02-09";
        QTest::newRow("none chosen") << 0 << 0 << 0 << 0 << true << "";
        QTest::newRow("year and month only") << 0 << 71 << 2 << 0 << false << "";
        QTest::newRow("day only") << 0 << 0 << 0 << 9 << false << "";
        QTest::newRow("no year, month and day") << 1 << 0 << 12 << 31 << true << "12-31";
        QTest::newRow("no year, month only") << 1 << 0 << 12 << 0 << false << "";
    }

    void birthdayCompleteness()
    {
        QFETCH(int, mode);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, sent);
        QFETCH(QString, birthday);
        // Set before the editor is opened, so that the editor is built and loaded in this mode.
        AppConfig::instance()->birthdayMode = mode;
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        // The form was loaded with 1985-03-07, so a row of 0 here takes away a value that was
        // there.
        editor->YearCombo()->setCurrentIndex(year);
        editor->MonthCombo()->setCurrentIndex(month);
        editor->DayCombo()->setCurrentIndex(day);
        if (!sent)
            MsgBox::AnswerNext(QMessageBox::Ok);
        const QJsonObject body = savedBody(editor);
        if (!sent) {
            // A refused save sends no PUT and leaves the window open for the user to finish the
            // date.
            QVERIFY(body.isEmpty());
            QVERIFY(editor);
            QCOMPARE(
                MsgBox::ShownBoxes().last().text,
                ProfileEditWidget::tr("Please complete your %0.").arg(ProfileEditWidget::tr("Birthday")));
            // The edits were the test's own: they go unasked.
            DraftGuard::CloseWithoutAsking(editor);
            return;
        }
        QCOMPARE(body.value("birthday").toString(), birthday);
        QTRY_VERIFY(!editor);
    }

    void theSaveSendsTheEditsAndCloses()
    {
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        // The spy keeps what it recorded after the editor is gone, so it can still be read below.
        QSignalSpy saved(editor.data(), &ProfileEditWidget::sig_myProfileChanged);
        editor->MessageEdit()->clear();
        // The outer spaces are typed on purpose. Message and phone are expected without them,
        // while the spaces inside "031 555 0101" stay.
        QTest::keyClicks(editor->MessageEdit(), QStringLiteral("  Back on Monday  "));
        editor->PhoneEdit()->setText(QStringLiteral(" 031 555 0101 "));
        editor->EtcEdit()->clear();
        QTest::keyClicks(editor->EtcEdit(), QStringLiteral("Desk 4"));
        const QJsonObject body = savedBody(editor);
        QCOMPARE(service_->requests().size(), 1);
        // The load asks for the team alone; the save names the organisation as well, here 81.
        QCOMPARE(service_->requests().first().path, QStringLiteral("/v1/user/team/8/81"));
        QCOMPARE(body.value("message").toString(), QStringLiteral("Back on Monday"));
        QCOMPARE(body.value("phone").toString(), QStringLiteral("031 555 0101"));
        QCOMPARE(body.value("etc").toString(), QStringLiteral("Desk 4"));
        // The birthday was not touched, but it is read back from the boxes, where the day shows as
        // 7, and must come out padded again.
        QCOMPARE(body.value("birthday").toString(), QStringLiteral("1985-03-07"));
        // The default of false makes a missing key fail the check.
        QCOMPARE(body.value("visible_mobile").toBool(false), true);
        // A key left out means no change. That matters for the photo, since an empty
        // profile_image_base64 is how a removal is sent.
        QVERIFY(!body.contains("user_status_index"));
        QVERIFY(!body.contains("profile_image_name"));
        QVERIFY(!body.contains("profile_image_base64"));
        QCOMPARE(saved.size(), 1);
        QTRY_VERIFY(!editor);
    }

    // The QB edition asks who may see the mobile number and the e-mail;
    // each choice is sent from its own box.
    void theQbVisibilityChoicesAreSentEachFromItsBox()
    {
        // 4 selects the QB edition. It has to be set before the editor is created.
        AppConfig::instance()->customType = 4;
        QPointer<ProfileEditWidget> editor
            = openLoaded(QJsonObject { { "visible_mobile", false }, { "visible_email", true } });
        QVERIFY(editor);
        QVERIFY(editor->MobileVisibleCombo()->isVisible() && editor->EmailVisibleCombo()->isVisible());
        QCOMPARE(editor->MobileVisibleCombo()->currentText(), ProfileEditWidget::tr("Private"));
        QCOMPARE(editor->EmailVisibleCombo()->currentText(), QStringLiteral("Public"));
        // Row 0 is Public and row 1 is Private. Both choices are turned round from what was
        // loaded, so a value sent from the wrong box would arrive as the opposite of what is
        // expected.
        editor->MobileVisibleCombo()->setCurrentIndex(0);
        editor->EmailVisibleCombo()->setCurrentIndex(1);
        QCOMPARE(editor->MobileVisibleCombo()->currentText(), QStringLiteral("Public"));
        QCOMPARE(editor->EmailVisibleCombo()->currentText(), ProfileEditWidget::tr("Private"));
        const QJsonObject body = savedBody(editor);
        // Compared as JSON values, so a missing key or a text "true" does not pass for the
        // boolean.
        QCOMPARE(body.value("visible_mobile"), QJsonValue(true));
        QCOMPARE(body.value("visible_email"), QJsonValue(false));
        QTRY_VERIFY(!editor);
    }

    void aSecondSaveWhileTheFirstIsOutSendsNothing()
    {
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        // From here on a save gets no reply, which holds the editor in its busy state. The route
        // is replaced after the load, which needed its answer.
        service_->route("PUT", QStringLiteral("/v1/user/team/{team}/{org}"), TestReply::never());
        QVERIFY(testkit::startCounting(*service_));
        editor->SaveButton()->click();
        QVERIFY(service_->waitForRequests(1));
        QVERIFY(editor->IsBusy());
        editor->SaveButton()->click();
        // One request stays open for good, and the wait is told to allow for it.
        QVERIFY(testkit::settle(*service_, 10000, 1));
        QCOMPARE(service_->requests().size(), 1);
        // With no reply to come the editor would not close by itself, so the test deletes it
        // directly.
        delete editor.data();
    }

    void aFailedSaveKeepsTheEdits()
    {
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        service_->route("PUT", QStringLiteral("/v1/user/team/{team}/{org}"),
                        TestReply::json(QJsonObject { { "message", "no" } }, 500));
        editor->PhoneEdit()->setText(QStringLiteral("099"));
        MsgBox::AnswerNext(QMessageBox::Ok);
        // The returned body is of no interest here; the call is made to press save and wait for
        // the error. The editor must then be free again, so that the user can retry with the same
        // edits.
        savedBody(editor);
        QVERIFY(editor);
        QVERIFY(!editor->IsBusy());
        QCOMPARE(MsgBox::ShownBoxes().last().text, ProfileEditWidget::tr("unknown error."));
        QCOMPARE(editor->PhoneEdit()->text(), QStringLiteral("099"));
        DraftGuard::CloseWithoutAsking(editor);
    }

    // Each resize used to fill the form again from the held record.
    void aResizeKeepsUnsavedEdits()
    {
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        editor->MessageEdit()->clear();
        QTest::keyClicks(editor->MessageEdit(), QStringLiteral("Unsaved"));
        editor->PhoneEdit()->setText(QStringLiteral("777"));
        // Row 11 differs from the loaded March, as the two texts differ from theirs, so a form
        // filled again from the record would show in each of the three checks.
        editor->MonthCombo()->setCurrentIndex(11);
        editor->resize(editor->width() + 120, editor->height() + 40);
        QTRY_COMPARE(editor->NameLabel()->text(), QStringLiteral("Mira Holm"));
        QCOMPARE(editor->MessageEdit()->toPlainText(), QStringLiteral("Unsaved"));
        QCOMPARE(editor->PhoneEdit()->text(), QStringLiteral("777"));
        QCOMPARE(editor->MonthCombo()->currentIndex(), 11);
        DraftGuard::CloseWithoutAsking(editor);
    }

    // In English every caption shows whole ("Status message" is wider than
    // the form's 80 pixels) and the captions keep one column.
    void captionsShowWholeInOneColumn_data()
    {
        // The number is the edition, since each edition can put other captions on the form.
        QTest::addColumn<int>("edition");
        QTest::newRow("standard") << 0;
        QTest::newRow("QB") << 4;
        QTest::newRow("Tarvo") << 3;
    }

    void captionsShowWholeInOneColumn()
    {
        QFETCH(int, edition);
        EnglishAtScale english(100);
        QVERIFY(english.Loaded());
        AppConfig::instance()->customType = edition;
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        int width = -1;
        // Captions have no object name to search for, so they are known by their shape: a label
        // with text but no name, as wide as its maximum width and 30 high. Other labels are passed
        // over.
        for (QLabel* caption : editor->findChildren<QLabel*>()) {
            if (!caption->objectName().isEmpty() || caption->text().isEmpty()
                || caption->width() != caption->maximumWidth() || caption->height() != 30)
                continue;
            QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width(),
                     qPrintable(caption->text()));
            // The first caption found sets the width that the rest are compared with.
            if (width < 0)
                width = caption->width();
            QCOMPARE(caption->width(), width);
        }
        // The width starts at -1, so this also fails if the filter above matched no label at all.
        QVERIFY(width > 80);
        editor->close();
        AppConfig::instance()->customType = 0;
    }

    void aStatusMessageIsCutAt60()
    {
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        editor->MessageEdit()->clear();
        // Of 70 letters typed the first 60 stay, and the Return after them must not add a line
        // break.
        QTest::keyClicks(editor->MessageEdit(), QString(70, QLatin1Char('a')));
        QTest::keyClick(editor->MessageEdit(), Qt::Key_Return);
        QCOMPARE(editor->MessageEdit()->toPlainText(), QString(60, QLatin1Char('a')));
        DraftGuard::CloseWithoutAsking(editor);
    }

    // ---- the photo

    void thePhotoIsLoadedAndRemoved()
    {
        // The images server set in init() is this same service, so the photo's request ends here
        // whatever size and file it names.
        service_->route("GET", QStringLiteral("/{size}/profile/{file}"),
                        TestReply::raw(png(QSize(64, 64)), 200, "image/png"));
        QPointer<ProfileEditWidget> editor
            = openLoaded(QJsonObject { { "profile_image", "/profile/removed.png" } });
        QVERIFY(editor);
        // The photo is fetched by a request of its own, so it can arrive after the form is filled.
        QTRY_VERIFY(!editor->ShownPhoto().isNull());
        QCOMPARE(editor->ShownPhoto(), editor->LoadedPhoto());
        click(editor->ImageWidget(), editor->DeletePhotoButtonRect().center());
        QVERIFY(editor->ShownPhoto().isNull());
        const QJsonObject body = savedBody(editor);
        // The key's presence is checked apart from its value, because toString() gives an empty
        // text for a missing key too. Present and empty asks for the photo's removal.
        QVERIFY(body.contains("profile_image_base64"));
        QCOMPARE(body.value("profile_image_base64").toString(), QString());
        QVERIFY(!body.contains("profile_image_name"));
    }

    void aLargePhotoIsSentScaledToFit_data()
    {
        QTest::addColumn<QSize>("taken");
        QTest::addColumn<QSize>("sent");
        // The crop is square: the picture's height across its middle.
        QTest::newRow("2048 x 1536") << QSize(2048, 1536) << QSize(1024, 1024);
        // A photo already within the limit keeps its size and is not enlarged.
        QTest::newRow("600 x 600") << QSize(600, 600) << QSize(600, 600);
    }

    void aLargePhotoIsSentScaledToFit()
    {
        QFETCH(QSize, taken);
        QFETCH(QSize, sent);
        // The width is part of the name, so each row writes its own file.
        const QString file = files_.filePath(QStringLiteral("taken-%1.png").arg(taken.width()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(png(taken));
        // Closing writes out what is buffered, so the dialog finds the whole picture.
        out.close();
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        // Started before the click, because the click returns only after both dialogs have been
        // answered.
        answerFileAndCrop(file);
        click(editor->ImageWidget(), editor->ChangePhotoButtonRect().center());
        const QSize shown = editor->ShownPhoto().size();
        // The frame is set on the fitted picture and carried back to the full one, so rounding may
        // cost a pixel or two. From 2048 x 1536 about 1536 x 1536 is left: the shown photo keeps
        // its full size, and the scaling to 1024 belongs to the save.
        QVERIFY2(qAbs(shown.width() - taken.height()) <= 2 && qAbs(shown.height() - taken.height()) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        const QJsonObject body = savedBody(editor);
        // The name sent is a made-up one of number groups, not the chosen file's: taken-2048.png
        // would not match.
        QVERIFY(
            QRegularExpression(QStringLiteral("^\\d{4}/\\d{1,2}/\\d{1,2}/\\d{1,2}/\\d{1,2}/\\d{1,2}\\.png$"))
                .match(body.value("profile_image_name").toString())
                .hasMatch());
        // The name ends in .png, but the picture itself travels as JPEG and is read as such.
        const QImage jpeg = QImage::fromData(
            QByteArray::fromBase64(body.value("profile_image_base64").toString().toLatin1()), "JPEG");
        QCOMPARE(jpeg.size(), sent);
    }

    void aPressThatMovesAwayOpensNothing()
    {
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        // Pressing and releasing are sent apart, with the release three pixels to the right. The
        // editor must not take the pair for a click, so no dialog opens and no photo appears.
        const QRect change = editor->ChangePhotoButtonRect();
        QTest::mousePress(editor->ImageWidget(), Qt::LeftButton, Qt::NoModifier, change.center());
        QTest::mouseRelease(editor->ImageWidget(), Qt::LeftButton, Qt::NoModifier,
                            change.center() + QPoint(3, 0));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(editor->ShownPhoto().isNull());
        editor->close();
    }

    void thePhotoControlsNeedThePrimaryRecordAndTheRight_data()
    {
        QTest::addColumn<bool>("primary");
        QTest::addColumn<bool>("canEdit");
        QTest::newRow("primary, may edit") << true << true;
        QTest::newRow("not primary") << false << true;
        QTest::newRow("primary, may not edit") << true << false;
    }

    void thePhotoControlsNeedThePrimaryRecordAndTheRight()
    {
        QFETCH(bool, primary);
        QFETCH(bool, canEdit);
        // The right to edit is read from the head widget's profile card, so it has to be set there
        // before the editor opens.
        user_extra extra;
        extra.canEditProfile = canEdit;
        HeadWidget::instance()->Form().profileWidget_->SetExtra(extra);
        service_->route("GET", QStringLiteral("/{size}/profile/{file}"),
                        TestReply::raw(png(QSize(64, 64)), 200, "image/png"));
        QPointer<ProfileEditWidget> editor = openLoaded(
            QJsonObject { { "is_primary", primary }, { "profile_image", "/profile/second.png" } });
        QVERIFY(editor);
        QTRY_VERIFY(!editor->ShownPhoto().isNull());
        const bool controls = primary && canEdit;
        // A control that is not offered has an empty rectangle.
        QCOMPARE(!editor->DeletePhotoButtonRect().isEmpty(), controls);
        QCOMPARE(!editor->ChangePhotoButtonRect().isEmpty(), controls);
        // The two number fields follow the right alone. On a record that is not primary they stay
        // open to edits although the photo's controls are gone.
        QCOMPARE(editor->PhoneEdit()->isEnabled(), canEdit);
        QCOMPARE(editor->MobileEdit()->isEnabled(), canEdit);
        // Where the delete mark is, or would be.
        click(editor->ImageWidget(), QPoint(editor->PhotoRect().right() - 5, 5));
        // The click removes the photo just where the controls are offered, and the body below
        // carries the photo key in that same case.
        QCOMPARE(editor->ShownPhoto().isNull(), controls);
        const QJsonObject body = savedBody(editor);
        QCOMPARE(body.contains("profile_image_base64"), controls);
    }

    // ---- the QB edition's albums

    void theQbChangeButtonOffersTheAlbums()
    {
        AppConfig::instance()->customType = 4;
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        // In this edition the change button opens a menu in place of the file dialog.
        QVERIFY(editor->PhotoMenu());
        click(editor->ImageWidget(), editor->ChangePhotoButtonRect().center());
        QTRY_VERIFY(editor->PhotoMenu()->isVisible());
        QStringList texts;
        // The list is compared whole, so the order of the entries counts as well as their texts.
        for (QAction* action : editor->PhotoMenu()->actions())
            texts << action->text();
        QCOMPARE(texts,
                 QStringList({ ProfileEditWidget::tr("Private"),
                               ProfileEditWidget::tr("Select from registered albums"),
                               ProfileEditWidget::tr("Select from emoticon albums"),
                               ProfileEditWidget::tr("Select from my pc") }));
        editor->PhotoMenu()->hide();
        // No file dialog opened in its place.
        QVERIFY(!QApplication::activeModalWidget());
        editor->close();
    }

    // Neither the menu nor the album is created in the standard edition; both accessors give null.
    void theStandardEditionHasNoAlbums()
    {
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        QVERIFY(!editor->PhotoMenu());
        QVERIFY(!editor->RegisteredAlbum());
        editor->close();
    }

    void aRegisteredPhotoIsAppliedBeforeTheSave()
    {
        AppConfig::instance()->customType = 4;
        // The card names two registered photos. One can be fetched and the other is answered with
        // 404 below, to see that a failed one does not hold up the album.
        user_extra extra;
        extra.photoInsa = QStringLiteral("/qb/insa.png");
        extra.photoOffice = QStringLiteral("/qb/gone.png");
        HeadWidget::instance()->Form().profileWidget_->SetExtra(extra);
        // The QB images server answers over HTTPS only.
        TestService::trustTestCa();
        // A second server for the pictures alone; the record and the save still go to service_.
        // init() sets the images address again, so the change ends with this test.
        TestService images;
        QVERIFY(images.listenTls());
        AppConfig::instance()->SetImagesServer(images.hostAndPort());
        images.route("GET", QStringLiteral("/r300x300/qb/insa.png"),
                     TestReply::raw(png(QSize(300, 300)), 200, "image/png"));
        images.route("GET", QStringLiteral("/r300x300/qb/gone.png"), TestReply::raw("", 404, "text/plain"));
        // This request applies a registered photo by its address. 204 is success without a body.
        service_->route("POST", QStringLiteral("/user/profile/photo"), TestReply::raw("", 204, "text/plain"));
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        editor->RegisteredAlbumAction()->trigger();
        QVERIFY(editor->RegisteredAlbum()->isVisible());
        QCOMPARE(editor->RegisteredAlbum()->Title(), ProfileEditWidget::tr("Profile image setting"));
        // The album opens at once; the photos come to callbacks.
        QTRY_VERIFY_WITH_TIMEOUT(!editor->AlbumLoading(), 15000);
        // The photo that did not load is left out; the eight characters follow.
        QStringList names;
        for (const ProfileAlbumItem& item : editor->AlbumItems())
            names << item.name;
        // One photo that loaded and eight characters. A photo is named by its full address, a
        // character by a short name, and the save tells the two apart.
        QCOMPARE(names.size(), 9);
        QVERIFY2(names.first().startsWith("https://") && names.first().endsWith("/r300x300/qb/insa.png"),
                 qPrintable(names.first()));
        QCOMPARE(names.mid(1),
                 QStringList({ "char1", "char2", "char3", "char4", "char5", "char6", "char7", "char8" }));
        QCOMPARE(editor->RegisteredAlbum()->ImageList()->count(), 9);
        for (const ProfileAlbumItem& item : editor->AlbumItems())
            QVERIFY(!item.image.isNull());

        // The mouse events below need a window that is on screen and a list that has laid out its
        // cells; before that the first cell has no valid rectangle.
        QVERIFY(QTest::qWaitForWindowExposed(editor->RegisteredAlbum()));
        QListWidget* list = editor->RegisteredAlbum()->ImageList();
        QTRY_VERIFY(list->visualItemRect(list->item(0)).isValid());
        const QRect cell = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        // The double click is what chooses the picture: the album closes and the photo shows in
        // the editor, with nothing saved yet.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QVERIFY(!editor->RegisteredAlbum()->isVisible());
        QCOMPARE(editor->ShownAlbumName(), names.first());
        QCOMPARE(editor->ShownPhoto().size(), QSize(300, 300));

        const QJsonObject body = savedBody(editor);
        QStringList order;
        QJsonObject applied;
        for (const TestRequest& r : service_->requests()) {
            // Method and path are kept in the order of arrival, since the photo must be applied
            // before the record is saved.
            order << QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
            if (r.method == "POST")
                applied = QJsonDocument::fromJson(r.body).object();
        }
        QCOMPARE(order, QStringList({ "POST /user/profile/photo", "PUT /v1/user/team/8/81" }));
        QCOMPARE(applied.value("img").toString(), names.first());
        // The POST has already set the photo, so the PUT says nothing about it.
        QVERIFY(!body.contains("profile_image_base64"));
        QVERIFY(!body.contains("profile_image_name"));
    }

    void aCharacterOrEmoticonIsSentAsAPicture_data()
    {
        QTest::addColumn<bool>("emoticon");
        QTest::newRow("character") << false;
        QTest::newRow("emoticon") << true;
    }

    void aCharacterOrEmoticonIsSentAsAPicture()
    {
        QFETCH(bool, emoticon);
        AppConfig::instance()->customType = 4;
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        if (emoticon) {
            const QString file = files_.filePath(QStringLiteral("emoticon.png"));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(png(QSize(120, 120)));
            out.close();
            editor->EmoticonAlbumAction()->trigger();
            QVERIFY(editor->EmoticonAlbum()->isVisible());
            // The signal is sent by hand in place of a user's choice in the album, and carries the
            // path of the picture's file.
            emit editor->EmoticonAlbum()->sig_EmoticonPixmap(file);
            QCOMPARE(editor->ShownPhoto().size(), QSize(120, 120));
            editor->EmoticonAlbum()->hide();
        } else {
            editor->RegisteredAlbumAction()->trigger();
            // char3 is one of the built-in characters, so its picture comes without a request to
            // an images server.
            emit editor->RegisteredAlbum()->sig_PixmapSelected(QStringLiteral("char3"));
            QCOMPARE(editor->ShownAlbumName(), QStringLiteral("char3"));
            QVERIFY(!editor->ShownPhoto().isNull());
            editor->RegisteredAlbum()->hide();
        }
        const QJsonObject body = savedBody(editor);
        // A character or emoticon is not a photo the service already holds, so nothing is applied
        // by POST and the picture itself goes into the PUT.
        for (const TestRequest& r : service_->requests())
            QVERIFY2(r.method != "POST", r.path.toUtf8().constData());
        const QImage sent = QImage::fromData(
            QByteArray::fromBase64(body.value("profile_image_base64").toString().toLatin1()), "JPEG");
        // After the save the editor may have closed and gone, so its photo is compared only while
        // it still exists.
        QCOMPARE(sent.size(), editor ? editor->ShownPhoto().size() : sent.size());
        QVERIFY(!sent.isNull());
    }

    void theQbPrivateChoiceRemovesThePhoto()
    {
        AppConfig::instance()->customType = 4;
        // The photo already in the image cache.
        QPixmap cached(64, 64);
        cached.fill(Qt::darkCyan);
        // The cache is keyed by the address of the resized picture, so it must be built with the
        // same 1024 the editor asks for. The photo is then there as soon as the editor is loaded,
        // and the check below need not wait.
        PixPool::Instance()->AddPixmap(PixPool::ResizedImageUrl(QStringLiteral("/profile/qb.png"), 1024),
                                       cached, false, true);
        QPointer<ProfileEditWidget> editor
            = openLoaded(QJsonObject { { "profile_image", "/profile/qb.png" } });
        QVERIFY(editor);
        QVERIFY(!editor->ShownPhoto().isNull());
        // Private ends in the same request as the delete mark: the photo key present and empty.
        editor->PrivatePhotoAction()->trigger();
        QVERIFY(editor->ShownPhoto().isNull());
        const QJsonObject body = savedBody(editor);
        QVERIFY(body.contains("profile_image_base64"));
        QCOMPARE(body.value("profile_image_base64").toString(), QString());
    }

    // ---- the QB click-to-call question

    void aChangedPhoneIsOfferedToTheCallProgram_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("phone"); // empty: left as loaded
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("refused"); // "Please enter a number."
        QTest::addColumn<QString>("extension"); // the number handed to the program
        // The question comes only if the number changed and a program is set. Answering no still
        // saves. With yes the number is stripped for the program, so +82(31)555-0101. becomes
        // 82315550101. A letter as in 01x1 is left over after that, and the whole save is refused.
        QTest::newRow("unchanged") << true << "" << 0 << false << "";
        QTest::newRow("no program") << false << "031-555-0101" << 0 << false << "";
        QTest::newRow("changed, no") << true << "031-555-0101" << int(QMessageBox::No) << false << "";
        QTest::newRow("changed, yes")
            << true << "+82(31)555-0101." << int(QMessageBox::Yes) << false << "82315550101";
        QTest::newRow("changed, yes, not a number")
            << true << "031-555-01x1" << int(QMessageBox::Yes) << true << "";
    }

    void aChangedPhoneIsOfferedToTheCallProgram()
    {
        QFETCH(bool, installed);
        QFETCH(QString, phone);
        QFETCH(int, answer);
        QFETCH(bool, refused);
        QFETCH(QString, extension);
        // The question depends on the QB edition, on this setting and on a program being set, so
        // all three are prepared before the editor opens.
        AppConfig::instance()->customType = 4;
        AppConfig::instance()->useClickToCall = true;
        QFile program(files_.filePath(QStringLiteral("clickphone")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\nexit 0\n");
        program.close();
        // The script is marked executable, as a real program would be.
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        platform::SetClickToCallProgram(program.fileName());
        if (!installed)
            platform::SetClickToCallProgram(QString());
        // Nothing is started: the program's starts are recorded, and it
        // counts as running.
        QList<platform::ShellRequest> started;
        // The recorder holds a reference to the local list, so it has to be taken out again before
        // the list goes out of scope. Returning true reports the start as done.
        platform::SetShellRecorder([&started](const platform::ShellRequest& request) {
            started.append(request);
            return true;
        });
        platform::SetTopLevelWindowFinder([](const QString&, const QString&) { return true; });
        GlobalConfig::instance()->SetId(QStringLiteral("me@zentro.example"));
        QPointer<ProfileEditWidget> editor = openLoaded();
        QVERIFY(editor);
        if (!phone.isEmpty())
            editor->PhoneEdit()->setText(phone);
        // Answers are used in the order they are queued: first the question, then the refusal's
        // own box.
        if (answer)
            MsgBox::AnswerNext(answer);
        if (refused)
            MsgBox::AnswerNext(QMessageBox::Ok);
        MsgBox::ClearShownBoxes();
        const QJsonObject body = savedBody(editor);
        QStringList texts;
        for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
            texts << box.text;
        // The hooks and settings are put back before the checks, because a failed check leaves the
        // function at once and they would stay in force for the tests after it.
        platform::SetShellRecorder(nullptr);
        platform::SetTopLevelWindowFinder(nullptr);
        // Read while the program is still set; the expected arguments need it.
        const QString folder = platform::ClickToCallFolder();
        platform::SetClickToCallProgram(QString());
        AppConfig::instance()->useClickToCall = false;
        QCOMPARE(texts.contains(ProfileEditWidget::tr(
                     "Do you want to apply the changed phone number to the Clickphone?")),
                 answer != 0);
        QCOMPARE(texts.contains(ProfileEditWidget::tr("Please enter a number.")), refused);
        // A refused number stops the save as well, so there is no body.
        QCOMPARE(body.isEmpty(), refused);
        // The record keeps the number just as typed, signs included; only the program gets the
        // bare digits.
        if (!refused)
            QCOMPARE(body.value("phone").toString(),
                     phone.isEmpty() ? body.value("phone").toString() : phone);
        if (extension.isEmpty()) {
            QVERIFY(started.isEmpty());
        } else {
            QCOMPARE(started.size(), 1);
            // One start, with the program's folder, the letter C, the signed-in id and the number.
            QCOMPARE(started.first().arguments, QStringList({ folder, "C", "me@zentro.example", extension }));
        }
        if (editor)
            DraftGuard::CloseWithoutAsking(editor);
    }

    // ---- the header

    void theHeaderOpensOneEditorAndReloadsTheCardAfterASave()
    {
        service_->route("GET", kOwnRecord, TestReply::json(myUser({ membership() })));
        // The profile card loads from this path, apart from the editor's own, so the two requests
        // can be told apart below.
        service_->route("GET", QStringLiteral("/v1/user"), TestReply::json(myUser({ membership() })));
        HeadWidget* head = HeadWidget::instance();
        // The main window's state is marked as signed in for this test and is put back before the
        // last check, which could leave the function early.
        SessionState::MainWindowValues().signedIn = true;
        head->ShowProfileEdit(kTeam);
        QPointer<ProfileEditWidget> editor = head->GetProfileEditWidget();
        QVERIFY(editor);
        // Asking a second time must lead to the editor already open, not to another one.
        head->ShowProfileEdit(kTeam);
        QCOMPARE(head->GetProfileEditWidget(), editor.data());
        QVERIFY(testkit::startCounting(*service_));
        editor->SaveButton()->click();
        // The card is loaded again after the save, so the test first waits for the editor to go
        // and then for the remaining traffic to end.
        QTRY_VERIFY(!editor);
        QVERIFY(testkit::settle(*service_));
        QStringList paths;
        for (const TestRequest& r : service_->requests())
            paths << QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
        SessionState::MainWindowValues().signedIn = false;
        QVERIFY2(paths.contains(QStringLiteral("GET /v1/user")), qPrintable(paths.join(", ")));
    }
};

// The test class is declared in this source file, so the generated moc code has to be included at
// its end.
ZENTRO_TEST_MAIN(TestProfileEdit)
#include "tst_profileedit.moc"
