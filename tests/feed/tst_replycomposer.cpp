// The reply composer on its own: its modes, the answer to a reply with and
// without the author's mention, what counts as unsent input, the windows it
// tracks, the emoji picker's toggle, the height fitting, the reset and the
// send shortcut answered only by the focused composer.
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "feed/DetailReplyInput.h"
#include "files/FeedFileList.h"
#include "image/DpiScale.h"
#include "image/ScreenCaptureWidget.h"
#include "org/TeamPool.h"
#include "platform/ScreenGrab.h"
#include "widgets/ContentsEdit.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 4;
constexpr qint64 kMe = 2001;
constexpr qint64 kMina = 2002;
constexpr qint64 kPending = 2003; // not approved
constexpr qint64 kNameless = 2004;
constexpr qint64 kStranger = 2099; // not in the pool

// Overrides just the user id, which is what makes kMe the signed-in user. The row "own child
// reply" depends on it.
class MeHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return kMe; }
};

void addUser(qint64 id, const QString& name, const QString& status)
{
    user_info u;
    u.index = id;
    u.teamIndex = kTeam;
    u.name = name;
    u.status = status;
    TeamPool::instance()->AddUser(u);
}

// A top-level reply is written with its own id as parent, such as 50 and 50; a child has another
// id, such as 52 under 50.
reply_info reply(qint64 id, qint64 parent, qint64 user)
{
    reply_info r;
    r.reply = id;
    r.parent = parent;
    r.user = user;
    return r;
}

file_info file(const QString& id, const QString& name)
{
    file_info f;
    f.id = id;
    f.owner = 1;
    f.type = 1;
    f.name = name;
    f.size = 10;
    return f;
}

// Finds the action by its shortcut and gives null if the composer has none, so the caller has to
// check the result before using it.
QAction* sendAction(QWidget* composer)
{
    for (QAction* a : composer->actions())
        if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+S")))
            return a;
    return nullptr;
}

} // namespace

class TestReplyComposer : public QObject
{
    Q_OBJECT

    MeHeader header_;

    // The composer has no parent and is still hidden; the caller owns it. Its ids are all set to
    // something other than 0, so that the zeros after a reset prove a change.
    std::unique_ptr<DetailReplyInput> composer()
    {
        auto c = std::make_unique<DetailReplyInput>();
        c->SetTeamIndex(kTeam);
        c->SetFeedGroup(7, QStringLiteral("Desktop client"));
        c->SetFeedId(70);
        return c;
    }

private slots:
    void initTestCase()
    {
        // Resources linked in from a static library are not registered by themselves; this call
        // makes them available before a widget asks for an image.
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // Fixes the scale, so that literal sizes such as 80 x 60 do not depend on the screen the
        // test runs on.
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        // The look-up hands out this address in every later test, so the header is a member of the
        // test object and not a local of this function.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Orbit");
        // Team and members are added once for all tests and not restored between them, so a test
        // must not change these records.
        TeamPool::instance()->AddTeam(team);
        addUser(kMe, QStringLiteral("Alex"), QStringLiteral("approval"));
        addUser(kMina, QStringLiteral("Mina"), QStringLiteral("approval"));
        addUser(kPending, QStringLiteral("Jonas"), QStringLiteral("wait"));
        addUser(kNameless, QString(), QStringLiteral("approval"));
    }

    void viewModes()
    {
        auto c = composer();
        // A child of a hidden window is never visible. Without this call the check for mode 0 at
        // the end would pass whatever the mode did to the button.
        c->show();
        QCOMPARE(c->RegistButton()->text(), QStringLiteral("Post"));
        QCOMPARE(c->RegistButton()->toolTip(), QStringLiteral("Post (Ctrl+S)"));
        c->SetViewMode(2);
        QCOMPARE(c->RegistButton()->size(), QSize(80, 60));
        QVERIFY(c->RegistButton()->isVisible());
        // Tried while mode 2 is set: a refused mode has to leave both the number and the layout as
        // they were. Taking -1 for 0, for example, would hide the button.
        for (int bad : { 3, -1 }) {
            c->SetViewMode(bad);
            QCOMPARE(c->ViewMode(), 2);
            QCOMPARE(c->RegistButton()->size(), QSize(80, 60));
        }
        c->SetViewMode(1);
        QCOMPARE(c->RegistButton()->size(), QSize(70, 50));
        c->SetViewMode(0);
        QVERIFY(!c->RegistButton()->isVisible());
        QCOMPARE(c->Editor()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    void answeringAReply_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("parent");
        QTest::addColumn<qint64>("author");
        QTest::addColumn<QString>("mention");

        // Mina would qualify for a mention, as the row for her child reply shows; here the parent
        // equal to the reply's own id prevents it.
        QTest::newRow("top-level reply") << qint64(50) << qint64(50) << kMina << QString();
        QTest::newRow("own child reply") << qint64(51) << qint64(50) << kMe << QString();
        QTest::newRow("member's child reply") << qint64(52) << qint64(50) << kMina << QStringLiteral("Mina");
        QTest::newRow("member not approved") << qint64(53) << qint64(50) << kPending << QString();
        QTest::newRow("member without a name") << qint64(54) << qint64(50) << kNameless << QString();
        // This id was never added to the pool, so there is no record to take a name or status
        // from.
        QTest::newRow("unknown member") << qint64(55) << qint64(50) << kStranger << QString();
    }

    void answeringAReply()
    {
        QFETCH(qint64, id);
        QFETCH(qint64, parent);
        QFETCH(qint64, author);
        QFETCH(QString, mention);

        auto c = composer();
        // Old text tells the two outcomes apart: without a mention it stays untouched, with one it
        // is replaced and not added to.
        c->Editor()->setPlainText(QStringLiteral("left over"));
        c->SetReplyTarget(reply(id, parent, author));
        QCOMPARE(c->ParentReplyId(), parent);
        QCOMPARE(c->PrefilledName(), mention);
        QCOMPARE(c->FileList()->count(), 0);
        if (mention.isEmpty()) {
            QCOMPARE(c->Editor()->toPlainText(), QStringLiteral("left over"));
            return;
        }
        QVector<TagRange> tags;
        // The editor's mention becomes a token with id and name, here "@{2002,Mina} " with the
        // space after it. Comparing the whole text also proves that "left over" is gone.
        QCOMPARE(c->PostText(tags), QStringLiteral("@{%0,Mina} ").arg(author));
        const QTextCursor cursor = c->Editor()->textCursor();
        // characterCount() includes the closing paragraph mark, so one less is the last cursor
        // position: typing goes on behind the mention.
        QCOMPARE(cursor.position(), c->Editor()->document()->characterCount() - 1);
    }

    void unsentInputAfterAMention()
    {
        auto c = composer();
        QVERIFY(!c->HasUnsentInput()); // hidden
        c->show();
        QVERIFY(!c->HasUnsentInput());
        c->SetReplyTarget(reply(52, 50, kMina));
        // The mention was put there by the composer, so on its own it is not the user's input. The
        // text is printed on failure.
        QVERIFY2(!c->HasUnsentInput(), qPrintable(c->Editor()->toPlainText()));
        // Puts the typed word behind the mention, so the editor then holds more than the prefilled
        // text.
        c->Editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(c->Editor(), QStringLiteral("thanks"));
        QVERIFY(c->HasUnsentInput());

        auto plain = composer();
        plain->show();
        // Blanks alone do not count as written text.
        plain->Editor()->setPlainText(QStringLiteral("   "));
        QVERIFY(!plain->HasUnsentInput());
        plain->Editor()->setPlainText(QStringLiteral("Mina"));
        QVERIFY(plain->HasUnsentInput()); // no prefilled name: any text counts
        // Empties the editor first, so that the attached file is the only possible reason for the
        // next answer.
        plain->Editor()->clear();
        plain->FileList()->AddFile(file(QStringLiteral("f1"), QStringLiteral("a.txt")));
        QVERIFY(plain->HasUnsentInput());
    }

    void loadAndReset()
    {
        auto c = composer();
        c->show();
        reply_info r = reply(60, 60, kMina);
        r.content = QStringLiteral("the old text");
        r.files = { file(QStringLiteral("f1"), QStringLiteral("a.txt")), file(QStringLiteral("f2"), QStringLiteral("b.pdf")) };
        c->LoadReply(r);
        QCOMPARE(c->Editor()->toPlainText(), QStringLiteral("the old text"));
        QCOMPARE(c->AttachedFileIds(), QVector<QString>({ QStringLiteral("f1"), QStringLiteral("f2") }));
        QVERIFY(c->FileList()->isVisible());
        // The list is as high as its whole content, so both files show without scrolling.
        QCOMPARE(c->FileList()->height(), c->FileList()->ContentHeight());
        QCOMPARE(c->ModifiedReply().reply, qint64(60));

        // Gives the composer a parent id and a prefilled name before the reset; without them the
        // last two checks would have nothing to find.
        c->SetReplyTarget(reply(52, 50, kMina));
        c->ResetComposer();
        QVERIFY(c->Editor()->toPlainText().isEmpty());
        QCOMPARE(c->TeamIndex(), qint64(0));
        QCOMPARE(c->FeedGroupId(), qint64(0));
        QCOMPARE(c->FeedId(), qint64(0));
        QCOMPARE(c->ModifiedReply().reply, qint64(0));
        QVERIFY(!c->FileList()->isVisible());
        QCOMPARE(c->FileList()->count(), 0);
        // What the reply list keeps across a reuse.
        QCOMPARE(c->FeedGroupName(), QStringLiteral("Desktop client"));
        // Parent id and name outlive the reset, unlike the team, group and feed ids. Code that
        // reuses a composer has to reckon with the old values.
        QCOMPARE(c->ParentReplyId(), qint64(50));
        QCOMPARE(c->PrefilledName(), QStringLiteral("Mina"));
    }

    void emojiButtonToggles()
    {
        auto c = composer();
        c->move(100, 300); // room above the button for the whole picker
        c->show();
        QTest::mouseClick(c->EmojiButton(), Qt::LeftButton);
        // A QPointer turns null when its object is deleted, so the picker can still be followed
        // after the composer has dropped it.
        QPointer<EmojiPickWidget> picker = c->EmojiPicker();
        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        QVERIFY(!c->HasOpenWindows()); // the picker does not count
        const QPoint button = c->EmojiButton()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(picker->x(), button.x() + c->EmojiButton()->width() + 4);
        // QRect's bottom is the last row inside, y + height - 1. With a button at y 500 and 20
        // high, both sides are 519: the lower edges line up.
        QCOMPARE(picker->geometry().bottom(), button.y() + c->EmojiButton()->height() - 1);
        QTest::mouseClick(c->EmojiButton(), Qt::LeftButton);
        // The composer forgets the picker at once, but the object itself goes later in the event
        // loop, hence the wait below.
        QVERIFY(!c->EmojiPicker());
        QTRY_VERIFY_WITH_TIMEOUT(!picker, 5000);
    }

    void openWindows()
    {
        auto c = composer();
        c->show();
        // A desktop to photograph: offscreen there is none.
        QPixmap desktop(160, 120);
        desktop.fill(Qt::darkCyan);
        platform::SetDesktopGrabber([desktop](QRect* area) {
            *area = QRect(0, 0, 160, 120);
            return desktop;
        });
        QTest::mouseClick(c->CaptureButton(), Qt::LeftButton);
        platform::SetDesktopGrabber(nullptr);
        QPointer<ScreenCaptureWidget> overlay = c->CaptureOverlay();
        QVERIFY(overlay);
        QVERIFY(c->HasOpenWindows());
        // The grabber has already been taken away, so this click has to bring back the existing
        // overlay and not photograph the desktop anew.
        QTest::mouseClick(c->CaptureButton(), Qt::LeftButton);
        QCOMPARE(c->CaptureOverlay(), overlay.data()); // the same overlay again
        c->hide();
        // A hidden composer reports no open windows, the same rule that HasUnsentInput() follows.
        QVERIFY(!c->HasOpenWindows());
        c->show();

        // The closed overlay's end, which comes later, leaves the one that
        // replaced it.
        c->ClosePopups();
        QVERIFY(!c->CaptureOverlay());
        platform::SetDesktopGrabber([desktop](QRect* area) {
            *area = QRect(0, 0, 160, 120);
            return desktop;
        });
        QTest::mouseClick(c->CaptureButton(), Qt::LeftButton);
        platform::SetDesktopGrabber(nullptr);
        QPointer<ScreenCaptureWidget> second = c->CaptureOverlay();
        QVERIFY(second);
        QVERIFY(second.data() != overlay.data());
        // This wait must come before the next check. Only when the first overlay is gone has its
        // late end had the chance to clear the pointer to the second.
        QTRY_VERIFY_WITH_TIMEOUT(!overlay, 5000);
        QCOMPARE(c->CaptureOverlay(), second.data());

        c->ClosePopups();
        QVERIFY(!c->CaptureOverlay());
        QTRY_VERIFY_WITH_TIMEOUT(!second, 5000);
        QVERIFY(!c->HasOpenWindows());
    }

    void showReenablesControls()
    {
        auto c = composer();
        c->show();
        c->SetControlsEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*> { c->Editor(), c->RegistButton(), c->FileButton(),
                                                            c->CloudButton(), c->CaptureButton(), c->EmojiButton() })
            QVERIFY(!w->isEnabled());
        c->hide();
        // Nothing calls SetControlsEnabled(true) in between: showing the composer again is what
        // enables the controls.
        c->show();
        QVERIFY(c->Editor()->isEnabled());
        QVERIFY(c->EmojiButton()->isEnabled());
    }

    // The rows keep the heights they need: with a file the file row lies
    // under the input and its Post button, never over them.
    void fitHeight()
    {
        auto c = composer();
        c->show();
        c->FitHeight();
        QCOMPARE(c->Editor()->height(), DpiScaled(65));
        QVERIFY(c->height() >= DpiScaled(135));
        c->FileList()->AddFile(file(QStringLiteral("f1"), QStringLiteral("a.txt")));
        c->FileList()->show();
        // The height is fitted again because the file row was added after the first call.
        c->FitHeight();
        QVERIFY(c->FileList()->height() > 0);
        QCOMPARE(c->FileList()->height(), c->FileList()->ContentHeight());
        // With a file the fixed part grows from 135 to 145 and the row's own height comes on top:
        // at scale 1 a row 30 high needs at least 175.
        QVERIFY(c->height() >= DpiScaled(145) + c->FileList()->height());
        // Applies the layout now. Otherwise the new positions would wait for the event loop and
        // the rectangles below could be the old ones.
        c->layout()->activate();
        // Brings every rectangle into the composer's coordinates, since positions under different
        // parents cannot be compared directly.
        const auto placed
            = [&c](const QWidget* w) { return QRect(w->mapTo(c.get(), QPoint(0, 0)), w->size()); };
        const QRect post = placed(c->RegistButton());
        const QRect files = placed(c->FileList());
        QVERIFY2(!post.intersects(files),
                 qPrintable(QStringLiteral("Post %1,%2 %3x%4, files from %5")
                                .arg(post.x())
                                .arg(post.y())
                                .arg(post.width())
                                .arg(post.height())
                                .arg(files.top())));
        QVERIFY(c->rect().contains(post));
        // bottom() still belongs to the file row, so only a greater top means that the two share
        // no row of pixels.
        QVERIFY2(placed(c->ButtonsBase()).top() > files.bottom(),
                 qPrintable(QStringLiteral("buttons from %1, files to %2, height %3")
                                .arg(placed(c->ButtonsBase()).top())
                                .arg(files.bottom())
                                .arg(c->height())));
        QVERIFY(c->rect().contains(placed(c->ButtonsBase())));
    }

    void focusScrollsTheButtonsIntoSight()
    {
        auto c = composer();
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.get()));
        QSignalSpy scroll(c.get(), &DetailReplyInput::sig_ScrollToWidget);
        c->activateWindow();
        c->SetEditFocus();
        // Counted without waiting, so the signal has to come from within SetEditFocus(). The spy
        // is therefore set up before that call.
        QCOMPARE(scroll.count(), 1);
        // The signal names the button row and not the editor, so the view scrolls far enough to
        // show the buttons as well.
        QCOMPARE(scroll.at(0).at(0).value<QWidget*>(), c->ButtonsBase());
        QTRY_VERIFY_WITH_TIMEOUT(c->Editor()->hasFocus(), 5000);
    }

    void sendShortcutOnlyInTheFocusedComposer()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // Both composers belong to the window on the stack and are deleted with it. They are given
        // no team or feed, which this test does not need.
        auto* first = new DetailReplyInput(&window);
        auto* second = new DetailReplyInput(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), 5000);
        QAction* firstSend = sendAction(first);
        QAction* secondSend = sendAction(second);
        QVERIFY(firstSend && secondSend);
        // With a context of the whole window, two actions on Ctrl+S would be ambiguous and Qt
        // would trigger neither.
        QCOMPARE(firstSend->shortcutContext(), Qt::WidgetWithChildrenShortcut);
        QSignalSpy firstSpy(firstSend, &QAction::triggered);
        QSignalSpy secondSpy(secondSend, &QAction::triggered);
        second->Editor()->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(second->Editor()->hasFocus(), 5000);
        // Nothing written: the register step says so.
        QSignalSpy nothing(second, &DetailReplyInput::sig_FileUploadComplete);
        // The answer is queued before the key press, because a modal box would otherwise hold up
        // the test. PendingAnswers() at 0 later shows that the box did come and used it.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::keyClick(second->Editor(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(secondSpy.count(), 1, 5000);
        QCOMPARE(firstSpy.count(), 0);
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        // Translated in the composer's own context, so the comparison also holds with a
        // translation loaded.
        QCOMPARE(MsgBox::ShownBoxes().last().text, DetailReplyInput::tr("Please enter a comment."));
        // The signal is also sent once when there was nothing to send, and the editor is enabled
        // afterwards, so the user can go on writing.
        QCOMPARE(nothing.count(), 1);
        QVERIFY(second->Editor()->isEnabled());
    }
};

ZENTRO_TEST_MAIN(TestReplyComposer)
#include "tst_replycomposer.moc"
