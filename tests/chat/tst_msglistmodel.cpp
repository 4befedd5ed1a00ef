// The chat message model: row bounds and announcements, lookups by id
// (also after a record's id changed through its pointer), the bulk page
// insert, and the copy texts of every kind (honorifics, the 500-name cap).

#include "ChatListKit.h"
#include "TestMain.h"
#include "common/NameTexts.h"

#include <QSignalSpy>

using namespace chatkit;

namespace {

// What the catalogue puts after a name in the notices, if anything.
QString sir()
{
    return MsgListModel::NameSuffix();
}

// Goes through DateTimeText instead of a fixed string, so the expected lines don't depend on the
// machine's time zone.
QString dateOf(qint64 created)
{
    return DateTimeText(created);
}

// On an empty model row r gets the id 100 + r, so the ids left after a removal tell which of the
// first rows survived.
void fill(MsgListModel& model, int count)
{
    for (int i = 0; i < count; ++i)
        model.AppendMessage(text(100 + i, kOther, QStringLiteral("row %1").arg(i)));
}

// Lists the ids, not the texts. The narrowing to int is fine for the small ids that fill gives
// out.
QVector<int> contentsOf(const MsgListModel& model)
{
    QVector<int> list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << int(model.MessageAtRow(row)->msg);
    return list;
}

} // namespace

// Each test works on a model of its own; the users and the configuration set up in initTestCase
// are the only things they share.
class TestMsgListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // Empties the pool first, so that the names written out in the expected texts can come
        // only from the kit's users.
        TeamPool::instance()->ClearAll();
        addEveryKindUsers();
    }

    void removeRowsBounds_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QVector<int>>("left");
        // The last two columns hold the first and last row that rowsRemoved should announce. For
        // refused calls they are -1 and not read.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("to the end with -1") << 2 << -1 << true << QVector<int> { 100, 101 } << 2 << 4;
        // Starting at 3, a count of 10 would reach row 12; it is cut to the last row, so rows 3
        // and 4 go.
        QTest::newRow("past the end") << 3 << 10 << true << QVector<int> { 100, 101, 102 } << 3 << 4;
        QTest::newRow("one in the middle") << 1 << 1 << true << QVector<int> { 100, 102, 103, 104 } << 1 << 1;
        QTest::newRow("row = count") << 5 << 1 << false << QVector<int> { 100, 101, 102, 103, 104 } << -1
                                     << -1;
        QTest::newRow("negative row")
            << -1 << 1 << false << QVector<int> { 100, 101, 102, 103, 104 } << -1 << -1;
        QTest::newRow("count 0") << 0 << 0 << false << QVector<int> { 100, 101, 102, 103, 104 } << -1 << -1;
    }

    void removeRowsBounds()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, done);
        QFETCH(QVector<int>, left);
        QFETCH(int, first);
        QFETCH(int, last);
        MsgListModel model;
        fill(model, 5);
        // Created after fill, with the rows already in place, so it sees only the call under test.
        // In the signal's arguments 0 is the parent, 1 the first row and 2 the last.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QCOMPARE(model.removeRows(row, count), done);
        QCOMPARE(contentsOf(model), left);
        if (done) {
            QCOMPARE(removed.count(), 1);
            QCOMPARE(removed.at(0).at(1).toInt(), first);
            QCOMPARE(removed.at(0).at(2).toInt(), last);
        } else {
            // A refused call must announce nothing, or an attached view would drop rows that the
            // model still has.
            QCOMPARE(removed.count(), 0);
        }
    }

    void removeFromEmpty()
    {
        MsgListModel model;
        QVERIFY(!model.removeRows(0, 1));
        QVERIFY(!model.RemoveAllRows());
        QVERIFY(!model.RemoveRowAt(0));
    }

    void insertRowsBounds()
    {
        // A negative row, one past the end and the row count itself all come out the same: the new
        // rows are appended, and the signal names the rows really used, 3 and 4, not the one asked
        // for.
        for (int at : { -1, 5, 3 }) {
            MsgListModel model;
            fill(model, 3);
            QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
            QVERIFY(model.insertRows(at, 2));
            QCOMPARE(model.rowCount(), 5);
            QCOMPARE(inserted.count(), 1);
            QCOMPARE(inserted.at(0).at(1).toInt(), 3);
            QCOMPARE(inserted.at(0).at(2).toInt(), 4);
            // The new rows are blank records of type 0, and such a record has an empty copy text.
            QCOMPARE(model.MessageAtRow(3)->type, 0);
            QCOMPARE(model.data(model.index(4), Qt::DisplayRole).toString(), QString());
            // A count of zero or less is refused, unlike an odd row number, which is corrected.
            QVERIFY(!model.insertRows(0, 0));
            QVERIFY(!model.insertRows(0, -1));
        }
    }

    void rowAccessBounds()
    {
        MsgListModel model;
        QVERIFY(!model.MessageAtRow(0));
        QVERIFY(!model.LastRowMessage());
        fill(model, 2);
        QVERIFY(!model.MessageAtRow(-1));
        QVERIFY(!model.MessageAtRow(2));
        QVERIFY(model.MessageAtRow(1));
        QVERIFY(!model.MessageAt(QModelIndex()));
        // index(7) on two rows gives an invalid index, so this covers data() for a row that
        // doesn't exist; the next line covers a role the model doesn't serve.
        QVERIFY(!model.data(model.index(7), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(0), Qt::DecorationRole).isValid());
        // Only the message role can be written. Trying the text role on a good row and the message
        // role on a bad one checks the two conditions apart.
        QVERIFY(!model.setData(model.index(0), QVariant(), Qt::DisplayRole));
        QVERIFY(!model.setData(model.index(9), QVariant(), MsgListModel::MsgInfoRole));
        QCOMPARE(model.LastRowMessage()->msg, qint64(101));
    }

    void dataIsACopy()
    {
        MsgListModel model;
        model.AppendMessage(text(5, kOther, QStringLiteral("original")));
        // data() hands out the record by value, so editing it changes nothing in the model.
        // Changes in place go through the pointers from MessageAtRow, MessageAt or FindMessage.
        msg_info copy = model.data(model.index(0), MsgListModel::MsgInfoRole).value<msg_info>();
        copy.content = QStringLiteral("changed");
        QCOMPARE(model.MessageAtRow(0)->content, QStringLiteral("original"));
        // A value of another type gives a default record.
        QVERIFY(model.setData(model.index(0), QVariant(42), MsgListModel::MsgInfoRole));
        QCOMPARE(model.MessageAtRow(0)->type, 0);
        QCOMPARE(model.MessageAtRow(0)->msg, qint64(0));
    }

    void findById()
    {
        MsgListModel model;
        model.AppendMessage(line(MsgKind::DateLine, QStringLiteral("today")));
        model.AppendMessage(text(7, kOther, QStringLiteral("a")));
        model.AppendMessage(text(8, kOther, QStringLiteral("b")));
        model.AppendMessage(text(7, kOther, QStringLiteral("again")));
        // An id of 0 stands for no message and is not searched for, even with rows in the model.
        QVERIFY(!model.FindMessage(0));
        QVERIFY(!model.IndexOfMessage(0).isValid());
        // Rows 1 and 3 share the id 7, and the upper one wins.
        QCOMPARE(model.FindMessage(7)->content, QStringLiteral("a"));
        QCOMPARE(model.IndexOfMessage(8).row(), 2);
        QVERIFY(!model.FindMessage(9));
        // A row being sent gets its server id through its pointer.
        msg_info* sending = model.FindMessage(8);
        // The model isn't told of this change, so a lookup can't rely on a remembered id without
        // checking it against the record: 8 must be gone and 900 found in the same row.
        sending->msg = 900;
        QVERIFY(!model.FindMessage(8));
        QCOMPARE(model.IndexOfMessage(900).row(), 2);
        model.RemoveRowAt(1);
        QCOMPARE(model.FindMessage(7)->content, QStringLiteral("again"));
        // Removing row 1 moves the second message with id 7 from row 3 up to row 2, so remembered
        // rows have to follow a removal too.
        QCOMPARE(model.IndexOfMessage(7).row(), 2);
        model.RemoveAllRows();
        QVERIFY(!model.FindMessage(7));
    }

    void firstAndLastMessages()
    {
        MsgListModel model;
        model.AppendMessage(line(MsgKind::LoadMore, QString()));
        model.AppendMessage(notice(MsgKind::Invite, kOther, { 1011 }));
        model.AppendMessage(text(3, kOther, QStringLiteral("x")));
        model.AppendMessage(notice(MsgKind::Exit, 1012, {}));
        model.AppendMessage(line(MsgKind::Notice, QStringLiteral("n")));
        // With false only the text counts here; with true the invite and exit notices do as well.
        // The load-more row and the closing notice line are passed over both ways, while
        // LastRowMessage takes the last row whatever its kind.
        QCOMPARE(model.FirstMessage(false)->msg, qint64(3));
        QCOMPARE(model.FirstMessage(true)->type, int(MsgKind::Invite));
        QCOMPARE(model.LastMessage(false)->msg, qint64(3));
        QCOMPARE(model.LastMessage(true)->type, int(MsgKind::Exit));
        QCOMPARE(model.LastRowMessage()->type, int(MsgKind::Notice));
    }

    void pageInsertedInOneBlock()
    {
        MsgListModel model;
        fill(model, 3);
        QVector<msg_info> page;
        // The page has the ids 10 to 59, clear of the 100 to 102 already there, so the lookups
        // below have one answer each.
        for (int i = 0; i < 50; ++i)
            page << text(10 + i, kOther, QStringLiteral("old %1").arg(i));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        const QModelIndex first = model.InsertMessages(0, std::move(page));
        QCOMPARE(first.row(), 0);
        // One signal for all fifty rows lets an attached view take the page in at once instead of
        // row by row.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(2).toInt(), 49);
        QCOMPARE(model.rowCount(), 53);
        QCOMPARE(model.IndexOfMessage(10).row(), 0);
        // Id 101 was in row 1 and moves down by the fifty new rows to 51, so a row remembered from
        // before the insert would be wrong.
        QCOMPARE(model.IndexOfMessage(101).row(), 51);
    }

    void textLines()
    {
        const QString date = dateOf(kCreated);
        QCOMPARE(MsgListModel::TextMessageLine(text(1, kOther, QStringLiteral("Hello"))),
                 QStringLiteral("[Jonas Weber] [%1] Hello").arg(date));
        QCOMPARE(MsgListModel::TextMessageLine(cut(2, kOther, QStringLiteral("The head"), 900)),
                 QStringLiteral("[Jonas Weber] [%1] The head...").arg(date));
        // A reference written as #{9002} is copied as #9002, without the braces.
        QCOMPARE(MsgListModel::TextMessageLine(text(3, kMe, QStringLiteral("See #{9002} and #{17}"))),
                 QStringLiteral("[Alex Morgan] [%1] See #9002 and #17").arg(date));
        // An unknown sender has the organisation cache's stand-in name.
        QCOMPARE(MsgListModel::TextMessageLine(text(4, 4242, QStringLiteral("?"))),
                 QStringLiteral("[%1] [%2] ?").arg(TeamPool::instance()->GetUserName(kTeam, 4242), date));
    }

    void otherLines()
    {
        const QString date = dateOf(kCreated);
        // The size goes through FileSizeText, so this checks how the line is put together and not
        // how a size is written.
        QCOMPARE(MsgListModel::FileMessageLine(file(5, kOther, QStringLiteral("a.pdf"), 482133)),
                 QStringLiteral("[Jonas Weber] [%1] %2 (a.pdf) (%3)")
                     .arg(date, MsgListModel::tr("File"), FileSizeText(482133)));
        QCOMPARE(MsgListModel::DeletedMessageLine(deleted(6, kMe)),
                 QStringLiteral("[Alex Morgan] [%1] %2").arg(date, MsgListModel::DeletedMessageText()));
        QCOMPARE(MsgListModel::DeletedMessageText(), MsgListModel::tr("This message has been deleted."));
        QCOMPARE(MsgListModel::DeletedVoteText(), MsgListModel::tr("Deleted votes."));
    }

    void inviteAndExitTexts()
    {
        const QString s = sir();
        // Each invited name carries the suffix, and so does the inviter's. The single arg(s) fills
        // all three %1 at once.
        QCOMPARE(MsgListModel::InviteNoticeText(notice(MsgKind::Invite, kOther, { 1011, 1012, 1004 })),
                 MsgListModel::tr("%0 invite %1.")
                     .arg(QStringLiteral("Jonas Weber") + s,
                          QStringLiteral("Kenji Tanaka%1, Sofia Lindqvist%1, Priya Natarajan%1").arg(s)));
        // An empty user list means that the person left alone, so only the one name appears.
        QCOMPARE(MsgListModel::ExitNoticeText(notice(MsgKind::Exit, 1012, {})),
                 MsgListModel::tr("%0 quit.").arg(QStringLiteral("Sofia Lindqvist") + s));
        // C banished A and B: the honorific after C and after B only.
        QCOMPARE(
            MsgListModel::ExitNoticeText(notice(MsgKind::Exit, 1011, { 1011, 1012 }, kOther)),
            MsgListModel::tr("%0 banish %1.")
                .arg(QStringLiteral("Jonas Weber") + s, QStringLiteral("Kenji Tanaka, Sofia Lindqvist") + s));
        // English puts nothing after the names.
        QCOMPARE(MsgListModel::InviteNoticeText(notice(MsgKind::Invite, kOther, { 1011, 1012 })),
                 QStringLiteral("Jonas Weber invited Kenji Tanaka, Sofia Lindqvist."));
    }

    void inviteCap_data()
    {
        QTest::addColumn<int>("count");
        // 500 and 501 sit on either side of the cap; at 501 the notice has to end with "1 more".
        QTest::newRow("500 users: all listed") << 500;
        QTest::newRow("501 users: 500 and 1 other") << 501;
        QTest::newRow("1200 users: 500 and 700 others") << 1200;
    }

    void inviteCap()
    {
        QFETCH(int, count);
        QVector<qint64> users;
        // Two ids in turn fill the list, so the same person appears many times over and still
        // takes a place each time: the cap counts entries, not people.
        for (int i = 0; i < count; ++i)
            users << (i % 2 ? 1011 : 1012);
        // The namespace is needed because the local variable notice is already in scope here and
        // hides the kit's function.
        const QString notice
            = MsgListModel::InviteNoticeText(chatkit::notice(MsgKind::Invite, kOther, users));
        const int listed = qMin(count, 500);
        QStringList names;
        for (int i = 0; i < listed; ++i)
            names << (i % 2 ? QStringLiteral("Kenji Tanaka") : QStringLiteral("Sofia Lindqvist")) + sir();
        const QString inviter = QStringLiteral("Jonas Weber") + sir();
        const QString list = names.join(QStringLiteral(", "));
        const QString want = count > 500
            ? QStringLiteral("%1 invited %2 and %3 more.").arg(inviter, list, QString::number(count - 500))
            : QStringLiteral("%1 invited %2.").arg(inviter, list);
        QCOMPARE(notice, want);
    }

    void copyTextOfEveryKind()
    {
        // Works out the expected text with the function that belongs to each kind, then asks for
        // it in two ways, by data() and by CopyText, which have to agree.
        for (const Named& n : everyKind()) {
            const msg_info& m = n.record;
            QString want;
            switch (m.type) {
            case MsgKind::Text:
                want = MsgListModel::TextMessageLine(m);
                break;
            case MsgKind::File:
                want = MsgListModel::FileMessageLine(m);
                break;
            case MsgKind::Invite:
                want = MsgListModel::InviteNoticeText(m);
                break;
            case MsgKind::Exit:
                want = MsgListModel::ExitNoticeText(m);
                break;
            case MsgKind::Deleted:
                want = MsgListModel::DeletedMessageLine(m);
                break;
            case MsgKind::DateLine:
            case MsgKind::Notice:
            case MsgKind::ReadMarker:
                want = m.content;
                break;
            // Kinds not named above are expected to have an empty copy text.
            default:
                break;
            }
            MsgListModel model;
            model.AppendMessage(m);
            QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), want);
            QCOMPARE(MsgListModel::CopyText(m), want);
            // Only the load-more row may be without a copy text. A new kind in the kit's list that
            // falls through to the default fails here until it gets a case above.
            if (m.type != MsgKind::LoadMore)
                QVERIFY2(!want.isEmpty(), qPrintable(n.name));
        }
        // Server kinds without a meaning have no copy text.
        msg_info odd = text(1, kOther, QStringLiteral("six"));
        // The record still has a sender and a text, so it is the type alone that leaves the copy
        // text empty.
        odd.type = 6;
        QCOMPARE(MsgListModel::CopyText(odd), QString());
    }
};

ZENTRO_TEST_MAIN(TestMsgListModel)
#include "tst_msglistmodel.moc"
