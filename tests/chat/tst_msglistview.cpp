// The chat list view with QTest input: a click against a drag at 9 and 10
// pixels, text selection inside one bubble, the menu entries by sender, kind
// and room state, the keys, the second of rest before the visible rows load,
// and links and bot buttons that open only through the checked ways.

#include "ChatListKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "app/GlobalConfig.h"
#include "chat/ChattingDlg.h"
#include "chat/LongMsgView.h"
#include "chat/MsgListItemDelegate.h"
#include "chat/RoomListDlg.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/MsgBox.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>

using namespace chatkit;

namespace {

void send(QWidget* target, QEvent::Type type, const QPoint& point, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, target->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void press(MsgListView& view, const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
{
    send(view.viewport(), QEvent::MouseButtonPress, point, button, button);
}

void dragTo(MsgListView& view, const QPoint& point)
{
    send(view.viewport(), QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
}

void release(MsgListView& view, const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
{
    send(view.viewport(), QEvent::MouseButtonRelease, point, button, Qt::NoButton);
}

void click(MsgListView& view, const QPoint& point)
{
    press(view, point);
    release(view, point);
}

// The events that wake a widget and those under it: paints, layouts,
// timers and the calls queued to it.
struct WakeUps : QObject
{
    QWidget* root;
    QMap<QEvent::Type, int> counts;

    explicit WakeUps(QWidget* watched) : root(watched) { qApp->installEventFilter(this); }
    ~WakeUps() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::LayoutRequest:
        case QEvent::Timer:
        case QEvent::MetaCall: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && (widget == root || root->isAncestorOf(widget)))
                ++counts[event->type()];
            break;
        }
        default:
            break;
        }
        return false;
    }

    // "type: count" for each kind that came, for a readable failure.
    QString text() const
    {
        QStringList parts;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            parts << QStringLiteral("%1: %2").arg(int(it.key())).arg(it.value());
        return parts.join(QStringLiteral(", "));
    }
};

room_info roomRecord(qint64 id, int state, const QVector<qint64>& users)
{
    room_info r;
    r.team = kTeam;
    r.room = id;
    r.roomtype = 2;
    r.state = state;
    r.users = users;
    return r;
}

} // namespace

class TestMsgListView : public QObject
{
    Q_OBJECT

    std::unique_ptr<MsgListView> view_;

    std::unique_ptr<MsgListView> shown(const QVector<msg_info>& rows, int width = 500, int height = 700)
    {
        return showList(rows, width, height);
    }

    QModelIndex at(MsgListView& view, int row) { return view.Model()->index(row); }

    RoomListDlg* rooms() { return HeadWidget::instance()->GetRoomListDlg(); }

    // The room's row as given, replacing any listed before.
    void putRoom(const room_info& room)
    {
        rooms()->RemoveRoom(room.room);
        rooms()->AddRoom(room_item_info(room));
    }

    // The menu as a right click on the point leaves it; closed again.
    QMap<QString, bool> menuAt(MsgListView& view, const QPoint& point)
    {
        press(view, point, Qt::RightButton);
        release(view, point, Qt::RightButton);
        QMap<QString, bool> entries;
        for (QAction* action : view.ContextMenu()->actions()) {
            if (!action->objectName().isEmpty())
                entries.insert(action->objectName(), action->isEnabled());
        }
        view.ContextMenu()->hide();
        return entries;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        auto* config = new AppConfig(this);
        config->useDeleteForAll = true;
        config->useForward = true;
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        TeamPool::instance()->ClearAll();
        addEveryKindUsers();
        QVERIFY(rooms());
        putRoom(roomRecord(kRoom, 1, { kMe, kOther }));
    }

    void cleanup()
    {
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
    }

    // A release less than 10 pixels (Manhattan) from the press is a click.
    void clickAgainstDrag_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("same point") << QPoint(0, 0) << true;
        QTest::newRow("9 px right") << QPoint(9, 0) << true;
        QTest::newRow("5 + 4 px") << QPoint(5, 4) << true;
        QTest::newRow("10 px right") << QPoint(10, 0) << false;
        QTest::newRow("5 + 5 px") << QPoint(5, 5) << false;
    }

    void clickAgainstDrag()
    {
        QFETCH(QPoint, move);
        QFETCH(bool, clicked);
        auto view = shown({ text(1, kOther, QStringLiteral("Hello")) });
        QVERIFY(view);
        QSignalSpy profile(view.get(), &MsgListView::sig_ShowProfile);
        const QRect avatar = view->Painter()->AvatarRect(at(*view, 0));
        const QPoint start = avatar.topLeft() + QPoint(2, 2);
        press(*view, start);
        release(*view, start + move);
        QCOMPARE(profile.count(), clicked ? 1 : 0);
        if (clicked) {
            QCOMPARE(profile.at(0).at(0).toLongLong(), kTeam);
            QCOMPARE(profile.at(0).at(1).toLongLong(), kOther);
        }
        // The own avatar is not there to click: own rows have none.
        auto own = shown({ text(1, kMe, QStringLiteral("Mine")) });
        QVERIFY(own->Painter()->AvatarRect(at(*own, 0)).isNull());
    }

    void selectionStaysInOneBubble()
    {
        auto view = shown({ text(1, kOther, QStringLiteral("alpha beta gamma delta")),
                            text(2, kOther, QStringLiteral("second row")) });
        QVERIFY(view);
        const QRect text = view->Painter()->TextRect(at(*view, 0));
        const QPoint from(text.left() + 1, text.top() + 4);
        press(*view, from);
        dragTo(*view, QPoint(text.right() - 1, text.top() + 4));
        QCOMPARE(view->SelectedBubbleText(),
                 QStringLiteral("alpha beta gamma delta").left(view->SelectedBubbleText().size()));
        QVERIFY(view->SelectedBubbleText().size() >= 15);
        int row = -1;
        view->TextSelection(&row, nullptr, nullptr);
        QCOMPARE(row, 0);
        // Into the next row: no selection.
        dragTo(*view, view->Painter()->TextRect(at(*view, 1)).center());
        QCOMPARE(view->SelectedBubbleText(), QString());
        // Back into the first: it selects again, and a release far away
        // keeps it (no click).
        dragTo(*view, QPoint(text.left() + 30, text.top() + 4));
        QVERIFY(!view->SelectedBubbleText().isEmpty());
        release(*view, QPoint(text.left() + 30, text.top() + 4));
        QVERIFY(!view->SelectedBubbleText().isEmpty());
        // Ctrl+C copies the selected text only.
        QApplication::clipboard()->clear();
        QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), view->SelectedBubbleText());
        // A new press starts over.
        click(*view, QPoint(2, view->viewport()->height() - 2));
        QCOMPARE(view->SelectedBubbleText(), QString());
    }

    void doubleClickSelectsAWord()
    {
        auto view = shown({ text(1, kOther, QStringLiteral("alpha beta gamma")) });
        const QRect text = view->Painter()->TextRect(at(*view, 0));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(text.left() + 3, text.top() + 4));
        QCOMPARE(view->SelectedBubbleText(), QStringLiteral("alpha"));
    }

    void menuEntries_data()
    {
        QTest::addColumn<int>("kind"); // 0 text, 1 file, 2 ownerless file, 3 deleted
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<int>("roomState");
        QTest::addColumn<bool>("answerOff");
        QTest::addColumn<QStringList>("enabled");
        const QStringList always { "OnSelectAllItem", "OnCopyText2Clipboard" };
        QTest::newRow("own text, member")
            << 0 << kMe << 1 << false
            << always + QStringList { "OnAnswerMsg", "OnDeleteAllRoomMsg", "OnDeleteMyRoomMsg" };
        QTest::newRow("other's text, member")
            << 0 << kOther << 1 << false << always + QStringList { "OnAnswerMsg", "OnDeleteMyRoomMsg" };
        QTest::newRow("own text, left the room")
            << 0 << kMe << 0 << false << always + QStringList { "OnAnswerMsg", "OnDeleteMyRoomMsg" };
        QTest::newRow("own text, answering off")
            << 0 << kMe << 1 << true << always + QStringList { "OnDeleteAllRoomMsg", "OnDeleteMyRoomMsg" };
        QTest::newRow("other's file") << 1 << kOther << 1 << false
                                      << always
                + QStringList { "OnForwardFile", "OnDeleteMyRoomMsg", "OnFileSaveToPc", "OnFileSaveToCloud" };
        QTest::newRow("own file") << 1 << kMe << 1 << false
                                  << always
                + QStringList { "OnForwardFile", "OnDeleteAllRoomMsg", "OnDeleteMyRoomMsg", "OnFileSaveToPc",
                                "OnFileSaveToCloud" };
        QTest::newRow("ownerless file")
            << 2 << kOther << 1 << false << always + QStringList { "OnDeleteMyRoomMsg" };
        QTest::newRow("own deleted") << 3 << kMe << 1 << false
                                     << always + QStringList { "OnDeleteMyRoomMsg" };
    }

    void menuEntries()
    {
        QFETCH(int, kind);
        QFETCH(qint64, sender);
        QFETCH(int, roomState);
        QFETCH(bool, answerOff);
        QFETCH(QStringList, enabled);
        const qint64 room = 300 + kind * 10 + roomState;
        putRoom(roomRecord(room, roomState, { kMe, kOther }));
        msg_info m;
        switch (kind) {
        case 0:
            m = text(1, sender, QStringLiteral("A message to copy"));
            break;
        case 1:
            m = file(1, sender, QStringLiteral("plan.txt"), 2048);
            break;
        case 2:
            m = file(1, sender, QStringLiteral("lost.txt"), 2048, 1, QStringLiteral("f"), -1);
            break;
        default:
            m = deleted(1, sender);
            break;
        }
        m.room = room;
        auto view = shown({ m });
        QVERIFY(view);
        view->SetAnswerDisabled(answerOff);
        const QMap<QString, bool> entries = menuAt(*view, view->Painter()->BubbleRect(at(*view, 0)).center());
        QStringList on;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it.value())
                on << it.key();
        }
        // Schedule and to-do need selected text.
        QVERIFY(!entries.value("OnRegistSchedule", true));
        QVERIFY(!entries.value("OnRegistTodo", true));
        std::sort(enabled.begin(), enabled.end());
        QCOMPARE(on, enabled);
        // The row is selected by the right click.
        QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    }

    void menuOutsideABubble()
    {
        auto view = shown({ text(1, kOther, QStringLiteral("x")) });
        const QMap<QString, bool> entries = menuAt(*view, QPoint(view->viewport()->width() - 5, 3));
        QVERIFY(!entries.value("OnDeleteMyRoomMsg", true));
        QVERIFY(!entries.value("OnDeleteAllRoomMsg", true));
        QVERIFY(!entries.value("OnFileSaveToPc", true));
    }

    // The menu is made with the first right click, but offers the debugging
    // entry as debugging stood when the list was made.
    void debugEntryAsWhenTheListWasMade_data()
    {
        QTest::addColumn<bool>("debugAtStart");
        QTest::newRow("debugging, turned off before the click") << true;
        QTest::newRow("not debugging, turned on before the click") << false;
    }

    void debugEntryAsWhenTheListWasMade()
    {
        QFETCH(bool, debugAtStart);
        GlobalConfig config;
        config.SetDebug(debugAtStart);
        auto view = shown({ text(1, kOther, QStringLiteral("x")) });
        config.SetDebug(!debugAtStart);
        const QMap<QString, bool> entries = menuAt(*view, view->Painter()->BubbleRect(at(*view, 0)).center());
        QCOMPARE(entries.contains(QStringLiteral("OnShowExtra")), debugAtStart);
        QVERIFY(entries.contains(QStringLiteral("OnCopyText2Clipboard")));
        config.SetDebug(false);
    }

    void scheduleNeedsSelectedText()
    {
        auto view = shown({ text(1, kOther, QStringLiteral("meet at ten tomorrow")) });
        const QRect text = view->Painter()->TextRect(at(*view, 0));
        press(*view, QPoint(text.left() + 1, text.top() + 4));
        dragTo(*view, QPoint(text.right() - 1, text.top() + 4));
        release(*view, QPoint(text.right() - 1, text.top() + 4));
        QVERIFY(!view->SelectedBubbleText().isEmpty());
        const QMap<QString, bool> entries = menuAt(*view, text.center());
        QVERIFY(entries.value("OnRegistSchedule"));
        QVERIFY(entries.value("OnRegistTodo"));
        QVERIFY(entries.value("OnCopyText2Clipboard"));
    }

    void keys()
    {
        QVector<msg_info> rows;
        for (int i = 0; i < 40; ++i)
            rows << text(100 + i, i % 2 ? kMe : kOther, QStringLiteral("line %1").arg(i));
        auto view = shown(rows, 500, 300);
        QVERIFY(view);
        // Ctrl+A selects every row; Ctrl+C copies their texts, one a line.
        QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(view->selectionModel()->selectedRows().size(), 40);
        QApplication::clipboard()->clear();
        QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied.count(QLatin1Char('\n')), 40);
        QVERIFY(copied.startsWith(MsgListModel::TextMessageLine(rows.first()) + QLatin1Char('\n')));
        // Other keys go to the window.
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(view.get(), &letter);
        QVERIFY(!letter.isAccepted());
        // Paging moves by 100 pixels; Home and End go to the ends.
        QScrollBar* bar = view->verticalScrollBar();
        QVERIFY(bar->maximum() > 300);
        view->OnHome();
        QCOMPARE(bar->value(), 0);
        view->OnPageDown();
        QCOMPARE(bar->value(), 100);
        view->OnPageUp();
        QCOMPARE(bar->value(), 0);
        view->OnEnd();
        QCOMPARE(bar->value(), bar->maximum());
    }

    // A wheel notch scrolls as far over a long notice (an invitation of 500
    // names) as over a text or a date line, whatever the first row is, and
    // the distance grows with the scale like the rows do.
    void wheelNotch_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("firstKind");
        QTest::newRow("100, text first") << 100 << int(MsgKind::Text);
        QTest::newRow("100, load more first") << 100 << int(MsgKind::LoadMore);
        QTest::newRow("100, the notice first") << 100 << int(MsgKind::Invite);
        QTest::newRow("200, text first") << 200 << int(MsgKind::Text);
        QTest::newRow("200, the notice first") << 200 << int(MsgKind::Invite);
    }

    void wheelNotch()
    {
        QFETCH(int, scale);
        QFETCH(int, firstKind);
        SetDpiScaleFactor(float(scale) / 100.0f);
        AppFont::SetTextScale(scale);
        struct ScaleBack
        {
            ~ScaleBack()
            {
                SetDpiScaleFactor(1.0f);
                AppFont::SetTextScale(100);
            }
        } back;
        QVector<qint64> invited;
        for (int i = 0; i < 500; ++i)
            invited << 5000 + i;
        QVector<msg_info> rows;
        if (firstKind == MsgKind::LoadMore)
            rows << line(MsgKind::LoadMore, QString());
        else if (firstKind == MsgKind::Invite)
            rows << notice(MsgKind::Invite, kOther, invited);
        for (int i = 0; i < 30; ++i)
            rows << text(100 + i, i % 3 ? kOther : kMe, QStringLiteral("line %1 of some words").arg(i));
        rows << line(MsgKind::DateLine, QStringLiteral("2024-03-06 Wed"));
        const int longNotice = rows.size();
        rows << notice(MsgKind::Invite, kOther, invited);
        for (int i = 0; i < 30; ++i)
            rows << text(200 + i, kOther, QStringLiteral("later line %1").arg(i));
        auto view = shown(rows, 400, 300);
        QVERIFY(view);
        QScrollBar* bar = view->verticalScrollBar();
        const int notch = QApplication::wheelScrollLines() * DpiScaled(20);
        const QPoint pointer(100, 150);
        for (int row : { longNotice, longNotice - 1, 5 }) {
            // The row under the pointer, well away from either end.
            view->scrollTo(view->Model()->index(row), QAbstractItemView::PositionAtCenter);
            const int before = bar->value();
            QVERIFY(before > notch && before < bar->maximum() - notch);
            if (row == longNotice)
                QCOMPARE(view->indexAt(pointer).row(), row);
            for (int direction : { -1, 1 }) {
                const int from = bar->value();
                QWheelEvent wheel(pointer, view->viewport()->mapToGlobal(pointer), QPoint(),
                                  QPoint(0, 120 * direction), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                  false);
                QApplication::sendEvent(view->viewport(), &wheel);
                QCOMPARE(from - bar->value(), direction * notch);
            }
        }
    }

    // The visible rows load after a second of rest; the owner hears of it.
    void restTimer()
    {
        QVector<msg_info> rows;
        for (int i = 0; i < 60; ++i)
            rows << text(100 + i, kOther, QStringLiteral("line %1").arg(i));
        ChattingDlg owner(kTeam);
        room_item_info row;
        row.team = kTeam;
        row.room = kRoom;
        owner.SetRoomItem(row);
        owner.show();
        auto view = shown(rows, 500, 300);
        view->SetOwner(&owner);
        QSignalSpy stop(view.get(), &MsgListView::sig_ScrollStop);
        QSignalSpy top(view.get(), &MsgListView::sig_VerticalScrollTop);
        QElapsedTimer clock;
        clock.start();
        view->verticalScrollBar()->setValue(50);
        QVERIFY(view->VisibleRowsTimerRunning());
        QTest::qWait(400);
        if (clock.elapsed() < 900)
            QCOMPARE(stop.count(), 0);
        // More scrolling does not restart the wait.
        view->verticalScrollBar()->setValue(60);
        QVERIFY(stop.wait(5000));
        QVERIFY(clock.elapsed() >= 900);
        QCOMPARE(stop.count(), 1);
        QCOMPARE(top.count(), 1); // within 100 pixels of the top
        QVERIFY(!view->VisibleRowsTimerRunning());
        view->OnEnd();
        QVERIFY(stop.wait(5000));
        QCOMPARE(top.count(), 1);
    }

    // A text too tall for a row is cut to what the row can hold, with the
    // strip that shows it whole; laid out once, the list is idle: nothing is
    // laid out, painted or woken after the layout of its own.
    void tooTallRowLaidOutOnce_data()
    {
        // Every so many lines one with a link, an emoji and a feed tag, so
        // the text is laid out as a document and cut clear of the tags.
        QTest::addColumn<int>("richEvery");
        QTest::addColumn<qint64>("sender");
        QTest::newRow("plain text") << 0 << kOther;
        QTest::newRow("links and emoji, own") << 40 << kMe;
        QTest::newRow("links, emoji and tags on every line") << 1 << kOther;
    }

    void tooTallRowLaidOutOnce()
    {
        QFETCH(int, richEvery);
        QFETCH(qint64, sender);
        QString content;
        for (int i = 0; i < 1800; ++i) {
            content += richEvery && i % richEvery == 0
                ? QStringLiteral("See https://zentro.example/a 😀 and #{9002} in a narrow bubble. ")
                : QStringLiteral("Every word of a long text, wrapped in a narrow bubble. ");
        }
        const msg_info tall = text(2, sender, content);
        auto view = shown(
            { text(1, kOther, QStringLiteral("before")), tall, text(3, kOther, QStringLiteral("after")) },
            500, 400);
        QVERIFY(view);
        // The whole text would be taller than the list can lay a row out.
        QTextDocument whole;
        view->Painter()->FillMessageDocument(&whole, tall, view->viewport()->width() - 165, nullptr);
        QVERIFY(whole.size().height() > 32767);
        const QModelIndex index = at(*view, 1);
        view->scrollTo(index);
        QVERIFY(view->Painter()->ShowsHead(index));
        const int height = view->Painter()->Geometry(index)->height;
        QVERIFY(height < 32767);
        QCOMPARE(view->visualRect(index).height(), height);
        QTRY_VERIFY_WITH_TIMEOUT(!view->VisibleRowsTimerRunning(), 10000);
        testkit::deliverPostedEvents();
        {
            WakeUps wakeUps(view.get());
            // The marker: a timer of the test's own, due after any the
            // list's painting would start.
            QVERIFY(testkit::passTimersDueWithin(200));
            QCOMPARE(wakeUps.text(), QString());
        }
        // The strip shows the whole text the row holds. A row taller than
        // the view is scrolled to by its top, so the bar brings its end in.
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->value() + view->Painter()->ActionStripRect(index, QRect()).bottom()
                      - view->viewport()->height() + 20);
        const QPoint strip = view->Painter()->ActionStripRect(index, QRect()).center();
        QVERIFY(view->viewport()->rect().contains(strip));
        click(*view, strip);
        QCOMPARE(view->LongMessageWindows().size(), 1);
        auto* window = qobject_cast<LongMsgView*>(view->LongMessageWindows().first().data());
        QVERIFY(window);
        const QString shown = window->Browser()->toPlainText();
        QVERIFY(shown.size() > tall.content.size() * 9 / 10);
        QVERIFY(shown.trimmed().endsWith(QStringLiteral("narrow bubble.")));
        window->close();
    }

    // A too-tall text is cut between whole characters, never between the
    // two halves of an emoji, wherever the letters before them put the guess
    // of where the cut falls.
    void tooTallRowCutsBetweenCharacters_data()
    {
        QTest::addColumn<int>("letters");
        for (int letters = 0; letters <= 3; ++letters)
            QTest::newRow(qPrintable(QStringLiteral("%1 letter(s), then 30,000 emoji").arg(letters)))
                << letters;
    }

    void tooTallRowCutsBetweenCharacters()
    {
        QFETCH(int, letters);
        QString content = QString(letters, QLatin1Char('a'));
        const QString emoji = QStringLiteral("\U0001F600");
        QCOMPARE(emoji.size(), 2);
        content.reserve(letters + 30000 * emoji.size());
        for (int i = 0; i < 30000; ++i)
            content += emoji;
        auto view = shown({ text(1, kOther, content) }, 500, 400);
        QVERIFY(view);
        const QModelIndex index = at(*view, 0);
        QVERIFY(view->Painter()->ShowsHead(index));
        const int head = view->Painter()->Geometry(index)->texts[0].messageHead;
        QVERIFY(head > letters && head < content.size());
        QVERIFY2(!content.at(head - 1).isHighSurrogate(),
                 qPrintable(QStringLiteral("cut at %1, inside an emoji").arg(head)));
    }

    // A link in a message opens only through OpenUrl, which takes web and
    // mail addresses and nothing else.
    void linksOpenThroughOpenUrl()
    {
        ShellLog shell;
        auto view = shown({ text(1, kOther, QStringLiteral("https://zentro.example/a")),
                            text(2, kOther, QStringLiteral("file:///etc/passwd")) });
        QVERIFY(view);
        const QRect link = view->Painter()->TextRect(at(*view, 0));
        const QPoint onLink(link.left() + 10, link.top() + 5);
        QCOMPARE(view->LinkAt(at(*view, 0), onLink), QStringLiteral("https://zentro.example/a"));
        click(*view, onLink);
        QCOMPARE(shell.targets(platform::ShellRequest::OpenUrl), QStringList { "https://zentro.example/a" });
        // Not made a link; and OpenLink itself refuses it.
        const QRect other = view->Painter()->TextRect(at(*view, 1));
        click(*view, QPoint(other.left() + 10, other.top() + 5));
        view->OpenLink(QStringLiteral("file:///etc/passwd"));
        view->OpenLink(QStringLiteral("javascript:alert(1)"));
        QCOMPARE(shell.requests.size(), 1);
    }

    void botButtons()
    {
        ShellLog shell;
        const msg_info m
            = bot(1, kOther, QStringLiteral("Pick"),
                  { button("text", QStringLiteral("Ship it")),
                    button("url", QStringLiteral("Guide"), QStringLiteral("https://zentro.example/g")),
                    button("url", QStringLiteral("Local"), QStringLiteral("file:///etc/passwd")) });
        auto view = shown({ m });
        const QModelIndex index = at(*view, 0);
        const QRect extras = view->Painter()->ExtrasRect(index, view->Painter()->BubbleRect(index));
        const QVector<int> heights = view->Painter()->Geometry(index)->extrasRowHeights;
        QCOMPARE(heights.size(), 3);
        const auto rowPoint = [&](int i) {
            int top = extras.top();
            for (int k = 0; k < i; ++k)
                top += heights.at(k);
            return QPoint(extras.center().x(), top + heights.at(i) / 2);
        };
        // A text button without a window does nothing.
        click(*view, rowPoint(0));
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);
        QVERIFY(shell.requests.isEmpty());
        click(*view, rowPoint(1));
        QCOMPARE(shell.targets(platform::ShellRequest::OpenUrl), QStringList { "https://zentro.example/g" });
        // Another scheme is refused with a box.
        MsgBox::AnswerNext(QMessageBox::Ok);
        click(*view, rowPoint(2));
        QCOMPARE(shell.requests.size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().last().text, MsgListView::tr("Invalid link."));
    }

    void replyButtonAndAnswerBlock()
    {
        const msg_info asked = text(1, kMe, QStringLiteral("Ready?"));
        auto view = shown(
            { asked, answer(2, kOther, QStringLiteral("Yes"), asked),
              answer(3, kOther, QStringLiteral("Hm"), text(99, kMe, QStringLiteral("gone")), false) });
        QSignalSpy answered(view.get(), &MsgListView::sig_AnswerMsg);
        const QRect reply = view->Painter()->ReplyButtonRect(at(*view, 1));
        click(*view, reply.center());
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).toULongLong(), quint64(2));
        view->SetAnswerDisabled(true);
        click(*view, reply.center());
        QCOMPARE(answered.count(), 1);
        view->SetAnswerDisabled(false);
        // The block of an answer to a deleted message says so.
        MsgBox::AnswerNext(QMessageBox::Ok);
        click(*view, view->AnswerBlockRect(at(*view, 2)).center());
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 MsgListView::tr("The original message has been deleted and cannot be moved."));
    }

    void widthChangeMeasuresVisibleRowsFirst()
    {
        QVector<msg_info> rows;
        for (int i = 0; i < 2000; ++i)
            rows << text(100 + i, i % 3 ? kOther : kMe,
                         QStringLiteral("row %1 with some words to wrap when narrow enough").arg(i));
        auto view = shown(rows, 800, 400);
        view->ScrollToBottom();
        view->resize(400, 400);
        QVERIFY(waitFor([&] { return view->viewport()->width() < 500; }, 2000));
        // The rows in view have their new layout at once.
        for (int y : { 1, 200, 399 }) {
            const QModelIndex shownRow = view->indexAt(QPoint(1, y));
            QVERIFY(shownRow.isValid());
            QCOMPARE(view->visualRect(shownRow).height(),
                     view->Painter()
                         ->MeasureRow(*view->Model()->MessageAt(shownRow), view->viewport()->width())
                         .height);
        }
        QVERIFY(view->MeasuringStaleRows());
        // Rows removed while they wait leave the count; the rest still come.
        const int waiting = view->Painter()->StaleRowCount();
        QVERIFY(waiting > 1000);
        view->Model()->removeRows(0, 100);
        QCOMPARE(view->Painter()->StaleRowCount(), waiting - 100);
        QVERIFY(waitFor([&] { return !view->MeasuringStaleRows(); }, 30000));
        QCOMPARE(view->Painter()->StaleRowCount(), 0);
        for (int row : { 0, 500, 1899 }) {
            const QModelIndex index = at(*view, row);
            QCOMPARE(view->visualRect(index).height(),
                     view->Painter()
                         ->MeasureRow(*view->Model()->MessageAt(index), view->viewport()->width())
                         .height);
        }
    }

    // Rows put into a shown, empty list end as Qt's own layout leaves them:
    // the bar shows only when the rows at the full width overflow, and every
    // row has its height at the width the list ends at.
    void firstRowsLaidOutAtTheirFinalWidth_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("words");
        QTest::newRow("a few short rows") << 2 << 3;
        QTest::newRow("one row past the bottom") << 5 << 40;
        QTest::newRow("a page") << 20 << 12;
        QTest::newRow("a long page") << 60 << 25;
    }

    void firstRowsLaidOutAtTheirFinalWidth()
    {
        QFETCH(int, count);
        QFETCH(int, words);
        auto view = shown({}, 420, 320);
        QVERIFY(view);
        QScrollBar* bar = view->verticalScrollBar();
        QVERIFY(!bar->isVisible());
        const int fullWidth = view->viewport()->width();
        const int viewportHeight = view->viewport()->height();
        QVector<msg_info> rows;
        for (int i = 0; i < count; ++i)
            rows << text(100 + i, i % 2 ? kOther : kMe, QStringLiteral("word ").repeated(words).trimmed());
        int atFullWidth = 0;
        for (const msg_info& row : rows)
            atFullWidth += view->Painter()->MeasureRow(row, fullWidth).height;
        view->Model()->InsertMessages(0, std::move(rows));
        view->doItemsLayout();

        const bool overflows = atFullWidth > viewportHeight;
        QCOMPARE(bar->isVisible(), overflows);
        const int width = view->viewport()->width();
        QCOMPARE(width < fullWidth, overflows);
        int total = 0;
        for (int row = 0; row < count; ++row) {
            const QModelIndex index = at(*view, row);
            const int height = view->Painter()->MeasureRow(*view->Model()->MessageAt(index), width).height;
            QCOMPARE(view->visualRect(index).height(), height);
            total += height;
        }
        QCOMPARE(bar->maximum(), qMax(0, total - viewportHeight));
    }
};

ZENTRO_TEST_MAIN(TestMsgListView)
#include "tst_msglistview.moc"
