// The note composer against the demo service, signed in as the demo account
// on its first team: the order of Send's checks, the note's body as the
// service receives it, the answers to every result, the recipient limit,
// log-out while a question is open, closing, and the text tools.

#include "../common/EnglishAtScale.h"
#include "NoteTestKit.h"
#include "PanelTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "api/EdgeBaseLimits.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "note/NewNoteWidget.h"
#include "vote/NewVoteDlg.h"
#include "widgets/BoxInfoWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DateTimePickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/QSkinToggleButton.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <time.h>

using namespace treekit;
using notekit::shownTexts;

namespace {

// The team everything here happens in: the composer is opened for it, block() changes membership
// in it, and it is the first number in the posted path, as in /v3/note/1/1.
constexpr qint64 kLtd = 1;
constexpr qint64 kMe = DemoOrganisation::kMe;
// The tests compare these ids with names too, such as 1002 with "Mina Park" and 1003 with "Jonas
// Weber", so they have to match the people in the demo data.
constexpr qint64 kMina = 1002, kJonas = 1003, kPriya = 1004, kKenji = 1011, kSofia = 1012;
// The demo's own note route stays; a scripted answer is a newer route of
// another pattern over the same paths.
const QString kScripted = QStringLiteral("/v3/note/{t}/{k}");

// The composer's answers, as users read them: through the catalogue the test
// runs with.
QString noRecipient()
{
    return NewNoteWidget::tr("Please enter a recipient.");
}

QString noTitle()
{
    // tr() finds a text by its exact source string, line break included. If the composer's wording
    // changes, the string here has to change with it, or the comparison with the shown box fails.
    return NewNoteWidget::tr("The note has no title.\nAre you sure you want to send a note?");
}

QString noContents()
{
    return NewNoteWidget::tr("Please input contents.");
}

QString sent()
{
    return NewNoteWidget::tr("A note has been sent.");
}

QString sendFail()
{
    return NewNoteWidget::tr("Send fail. Please try again.");
}

QString stoppedOnly()
{
    return NewNoteWidget::tr("You cannot send a message because the recipient is a stopped or deleted user.");
}

QString stoppedQuestion()
{
    return NewNoteWidget::tr("Stopped or deleted users will not receive messages. Would you like to send a "
                             "message except those users?");
}

// Reads the "user" member of the objects in a recipient list and keeps their order, so a
// comparison checks the order as well. Going through QVariant takes an id written as a number or
// as a numeric string. A missing list gives an empty result, and an object without the member
// gives 0.
QVector<qint64> ids(const QJsonValue& list)
{
    QVector<qint64> found;
    for (const QJsonValue& v : list.toArray())
        found << v.toObject().value("user").toVariant().toLongLong();
    return found;
}

// The same for lists that hold bare numbers, such as "tagusers". ids() would return zeros for
// those, since a number's toObject() is an empty object.
QVector<qint64> numbers(const QJsonValue& list)
{
    QVector<qint64> found;
    for (const QJsonValue& v : list.toArray())
        found << v.toVariant().toLongLong();
    return found;
}

} // namespace

// A test here builds a composer, queues the answers for the message boxes it expects, presses Send
// or calls SendNote(), and then compares the boxes shown and the notes posted. The answers must be
// queued beforehand, because the boxes appear while the send is running. The demo organisation,
// the edition in AppConfig, the limits and the picker's clock are shared by all the tests: init()
// resets the boxes and limits, cleanup() closes left-over composers, and a test that changes
// anything else puts it back itself.
class TestNoteComposer : public QObject
{
    Q_OBJECT

    static QDateTime s_pickerNow;

    // One organisation serves the whole class, so a blocked member or an emptied cache would carry
    // over into the next test unless the test undoes it.
    DemoOrganisation org_;

    // Fills the fields first and shows the window last. The result is a QPointer because the
    // composer destroys itself after a sent note or a close: the pointer then turns null, and that
    // is how the tests see that the window has gone. It only watches the window and does not own
    // it.
    QPointer<NewNoteWidget> composer(const QVector<qint64>& to, const QVector<qint64>& cc = {},
                                     const QString& title = QString(), const QString& contents = QString(),
                                     const QVector<qint64>& bcc = {})
    {
        QPointer<NewNoteWidget> w = new NewNoteWidget(kLtd);
        w->SetRecipients(to);
        w->SetCcBcc(cc, bcc);
        w->TitleEdit()->setPlainText(title);
        w->InputEdit()->SetContentsText(contents, nullptr, true);
        w->show();
        return w;
    }

    // Tests expect exact numbers of posts, which works because init() starts the count anew for
    // each test.
    QList<TestRequest> posts() const { return notekit::notePosts(*org_.service); }
    QJsonObject lastBody() const { return testkit::lastJsonBody(posts()); }

    // Returns false when the run did not settle, so callers check it. A test that has changed the
    // edition or blocked a user stores the result first, restores the state and only then
    // verifies, because a failing QVERIFY leaves the function at once.
    bool send(NewNoteWidget* w) { return notekit::send(w, *org_.service); }

    // The QVERIFY here leaves only this helper when it fails: the test is marked as failed, but
    // its remaining lines still run.
    void block(qint64 user, bool blocked)
    {
        QVERIFY(org_.demo->store().setMembershipStatus(user, kLtd, blocked ? "block" : "approval"));
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        // A fixed zone east of UTC: reservations are local times sent in UTC.
        qputenv("TZ", "KST-9");
        // POSIX writes the offset as the hours to add to local time to reach UTC, so "KST-9" is
        // nine hours ahead of UTC. tzset() makes the C library read the variable again, and it has
        // to run before a test converts a time.
        tzset();
        startDemoUserTreeTests(this);
        // The service must be running before the pool is filled from it. If either step fails
        // here, Qt Test skips all the test functions instead of running them without data.
        QVERIFY(org_.Start(0));
        QVERIFY(org_.FillPool());
    }

    void init()
    {
        // Boxes and answers are kept outside the test object, so what an earlier test left would
        // otherwise be read as this test's own.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        edge_base_limits limits;
        // -1 means no limit. This also undoes the limit of 3 or 4 that theRecipientLimit() sets.
        limits.note_max_usercount = -1;
        SetEdgeBaseLimits(limits);
        QVERIFY(testkit::startCounting(*org_.service));
    }

    void cleanup()
    {
        // An answer still queued means that a box the test expected never appeared. This makes the
        // queued answers part of what is tested, even where a test does not look at the boxes
        // itself.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        // Lets the demo's own note route answer again after a test that scripted a reply.
        org_.service->removeRoute("POST", kScripted);
        // A plain close() asks about unsent input, and no answer is queued at this point, hence
        // forceClose(). topLevelWidgets() returns a list of its own, so closing windows inside the
        // loop does not disturb it.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* c = qobject_cast<NewNoteWidget*>(w))
                c->forceClose();
        }
        // A closed composer is deleted through a posted event. Delivering it here keeps old
        // windows out of the next test.
        testkit::deliverPostedEvents();
    }

    void rowsShowFiftyNamesAndTheCount()
    {
        QVector<qint64> many;
        // Thirty pairs make 60 entries from only two users. The row keeps the repeats: it counts
        // 60 and cuts the names after 50. Mina stands at the odd places and Jonas at the even
        // ones, so the 50th name is Jonas and the text ends in "Jonas Weber...".
        for (int i = 0; i < 30; ++i)
            many << kMina << kJonas;
        auto w = composer(many);
        QCOMPARE(w->RowText(0).split(", ").size(), 50);
        QVERIFY(w->RowText(0).startsWith("Mina Park, Jonas Weber, Mina Park"));
        QVERIFY(w->RowText(0).endsWith("Jonas Weber..."));
        QCOMPARE(w->RowCountText(0), QString("60 people"));
        // An empty row shows its hint, no count.
        QCOMPARE(w->RowText(1), QString());
        QCOMPARE(w->RowCountText(1), QString());
        QCOMPARE(w->RowHint(1), NewNoteWidget::tr("Press [+]button to enter cc."));
        QCOMPARE(w->RowHint(0), QString());
    }

    void rowsArePainted()
    {
        auto w = composer({ kMina });
        // The picture is taken once the window is on screen, when the rows have been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (int row : { 0, 1 }) {
            const QImage image = w->RowButton(row)->grab().toImage();
            // A white field in a light border, the add picture at the right end.
            QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(217, 217, 217));
            // One pixel below the top border, where the field's background shows.
            QCOMPARE(image.pixelColor(image.width() / 2, 1), QColor(Qt::white));
            const QImage add(":/Zentro/image/btn_people_add.png");
            bool drawn = false;
            // Looks for one pixel that is not white in the strip where the picture belongs, which
            // ends 10 pixels from the right edge. With a row 300 pixels wide and a picture of 20,
            // that is x from 270 to 289. The check on drawn ends both loops at the first hit.
            for (int x = image.width() - 10 - add.width(); x < image.width() - 10 && !drawn; ++x) {
                // The first and last lines are left out, since the grey border there would count
                // as a drawn picture.
                for (int y = 1; y < image.height() - 1 && !drawn; ++y)
                    drawn = image.pixelColor(x, y) != QColor(Qt::white);
            }
            QVERIFY2(drawn, qPrintable(QString::number(row)));
        }
    }

    void theCountIsDrawnWhole()
    {
        QVector<qint64> many;
        for (int i = 0; i < 30; ++i)
            many << kMina << kJonas;
        auto w = composer(many);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QImage image = w->RowButton(0)->grab().toImage();
        // The accent colour's extent is the count's: "60 people" whole.
        int left = image.width(), right = -1;
        // Finds the leftmost and rightmost pixel in the accent colour. If there is none, left
        // stays at the width and right at -1, so the extent comes out negative and the check below
        // fails, as it should.
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                // The ranges leave some room for the softened edges of letters. White and the
                // border's grey fall out because their red is too high, and black text because its
                // blue is too low.
                if (c.blue() > 200 && c.red() < 120 && c.green() > 100 && c.green() < 210) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        // The advance includes the small gaps beside the first and last character, which hold no
        // colour, so the drawn extent may be up to 3 pixels less. With an advance of 60, at least
        // 57 must be coloured, and a count with a digit cut off falls below that.
        const int advance = QFontMetrics(w->RowButton(0)->font()).horizontalAdvance("60 people");
        QVERIFY2(right - left + 1 >= advance - 3,
                 qPrintable(QStringLiteral("%1 of %2").arg(right - left + 1).arg(advance)));
    }

    void rowsByEdition_data()
    {
        // The edition is the value given to AppConfig's customType, and the other columns say
        // which parts of the window must then be visible.
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("cc");
        QTest::addColumn<bool>("bccOpener");
        QTest::addColumn<bool>("capture");
        QTest::newRow("standard") << 0 << true << false << true;
        QTest::newRow("2: no cc") << 2 << false << false << true;
        QTest::newRow("7: no cc") << 7 << false << false << true;
        QTest::newRow("6: bcc on demand, no capture") << 6 << true << true << false;
        QTest::newRow("8: bcc on demand") << 8 << true << true << true;
    }

    void rowsByEdition()
    {
        QFETCH(int, edition);
        QFETCH(bool, cc);
        QFETCH(bool, bccOpener);
        QFETCH(bool, capture);
        // The edition only has to be set while composer() builds and shows the window, as the rows
        // keep their state afterwards. It is put back before the first check, because a failing
        // check returns and would leave it set for later tests.
        AppConfig::instance()->customType = edition;
        auto w = composer({ kMina });
        AppConfig::instance()->customType = 0;
        QCOMPARE(w->RowWidget(0)->isVisible(), true);
        QCOMPARE(w->RowWidget(1)->isVisible(), cc);
        // The bcc row starts hidden in every edition listed, including those that offer a button
        // to open it.
        QCOMPARE(w->RowWidget(2)->isVisible(), false);
        QCOMPARE(w->BccOpenButton()->isVisible(), bccOpener);
        QCOMPARE(w->CaptureButton()->isVisible(), capture);
        QVERIFY(!w->ScheduleButton()->isVisible() && !w->TaskButton()->isVisible());
        // Editions without the opener have nothing more to check.
        if (!bccOpener)
            return;
        QCOMPARE(w->BccOpenButton()->toolTip(), NewNoteWidget::tr("bcc"));
        // The click swaps the two: the opener disappears and the bcc row takes its place.
        QTest::mouseClick(w->BccOpenButton(), Qt::LeftButton);
        QVERIFY(!w->BccOpenButton()->isVisible());
        QVERIFY(w->RowWidget(2)->isVisible());
        QCOMPARE(w->RowHint(2), NewNoteWidget::tr("Press [+]button to enter bcc."));
    }

    void scheduleAndTaskButtonsOnlyMarkThemselves()
    {
        auto w = composer({ kMina });
        for (QSkinButton* button : { w->ScheduleButton(), w->TaskButton() }) {
            // Both buttons are hidden at first, as rowsByEdition() checks, so they must be shown
            // before they can take a click.
            button->show();
            QTest::mouseClick(button, Qt::LeftButton);
            // The first click sets the badge and the second clears it. Nothing else may follow:
            // the recipients stay as they were and no box appears.
            QCOMPARE(button->badgeText, QString("N"));
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(button->badgeText, QString());
        }
        QCOMPARE(w->ToUsers(), QVector<qint64> { kMina });
        QVERIFY(shownTexts().isEmpty());
    }

    void theQbEditionChecksPersonalInformation_data()
    {
        // The same text stands once in the title and once in the contents, so both fields have to
        // be looked at.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("contents");
        QTest::newRow("in the title") << "ID 900101-1234567"
                                      << "Body";
        QTest::newRow("in the contents") << "Plan"
                                         << "Mine: 900101-1234567";
    }

    void theQbEditionChecksPersonalInformation()
    {
        QFETCH(QString, title);
        QFETCH(QString, contents);
        auto w = composer({ kMina }, {}, title, contents);
        // Set after the window is built, unlike in rowsByEdition(): this check reads the edition
        // when Send is pressed.
        AppConfig::instance()->customType = 4;
        MsgBox::AnswerNext(QMessageBox::Ok);
        // Stored instead of verified on the spot, so that the edition is back at 0 even when the
        // send did not settle.
        const bool settled = send(w);
        AppConfig::instance()->customType = 0;
        QVERIFY(settled);
        QCOMPARE(shownTexts(), QStringList { "Can't send because it contains personal information." });
        QCOMPARE(posts().size(), 0);
        // The same note goes in the standard edition.
        MsgBox::ClearShownBoxes();
        // The refusal left the window open with its input, so the same composer can send again.
        // This shows that the edition made the difference and not the text.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(posts().size(), 1);
    }

    // ---- Send's checks, in order

    void checksRunInOrder_data()
    {
        // The order shows in rows that break two rules at once. With no recipient and no title
        // only the recipient box may appear, and with no title and no contents, answered No, only
        // the title box. The answers are used in the order of the boxes. An empty sentTitle also
        // means that no post is expected.
        QTest::addColumn<QVector<qint64>>("to");
        QTest::addColumn<QVector<qint64>>("cc");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("sentTitle"); // empty: nothing posted

        const QVector<qint64> none;
        const QVector<qint64> mina { kMina };
        QTest::newRow("busy: Send is Cancel and only ends the run")
            << mina << none << "Plan"
            << "Body" << true << QList<int>() << QStringList() << QString();
        QTest::newRow("no recipient before an empty title")
            << none << none << ""
            << "" << false << QList<int> { QMessageBox::Ok } << QStringList { noRecipient() } << QString();
        // The recipient check is met by a cc alone, even though the "to" list is empty.
        QTest::newRow("cc only passes")
            << none << QVector<qint64> { kKenji } << "Plan"
            << "Body" << false << QList<int> { QMessageBox::Ok } << QStringList { sent() } << "Plan";
        QTest::newRow("no title, No: before the contents check")
            << mina << none << ""
            << "" << false << QList<int> { QMessageBox::No } << QStringList { noTitle() } << QString();
        // Cancel stands for a box closed without choosing. Only a clear Yes may send a note
        // without a title.
        QTest::newRow("no title, closed without a choice counts as No")
            << mina << none << ""
            << "Body" << false << QList<int> { QMessageBox::Cancel } << QStringList { noTitle() }
            << QString();
        // Two blanks count as no title. Two boxes follow, the question and then the confirmation,
        // so two answers are queued.
        QTest::newRow("no title, Yes: sent as (No title)")
            << mina << none << "  "
            << "Body" << false << QList<int> { QMessageBox::Yes, QMessageBox::Ok }
            << QStringList { noTitle(), sent() } << NewNoteWidget::tr("(No title)");
        // Blanks and line breaks alone are not contents, while the title is filled so that the run
        // gets as far as this check.
        QTest::newRow("blank contents")
            << mina << none << "Plan"
            << " \n " << false << QList<int> { QMessageBox::Ok } << QStringList { noContents() } << QString();
    }

    void checksRunInOrder()
    {
        QFETCH(QVector<qint64>, to);
        QFETCH(QVector<qint64>, cc);
        QFETCH(QString, title);
        QFETCH(QString, contents);
        QFETCH(bool, busy);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, boxes);
        QFETCH(QString, sentTitle);
        auto w = composer(to, cc, title, contents);
        if (busy)
            w->SetBusy(true);
        // The label shows which job the button has at the moment. In the busy row the following
        // click means Cancel, so no box appears and nothing is posted.
        QCOMPARE(w->SendButton()->text(), busy ? QString("Cancel") : QString("Send"));
        for (int answer : answers)
            MsgBox::AnswerNext(answer);
        QVERIFY(send(w));
        QCOMPARE(shownTexts(), boxes);
        QCOMPARE(posts().size(), sentTitle.isEmpty() ? 0 : 1);
        if (!sentTitle.isEmpty()) {
            QCOMPARE(lastBody().value("title").toString(), sentTitle);
            QTRY_VERIFY(!w); // a sent note closes its window
        } else {
            QVERIFY(w);
            // Whatever stopped the run, the composer must be ready for another try: not busy, the
            // button back at Send and the title untouched, even when it was only blanks.
            QVERIFY(!w->IsBusy());
            QCOMPARE(w->SendButton()->text(), QString("Send"));
            QCOMPARE(w->TitleEdit()->toPlainText(), title); // input stays as typed
        }
    }

    void aSecondClickWhilePostingDoesNothing()
    {
        auto w = composer({ kMina }, {}, "Plan", "Body");
        MsgBox::AnswerNext(QMessageBox::Ok);
        // Both clicks come before settle() waits for the exchange to finish. The second must
        // neither post again nor act as Cancel, as it would in the busy state, so one note goes
        // out and the single queued answer is enough.
        QTest::mouseClick(w->SendButton(), Qt::LeftButton);
        QTest::mouseClick(w->SendButton(), Qt::LeftButton);
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(posts().size(), 1);
        QCOMPARE(shownTexts(), QStringList { sent() });
    }

    // ---- the note as the service receives it

    void bodyAtTheService()
    {
        note_info source;
        source.note = 2; // the demo account's own "Team lunch"
        source.team = kLtd;
        // Priya is tagged in the source note and mentioned again in the contents below. The source
        // gives 1004 and the contents give 1003 and 1004, so the posted list is 1004, 1003.
        source.tagusers = { kPriya };
        // The caller passes the signed-in user too: the composer leaves it out.
        auto w = composer({ kMina, kMe }, { kKenji, kMe }, "Plan", QString(), { kSofia });
        w->SetSourceNote(&source, 2);
        // Set after SetSourceNote(), because in reply mode that call writes its own quote into the
        // contents.
        w->InputEdit()->SetContentsText(
            QStringLiteral("Ask @{%1,Jonas Weber} and @{%2,Priya}").arg(kJonas).arg(kPriya), nullptr, true);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(posts().size(), 1);
        const TestRequest post = posts().last();
        QCOMPARE(post.path, QString("/v3/note/1/1")); // plain text
        // The source note's number travels in the query and not in the body.
        QCOMPARE(post.query.queryItemValue("parent"), QString("2"));
        const QJsonObject body = lastBody();
        QCOMPARE(ids(body.value("to")), QVector<qint64> { kMina });
        QCOMPARE(ids(body.value("cc")), QVector<qint64> { kKenji });
        QCOMPARE(ids(body.value("bcc")), QVector<qint64> { kSofia });
        QCOMPARE(body.value("to").toArray().at(0).toObject().value("name").toString(), QString("Mina Park"));
        // The source note's tags first, each user once.
        QCOMPARE(numbers(body.value("tagusers")), (QVector<qint64> { kPriya, kJonas }));
        // The key itself must be absent. A time of 0 would not pass here.
        QVERIFY(!body.contains("sendtime"));
        // toArray() gives an empty list for a missing key as well, so this says only that no file
        // goes with the note.
        QCOMPARE(body.value("files").toArray(), QJsonArray());
        QCOMPARE(shownTexts(), QStringList { sent() });
    }

    void formattedContentsGoAsHtml()
    {
        auto w = composer({ kMina }, {}, "Plan", "Body text");
        QTextCursor cursor = w->InputEdit()->textCursor();
        // The button formats the selection, so the whole text is selected first and the cursor
        // handed back to the editor. Changing the copy returned by textCursor() alone has no
        // effect on it.
        cursor.select(QTextCursor::Document);
        w->InputEdit()->setTextCursor(cursor);
        w->BoldButton()->click();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(posts().size(), 1);
        // The last part of the path tells the kind of contents: 1 for plain text, 2 for HTML.
        QCOMPARE(posts().last().path, QString("/v3/note/1/2"));
        const QString content = lastBody().value("content").toString();
        // The blank arrives as &nbsp;, so looking for "Body text" would find nothing.
        QVERIFY2(content.contains("Body&nbsp;text") && content.contains("font-weight"), qPrintable(content));
    }

    void unknownRecipientsAreFetchedFirst()
    {
        // The cache lost its colleagues (a new session's first note).
        pool()->ClearAll();
        auto w = composer({ kMina }, { kJonas }, "Plan", "Body");
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        const QList<TestRequest> all = org_.service->requests();
        int summary = -1, note = -1;
        // Keeps the place of the last note post and of the first summary request. Since summary
        // must be 0 or more and note greater than it, a missing request of either kind fails, and
        // so does a post that went out before the lookup.
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i).method == "POST" && all.at(i).path.startsWith("/v3/note/"))
                note = i;
            else if (summary < 0 && all.at(i).path.contains("summary"))
                summary = i;
        }
        QVERIFY(summary >= 0);
        QVERIFY(note > summary);
        const QJsonObject body = lastBody();
        QCOMPARE(body.value("to").toArray().at(0).toObject().value("name").toString(), QString("Mina Park"));
        QCOMPARE(body.value("cc").toArray().at(0).toObject().value("name").toString(),
                 QString("Jonas Weber"));
        // The cache is shared by all the tests and was emptied above, so it is filled again for
        // those that follow.
        QVERIFY(org_.FillPool());
    }

    void aStillUnknownRecipientGoesWithoutAName()
    {
        // 999 is nobody: the service refuses it by id, the composer asks.
        auto w = composer({ 999 }, { kKenji }, "Plan", "Body");
        // The question appears, rather than the plain refusal, because Kenji in cc could still
        // receive the note. Answering No ends it there, which leaves the one post that was
        // refused.
        MsgBox::AnswerNext(QMessageBox::No);
        QVERIFY(send(w));
        QCOMPARE(posts().size(), 1);
        const QJsonArray to = lastBody().value("to").toArray();
        QCOMPARE(ids(to), QVector<qint64> { 999 });
        QCOMPARE(to.at(0).toObject().value("name").toString(), QString());
        QCOMPARE(shownTexts(), QStringList { stoppedQuestion() });
    }

    // ---- the results

    void results_data()
    {
        // Status 0 is no HTTP status: here it marks the row in which the connection is dropped
        // without a reply.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("1019: the vote")
            << 400 << QByteArray(R"({"errorCode":1019})")
            << NewNoteWidget::tr("There is a problem with the attached vote and cannot be "
                                 "sent.\nPlease check your vote again.");
        // The number in the message comes from the reply. The next row leaves it out and gets the
        // general wording instead.
        QTest::newRow("413 with its maximum")
            << 413 << QByteArray(R"({"error":"max_usercount","max_usercount":30})")
            << "The maximum number of recipients is 30.";
        QTest::newRow("413 without") << 413 << QByteArray(R"({"error":"max_usercount"})")
                                     << "Too many recipients.";
        QTest::newRow("403 naming nobody")
            << 403 << QByteArray(R"({"error":"forbidden"})") << "You do not have permission.";
        // An empty JSON object gives no reason, so the user sees the general message, the same as
        // for a lost connection.
        QTest::newRow("other") << 500 << QByteArray("{}") << sendFail();
        QTest::newRow("dropped connection") << 0 << QByteArray() << sendFail();
    }

    // The answers of a run the upload step handed on: busy ends with each.
    void results()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        // This route is newer than the demo's own, so it answers first. cleanup() removes it
        // again.
        org_.service->route("POST", kScripted,
                            status == 0 ? TestReply::dropped()
                                        : TestReply::raw(reply, status, "application/json"));
        auto w = composer({ kMina }, {}, "Plan", "Body");
        w->SetBusy(true);
        MsgBox::AnswerNext(QMessageBox::Ok);
        // Called directly because a click on the button would mean Cancel in the busy state. This
        // enters the run where an upload would hand it on.
        w->SendNote();
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(shownTexts(), QStringList { message });
        // Never posted twice: the first may have reached the recipients.
        QCOMPARE(posts().size(), 1);
        // A failed send must not cost the user the note: the window stays, busy ends and the title
        // can be edited again.
        QVERIFY(w);
        QVERIFY(!w->IsBusy());
        QCOMPARE(w->SendButton()->text(), QString("Send"));
        QVERIFY(w->TitleEdit()->isEnabled());
    }

    void stoppedUsers_data()
    {
        QTest::addColumn<QVector<qint64>>("to");
        QTest::addColumn<QVector<qint64>>("cc");
        QTest::addColumn<QVector<qint64>>("bcc");
        // With 0 the only box is the plain refusal, which the test closes with Ok. An empty
        // "reposted" means that the first, refused post stays the only one.
        QTest::addColumn<int>("answer"); // 0: no question
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QVector<qint64>>("reposted"); // to + cc + bcc of the second post

        const QVector<qint64> none;
        QTest::newRow("only stopped users")
            << QVector<qint64> { kMina } << none << none << 0 << QStringList { stoppedOnly() } << none;
        // Taking Mina out leaves "to" empty, yet the note still goes, with Kenji in cc as its only
        // recipient.
        QTest::newRow("to all stopped, cc remains: asked, yes")
            << QVector<qint64> { kMina } << QVector<qint64> { kKenji } << none << int(QMessageBox::Yes)
            << QStringList { stoppedQuestion(), sent() } << QVector<qint64> { kKenji };
        QTest::newRow("bcc remains: asked, no")
            << QVector<qint64> { kMina } << none << QVector<qint64> { kSofia } << int(QMessageBox::No)
            << QStringList { stoppedQuestion() } << none;
        // Mina is in both lists and has to leave both: to 1002, 1003 and cc 1002 come down to 1003
        // alone.
        QTest::newRow("one of two: asked, yes")
            << QVector<qint64> { kMina, kJonas } << QVector<qint64> { kMina } << none << int(QMessageBox::Yes)
            << QStringList { stoppedQuestion(), sent() } << QVector<qint64> { kJonas };
    }

    void stoppedUsers()
    {
        QFETCH(QVector<qint64>, to);
        QFETCH(QVector<qint64>, cc);
        QFETCH(QVector<qint64>, bcc);
        QFETCH(int, answer);
        QFETCH(QStringList, boxes);
        QFETCH(QVector<qint64>, reposted);
        // The block is made in the demo's store, so the refusal comes from the service and the
        // composer learns of it only through the reply to its first post.
        block(kMina, true);
        auto w = composer(to, cc, "Plan", "Body", bcc);
        MsgBox::AnswerNext(answer ? answer : int(QMessageBox::Ok));
        // Must stand before the local variable below, which takes the name sent and hides the
        // function from there on.
        if (boxes.contains(sent()))
            MsgBox::AnswerNext(QMessageBox::Ok);
        const bool sent = send(w);
        // Undone before any check, since Mina is a recipient in most of the other tests.
        block(kMina, false);
        QVERIFY(sent);
        QCOMPARE(shownTexts(), boxes);
        // The first post is refused in all the rows. A second follows only after Yes.
        QCOMPARE(posts().size(), reposted.isEmpty() ? 1 : 2);
        if (!reposted.isEmpty()) {
            const QJsonObject body = lastBody();
            // The three lists are joined in the order to, cc, bcc, so a stopped user left in any
            // of them would show up.
            QCOMPARE(ids(body.value("to")) + ids(body.value("cc")) + ids(body.value("bcc")), reposted);
            QTRY_VERIFY(!w);
        } else {
            QVERIFY(w);
        }
    }

    void logOutDuringTheQuestion()
    {
        block(kMina, true);
        auto w = composer({ kMina }, { kKenji }, "Plan", "Body");
        // Signals the log-out while the question is still open. No answer is queued with
        // AnswerNext(), because the box has to be really open at that moment. The composer must
        // then disappear even though its own send is waiting for the box.
        auto asked = panelkit::answerModal<MsgBox>([](MsgBox*) { emit HeadWidget::instance()->sig_close(); });
        QTest::mouseClick(w->SendButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w, 10000);
        block(kMina, false);
        QVERIFY(asked->answered);
        QVERIFY(testkit::settle(*org_.service));
        // Only the refused first post. Leaving the question by logging out must not count as Yes
        // and send the note again.
        QCOMPARE(posts().size(), 1);
        QCOMPARE(shownTexts(), QStringList { stoppedQuestion() });
    }

    void theRecipientLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("refused");
        // The limit covers the lists together: two in "to" and two in cc make four. That is over 3
        // but not over 4, so a note exactly at the limit passes.
        QTest::newRow("3, four over to and cc") << 3 << true;
        QTest::newRow("4 takes four") << 4 << false;
        QTest::newRow("-1: none") << -1 << false;
    }

    void theRecipientLimit()
    {
        QFETCH(int, limit);
        QFETCH(bool, refused);
        edge_base_limits limits;
        limits.note_max_usercount = limit;
        SetEdgeBaseLimits(limits);
        auto w = composer({ kMina, kJonas }, { kKenji, kSofia }, "Plan", "Body");
        // Busy from the start, as after an upload, so the refused case can show that the limit
        // check ends the busy state too.
        w->SetBusy(true);
        MsgBox::AnswerNext(QMessageBox::Ok);
        w->SendNote();
        QVERIFY(testkit::settle(*org_.service));
        // The composer refuses before posting, so the service sees nothing.
        QCOMPARE(posts().size(), refused ? 0 : 1);
        // arg() fills the lowest-numbered marker, which is %0 here. The 3 is fixed because only
        // the row with that limit is refused.
        QCOMPARE(shownTexts(),
                 QStringList { refused
                                   ? NewNoteWidget::tr("You can not send note more than %0 people.").arg(3)
                                   : sent() });
        if (refused) {
            QVERIFY(!w->IsBusy());
            QCOMPARE(w->SendButton()->text(), QString("Send"));
        }
    }

    // ---- closing

    void closing_data()
    {
        // A recipient or a title is enough to be asked about, a cc alone is not.
        QTest::addColumn<QVector<qint64>>("to");
        QTest::addColumn<QVector<qint64>>("cc");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("answer"); // 0: not asked
        QTest::addColumn<bool>("closed");
        QTest::newRow("only cc: no question")
            << QVector<qint64>() << QVector<qint64> { kKenji } << "" << 0 << true;
        QTest::newRow("a recipient, yes")
            << QVector<qint64> { kMina } << QVector<qint64>() << "" << int(QMessageBox::Yes) << true;
        QTest::newRow("a title, no") << QVector<qint64>() << QVector<qint64>() << "Plan"
                                     << int(QMessageBox::No) << false;
    }

    void closing()
    {
        QFETCH(QVector<qint64>, to);
        QFETCH(QVector<qint64>, cc);
        QFETCH(QString, title);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        // Chosen and typed once the window is up, as a user does.
        auto w = composer({});
        w->SetRecipients(to);
        w->SetCcBcc(cc, {});
        w->TitleEdit()->setPlainText(title);
        // For a row without a question nothing is queued, so cleanup() has no left-over answer to
        // complain about.
        if (answer)
            MsgBox::AnswerNext(answer);
        w->close();
        testkit::deliverPostedEvents();
        QCOMPARE(shownTexts().size(), answer ? 1 : 0);
        // The window is gone only once the posted events have been delivered. After No the same
        // window must still be there.
        QCOMPARE(bool(w), !closed);
    }

    void logOutClosesWithoutAsking()
    {
        auto w = composer({ kMina }, {}, "Plan", "Body");
        // The same input would bring up a question on a normal close. Logging out skips it, so no
        // answer is queued.
        emit HeadWidget::instance()->sig_close();
        testkit::deliverPostedEvents();
        QVERIFY(!w);
        QVERIFY(shownTexts().isEmpty());
    }

    // ---- starting from a note

    void setUp_data()
    {
        // The modes are 1 for sending again, 2 for a reply and 3 for a forward. A prefix is added
        // only when the title does not already begin with exactly that one: "re: lunch" and "Fw:
        // plan" both get "Re: " in front. Edition 4 adds it without looking, so "Re: lunch"
        // becomes "Re: Re: lunch".
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("newTitle");
        QTest::addColumn<bool>("quoted");
        QTest::newRow("reply") << 2 << 0 << "lunch"
                               << "Re: lunch" << true;
        QTest::newRow("reply keeps Re: ") << 2 << 0 << "Re: lunch"
                                          << "Re: lunch" << true;
        QTest::newRow("reply, the prefix is case-sensitive") << 2 << 0 << "re: lunch"
                                                             << "Re: re: lunch" << true;
        QTest::newRow("reply to a forward") << 2 << 0 << "Fw: plan"
                                            << "Re: Fw: plan" << true;
        QTest::newRow("forward") << 3 << 0 << "plan"
                                 << "Fwd: plan" << true;
        QTest::newRow("forward keeps Fwd: ") << 3 << 0 << "Fwd: plan"
                                             << "Fwd: plan" << true;
        QTest::newRow("reply to a note without a title") << 2 << 0 << ""
                                                         << "Re: " << true;
        QTest::newRow("re-send keeps any title") << 1 << 0 << "Re: plan"
                                                 << "Re: plan" << false;
        QTest::newRow("QB: the prefix always") << 2 << 4 << "Re: lunch"
                                               << "Re: Re: lunch" << true;
        QTest::newRow("QB forward") << 3 << 4 << "Fwd: plan"
                                    << "Fwd: Fwd: plan" << true;
    }

    void setUp()
    {
        QFETCH(int, mode);
        QFETCH(int, edition);
        QFETCH(QString, title);
        QFETCH(QString, newTitle);
        QFETCH(bool, quoted);
        // Stays set until SetSourceNote() has run, because the title is made there, and goes back
        // before the first check.
        AppConfig::instance()->customType = edition;
        note_info source;
        source.note = 1; // Mina's "Quarter planning" to the demo account
        source.team = kLtd;
        source.user = kMina;
        source.title = title;
        source.content = QStringLiteral("See @{%1,Kenji Tanaka}").arg(kKenji);
        auto w = composer({ kMina }, {});
        w->SetSourceNote(&source, mode);
        AppConfig::instance()->customType = 0;
        QCOMPARE(w->TitleEdit()->toPlainText(), newTitle);
        QCOMPARE(w->Mode(), mode);
        const QString contents = w->InputEdit()->ToPostText(nullptr);
        // The rows read as the note viewer's: no row left unfinished.
        const QString header = QStringLiteral("\n\n--------------------\n\nFrom: Mina Park");
        // Compares both ways: replies and forwards must begin with the quote header, and a note
        // sent again must not.
        QCOMPARE(contents.startsWith(header), quoted);
        if (quoted)
            QVERIFY2(contents.contains(QStringLiteral("\nSubject: %1\nMessage:\nSee @{")
                                           .arg(title.isEmpty() ? QStringLiteral("(No subject)") : title)),
                     qPrintable(contents));
        // The mention is a tag again, and posted as one.
        QVERIFY2(contents.endsWith(QStringLiteral("See @{%1,Kenji Tanaka}").arg(kKenji)),
                 qPrintable(contents));
        // Every mode answers the source note.
        MsgBox::AnswerNext(QMessageBox::Ok);
        // One answer is enough even for the source without a title: its new title "Re: " is not
        // blank, so the question about a missing title does not come up.
        QVERIFY(send(w));
        QCOMPARE(posts().size(), 1);
        QCOMPARE(posts().last().query.queryItemValue("parent"), QString("1"));
        // The source has no tagusers here, so Kenji's id can only come from the mention in the
        // contents.
        QCOMPARE(numbers(lastBody().value("tagusers")), QVector<qint64> { kKenji });
    }

    void quoteHeaderOfAnUnknownSender()
    {
        note_info source;
        source.note = 1;
        source.team = kLtd;
        source.user = 999; // not in the team cache
        source.title = QStringLiteral("Plan");
        source.content = QStringLiteral("Body");
        auto w = composer({ kMina }, {});
        w->SetSourceNote(&source, 2);
        // For an unknown sender the whole block of From, Subject and Message is left out, not just
        // the name. The separator and the quoted text remain.
        QCOMPARE(w->InputEdit()->toPlainText(), QString("\n\n--------------------\n\nBody"));
    }

    void quotedHtmlPassesTheGate()
    {
        note_info source;
        source.note = 1;
        source.team = kLtd;
        source.user = kMina;
        source.title = QStringLiteral("Plan");
        // Type 2 makes the composer read the contents as HTML. The quote must keep the bold word
        // but lose the script, the event handler and the picture's address.
        source.type = 2;
        source.content = QStringLiteral("<p><b>Bold</b> word</p><script>alert(1)</script>"
                                        "<img src=\"http://evil.example/x.png\" onerror=\"alert(2)\">");
        auto w = composer({ kMina }, {});
        w->SetSourceNote(&source, 3);
        const QString html = w->InputEdit()->toHtml();
        QVERIFY(w->InputEdit()->toPlainText().contains("Bold word"));
        // Checks the HTML and not just the visible text, since attributes such as onerror or src
        // would not show in the plain text.
        QVERIFY2(!html.contains("alert") && !html.contains("evil.example"), qPrintable(html));
        QTextCursor probe(w->InputEdit()->document());
        // charFormat() describes the character before the cursor, so one place past the start of
        // "Bold" reads its B.
        probe.setPosition(w->InputEdit()->toPlainText().indexOf("Bold") + 1);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
    }

    // ---- reservation and vote

    // The picker's own fields filled and "apply" pressed.
    static void pickTime(DateTimePickWidget* picker, int year, int month, int day, int hour, int minute)
    {
        // The fields are found by their object names. If one is renamed in the picker, findChild()
        // returns null and the test stops here.
        picker->findChild<QLineEdit*>("yearLineEdit_")->setText(QString::number(year));
        // Each row holds its number.
        const auto choose = [picker](const char* name, int value) {
            // The row is looked up by the number stored with it, so neither its position nor its
            // translated text matters.
            auto* list = picker->findChild<QComboBox*>(QLatin1String(name));
            list->setCurrentIndex(list->findData(value));
        };
        choose("monthCombo_", month);
        choose("dayCombo_", day);
        // The half of the day is stored as 0 or 12, and the hour as 0 to 11. 21 gives 12 and 9, 9
        // gives 0 and 9, and noon gives 12 and 0.
        choose("halfCombo_", hour / 12 * 12);
        choose("hourCombo_", hour % 12);
        choose("minCombo_", minute);
        picker->findChild<QAbstractButton*>("acceptButton_")->click();
    }

    // The picker asks this function for the time, so a test lets time pass by changing s_pickerNow
    // instead of waiting.
    static QDateTime pickerNow() { return s_pickerNow; }

    void reservedNoteGoesWithItsTimeInUtc()
    {
        s_pickerNow = QDateTime(QDate(2040, 1, 15), QTime(10, 0), Qt::LocalTime);
        // Set before the picker is opened, so the chosen dates in 2040 are judged against this
        // clock and not the real one.
        DateTimePickWidget::SetClock(&TestNoteComposer::pickerNow);
        auto w = composer({ kMina }, {}, "Plan", "Body");
        w->ReserveButton()->click();
        QVERIFY(w->ReservePicker());
        pickTime(w->ReservePicker(), 2040, 3, 1, 9, 30);
        QVERIFY(w->IsReserved());
        // Once a time is applied, the button to reserve gives way to the one that cancels the
        // reservation.
        QVERIFY(w->ReserveButton()->isHidden());
        QVERIFY(!w->CancelReserveButton()->isHidden());
        QCOMPARE(w->ReserveDateButton()->text(), QString("1 Mar 2040, 9:30 AM (scheduled)"));
        // Time passes beyond the reservation: refused first of all.
        s_pickerNow = QDateTime(QDate(2040, 3, 1), QTime(9, 31), Qt::LocalTime);
        // Busy on purpose: the click would normally mean Cancel. The check for a time already past
        // comes before that, so the box appears and the run stays busy.
        w->SetBusy(true);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(shownTexts(),
                 QStringList { NewNoteWidget::tr(
                     "Please set the reservation time to a time later than the current time.") });
        QVERIFY(w->IsBusy());
        QCOMPARE(posts().size(), 0);
        // The refusal left the state alone, so it is ended by hand. Otherwise the next click would
        // only cancel.
        w->SetBusy(false);
        // Back in January, 1 March lies ahead again and the same reservation can be sent.
        s_pickerNow = QDateTime(QDate(2040, 1, 15), QTime(10, 0), Qt::LocalTime);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        // Takes the test's clock away again before the remaining checks, any of which may return
        // early.
        DateTimePickWidget::SetClock(nullptr);
        QCOMPARE(posts().size(), 1);
        // 09:30 in UTC+9 is 00:30 UTC, past 32 bits' 2038.
        QCOMPARE(lastBody().value("sendtime").toVariant().toLongLong(), qint64(2214174600));
        // Not sent yet: the user is told when it goes (the date as the English
        // catalogue writes it).
        QTRY_COMPARE(shownTexts().value(1), QStringLiteral("The note will be sent on 1 Mar 2040, 9:30 AM."));
    }

    // In English the button reads the chosen moment as every date and time
    // reads, and the note goes at the moment the rows hold: an evening hour
    // is the picker's 9 and PM.
    void aScheduledNoteReadsItsMomentInEnglish()
    {
        // Made before the composer, so the window's texts are built with it in place.
        const EnglishAtScale english(100);
        QVERIFY(english.Loaded());
        s_pickerNow = QDateTime(QDate(2040, 1, 15), QTime(10, 0), Qt::LocalTime);
        DateTimePickWidget::SetClock(&TestNoteComposer::pickerNow);
        auto w = composer({ kMina }, {}, "Plan", "Body");
        w->ReserveButton()->click();
        // 21:05 reaches the picker as the half 12, the hour 9 and the minute 5. The 29th also
        // needs 2040 to be a leap year, which it is.
        pickTime(w->ReservePicker(), 2040, 2, 29, 21, 5);
        QCOMPARE(w->ReserveDateButton()->text(), QString("29 Feb 2040, 9:05 PM (scheduled)"));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        DateTimePickWidget::SetClock(nullptr);
        QCOMPARE(posts().size(), 1);
        // Worked out from local time, which initTestCase() fixed at UTC+9: 21:05 there is 12:05
        // UTC on the same day.
        QCOMPARE(lastBody().value("sendtime").toVariant().toLongLong(),
                 QDateTime(QDate(2040, 2, 29), QTime(21, 5), Qt::LocalTime).toSecsSinceEpoch());
        // value(0) gives an empty string while no box has been shown, so the comparison can simply
        // be repeated until it is.
        QTRY_COMPARE(shownTexts().value(0), QStringLiteral("The note will be sent on 29 Feb 2040, 9:05 PM."));
    }

    void aCancelledReservationSendsAtOnce()
    {
        s_pickerNow = QDateTime(QDate(2040, 1, 15), QTime(10, 0), Qt::LocalTime);
        DateTimePickWidget::SetClock(&TestNoteComposer::pickerNow);
        auto w = composer({ kMina }, {}, "Plan", "Body");
        w->ReserveButton()->click();
        pickTime(w->ReservePicker(), 2040, 3, 1, 9, 30);
        // The first answer keeps the reservation and the second gives it up. Only then do the
        // picker disappear and the button to reserve return.
        MsgBox::AnswerNext(QMessageBox::No);
        w->CancelReserveButton()->click();
        QVERIFY(w->IsReserved());
        MsgBox::AnswerNext(QMessageBox::Yes);
        w->CancelReserveButton()->click();
        QVERIFY(!w->IsReserved());
        QVERIFY(!w->ReservePicker());
        QVERIFY(!w->ReserveButton()->isHidden());
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        DateTimePickWidget::SetClock(nullptr);
        QCOMPARE(posts().size(), 1);
        QVERIFY(!lastBody().contains("sendtime"));
    }

    // The end is in seconds since the epoch, so callers add to the current time and the rows never
    // go stale.
    static vote_info vote(qint64 endTime)
    {
        vote_info v;
        v.title = QStringLiteral("Lunch place");
        v.endTime = endTime;
        vote_item_info item;
        item.itemTitle = QStringLiteral("Noodles");
        v.voteItemInfoList = { item };
        // Of the three options only ANONYMOUS may show in the strip's label: MULTI_CHOICE is
        // switched off, and ODD is switched on but is not an option the label has words for.
        v.voteOptionInfoList = { { "ANONYMOUS", "YES" }, { "MULTI_CHOICE", "NO" }, { "ODD", "YES" } };
        return v;
    }

    void anAttachedVoteGoesWithTheNote_data()
    {
        QTest::addColumn<qint64>("endsIn"); // seconds from now
        QTest::addColumn<QString>("message");
        QTest::newRow("open vote") << qint64(86400) << sent();
        QTest::newRow("ended vote: 1019")
            << qint64(-60)
            << NewNoteWidget::tr(
                   "There is a problem with the attached vote and cannot be sent.\nPlease check your vote "
                   "again.");
    }

    void anAttachedVoteGoesWithTheNote()
    {
        QFETCH(qint64, endsIn);
        QFETCH(QString, message);
        // No contents are typed. The attached vote is enough to pass the contents check, and its
        // placeholder is posted as the text.
        auto w = composer({ kMina }, {}, "Plan", "");
        w->AttachVote(vote(QDateTime::currentSecsSinceEpoch() + endsIn));
        QVERIFY(!w->VoteStrip()->isHidden());
        QVERIFY(w->VoteStrip()->TitleText().contains("Lunch place"));
        QCOMPARE(w->VoteStrip()->OptionsLabel()->text(), NewNoteWidget::tr("AnonymousVote"));
        QVERIFY(!w->VoteStrip()->CloseWidget()->isHidden());
        QCOMPARE(w->VoteButton()->badgeText, QString("N"));
        // A vote and a reservation exclude each other.
        MsgBox::AnswerNext(QMessageBox::Ok);
        // With a vote attached, the click brings up a refusal and no picker. That box comes first
        // in the list compared below, ahead of the result of the send.
        w->ReserveButton()->click();
        QVERIFY(!w->ReservePicker());
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(shownTexts(),
                 (QStringList { NewNoteWidget::tr("You cannot send reservation notes, including votes."),
                                message }));
        // An ended vote is posted as well: the service turns it down and the composer shows that
        // answer.
        QCOMPARE(posts().size(), 1);
        const QJsonObject body = lastBody();
        QCOMPARE(body.value("content").toString(),
                 QString("[%1]").arg(QCoreApplication::translate("AddNewFeedDlg", "Vote Enrollment")));
        QCOMPARE(body.value("vote").toObject().value("title").toString(), QString("Lunch place"));
    }

    void aSentVoteRefreshesTheVoteBox()
    {
        // The vote box has to be open, with its first load finished, before the note is sent.
        Header()->OpenVoteBox(kLtd);
        QVERIFY(testkit::settle(*org_.service));
        auto w = composer({ kMina }, {}, "Plan", "");
        w->AttachVote(vote(QDateTime::currentSecsSinceEpoch() + 86400));
        // Starts the count again, so the requests made by opening the box do not hide the single
        // refresh after the send.
        QVERIFY(testkit::startCounting(*org_.service));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(shownTexts(), QStringList { sent() });
        // The box on its first tab asks for what is newer than its rows.
        QCOMPARE(testkit::requestsMatching(*org_.service, "GET", "^/v3/vote/box").size(), 1);
        // cleanup() closes only composers, so the vote box is closed here. It is found by class
        // name, which needs no header for it.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("VoteBoxDlg"))
                top->close();
        }
    }

    void theVoteButtonRefusesWhileAReservationIsOpen()
    {
        auto w = composer({ kMina }, {}, "Plan", "Body");
        w->ReserveButton()->click();
        // No time has been applied yet: an open picker is already enough to refuse a vote.
        QVERIFY(w->ReservePicker());
        MsgBox::AnswerNext(QMessageBox::Ok);
        w->VoteButton()->click();
        QCOMPARE(shownTexts(),
                 QStringList { NewNoteWidget::tr("You cannot send reservation notes, including votes.") });
        QVERIFY(!w->VoteEditor());
    }

    void aRemovedVoteLeavesNoPlaceholder()
    {
        auto w = composer({ kMina }, {}, "Plan", "");
        w->AttachVote(vote(QDateTime::currentSecsSinceEpoch() + 3600));
        MsgBox::AnswerNext(QMessageBox::Yes);
        w->VoteStrip()->CloseButton()->click();
        QVERIFY(!w->AttachedVote().IsValid());
        QCOMPARE(w->VoteButton()->badgeText, QString());
        MsgBox::AnswerNext(QMessageBox::Ok);
        // With the vote gone, the contents are really empty again. Had the placeholder stayed
        // behind, the note would have been sent instead of stopped.
        QVERIFY(send(w));
        QCOMPARE(shownTexts(),
                 (QStringList { "Are you sure you want to delete the attached vote?", noContents() }));
        QCOMPARE(posts().size(), 0);
    }

    void theVoteEditorIsLoadedWithTheVote()
    {
        auto w = composer({ kMina }, {}, "Plan", "Body");
        w->AttachVote(vote(QDateTime::currentSecsSinceEpoch() + 3600));
        // A click on the strip itself opens the editor, while its close button asks about removing
        // the vote.
        QTest::mouseClick(w->VoteStrip(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        auto* editor = qobject_cast<NewVoteDlg*>(w->VoteEditor());
        QVERIFY(editor);
        QCOMPARE(editor->TitleEdit()->text(), QString("Lunch place"));
        // Closing the editor without creating keeps the vote.
        editor->CloseSilently();
        // The editor is deleted through a posted event, and VoteEditor() turns null only after
        // that. The vote lives in the composer and outlasts it.
        testkit::deliverPostedEvents();
        QVERIFY(!w->VoteEditor());
        QCOMPARE(w->AttachedVote().title, QString("Lunch place"));
    }

    // ---- the text tools

    void toolsFormatTheWordAndFollowTheCaret()
    {
        auto w = composer({ kMina }, {}, "Plan", "one two");
        ContentsEdit* edit = w->InputEdit();
        QTextCursor cursor = edit->textCursor();
        // Position 5 in "one two" lies between the t and the w. With nothing selected, the tools
        // must format the whole word around the caret.
        cursor.setPosition(5); // inside "two", nothing selected
        edit->setTextCursor(cursor);
        w->BoldButton()->click();
        w->SizeBox()->setCurrentText("18");
        // setCurrentText() does not send the activated() signal that a user's choice does, so the
        // slot is called as well.
        w->OnToolSize("18");
        w->StrikeOutButton()->click();
        QTextCursor probe(edit->document());
        // Reads the w of "two", the character before position 6. Position 2 further down reads the
        // n of "one", which must have stayed plain.
        probe.setPosition(6);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(probe.charFormat().fontPointSize(), 18.0);
        QVERIFY(probe.charFormat().fontStrikeOut());
        probe.setPosition(2);
        QVERIFY(probe.charFormat().fontWeight() != int(QFont::Bold));
        // Moving the caret into plain text shows plain text's state.
        cursor.setPosition(2);
        edit->setTextCursor(cursor);
        QVERIFY(!w->BoldButton()->isChecked());
        QVERIFY(!w->StrikeOutButton()->isChecked());
        // 10 is what the box shows for text without a size of its own.
        QCOMPARE(w->SizeBox()->currentText(), QString("10"));
        // Back in the formatted word, the tools must pick its state up again, so they follow the
        // caret in both directions.
        cursor.setPosition(6);
        edit->setTextCursor(cursor);
        QVERIFY(w->BoldButton()->isChecked());
        QCOMPARE(w->SizeBox()->currentText(), QString("18"));
    }
};

// Static because pickerNow() is static too and has no test object to read from.
QDateTime TestNoteComposer::s_pickerNow;

// The .moc file is included below because the Q_OBJECT class is defined in a source file and not
// in a header.
ZENTRO_TEST_MAIN(TestNoteComposer)
#include "tst_notecomposer.moc"
