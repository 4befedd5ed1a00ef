// The notification centre's list on its own: what a row shows and how high
// it is, the category it keeps to, the lookups by id, the row menu by read
// filter (and a row removed while its menu is open), the close button and
// the double click's link; and the texts a notice is read into: the
// content's cut, the password links, the link by server index and the
// sign-on address.

#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "image/DpiScale.h"
#include "notify/ArimiListItem.h"
#include "notify/ArimiListItemDelegate.h"
#include "notify/ArimiListWidget.h"
#include "notify/ArimiWidget.h"
#include "notify/NoticeText.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <limits>

#include <functional>

namespace {

// Builds a displaytype 0 notice without links. A type of 1 makes the row count as read and 0 as
// unread; lookupsById and the menu tests rely on this. The id goes into the title, so id 7 reads
// "Notice 7".
system_notice_info notice(qint64 id, qint64 category = 1, const QString& content = QString(), int type = 0)
{
    system_notice_info n;
    n.notice = id;
    n.category = category;
    n.categoryname = QStringLiteral("Service");
    n.title = QStringLiteral("Notice %1").arg(id);
    n.content = content;
    n.displaytype = 0;
    n.type = type;
    n.created = 1766080800;
    return n;
}

// Turns the plain notice into one with an action: displaytype 1 and a single named link. The link
// list holds pairs of name and address, with the address second.
system_notice_info actionNotice(qint64 id, const QString& link)
{
    system_notice_info n = notice(id);
    n.displaytype = 1;
    n.url = { { QStringLiteral("Open"), link } };
    return n;
}

// A null entry stands for a separator in the list that MenuEntries returns, so it becomes "-" here
// and can be compared with the expected rows as text.
QStringList texts(const QList<QAction*>& entries)
{
    QStringList list;
    for (QAction* a : entries)
        list << (a ? a->text() : QStringLiteral("-"));
    return list;
}

// Runs when the next popup menu is up, with that menu; the timer ends
// itself then (the caller deletes one that saw no menu).
QTimer* onNextMenu(const std::function<void(QMenu*)>& handle)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    // The menu's exec runs a nested event loop inside the click that opened it, so code after the
    // click can't reach the open menu. A timer started beforehand still fires in that loop. It
    // polls every 10 ms, because the menu may not be visible at the first tick.
    QObject::connect(timer, &QTimer::timeout, [timer, handle] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        // Stopped before the handler runs, so that events processed inside the handler can't fire
        // it a second time. The deletion is deferred because the lambda now running, with its
        // captured handler, belongs to this timer's connection.
        timer->stop();
        timer->deleteLater();
        handle(menu);
    });
    timer->start();
    return timer;
}

// The menu's entries as they are shown: the list's texts in the catalogue.
QStringList shownEntries(const QStringList& sources)
{
    QStringList list;
    for (const QString& source : sources)
        list << ArimiListWidget::tr(source.toUtf8().constData());
    return list;
}

QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Chooses the entry as the keyboard does, so that the menu's exec returns it.
// A menu without it is closed, so the test fails instead of waiting on it.
bool choose(QMenu* menu, const QString& source)
{
    // The source text is looked up in ArimiListWidget's translation context, the same one
    // shownEntries uses, so the match holds in whichever language is loaded. The temporary from
    // toUtf8 lives to the end of the full expression, which covers the call.
    QAction* a = entry(menu, ArimiListWidget::tr(source.toUtf8().constData()));
    if (!a) {
        menu->close();
        return false;
    }
    menu->setActiveAction(a);
    QTest::keyClick(menu, Qt::Key_Return);
    return true;
}

// Collects the addresses handed to the shell while it is in scope. The recorder answers true to
// every request but notes OpenUrl targets alone. It captures this, so the destructor has to unset
// it before the log goes away.
struct ShellLog
{
    QStringList urls;
    ShellLog()
    {
        platform::SetShellRecorder([this](const platform::ShellRequest& r) {
            if (r.action == platform::ShellRequest::OpenUrl)
                urls << r.target;
            return true;
        });
    }
    ~ShellLog() { platform::SetShellRecorder({}); }
};

} // namespace

// The tests share one panel singleton and its list. It is created on first use in init and
// destroyed in cleanup, so rows and filters don't carry over from one data row to the next. The
// two config objects are made once and do last, so a test that changes them has to put the value
// back.
class TestArimiList : public QObject
{
    Q_OBJECT
    ArimiWidget* panel() { return ArimiWidget::instance(); }
    // Fetched through the panel on each call, not stored, since cleanup destroys the panel and a
    // kept pointer would dangle in the next test.
    ArimiListWidget* list() { return panel()->ListWidget(); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        // Parented to the test object, so both configs outlive the panels that are made and
        // destroyed between tests.
        new AppConfig(this);
        new GlobalConfig(this);
    }

    void init()
    {
        // Without servers the panel's requests are not sent: the list is the test's.
        panel()->OnFilterAllNotice();
        list()->clear();
        // Category 0 accepts notices of every category, so tests that don't set one can append
        // whatever they like.
        list()->SetCategory(0);
        panel()->resize(560, 700);
        panel()->show();
        // Row rectangles and clicks need a laid out, exposed window, so the test stops here if the
        // panel doesn't come up.
        QVERIFY(QTest::qWaitForWindowExposed(panel()));
        // Cleared once more after the show, so that each test counts its rows from zero.
        list()->clear();
    }

    void cleanup()
    {
        ArimiWidget::DestroyInstance();
        // Objects released with deleteLater are destroyed now, not in the middle of the next test,
        // where there may be no event loop turn to do it at a known point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- rows

    void categoryKeepsToItsOwn()
    {
        // With the list set to 5, the notice of category 6 is dropped on append, which leaves
        // notice 2 alone.
        list()->SetCategory(5);
        list()->AppendNotice(notice(1, 6));
        list()->AppendNotice(notice(2, 5));
        QCOMPARE(list()->count(), 1);
        QCOMPARE(list()->FirstNoticeId(), qint64(2));
        // Going back to 0 lets both categories in. Notice 3 is added at the end and notice 4 at
        // the front, so the order is 4, 2, 3.
        list()->SetCategory(0);
        list()->AppendNotice(notice(3, 6));
        list()->PrependNotice(notice(4, 5));
        QCOMPARE(list()->FirstNoticeId(), qint64(4));
        QCOMPARE(list()->LastNoticeId(), qint64(3));
        list()->clear();
        // An empty list answers 0 for both ends, so 0 can't serve as a real notice id.
        QCOMPARE(list()->FirstNoticeId(), qint64(0));
        QCOMPARE(list()->LastNoticeId(), qint64(0));
    }

    void rowHeights()
    {
        ArimiListItemDelegate* delegate = list()->Delegate();
        list()->AppendNotice(notice(1));
        list()->AppendNotice(notice(2, 1, QStringLiteral("One short line.")));
        // Replacing each "ww" by "w " keeps the length at 600 but gives 300 one-letter words. The
        // text then has places to break, and its line count depends on the width.
        list()->AppendNotice(
            notice(3, 1, QString(600, QLatin1Char('w')).replace(QStringLiteral("ww"), "w ")));
        const int width = list()->viewport()->width();
        // A notice without content has a fixed height; the other two rows grow from there with
        // their content.
        QCOMPARE(delegate->RowHeight(list()->ItemAt(0), width), DpiScaled(100));
        const int oneLine = delegate->RowHeight(list()->ItemAt(1), width);
        QVERIFY(oneLine > DpiScaled(120));
        const int wide = delegate->RowHeight(list()->ItemAt(2), width);
        QVERIFY(wide > oneLine);
        // Narrower, the long content wraps onto more lines; the short one does not.
        const int narrow = delegate->RowHeight(list()->ItemAt(2), width - 100);
        QVERIFY(narrow > wide);
        QCOMPARE(delegate->RowHeight(list()->ItemAt(1), width - 100), oneLine);
        // The view asks the same, and asks again after a width change.
        QCOMPARE(list()->visualItemRect(list()->item(2)).height(), wide);
        panel()->resize(panel()->width() - 100, panel()->height());
        // The new size may reach the view's layout through later events, so the comparison is
        // retried while events are processed. The expected height is recomputed each time from the
        // viewport's current width.
        QTRY_COMPARE(list()->visualItemRect(list()->item(2)).height(),
                     delegate->RowHeight(list()->ItemAt(2), list()->viewport()->width()));
        QVERIFY(list()->visualItemRect(list()->item(2)).height() > wide);
    }

    void lookupsById()
    {
        // Two rows share id 7 on purpose, and both start as read. The lookup takes the first
        // match, so marking 7 unread changes row 0 and leaves row 1 read.
        list()->AppendNotice(notice(7, 1, QString(), 1));
        list()->AppendNotice(notice(7, 1, QString(), 1));
        list()->AppendNotice(notice(5));
        QSignalSpy badge(list(), &ArimiListWidget::sig_updateArimiBadge);
        list()->MarkNoticeUnread(7);
        QVERIFY(!list()->ItemAt(0)->IsRead());
        QVERIFY(list()->ItemAt(1)->IsRead());
        QCOMPARE(badge.count(), 1);
        // An id that is not in the list changes nothing and must not announce a badge update, so
        // the count stays at 1.
        list()->MarkNoticeRead(99);
        QCOMPARE(badge.count(), 1);
        get_events_Ret::Event_Notice e;
        e.notice = 5;
        list()->MarkNoticeReadByEvent(&e);
        QVERIFY(list()->ItemAt(2)->IsRead());
        // The removed item leaves the list and passes to the caller, who has to delete it; the
        // unique_ptr does so here. For an unknown id the result is null.
        std::unique_ptr<ArimiListItem> taken(list()->RemoveNoticeByEvent(&e));
        QVERIFY(taken);
        QCOMPARE(taken->NoticeId(), qint64(5));
        QCOMPARE(list()->count(), 2);
        e.notice = 99;
        QVERIFY(!list()->RemoveNoticeByEvent(&e));
        // One signal came from marking 7 unread. The read event, the removal and the removal that
        // found nothing add two more between them.
        QCOMPARE(badge.count(), 3);
    }

    // ---- the row menu

    void menuEntriesByReadFilter_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("entries");
        // The filter is -1 for all, 1 for read and 0 for unread. The first entry offers the
        // opposite of the row's state and the delete entry is worded after the filter. Under the
        // read filter there is nothing left to mark, so "Read all notifications" and its separator
        // are absent.
        QTest::newRow("all, unread row")
            << -1 << false
            << QStringList { "Change to read notification", "-", "Delete all notifications", "-",
                             "Read all notifications" };
        QTest::newRow("all, read row")
            << -1 << true
            << QStringList { "Change to unread notification", "-", "Delete all notifications", "-",
                             "Read all notifications" };
        QTest::newRow("read only") << 1 << true
                                   << QStringList { "Change to unread notification", "-",
                                                    "Delete read notifications" };
        QTest::newRow("unread only") << 0 << false
                                     << QStringList { "Change to read notification", "-",
                                                      "Delete unread notifications", "-",
                                                      "Read all notifications" };
    }

    void menuEntriesByReadFilter()
    {
        QFETCH(int, filter);
        QFETCH(bool, read);
        QFETCH(QStringList, entries);
        // The click further down passes no filter, so the panel itself has to be switched. A
        // filter of -1 needs no call, because init has already chosen all notices.
        if (filter == 0)
            panel()->OnFilterUnreadNotice();
        else if (filter == 1)
            panel()->OnFilterReadNotice();
        list()->AppendNotice(notice(3, 1, QString(), read ? 1 : 0));
        entries = shownEntries(entries);
        QCOMPARE(texts(list()->MenuEntries(read, filter)), entries);
        // The menu a right click opens is that one.
        QStringList shown;
        onNextMenu([&shown](QMenu* menu) {
            shown = texts(menu->actions());
            // In a real menu a separator is an action with empty text. Empty strings become "-" so
            // that both ways of reading the menu compare with the same expected list.
            shown.replaceInStrings(QRegularExpression("^$"), "-");
            menu->close();
        });
        QTest::mouseClick(list()->viewport(), Qt::RightButton, Qt::NoModifier,
                          list()->visualItemRect(list()->item(0)).center());
        QCOMPARE(shown, entries);
    }

    void bulkEntriesAskFirst_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("signal"); // "" for none
        // The number after "delete" is the mode sent with the signal, which is one more than the
        // filter: -1 gives 0, 0 gives 1 and 1 gives 2.
        QTest::newRow("delete all, yes")
            << -1 << "Delete all notifications" << int(QMessageBox::Yes) << "delete 0";
        QTest::newRow("delete all, no") << -1 << "Delete all notifications" << int(QMessageBox::No) << "";
        QTest::newRow("delete all, closed")
            << -1 << "Delete all notifications" << int(QMessageBox::Cancel) << "";
        QTest::newRow("delete read") << 1 << "Delete read notifications" << int(QMessageBox::Yes)
                                     << "delete 2";
        QTest::newRow("delete unread")
            << 0 << "Delete unread notifications" << int(QMessageBox::Yes) << "delete 1";
        QTest::newRow("read all") << -1 << "Read all notifications" << int(QMessageBox::Yes) << "read all";
    }

    void bulkEntriesAskFirst()
    {
        QFETCH(int, filter);
        QFETCH(QString, chosen);
        QFETCH(int, answer);
        QFETCH(QString, signal);
        if (filter == 0)
            panel()->OnFilterUnreadNotice();
        else if (filter == 1)
            panel()->OnFilterReadNotice();
        list()->AppendNotice(notice(3));
        QStringList heard;
        // Each signal adds two strings, its kind and its category. The category is "0" in all
        // these rows, as set in init, so "delete all, yes" must leave exactly "delete 0" and "0".
        connect(list(), &ArimiListWidget::sig_deleteNotices, this, [&heard](quint64 category, int mode) {
            heard << QStringLiteral("delete %1").arg(mode) << QString::number(category);
        });
        connect(list(), &ArimiListWidget::sig_readNotices, this, [&heard](quint64 category) {
            heard << QStringLiteral("read all") << QString::number(category);
        });
        MsgBox::ClearShownBoxes();
        // The answer is queued before the click, since the menu, the choice and the question all
        // take place before mouseClick returns.
        MsgBox::AnswerNext(answer);
        // QVERIFY returns from the lambda, not from the test. A missing entry is recorded as a
        // failure, and the checks after the click still run.
        onNextMenu([chosen](QMenu* menu) { QVERIFY(choose(menu, chosen)); });
        QTest::mouseClick(list()->viewport(), Qt::RightButton, Qt::NoModifier,
                          list()->visualItemRect(list()->item(0)).center());
        // One question is asked whatever the answer is. Anything but Yes, closing the box
        // included, must leave heard empty.
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(heard, (signal.isEmpty() ? QStringList() : QStringList { signal, "0" }));
    }

    // The menu runs its own loop: a removed-notice event in it deletes the
    // row, and the choice still names the notice, with no row to touch.
    void rowRemovedWhileItsMenuIsOpen()
    {
        list()->AppendNotice(notice(11));
        list()->AppendNotice(notice(12));
        QSignalSpy read(list(), &ArimiListWidget::sig_readNotice);
        // The click lands on row 0, notice 11. Its row is removed through the panel while the menu
        // is up, and only then is the entry chosen, so the list has to work from the id and not
        // from the item it was opened on.
        onNextMenu([this](QMenu* menu) {
            get_events_Ret::Event_Notice e;
            e.notice = 11;
            panel()->OnEventRemoveNotice(&e);
            QVERIFY(choose(menu, "Change to read notification"));
        });
        QTest::mouseClick(list()->viewport(), Qt::RightButton, Qt::NoModifier,
                          list()->visualItemRect(list()->item(0)).center());
        QCOMPARE(list()->count(), 1);
        // Notice 12 is now row 0, where 11 used to be. The signal must still carry 11; a choice
        // resolved by row position would name 12.
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.first().first().value<quint64>(), quint64(11));
    }

    void rightClickOnEmptySpaceOpensNothing()
    {
        list()->AppendNotice(notice(1));
        bool opened = false;
        QTimer* watch = onNextMenu([&opened](QMenu* menu) {
            opened = true;
            menu->close();
        });
        // The single row sits at the top of the list, so a point 5 pixels above the viewport's
        // bottom edge has no row under it.
        QTest::mouseClick(list()->viewport(), Qt::RightButton, Qt::NoModifier,
                          QPoint(10, list()->viewport()->height() - 5));
        // A menu runs inside the click: had one opened, it was seen before this.
        QVERIFY(!opened);
        // No menu appeared, so the timer is still running and would catch a menu in a later test.
        // Had one appeared, the check above would have returned first, so the timer isn't deleted
        // twice.
        delete watch;
    }

    void closeButtonDeletesWithoutAsking()
    {
        list()->AppendNotice(notice(21));
        QSignalSpy removed(list(), &ArimiListWidget::sig_deleteNotice);
        const QRect row = list()->visualItemRect(list()->item(0));
        // Both rectangles are in viewport coordinates, so the button's centre can be clicked as it
        // is; the cursor position needs mapping to the screen.
        const QPoint close = list()->Delegate()->CloseButtonRect(row).center();
        QCursor::setPos(list()->viewport()->mapToGlobal(close));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, close);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<quint64>(), quint64(21));
        // The same click in the middle of the row must not count as the close button, so the
        // signal count stays at 1.
        QCursor::setPos(list()->viewport()->mapToGlobal(row.center()));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QCOMPARE(removed.count(), 1);
    }

    // ---- the double click

    void doubleClickOpensAnActionLink_data()
    {
        QTest::addColumn<int>("displaytype");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<int>("reads");
        // The last column counts read signals: 1 for an unread notice and 0 for one already read.
        // Reading doesn't depend on the link, so a refused, empty or ignored link still marks the
        // notice as read.
        QTest::newRow("action, unread") << 1 << 0 << "https://zentro.example/approvals/7"
                                        << QStringList { "https://zentro.example/approvals/7" } << 1;
        QTest::newRow("action, read") << 1 << 1 << "https://zentro.example/approvals/7"
                                      << QStringList { "https://zentro.example/approvals/7" } << 0;
        // Outside the QB edition a password page opens plainly, without a token.
        QTest::newRow("password page") << 1 << 0 << "https://zentro.example/password/reset?u=1"
                                       << QStringList { "https://zentro.example/password/reset?u=1" } << 1;
        QTest::newRow("script refused") << 1 << 0 << "javascript:alert(1)" << QStringList() << 1;
        QTest::newRow("empty link") << 1 << 0 << "" << QStringList() << 1;
        QTest::newRow("plain notice") << 0 << 0 << "https://zentro.example/approvals/7" << QStringList() << 1;
    }

    void doubleClickOpensAnActionLink()
    {
        QFETCH(int, displaytype);
        QFETCH(int, type);
        QFETCH(QString, link);
        QFETCH(QStringList, opened);
        QFETCH(int, reads);
        // Created before the click, so that an opened address is recorded instead of going to the
        // desktop.
        ShellLog shell;
        system_notice_info n = actionNotice(31, link);
        n.displaytype = displaytype;
        n.type = type;
        list()->AppendNotice(n);
        QSignalSpy read(list(), &ArimiListWidget::sig_readNotice);
        const QPoint middle = list()->visualItemRect(list()->item(0)).center();
        // A real double click begins with a single press and release, so both are sent. An unread
        // notice must still give one read signal over the whole sequence, not two.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
        QCOMPARE(shell.urls, opened);
        QCOMPARE(read.count(), reads);
    }

    // ---- the texts a notice is read into

    void contentCut_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("shown");
        const QString a1024(1024, QLatin1Char('a'));
        QTest::newRow("1024 bytes") << a1024 << a1024;
        // The limit is counted in UTF-8 bytes of the content, and the " ..." comes on top of it:
        // 1025 bytes become 1024 plus the mark.
        QTest::newRow("1025 bytes") << a1024 + "b" << a1024 + " ...";
        const QString u(512, QChar(0xfc)); // two bytes each
        QTest::newRow("two-byte characters, whole") << u << u;
        // The text is 1 + 512 * 2 = 1025 bytes, and byte 1024 falls inside the last character.
        // That character goes whole, which leaves 1 + 511 * 2 = 1023 bytes.
        QTest::newRow("two-byte character across the edge") << "a" + u << "a" + u.left(511) + " ...";
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // four bytes, two units
        // 1022 + 4 = 1026 bytes. Two bytes of the emoji would fit, but half of it is no character,
        // so the cut moves back to 1022.
        QTest::newRow("emoji across the edge")
            << QString(1022, QLatin1Char('a')) + face << QString(1022, QLatin1Char('a')) + " ...";
        QTest::newRow("emoji that fits")
            << QString(1020, QLatin1Char('a')) + face << QString(1020, QLatin1Char('a')) + face;
        QTest::newRow("empty") << ""
                               << "";
    }

    void contentCut()
    {
        QFETCH(QString, content);
        QFETCH(QString, shown);
        const QString cut = ShortenNoticeContent(content);
        QCOMPARE(cut, shown);
        // The mark is four characters long, so size - 4 is the length of the kept text and size -
        // 5 the index of its last unit. A high surrogate there would mean the cut had split a
        // pair.
        if (cut != content) {
            QVERIFY(cut.left(cut.size() - 4).toUtf8().size() <= kNoticeContentBytes);
            QVERIFY(!cut.at(cut.size() - 5).isHighSurrogate());
        }
    }

    void passwordLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("password");
        QTest::newRow("reset") << "https://h/password/reset?x" << true;
        QTest::newRow("unlock") << "https://h/account/password/unlock" << true;
        // The match is case sensitive, so this spelling is treated as an ordinary link.
        QTest::newRow("other case") << "https://h/Password/Reset" << false;
        QTest::newRow("plain") << "https://h/approvals/1" << false;
        QTest::newRow("empty") << "" << false;
    }

    void passwordLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, password);
        QCOMPARE(ArimiWidget::IsPasswordLink(link), password);
    }

    void linkByServerIndex()
    {
        system_notice_info n = notice(1);
        n.url = { { "a", "https://first" }, { "b", "https://second" } };
        QCOMPARE(NoticeLink(n, 0), QString("https://first"));
        QCOMPARE(NoticeLink(n, 1), QString("https://second"));
        // An index outside the list, above or below, gives an empty string and not the nearest
        // link.
        QCOMPARE(NoticeLink(n, 2), QString());
        QCOMPARE(NoticeLink(n, -1), QString());
        // No address list chose an index: the first link.
        AppConfig::instance()->serverIndex = -1;
        QCOMPARE(ArimiListWidget::LinkIndex(), 0);
        AppConfig::instance()->serverIndex = 1;
        QCOMPARE(ArimiListWidget::LinkIndex(), 1);
        // The config is shared by the whole run, so the index goes back to -1, where the first
        // link is used.
        AppConfig::instance()->serverIndex = -1;
    }

    // The creation time is read whole: its low 32 bits would date it 1992.
    void dateTakesAll64Bits()
    {
        // Cut to 32 bits this becomes 5000000000 - 4294967296 = 705032704, which falls in May
        // 1992. Both dates lie well inside their year, so the local time zone can't change the
        // year shown.
        const qint64 created = 5000000000; // 2128-06-11 UTC
        QVERIFY2(NoticeDateText(created).contains("2128"), qPrintable(NoticeDateText(created)));
        QVERIFY(!NoticeDateText(created).contains("1992"));
    }

    // What the Notices badge reads out of the count reply.
    void noticeNewCount_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("a count") << QByteArray(R"({"count":7})") << 7;
        QTest::newRow("none new") << QByteArray(R"({"count":0})") << 0;
        // Inside a JSON object, a count that is missing, negative, fractional or not a number
        // reads as 0. A body that is no object, or doesn't parse, gives -1, which keeps a bad
        // reply apart from "none new".
        QTest::newRow("no count") << QByteArray(R"({"other":3})") << 0;
        QTest::newRow("negative") << QByteArray(R"({"count":-4})") << 0;
        QTest::newRow("fractional") << QByteArray(R"({"count":2.5})") << 0;
        QTest::newRow("a text") << QByteArray(R"({"count":"5"})") << 0;
        // The value is clamped, because converting a double beyond the int range to int is
        // undefined behaviour.
        QTest::newRow("past the int range")
            << QByteArray(R"({"count":1e300})") << std::numeric_limits<int>::max();
        QTest::newRow("an array") << QByteArray("[1]") << -1;
        QTest::newRow("broken") << QByteArray(R"({"count":)") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }

    void noticeNewCount()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        QCOMPARE(ReadNoticeNewCount(body), count);
    }

    void signOnAddress_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("link");
        QTest::newRow("plain") << "tok123"
                               << "https://zentro.example/password/reset";
        QTest::newRow("query and fragment") << "tok"
                                            << "https://h/password/reset?a=1&b=2#top";
        QTest::newRow("a link that tries a parameter") << "tok"
                                                       << "x&redirect_to=https://evil.example";
        QTest::newRow("token with a slash and a question mark") << "to/k?en"
                                                                << "https://h/password/unlock";
        QTest::newRow("spaces and plus") << "t+k"
                                         << "https://h/p?q=a b+c";
    }

    void signOnAddress()
    {
        QFETCH(QString, token);
        QFETCH(QString, link);
        const QString address = NoticeSsoAddress("https://qb.example:8443/admin", token, link);
        // Strict mode refuses characters that should have been encoded, such as a bare space,
        // where the default tolerant mode would quietly repair them.
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(address));
        QCOMPARE(url.host(), QString("qb.example"));
        QCOMPARE(url.port(), 8443);
        // The token is the last path segment. Decoded, it must come back unchanged, even for
        // "to/k?en".
        QCOMPARE(url.path(QUrl::FullyDecoded), "/admin/sso/" + token);
        // Counted in the encoded path, the slashes are those of /admin, /sso and the token's own
        // segment. A slash inside the token has to be written as %2F, or there would be four.
        QCOMPARE(url.path(QUrl::FullyEncoded).count('/'), 3);
        const QUrlQuery query(url);
        // The "&" and "#" of the link have to be encoded too. Left bare, "x&redirect_to=..." would
        // give two items, and "#top" would end up as the address's fragment.
        QCOMPARE(query.queryItems().size(), 1);
        // QUrlQuery doesn't read "+" as a space, so the link "a b+c" has to come back with both
        // characters as they were.
        QCOMPARE(query.queryItemValue("redirect_to", QUrl::FullyDecoded), link);
        QVERIFY(url.fragment().isEmpty());
        // Without a base address or without a token there is no sign-on address, and the result is
        // empty.
        QCOMPARE(NoticeSsoAddress(QString(), token, link), QString());
        QCOMPARE(NoticeSsoAddress("https://qb.example/admin", QString(), link), QString());
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it.
ZENTRO_TEST_MAIN(TestArimiList)
#include "tst_arimilist.moc"
