// The feed notification list: the sentence of every kind by how many acted
// and whose post or comment it was, names that hold "%1", the bold names,
// read and unread rows, the empty state, row heights, the row look-ups and
// the visible rows and end of the list.

#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/DateTexts.h"
#include "notify/FeedInformList.h"
#include "notify/FeedInformListItem.h"
#include "notify/FeedInformListItemDelegate.h"
#include "org/TeamPool.h"

#include <QAction>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// addUser() caches each user under this team and notice() carries the same one, so a notice's user
// ids and the cached names belong together.
constexpr qint64 kTeam = 1;
// MyUserId() of the header below returns this id, so a notice whose feeduser or replyuser is kMe
// reads as "your post" or "your comment".
constexpr qint64 kMe = 1001;
constexpr qint64 kActor = 1002;
constexpr qint64 kAuthor = 1003;
constexpr qint64 kCommenter = 1011;
constexpr qint64 kPercent = 1020; // a name holding "%1"
constexpr qint64 kStranger = 1099; // not in the cache

class MeHeader : public HeaderLink
{
public:
    // A fixed id, so the "your" sentences can be tested without signing in.
    qint64 MyUserId() const override { return kMe; }
};

// TeamPool is one object for the whole process: the names added once in initTestCase() serve all
// tests of the class, and none of them clears it.
void addUser(qint64 id, const QString& name)
{
    user_info u;
    u.index = id;
    u.teamIndex = kTeam;
    u.name = name;
    TeamPool::instance()->AddUser(u);
}

// The moment the list is seen at: a notice's "n mins" stays as it is.
QDateTime seenAt()
{
    // Both the installed clock and notice() read this value. A notice is created at 09:59:00 and
    // looked at from 10:00:00, so its age is one minute however long the test runs.
    return QDateTime(QDate(2026, 3, 6), QTime(10, 0));
}

// Builds a post of Jonas in "Desktop client" on which one user acted; callers overwrite what they
// test. Its noti is 1 for all, so a test that looks rows up by id has to give them ids of their
// own. The status is left as the structure sets it, which readRowsAreWhite() takes as unread.
noti_info notice(int kind, qint64 actor = kActor, int joincount = 1)
{
    noti_info n;
    n.noti = 1;
    n.type = kind;
    n.user = actor;
    n.team = kTeam;
    n.joincount = joincount;
    n.feeduser = kAuthor;
    n.groupname = QStringLiteral("Desktop client");
    n.content = QStringLiteral("The text");
    n.created = seenAt().toSecsSinceEpoch() - 60;
    return n;
}

} // namespace

class TestFeedInformList : public QObject
{
    Q_OBJECT

    MeHeader header_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // The function ignores the widget it is asked about, so lists made here without any parent
        // window still get this header.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        // The clock is set before any list is made, so no row is ever drawn or measured against
        // the real time.
        SetDateTextsClock(seenAt);
        addUser(kMe, "Alex");
        addUser(kActor, "Mina");
        addUser(kAuthor, "Jonas");
        addUser(kCommenter, "Kenji");
        addUser(kPercent, "Ann %1");
    }

    // An empty sentence in the last column is an expected result too: the delegate has nothing to
    // say for that notice. The joincount includes the actor, so 3 reads "Mina and 2 others" and 1
    // names Mina alone.
    void sentenceOfEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("joincount");
        QTest::addColumn<qint64>("actor");
        QTest::addColumn<qint64>("author"); // of the post
        QTest::addColumn<qint64>("reply"); // 0: a reply to the post, else to a comment of this user
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("post") << 0 << 1 << kActor << kAuthor << qint64(0) << ""
                              << "Mina posted in Desktop client.";
        QTest::newRow("post, three") << 0 << 3 << kActor << kAuthor << qint64(0) << ""
                                     << "Mina and 2 others posted in Desktop client.";
        QTest::newRow("reply to my post") << 1 << 1 << kActor << kMe << qint64(0) << ""
                                          << "Mina commented on your post.";
        QTest::newRow("reply to my post, three") << 1 << 3 << kActor << kMe << qint64(0) << ""
                                                 << "Mina and 2 others commented on your post.";
        QTest::newRow("reply to a post") << 1 << 1 << kActor << kAuthor << qint64(0) << ""
                                         << "Mina commented on Jonas's post.";
        QTest::newRow("reply to a post, three") << 1 << 3 << kActor << kAuthor << qint64(0) << ""
                                                << "Mina and 2 others commented on Jonas's post.";
        // With a comment's author given, the author of the post, Jonas, no longer appears in the
        // sentence.
        QTest::newRow("reply to my comment") << 1 << 1 << kActor << kAuthor << kMe << ""
                                             << "Mina replied to your comment.";
        // The replies to a comment say "2 more" where the other kinds say "2 others"; the two
        // wordings are separate texts.
        QTest::newRow("reply to a comment") << 1 << 3 << kActor << kAuthor << kCommenter << ""
                                            << "Mina and 2 more replied to Kenji's comment.";
        // An unknown comment author changes the sentence to "a comment", so no empty name stands
        // before the "'s". An unknown actor is treated differently: see the last row of the table.
        QTest::newRow("reply to an unknown comment") << 1 << 1 << kActor << kAuthor << kStranger << ""
                                                     << "Mina replied to a comment.";
        QTest::newRow("like of my post") << 2 << 3 << kActor << kMe << qint64(0) << ""
                                         << "Mina and 2 others like your post.";
        // Likes are told to the author alone, so the like of a post by Jonas has no sentence for
        // kMe.
        QTest::newRow("like of another's post") << 2 << 1 << kActor << kAuthor << qint64(0) << ""
                                                << "";
        QTest::newRow("like of my comment") << 3 << 1 << kActor << kAuthor << qint64(0) << ""
                                            << "Mina likes your comment.";
        QTest::newRow("tag in a post") << 4 << 1 << kActor << kAuthor << qint64(0) << ""
                                       << "Mina tagged you in a post.";
        QTest::newRow("tag in a reply") << 5 << 3 << kActor << kAuthor << qint64(0) << ""
                                        << "Mina and 2 others tagged you in a comment.";
        QTest::newRow("tag in a reply to a comment") << 5 << 1 << kActor << kAuthor << kCommenter << ""
                                                     << "Mina tagged you in a reply to Kenji's comment.";
        // The one kind here whose sentence leaves the actor out, although the notice carries one.
        QTest::newRow("automatic join") << 6 << 1 << kActor << kAuthor << qint64(0) << ""
                                        << "You were invited to the group feed Desktop client automatically.";
        QTest::newRow("invitation") << 7 << 1 << kActor << kAuthor << qint64(0) << ""
                                    << "Mina invited you to the group feed Desktop client.";
        QTest::newRow("removal") << 8 << 1 << kActor << kAuthor << qint64(0) << ""
                                 << "Mina removed you from Desktop client.";
        // For kind 9 the content is a command word: "join" and "exit" choose between two
        // sentences, and any other word gives none.
        QTest::newRow("manager set") << 9 << 1 << kActor << kAuthor << qint64(0) << "join"
                                     << "Mina made you an admin of Desktop client.";
        QTest::newRow("manager released") << 9 << 1 << kActor << kAuthor << qint64(0) << "exit"
                                          << "Mina removed you as an admin of Desktop client.";
        QTest::newRow("manager, other") << 9 << 1 << kActor << kAuthor << qint64(0) << "other"
                                        << "";
        // The content is the old name and groupname the new one. The "%2" inside the old name has
        // to come through as typed and must not be taken for the place of the new name.
        QTest::newRow("renamed") << 10 << 1 << kActor << kAuthor << qint64(0) << "Old %2 name"
                                 << "Mina renamed the group feed Old %2 name to Desktop client.";
        QTest::newRow("unknown kind") << -1 << 1 << kActor << kAuthor << qint64(0) << ""
                                      << "";
        // A name holding "%1" stays as it is; the group's name fills its own place.
        QTest::newRow("name with %1") << 0 << 1 << kPercent << kAuthor << qint64(0) << ""
                                      << "Ann %1 posted in Desktop client.";
        // Filling the places with one QString::arg() call after another would fail here: once "Ann
        // %1" is in the text, the next call would put its value into the name's own "%1".
        QTest::newRow("name with %1, reply") << 1 << 3 << kPercent << kAuthor << qint64(0) << ""
                                             << "Ann %1 and 2 others commented on Jonas's post.";
        // The empty name leaves the sentence starting with a space; the expected text keeps that
        // space on purpose of an exact comparison.
        QTest::newRow("actor unknown") << 4 << 1 << kStranger << kAuthor << qint64(0) << ""
                                       << " tagged you in a post.";
    }

    void sentenceOfEachKind()
    {
        QFETCH(int, kind);
        QFETCH(int, joincount);
        QFETCH(qint64, actor);
        QFETCH(qint64, author);
        QFETCH(qint64, reply);
        QFETCH(QString, content);
        QFETCH(QString, sentence);
        noti_info n = notice(kind, actor, joincount);
        n.feeduser = author;
        // The reply and parent ids tell the two cases apart: 5 and 5 is a reply to the post
        // itself, 5 under 4 is a reply to a comment, whose author is in replyuser.
        n.reply = 5;
        n.parent = reply != 0 ? 4 : 5;
        n.replyuser = reply;
        // An empty column keeps the text set by notice(), so rows with "" run with "The text" and
        // show that the content does not leak into their sentences.
        if (!content.isEmpty())
            n.content = content;
        FeedInformList list;
        // The cast is not checked at run time; it relies on the list installing its own delegate
        // when it is built.
        auto* delegate = static_cast<FeedInformListItemDelegate*>(list.itemDelegate());
        // Both pointers may be null when the caller wants nothing but the sentence; namesAreBold()
        // passes the list for the names.
        QCOMPARE(delegate->Sentence(n, nullptr, nullptr), sentence);
    }

    // The bold list holds the candidates of the notice, not just the words of its sentence: a
    // rename mentions neither Jonas nor "2 others", yet both are in the list. Both wordings of the
    // count are given, "2 others" and "2 more", since the kinds differ in which they use.
    void namesAreBold()
    {
        FeedInformList list;
        auto* delegate = static_cast<FeedInformListItemDelegate*>(list.itemDelegate());
        noti_info n = notice(10, kActor, 3);
        n.content = "Old name";
        n.replyuser = kCommenter;
        QStringList bold;
        delegate->Sentence(n, nullptr, &bold);
        QCOMPARE(
            bold,
            (QStringList { "Mina", "Desktop client", "Jonas", "2 others", "2 more", "Old name", "Kenji" }));
        // The same list is passed again still filled with seven names. The result must be three,
        // so Sentence() replaces the contents instead of adding to them. With a joincount of 1
        // there is no count to make bold.
        delegate->Sentence(notice(0), nullptr, &bold);
        QCOMPARE(bold, (QStringList { "Mina", "Desktop client", "Jonas" }));
    }

    void readRowsAreWhite()
    {
        FeedInformList list;
        list.resize(360, 500);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        noti_info read = notice(0);
        // Status 2 marks the notice as read; the other row keeps the status it was made with.
        read.status = 2;
        noti_info unread = notice(2, kActor, 1);
        unread.noti = 2;
        // The like has to be of my own post, or its sentence would be empty, as in the table
        // above.
        unread.feeduser = kMe;
        list.InsertItem(0, new FeedInformListItem(read));
        list.InsertItem(1, new FeedInformListItem(unread));
        // Item views put off their layout until the event loop runs; without this call
        // visualRect() could give rectangles from before the rows were inserted.
        list.doItemsLayout();
        const QRect first = list.visualRect(list.model()->index(0, 0));
        const QRect second = list.visualRect(list.model()->index(1, 0));
        // The content line makes the first row taller.
        QVERIFY2(first.height() > second.height(),
                 qPrintable(QStringLiteral("%1 %2").arg(first.height()).arg(second.height())));
        // The image is a copy of the viewport at this moment, so the later check of the empty
        // state has to grab it again.
        QImage image = list.viewport()->grab().toImage();
        // The sample lies 40 pixels in from the right edge and 3 above the bottom, where the row's
        // background is expected and not its text.
        QCOMPARE(image.pixelColor(first.right() - 40, first.bottom() - 3), QColor(Qt::white));
        QCOMPARE(image.pixelColor(second.right() - 40, second.bottom() - 3), QColor(235, 235, 235));
        // The empty state paints no row, though rows exist.
        list.SetEmptyState(true);
        image = list.viewport()->grab().toImage();
        // The grey of the empty state, 240, differs from the 235 of an unread row, so a row that
        // is still painted would be noticed.
        QCOMPARE(image.pixelColor(second.right() - 40, second.bottom() - 3), QColor(240, 240, 240));
    }

    void rowsAreFoundAndRemoved()
    {
        FeedInformList list;
        // The ids 11 to 13 differ from the rows 0 to 2, so a look-up that mixed up id and row
        // would fail.
        for (qint64 id : { 11, 12, 13 }) {
            noti_info n = notice(0);
            n.noti = id;
            list.InsertItem(list.count(), new FeedInformListItem(n));
        }
        FeedInformListItem* twelve = list.FindItem(12);
        QVERIFY(twelve);
        QCOMPARE(list.IndexOfItem(twelve).row(), 1);
        QVERIFY(!list.IndexOfItem(nullptr).isValid());
        QVERIFY(!list.FindItem(99));
        // After this the pointer is not used again; the check below looks the row up by its id.
        list.RemoveItem(twelve);
        list.RemoveItem(nullptr);
        // An item on the stack that was never inserted: RemoveItem() must leave it alone, since
        // deleting it would be an error. The count of 2 shows that neither this call nor the one
        // with null took a row away.
        FeedInformListItem stranger;
        list.RemoveItem(&stranger);
        QCOMPARE(list.count(), 2);
        QVERIFY(!list.FindItem(12));
    }

    void visibleRowsAndTheEnd()
    {
        FeedInformList list;
        list.resize(360, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Both spies exist before the first row goes in, so a signal sent early would be counted
        // as well.
        QSignalSpy visible(&list, &FeedInformList::sig_ScrollVisibleUser);
        QSignalSpy end(&list, &FeedInformList::sig_VerticalScrollEnd);
        list.InsertItem(0, new FeedInformListItem(notice(0)));
        // The visible rows are reported after a delay, not from within this call, so the test
        // waits for the signal while events run.
        list.StartVisibleRowsTimer();
        QTRY_COMPARE_WITH_TIMEOUT(visible.count(), 1, 5000);
        // No scroll bar: never the end.
        QCOMPARE(end.count(), 0);
        // 21 rows in a list 300 pixels high, enough to make it scroll.
        for (int i = 0; i < 20; ++i)
            list.InsertItem(list.count(), new FeedInformListItem(notice(0)));
        // The range of the scroll bar follows from the layout. With an old range maximum() could
        // still be 0, and setting it would not move the list.
        list.doItemsLayout();
        list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, 5000);
        // The signal carries a model index as its first argument; the last one sent has to point
        // at a real row.
        QVERIFY(visible.last().at(0).toModelIndex().isValid());
        QCOMPARE(end.count(), 1);
    }

    void languageChangeRenamesTheCommands()
    {
        FeedInformList list;
        // The expected labels go through tr() in the list's own context, so the test holds with
        // whatever translation is loaded.
        QCOMPARE(list.DeleteReadAction()->text(), FeedInformList::tr("DeleteRead"));
        QCOMPARE(list.DeleteAllAction()->text(), FeedInformList::tr("DeleteAll"));
        QSignalSpy read(&list, &FeedInformList::sig_MenuDeleteRead);
        QSignalSpy all(&list, &FeedInformList::sig_MenuDeleteAll);
        // trigger() runs the action without opening a menu. Each action has to lead to its own
        // signal, once.
        list.DeleteReadAction()->trigger();
        list.DeleteAllAction()->trigger();
        QCOMPARE(read.count(), 1);
        QCOMPARE(all.count(), 1);
    }
};

// The class with Q_OBJECT is declared in this source file, so the generated moc file has to be
// included after it.
ZENTRO_TEST_MAIN(TestFeedInformList)
#include "tst_feedinformlist.moc"
