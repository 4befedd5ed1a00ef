// The new-note toast: what the factory gives it to show, with and without
// the lock, the row moved down without a team box, the badge and photo it
// paints, and the click that opens the note (or the lock screen) and closes it.

#include "TestMain.h"
#include "api/records/note_records.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "notify/NoteNotifyDlg.h"
#include "notify/NotificationCenter.h"
#include "org/TeamPool.h"
#include "widgets/QSkinButton.h"

#include <QPointer>
#include <QtTest>

namespace {

// Each case makes toasts, either through the notification center or directly, and then reads back
// their texts, their painted image or the calls they caused. One ToastHeader is installed for the
// whole run and records what a toast asks of the program, so init empties it before each case. A
// Session object holds the signed-in and locked flags for the length of a test body. The team and
// the sender are put in the pool once and serve all the cases.
constexpr qint64 kTeam = 1;
constexpr qint64 kMina = 1002;

class ToastHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return 1001; }
    qint64 ShowNote(qint64 note) override
    {
        // Calls are kept as text in their order, so one list comparison catches a missing, an
        // extra and a misplaced call alike.
        calls << QStringLiteral("show %1").arg(note);
        return note;
    }
    void ShowLockScreen() override { calls << QStringLiteral("lock screen"); }
    QStringList calls;
};

// The flags outlive a test function, so the destructor clears them even when a failed QCOMPARE
// returns early. It sets false instead of restoring earlier values, so two sessions must not be
// nested.
struct Session
{
    explicit Session(bool locked = false)
    {
        SessionState::MainWindowValues().signedIn = true;
        SessionState::MainWindowValues().appLocked = locked;
    }
    ~Session()
    {
        SessionState::MainWindowValues().signedIn = false;
        SessionState::MainWindowValues().appLocked = false;
    }
};

} // namespace

class TestNoteToast : public QObject
{
    Q_OBJECT

    ToastHeader header_;

    // Toasts of another class give a null cast and are left out, so a count covers T alone.
    template<class T> static QList<T*> live()
    {
        QList<T*> out;
        for (NotifyDlg* d : NotificationCenter::instance()->LiveToasts())
            if (auto* t = qobject_cast<T*>(d))
                out << t;
        return out;
    }

private slots:
    void initTestCase()
    {
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("toast-demo@zentro.example"), this);
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
        user_info u;
        u.index = kMina;
        u.teamIndex = kTeam;
        u.name = QStringLiteral("Mina Park");
        TeamPool::instance()->AddUser(u);
    }

    void init()
    {
        header_.calls.clear();
        NotificationCenter::ClearShownToasts();
    }

    void cleanup()
    {
        // This also runs after a failed case, so a toast left open there is not counted by live()
        // in the next one.
        for (NotifyDlg* d : NotificationCenter::instance()->LiveToasts())
            delete d;
    }

    void factoryTexts_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("team");
        QTest::newRow("signed in") << false << "Mina Park" << "[Note] Lunch?" << "Bluefield Ltd";
        // The empty name is not compared in this row; factoryTexts only demands that the sender is
        // not given away.
        QTest::newRow("locked") << true << ""
                                << "[Note] You have a new note."
                                << "";
    }

    void factoryTexts()
    {
        QFETCH(bool, locked);
        QFETCH(QString, name);
        QFETCH(QString, line);
        QFETCH(QString, team);
        Session session(locked);
        notes_info note;
        note.team = kTeam;
        note.note = 77;
        note.user = kMina;
        note.title = QStringLiteral("Lunch?");
        NotificationCenter::instance()->showNoteNotify(note);
        const QList<NoteNotifyDlg*> toasts = live<NoteNotifyDlg>();
        QCOMPARE(toasts.size(), 1);
        NoteNotifyDlg* toast = toasts.first();
        QCOMPARE(toast->NoteId(), qint64(77));
        QCOMPARE(toast->SenderId(), kMina);
        if (!locked)
            QCOMPARE(toast->SenderName(), name);
        else
            QVERIFY(toast->SenderName() != QString("Mina Park"));
        QCOMPARE(toast->Message(), line);
        QCOMPARE(toast->TeamName(), team);
        // Without a team name the text starts at 21, and with "Bluefield Ltd" it starts at 10.
        QCOMPARE(toast->TextTop(), team.isEmpty() ? 21 : 10);
        QCOMPARE(toast->maximumSize(), QSize(380, 90));
    }

    void noToastWithoutIds()
    {
        Session session;
        notes_info note;
        note.team = kTeam;
        note.user = kMina;
        NotificationCenter::instance()->showNoteNotify(note);
        // The first call had a user but no note id; this one has note 5 but user 0. Either gap
        // alone must hold the toast back.
        note.note = 5;
        note.user = 0;
        NotificationCenter::instance()->showNoteNotify(note);
        QVERIFY(live<NoteNotifyDlg>().isEmpty());
    }

    void withoutTeamTheBoxGoes()
    {
        Session session;
        NoteNotifyDlg toast(kTeam, 77, kMina, "Bluefield Ltd", "Mina Park", "[Note] Lunch?");
        // Both toasts take their maximum size, because images of different sizes would compare
        // unequal whatever was painted.
        toast.resize(toast.maximumSize());
        const QImage image = toast.grab().toImage();
        QVERIFY(!image.isNull());
        NoteNotifyDlg bare(kTeam, 77, kMina, QString(), "Mina Park", "[Note] Lunch?");
        bare.resize(bare.maximumSize());
        QVERIFY(bare.grab().toImage() != image);
    }

    void clicks_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("closed");
        QTest::newRow("left") << false << int(Qt::LeftButton) << QStringList { "show 77" } << true;
        QTest::newRow("right") << false << int(Qt::RightButton) << QStringList {} << false;
        QTest::newRow("left, locked") << true << int(Qt::LeftButton) << QStringList { "lock screen" } << true;
    }

    void clicks()
    {
        QFETCH(bool, locked);
        QFETCH(int, button);
        QFETCH(QStringList, calls);
        QFETCH(bool, closed);
        Session session(locked);
        // The pointer turns null once the toast deletes itself, so the checks can ask for it and
        // the final delete then does nothing.
        QPointer<NoteNotifyDlg> toast = new NoteNotifyDlg(kTeam, 77, kMina, "Bluefield Ltd", "Mina Park", "x");
        toast->setAttribute(Qt::WA_DeleteOnClose);
        toast->show();
        QTest::mouseClick(toast, Qt::MouseButton(button), {}, QPoint(200, 50));
        QCOMPARE(header_.calls, calls);
        if (closed)
            QTRY_VERIFY(!toast || !toast->isVisible());
        else
            QVERIFY(toast && toast->isVisible());
        delete toast.data();
    }

    void closeButtonOnlyCloses()
    {
        Session session;
        QPointer<NoteNotifyDlg> toast = new NoteNotifyDlg(kTeam, 77, kMina, "Bluefield Ltd", "Mina Park", "x");
        toast->setAttribute(Qt::WA_DeleteOnClose);
        toast->show();
        QTest::mouseClick(toast->CloseButton(), Qt::LeftButton);
        // Deletion on close waits for the event loop, hence the retry. A click that also reached
        // the toast would have recorded "show 77".
        QTRY_VERIFY(!toast);
        QVERIFY(header_.calls.isEmpty());
    }
};

ZENTRO_TEST_MAIN(TestNoteToast)
#include "tst_notetoast.moc"
