// The message context view against the demo service: the first 10 older and
// 10 newer messages with their paging rows, the found message centred,
// paging both ways with one date row per day, empty pages removing the
// rows, a paging row clicked twice while its page loads, a failed first
// load; and the paging button's painting.

#include "MsgSearchKit.h"
#include "TestMain.h"
#include "chat/MsgButton.h"
#include "chat/MsgPageMerger.h"
#include "chat/MsgReadView.h"
#include "widgets/RoomMembersText.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

using namespace chatwin;

namespace {

// Noon of the given day (local time), so every message of a day shares its date.
qint64 noonOfDay(int day)
{
    return QDateTime(QDate(2026, 3, 2).addDays(day), QTime(12, 0)).toMSecsSinceEpoch();
}

// The rows top-down: 'P' a paging row, 'D<day>' a date row (days counted
// from the first test day), else the message's position in the room.
QStringList shapeOf(const MsgListModel& model, const QVector<qint64>& ids)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        const msg_info* m = model.MessageAtRow(i);
        if (m->type == MsgKind::PagingButton)
            out << QStringLiteral("P");
        else if (m->type == MsgKind::DateLine) {
            QString tag = QStringLiteral("D?");
            for (int day = 0; day < 10; ++day) {
                if (m->content == MsgPageMerger::DateText(QDate(2026, 3, 2).addDays(day)))
                    tag = QStringLiteral("D%1").arg(day);
            }
            out << tag;
        } else {
            out << QString::number(ids.indexOf(m->msg));
        }
    }
    return out;
}

// Positions first..last (inclusive) as texts.
QStringList span(int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QString::number(i);
    return out;
}

} // namespace

class TestMsgReadView : public QObject
{
    Q_OBJECT

    DemoChat chat_;
    QPointer<MsgReadView> view_;
    qint64 room_ = 0;
    QVector<qint64> ids_;

    // days: how many messages on each day, day 0 first.
    void fill(const QVector<int>& days)
    {
        chat_.session.demo->clock().setMs(noonOfDay(0));
        room_ = makeGroupRoom(chat_);
        ids_.clear();
        for (int day = 0; day < days.size(); ++day) {
            chat_.session.demo->clock().setMs(noonOfDay(day));
            ids_ += chat_.write(room_, days.at(day));
        }
    }

    // The view on the message at the position, shown and loaded.
    MsgReadView* open(int found)
    {
        auto* view = new MsgReadView;
        view_ = view;
        view->resize(400, 600);
        view->SetRoomAndMessage(chat_.row(room_), ids_.value(found));
        view->SetHighlightText(QStringLiteral("line"));
        view->show();
        view->ApplyScrollBarStyle();
        return view;
    }

    int messageRequests() const
    {
        return chat_.requests("GET", QStringLiteral("/v3/messages/{room}/{count}/{direction}/{msg}"));
    }

    // Both first pages (or a paging page) have arrived.
    bool loaded(MsgReadView* view) const
    {
        return messageRequests() >= 2 && view->Api()->PendingRequestCount() == 0;
    }

private slots:
    void initTestCase() { initApp(this); }

    void init() { QVERIFY(chat_.start()); }

    void cleanup()
    {
        delete view_.data();
        chat_.session.demo->clock().useRealTime();
        chat_.stop();
    }

    // ---- the first load

    void firstLoad_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("found");
        QTest::addColumn<QStringList>("shape");
        QTest::newRow("10 older and 10 newer, more both ways")
            << 40 << 20 << (QStringList { "P", "D0" } + span(10, 29) + QStringList { "P" });
        QTest::newRow("exactly 10 older, exactly 9 newer")
            << 20 << 10 << (QStringList { "P", "D0" } + span(0, 19) + QStringList { "P" });
        QTest::newRow("fewer than 10 older")
            << 30 << 3 << (QStringList { "D0" } + span(0, 12) + QStringList { "P" });
        QTest::newRow("fewer than 9 newer") << 30 << 25 << (QStringList { "P", "D0" } + span(15, 29));
        QTest::newRow("the only message") << 1 << 0 << QStringList { "D0", "0" };
    }

    void firstLoad()
    {
        QFETCH(int, total);
        QFETCH(int, found);
        QFETCH(QStringList, shape);
        fill({ total });
        MsgReadView* view = open(found);
        const MsgListModel& model = *view->MsgList()->Model();
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        QCOMPARE(shapeOf(model, ids_).join(' '), (shape).join(' '));
        QCOMPARE(view->PastButton() != nullptr, shape.first() == QLatin1String("P"));
        QCOMPARE(view->RecentButton() != nullptr, shape.last() == QLatin1String("P"));
        // Answering is not offered here.
        QVERIFY(view->MsgList()->AnswerDisabled());
        // The image viewers' title: the members, as far as the cache knew them.
        DemoUser colleague;
        chat_.store().user(chat_.colleague, &colleague);
        QVERIFY(view->MsgList()->RoomTitle().contains(colleague.name));
        // The paging rows carry their buttons.
        if (MsgButton* past = view->PastButton()) {
            QCOMPARE(view->MsgList()->indexWidget(model.index(0, 0)), past);
            QCOMPARE(past->text(), QStringLiteral("See more"));
            QVERIFY(past->BottomLineOnly());
        }
        if (MsgButton* recent = view->RecentButton()) {
            QCOMPARE(view->MsgList()->indexWidget(model.index(model.rowCount() - 1, 0)), recent);
            QVERIFY(!recent->BottomLineOnly());
        }
    }

    void foundMessageCentred()
    {
        fill({ 40 });
        MsgReadView* view = open(20);
        MsgListView* list = view->MsgList();
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        const QModelIndex found = list->Model()->IndexOfMessage(ids_.at(20));
        QVERIFY(found.isValid());
        // Unless the list hits an end, the row's middle sits at the viewport's.
        QTRY_VERIFY_WITH_TIMEOUT(list->verticalScrollBar()->maximum() > 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(
            qAbs(list->visualRect(found).center().y() - list->viewport()->height() / 2) <= 2, 5000);
    }

    void failedFirstLoadSkipsTheNewerPage()
    {
        fill({ 5 });
        room_item_info gone = chat_.row(room_);
        gone.room = room_ + 1000;
        auto* view = new MsgReadView;
        view_ = view;
        view->SetRoomAndMessage(gone, ids_.at(2));
        view->show();
        QTRY_VERIFY_WITH_TIMEOUT(messageRequests() == 1 && view->Api()->PendingRequestCount() == 0, 15000);
        QVERIFY(chat_.settle()); // a second request would have gone with the reply
        QCOMPARE(messageRequests(), 1);
        QCOMPARE(view->MsgList()->Model()->rowCount(), 0);
    }

    void nothingLoadsWithoutAMessage()
    {
        fill({ 5 });
        auto* view = new MsgReadView;
        view_ = view;
        view->SetRoomAndMessage(chat_.row(room_), 0);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(view->Api()->PendingRequestCount(), 0);
        QCOMPARE(messageRequests(), 0);
    }

    // ---- paging

    // Day 0 holds 0..19, day 1 20..29, day 2 30..44.
    void pagingUpShowsOneDateRowPerDay()
    {
        fill({ 20, 10, 15 });
        MsgReadView* view = open(35);
        const MsgListModel& model = *view->MsgList()->Model();
        QStringList expected = QStringList { "P", "D1" } + span(25, 29) + QStringList { "D2" } + span(30, 44)
            + QStringList { "P" };
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        QCOMPARE(shapeOf(model, ids_).join(' '), (expected).join(' '));

        // 15 older (10..24) over a day change: a full page keeps the row.
        view->PastButton()->click();
        expected = QStringList { "P", "D0" } + span(10, 19) + QStringList { "D1" } + span(20, 29)
            + QStringList { "D2" } + span(30, 44) + QStringList { "P" };
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        QCOMPARE(shapeOf(model, ids_).join(' '), (expected).join(' '));
        QVERIFY(view->PastButton());
        QVERIFY(view->RecentButton());

        // 10 more on the same day as the top: one date row, no paging row.
        view->PastButton()->click();
        expected = QStringList { "D0" } + span(0, 19) + QStringList { "D1" } + span(20, 29)
            + QStringList { "D2" } + span(30, 44) + QStringList { "P" };
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        QCOMPARE(shapeOf(model, ids_).join(' '), (expected).join(' '));
        QVERIFY(!view->PastButton());
        QVERIFY(view->RecentButton());
    }

    void pagingDownAddsDateRowsAndStopsOnAShortPage()
    {
        fill({ 10, 16, 4 });
        MsgReadView* view = open(5);
        const MsgListModel& model = *view->MsgList()->Model();
        QStringList expected
            = QStringList { "D0" } + span(0, 9) + QStringList { "D1" } + span(10, 14) + QStringList { "P" };
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        QCOMPARE(shapeOf(model, ids_).join(' '), (expected).join(' '));

        view->RecentButton()->click(); // 15..29: a full page keeps the row
        expected = QStringList { "D0" } + span(0, 9) + QStringList { "D1" } + span(10, 25)
            + QStringList { "D2" } + span(26, 29) + QStringList { "P" };
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        QCOMPARE(shapeOf(model, ids_).join(' '), (expected).join(' '));
        QVERIFY(view->RecentButton());

        view->RecentButton()->click(); // nothing newer
        expected.removeLast();
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        QCOMPARE(shapeOf(model, ids_).join(' '), (expected).join(' '));
        QVERIFY(!view->RecentButton());
    }

    void emptyPagesRemoveThePagingRows()
    {
        fill({ 20 });
        MsgReadView* view = open(10);
        const MsgListModel& model = *view->MsgList()->Model();
        const QStringList full = QStringList { "P", "D0" } + span(0, 19) + QStringList { "P" };
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        QPointer<MsgButton> past = view->PastButton();
        QPointer<MsgButton> recent = view->RecentButton();

        past->click();
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        QCOMPARE(shapeOf(model, ids_).join(' '), (full.mid(1)).join(' '));
        QVERIFY(past.isNull());

        recent->click();
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        QCOMPARE(shapeOf(model, ids_).join(' '), (full.mid(1, full.size() - 2)).join(' '));
        QVERIFY(recent.isNull());
        QVERIFY(!view->PastButton() && !view->RecentButton());
    }

    // Both requests of a double click go out; their rows are shown once.
    void seeMoreTwiceWhileLoading_data()
    {
        QTest::addColumn<bool>("up");
        QTest::newRow("past") << true;
        QTest::newRow("recent") << false;
    }

    void seeMoreTwiceWhileLoading()
    {
        QFETCH(bool, up);
        fill({ 60 });
        MsgReadView* view = open(30);
        const MsgListModel& model = *view->MsgList()->Model();
        QTRY_VERIFY_WITH_TIMEOUT(loaded(view), 15000);
        const int before = messageRequests();
        MsgButton* button = up ? view->PastButton() : view->RecentButton();
        button->click();
        button->click();
        QCOMPARE(view->Api()->PendingRequestCount(), 2);
        const QStringList expected = up ? QStringList { "P", "D0" } + span(5, 39) + QStringList { "P" }
                                        : QStringList { "P", "D0" } + span(20, 54) + QStringList { "P" };
        QTRY_VERIFY_WITH_TIMEOUT(view->Api()->PendingRequestCount() == 0, 15000);
        QCOMPARE(messageRequests(), before + 2);
        QCOMPARE(shapeOf(model, ids_).join(' '), (expected).join(' '));
        for (qint64 id : qAsConst(ids_))
            QVERIFY(countRowsOf(model, id) <= 1);
        // The paging rows still work after the repeated page.
        QVERIFY(view->PastButton() && view->RecentButton());
        QCOMPARE(view->MsgList()->indexWidget(model.index(0, 0)), view->PastButton());
        QCOMPARE(view->MsgList()->indexWidget(model.index(model.rowCount() - 1, 0)), view->RecentButton());
    }

    void roomTitle()
    {
        fill({ 1 });
        MsgReadView view;
        room_item_info row = chat_.row(room_);
        row.name = QStringLiteral("Launch");
        view.SetRoomAndMessage(row, ids_.at(0));
        QCOMPARE(view.RoomTitle(), QStringLiteral("Launch"));
        row.name.clear();
        view.SetRoomAndMessage(row, ids_.at(0));
        QCOMPARE(view.RoomTitle(), RoomMembersText(row, nullptr));
        QVERIFY(!view.RoomTitle().isEmpty());
    }

    // ---- the paging button

    void buttonPainting_data()
    {
        QTest::addColumn<bool>("bottomOnly");
        QTest::newRow("both lines") << false;
        QTest::newRow("bottom line only") << true;
    }

    void buttonPainting()
    {
        QFETCH(bool, bottomOnly);
        MsgButton button;
        button.SetBottomLineOnly(bottomOnly);
        button.SetBackgroundColor(QColor(246, 245, 239));
        button.SetTextColor(QColor(101, 109, 122));
        button.SetIcon(QStringLiteral(":/Zentro/image/PrevIcon.png"));
        button.SetIcon(QString()); // an empty path keeps the icon
        QVERIFY(!button.Icon().isNull());
        button.setText(QStringLiteral("See more"));
        button.resize(300, 30);
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Qt::red);
        button.render(&image);
        QCOMPARE(image.pixelColor(150, 29), QColor(217, 217, 217));
        QCOMPARE(image.pixelColor(2, 0), bottomOnly ? QColor(246, 245, 239) : QColor(217, 217, 217));
        QCOMPARE(image.pixelColor(2, 15), QColor(246, 245, 239));
        // The icon and text sit centred: both edges keep the background.
        QCOMPARE(image.pixelColor(5, 15), image.pixelColor(294, 15));
        bool inked = false;
        for (int x = 100; x < 200 && !inked; ++x) {
            for (int y = 5; y < 25 && !inked; ++y)
                inked = image.pixelColor(x, y) != QColor(246, 245, 239);
        }
        QVERIFY(inked);
    }
};

ZENTRO_TEST_MAIN(TestMsgReadView)
#include "tst_msgreadview.moc"
