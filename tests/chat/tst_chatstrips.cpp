// The strips of the chat window: the bot's bottom buttons (labels, keeping
// rows for the same message, clicks handed to the window once at a time),
// the jump-back strip and the new-message notice (their place over the
// message list, following its resizes and scroll bar, the rise, clicks,
// the notice's summary line), and the three in a real chat window against
// the demo service: the notice for a message that arrives while the user has
// scrolled up, the jump to a quoted message and back, the bot answered with a
// click on its bottom buttons.

#include "ChatWindowKit.h"
#include "TestMain.h"
#include "api/records/chat_records.h"
#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "chat/BottomButtonListItemDelegate.h"
#include "chat/BottomButtonsWidget.h"
#include "chat/MsgKind.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "chat/MsgRevertDlg.h"
#include "chat/TranslucentMsgNoticeDlg.h"
#include "common/AppFont.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "image/MsgAttachWidget.h"
#include "org/TeamPool.h"
#include "widgets/CalendarWidget.h"
#include "widgets/DatePickWidget.h"
#include "widgets/QSkinButton.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kBot = 2001;
constexpr qint64 kBotRoom = 5010;
constexpr qint64 kDemoBot = 1050;

extra_button_info textButton(const QString& label, const QString& response = QString())
{
    extra_button_info b;
    b.version = 2;
    b.type = QStringLiteral("text");
    b.button_text = label;
    b.response_text = response.isEmpty() ? label : response;
    return b;
}

QVector<extra_button_info> buttons(int count)
{
    QVector<extra_button_info> list;
    for (int i = 0; i < count; ++i)
        list << textButton(QStringLiteral("Answer %1").arg(i), QStringLiteral("response %1").arg(i));
    return list;
}

// A message list as the chat window has it, shown offscreen.
std::unique_ptr<MsgListView> makeList(const QSize& size, bool scrollBar)
{
    auto view = std::make_unique<MsgListView>();
    view->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view->resize(size);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        qWarning("the list was not shown");
    return view;
}

// What the list keeps free of rows at its bottom.
int barSpace(const MsgListView& view)
{
    return view.height() - 2 * view.frameWidth() - view.viewport()->height();
}

int scrollBarInset(const MsgListView& view)
{
    return view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view.verticalScrollBar()) - 1;
}

bool near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

void setScale(int percent)
{
    SetDpiScaleFactor(float(percent) / 100.0f);
    AppFont::SetTextScale(percent);
}

// The geometry tables: a list size, its scroll bar, the DPI scale and the
// bar's place without the scroll bar.
void addPlaceColumns()
{
    QTest::addColumn<QSize>("list");
    QTest::addColumn<bool>("scrollBar");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QRect>("expected");
}

struct PlacedList
{
    std::unique_ptr<MsgListView> view;
    QRect want; // the expected place, less the scroll bar's inset on the right
};

PlacedList placedListOfRow()
{
    QFETCH(QSize, list);
    QFETCH(bool, scrollBar);
    QFETCH(int, scale);
    QFETCH(QRect, expected);
    setScale(scale);
    PlacedList placed { makeList(list, scrollBar), expected };
    if (scrollBar)
        placed.want.setRight(expected.right() - scrollBarInset(*placed.view));
    return placed;
}

} // namespace

class TestChatStrips : public QObject
{
    Q_OBJECT

    static void addBot()
    {
        user_info bot;
        bot.teamIndex = kTeam;
        bot.index = kBot;
        bot.name = QStringLiteral("Helpdesk Bot");
        bot.status = QStringLiteral("approval");
        TeamPool::instance()->AddUser(bot);
    }

    // ---- the window tests' demo service and window
    std::unique_ptr<chatwin::DemoChat> chat_;
    QPointer<ChattingDlg> dlg_;
    qint64 room_ = 0;

    bool startDemo()
    {
        chat_ = std::make_unique<chatwin::DemoChat>();
        return chat_->start();
    }

    const MsgListModel& model() const { return *dlg_->ListView()->Model(); }

    bool rowInSight(qint64 msg) const
    {
        const QModelIndex index = model().IndexOfMessage(msg);
        MsgListView* view = dlg_->ListView();
        return index.isValid() && view->viewport()->rect().intersects(view->visualRect(index));
    }

    bool rowWhollyInSight(qint64 msg) const
    {
        const QModelIndex index = model().IndexOfMessage(msg);
        MsgListView* view = dlg_->ListView();
        return index.isValid() && view->viewport()->rect().contains(view->visualRect(index));
    }

    // A one-to-one room with the colleague: count lines, all read, the window
    // open on them.
    void openRoomWith(int count)
    {
        room_ = chat_->makeRoom({ chat_->colleague });
        const QVector<qint64> written = chat_->write(room_, count);
        chat_->store().markRead(room_, chat_->me, written.last());
        dlg_ = chatwin::openWindow(chat_->row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        // The first positioning's queued scroll to the bottom has run: a
        // test that scrolls up next is not taken back down by it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    // The room's newest message as the room list pushes it into the window.
    void pushRoomRow()
    {
        room_item_info update = chat_->row(room_);
        update.update_mask = ROOM_FIELD_LAST_MSG | ROOM_FIELD_CONTENT | ROOM_FIELD_MSG_TYPE | ROOM_FIELD_TIME;
        dlg_->ApplyRoomUpdate(update);
    }

    QList<TestRequest> posts() const
    {
        QList<TestRequest> out;
        const QString path = QStringLiteral("/v3/message/%1/1").arg(room_);
        for (const TestRequest& r : chat_->session.service->requests()) {
            if (r.method == "POST" && r.path == path)
                out << r;
        }
        return out;
    }

    static QJsonObject bodyOf(const TestRequest& post) { return QJsonDocument::fromJson(post.body).object(); }

    static QString responseIdOf(const TestRequest& post)
    {
        return bodyOf(post)
            .value(QStringLiteral("extras"))
            .toObject()
            .value(QStringLiteral("2"))
            .toObject()
            .value(QStringLiteral("response_id"))
            .toString();
    }

    bool sendingRows() const
    {
        for (int i = 0; i < model().rowCount(); ++i) {
            if (model().MessageAtRow(i)->type == MsgKind::SendingText)
                return true;
        }
        return false;
    }

    DemoMessage newestStored() const
    {
        DemoRoom r;
        chat_->store().room(room_, &r);
        return r.messages.isEmpty() ? DemoMessage() : r.messages.last();
    }

    // The own post stored, then the bot's answer after it, fetched as the
    // event channel would have the window do.
    void takeBotAnswer(int postsBefore)
    {
        QTRY_COMPARE_WITH_TIMEOUT(posts().size(), postsBefore + 1, 15000);
        // The post was answered and merged: the own message is stored.
        QTRY_VERIFY_WITH_TIMEOUT(!sendingRows(), 15000);
        DemoRoom r;
        chat_->store().room(room_, &r);
        qint64 own = 0;
        for (const DemoMessage& m : qAsConst(r.messages))
            own = m.user == chat_->me ? m.index : own;
        QVERIFY(own != 0);
        QTRY_VERIFY_WITH_TIMEOUT(newestStored().user == kDemoBot && newestStored().index > own, 20000);
        dlg_->OnEventUpdateRecentMsgs(quint64(kDemoBot));
    }

private slots:
    void initTestCase()
    {
        initApp(this);
        setScale(100);
        TeamPool::instance()->ClearAll();
        addBot();
    }

    void cleanup()
    {
        delete dlg_.data();
        if (chat_) {
            chat_->stop();
            chat_.reset();
            TeamPool::instance()->ClearAll();
            addBot();
        }
        setScale(100);
    }

    // ---- bottom buttons

    void buttonsForm()
    {
        QWidget window;
        auto* strip = new BottomButtonsWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(strip->isHidden()); // the chat window shows it
        QCOMPARE(strip->objectName(), QStringLiteral("BottomButtonsWidget"));
        QCOMPARE(strip->minimumHeight(), 200);
        QCOMPARE(strip->maximumHeight(), 200);
        auto* label = strip->findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(label);
        QCOMPARE(label->text(), BottomButtonsWidget::tr("Push the button."));
        QCOMPARE(label->height(), 40);
        QListWidget* list = strip->ButtonList();
        QCOMPARE(list->objectName(), QStringLiteral("btnList_"));
        QCOMPARE(list->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(strip->MessageId(), qint64(0));
        QCOMPARE(list->count(), 0);
        QVERIFY(!strip->ChatWindow());
    }

    void buttonLabels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        const QString thirty = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123");
        QCOMPARE(thirty.size(), 30);
        QTest::newRow("30 characters whole") << thirty << thirty;
        QTest::newRow("31 characters cut") << thirty + QStringLiteral("4") << thirty + QStringLiteral("...");
        QTest::newRow("two lines") << QStringLiteral("Yes\nand more") << QStringLiteral("Yes...");
        QTest::newRow("two lines, the first too long")
            << thirty + QStringLiteral("45\nmore") << thirty + QStringLiteral("...");
        QTest::newRow("empty lines do not count") << QStringLiteral("\n\nOnly\n\n") << QStringLiteral("Only");
        QTest::newRow("short") << QStringLiteral("OK") << QStringLiteral("OK");
        QTest::newRow("empty") << QString() << QString();
        // 29 letters then an emoji (two UTF-16 units): the pair is not split.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("emoji at the cut")
            << thirty.left(29) + emoji + QStringLiteral("x") << thirty.left(29) + QStringLiteral("...");
    }

    void buttonLabels()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        BottomButtonsWidget strip;
        strip.SetButtons({ textButton(QStringLiteral("first")), textButton(text) }, 10);
        QCOMPARE(strip.ButtonList()->count(), 2);
        QCOMPARE(strip.ButtonList()->item(1)->text(), label);
        // The record itself is kept whole for the answer.
        QCOMPARE(strip.Buttons().at(1).button_text, text);
    }

    void buttonsKeptOrRebuilt_data()
    {
        QTest::addColumn<qint64>("msg");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("same message, same count") << qint64(10) << 12 << false;
        QTest::newRow("new message") << qint64(11) << 12 << true;
        QTest::newRow("same message, one more") << qint64(10) << 13 << true;
        QTest::newRow("same message, none") << qint64(10) << 0 << true;
    }

    void buttonsKeptOrRebuilt()
    {
        QFETCH(qint64, msg);
        QFETCH(int, count);
        QFETCH(bool, rebuilt);
        QWidget window;
        window.resize(400, 300);
        auto* strip = new BottomButtonsWidget(&window);
        strip->SetButtons(buttons(12), 10);
        strip->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget* list = strip->ButtonList();
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        const int scrolled = list->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        QListWidgetItem* firstRow = list->item(0);

        QVector<extra_button_info> next = buttons(count);
        for (extra_button_info& b : next)
            b.button_text += QStringLiteral(" new");
        strip->SetButtons(next, msg);

        QCOMPARE(strip->MessageId(), rebuilt ? msg : qint64(10));
        QCOMPARE(list->count(), rebuilt ? count : 12);
        if (rebuilt) {
            QCOMPARE(list->verticalScrollBar()->value(), 0);
            if (count > 0)
                QCOMPARE(list->item(0)->text(), QStringLiteral("Answer 0 new"));
        } else {
            QCOMPARE(list->item(0), firstRow);
            QCOMPARE(list->item(0)->text(), QStringLiteral("Answer 0"));
            QCOMPARE(list->verticalScrollBar()->value(), scrolled);
        }
    }

    void buttonClicks()
    {
        auto window = std::make_unique<QWidget>();
        window->resize(400, 300);
        auto* strip = new BottomButtonsWidget(window.get());
        strip->SetButtons(buttons(3), 42);
        strip->show();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QListWidget* list = strip->ButtonList();

        QVector<QPair<qint64, QString>> answers;
        connect(strip, &BottomButtonsWidget::sig_ButtonClicked, strip,
                [&](qint64 msg, const extra_button_info& b) { answers << qMakePair(msg, b.response_text); });
        auto clickRow = [&](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
        };

        clickRow(1);
        QVERIFY(answers.isEmpty()); // no chat window yet

        strip->SetChatWindow(window.get());
        clickRow(1);
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.at(0), qMakePair(qint64(42), QStringLiteral("response 1")));

        // Beside the button row: the list's spacing, no row.
        strip->OnItemClicked(nullptr);
        QCOMPARE(answers.size(), 1);

        // A window gone leaves the strip with none.
        auto other = std::make_unique<QWidget>();
        strip->SetChatWindow(other.get());
        other.reset();
        clickRow(2);
        QCOMPARE(answers.size(), 1);
    }

    void buttonClickWhileHandling()
    {
        QWidget window;
        window.resize(400, 300);
        auto* strip = new BottomButtonsWidget(&window);
        auto* second = new BottomButtonsWidget(&window);
        strip->SetChatWindow(&window);
        second->SetChatWindow(&window);
        strip->SetButtons(buttons(2), 5);
        second->SetButtons(buttons(2), 6);
        int handled = 0;
        // The handler runs a nested loop in which more clicks arrive, here
        // and in another window's strip: they are dropped.
        connect(strip, &BottomButtonsWidget::sig_ButtonClicked, strip, [&] {
            ++handled;
            strip->OnItemClicked(strip->ButtonList()->item(0));
            second->OnItemClicked(second->ButtonList()->item(0));
        });
        connect(second, &BottomButtonsWidget::sig_ButtonClicked, second, [&] { ++handled; });
        strip->OnItemClicked(strip->ButtonList()->item(1));
        QCOMPARE(handled, 1);
        // Once done, the next click goes through.
        second->OnItemClicked(second->ButtonList()->item(1));
        QCOMPARE(handled, 2);
    }

    void buttonRowSize()
    {
        QWidget window;
        window.resize(400, 300);
        auto* strip = new BottomButtonsWidget(&window);
        strip->SetButtons(buttons(2), 1);
        strip->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget* list = strip->ButtonList();
        BottomButtonListItemDelegate delegate;
        QStyleOptionViewItem option;
        option.widget = list;
        const QModelIndex row = list->model()->index(0, 0);
        QCOMPARE(delegate.sizeHint(option, row), QSize(list->viewport()->width(), 35));
        QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(-1, -1));
        option.widget = &window;
        QCOMPARE(delegate.sizeHint(option, row), QSize(-1, -1));
        setScale(150);
        option.widget = list;
        QCOMPARE(delegate.sizeHint(option, row).height(), 52);
    }

    void buttonPainted()
    {
        QWidget window;
        window.resize(400, 300);
        auto* strip = new BottomButtonsWidget(&window);
        strip->setGeometry(0, 0, 400, 200);
        strip->SetButtons(buttons(2), 1);
        strip->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget* list = strip->ButtonList();
        const QRect row = list->visualItemRect(list->item(0));
        const QImage image = list->viewport()->grab().toImage();
        const int y = row.top() + 3;
        // White inside the button, 20 px in from the row's edges (the row
        // keeps the list's spacing on both sides); the strip's grey outside.
        const int right = image.width() - 1 - row.left();
        QVERIFY(near(image.pixelColor(row.left() + 24, y), Qt::white, 2));
        QVERIFY(near(image.pixelColor(right - 24, y), Qt::white, 2));
        QVERIFY(near(image.pixelColor(row.left() + 10, y), QColor(0xf8, 0xf8, 0xf8), 2));
        QVERIFY(near(image.pixelColor(right - 10, y), QColor(0xf8, 0xf8, 0xf8), 2));
        // Some dark label pixels in the middle of the button.
        int dark = 0;
        for (int x = row.left() + 30; x < row.right() - 30; ++x)
            for (int yy = row.top() + 5; yy < row.bottom() - 5; ++yy)
                dark += image.pixelColor(x, yy).lightness() < 100 ? 1 : 0;
        QVERIFY(dark > 10);
    }

    // ---- jump-back strip

    void revertGeometry_data()
    {
        addPlaceColumns();
        QTest::newRow("400 x 300") << QSize(400, 300) << false << 100 << QRect(115, 260, 170, 30);
        QTest::newRow("400 x 500") << QSize(400, 500) << false << 100 << QRect(115, 460, 170, 30);
        QTest::newRow("600 x 300") << QSize(600, 300) << false << 100 << QRect(215, 260, 170, 30);
        QTest::newRow("400 x 300, scroll bar") << QSize(400, 300) << true << 100 << QRect(115, 260, 170, 30);
        QTest::newRow("601 x 400 at 150 %") << QSize(601, 400) << false << 150 << QRect(173, 345, 255, 45);
    }

    void revertGeometry()
    {
        PlacedList placed = placedListOfRow();
        const QRect want = placed.want;
        auto* strip = new MsgRevertDlg(placed.view.get());
        QCOMPARE(strip->RestGeometry(), want);
        // Shown plainly it takes that place, not the dialog's centred one.
        strip->show();
        QCOMPARE(strip->geometry(), want);
        QCOMPARE(placed.view->height() - 1 - strip->geometry().bottom(), 10);
    }

    void revertWithoutParent()
    {
        MsgRevertDlg strip(nullptr);
        QVERIFY(strip.RestGeometry().isNull());
        QCOMPARE(strip.RestGeometry(), QRect(QPoint(0, 0), QPoint(-1, -1)));
        QCOMPARE(strip.AnimationState(), 0);
    }

    void revertFollowsResize_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::newRow("visible") << true;
        QTest::newRow("hidden") << false;
    }

    void revertFollowsResize()
    {
        QFETCH(bool, visible);
        auto view = makeList(QSize(400, 300), false);
        auto* strip = new MsgRevertDlg(view.get());
        strip->ShowAnimated(40);
        strip->Animation()->setCurrentTime(700);
        QCOMPARE(strip->geometry(), QRect(115, 220, 170, 30));
        if (!visible)
            strip->hide();
        view->resize(500, 350);
        QCOMPARE(view->size(), QSize(500, 350));
        // No lift and no animation after a resize.
        QCOMPARE(strip->geometry(), QRect(165, 310, 170, 30));
        QCOMPARE(strip->isVisible(), visible);
        // The list still laid itself out for the new size, its rows ending
        // above the strip while it shows.
        QCOMPARE(barSpace(*view), visible ? 45 : 0);
        QCOMPARE(view->viewport()->size(),
                 QSize(500, 350 - barSpace(*view)) - QSize(2 * view->frameWidth(), 2 * view->frameWidth()));
    }

    void revertRises_data()
    {
        QTest::addColumn<int>("lift");
        QTest::newRow("alone") << 0;
        QTest::newRow("above the notice") << 40;
    }

    void revertRises()
    {
        QFETCH(int, lift);
        auto view = makeList(QSize(400, 300), false);
        auto* strip = new MsgRevertDlg(view.get());
        QVERIFY(!strip->Animation());
        strip->ShowAnimated(lift);
        QVERIFY(strip->isVisible());
        QPropertyAnimation* animation = strip->Animation();
        QVERIFY(animation);
        QCOMPARE(strip->AnimationState(), int(QAbstractAnimation::Running));
        QCOMPARE(animation->duration(), 700);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::InOutBack);

        const QRect target = QRect(115, 260, 170, 30).translated(0, -lift);
        // Driven by hand: from nothing at the target's bottom edge up to the target.
        animation->setCurrentTime(0);
        QCOMPARE(strip->geometry(), QRect(115, target.bottom(), 170, 0));
        animation->setCurrentTime(350);
        QVERIFY(strip->geometry().height() > 0 && strip->geometry().height() < 30);
        QCOMPARE(strip->geometry().bottom() > target.top(), true);
        animation->setCurrentTime(700);
        QCOMPARE(strip->geometry(), target);
        QCOMPARE(strip->AnimationState(), int(QAbstractAnimation::Stopped));

        // A second rise reuses the animation and runs to its end by itself.
        strip->hide();
        strip->ShowAnimated(lift);
        QCOMPARE(strip->Animation(), animation);
        QTRY_COMPARE_WITH_TIMEOUT(strip->AnimationState(), 0, 20000);
        QCOMPARE(strip->geometry(), target);
    }

    void revertClicks_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("animating");
        QTest::newRow("centre") << QPoint(85, 15) << false;
        QTest::newRow("top left") << QPoint(1, 1) << false;
        QTest::newRow("bottom right") << QPoint(168, 28) << false;
        QTest::newRow("during the rise") << QPoint(85, 15) << true;
    }

    void revertClicks()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, animating);
        auto view = makeList(QSize(400, 300), false);
        auto* strip = new MsgRevertDlg(view.get());
        QSignalSpy clicked(strip, &MsgRevertDlg::sig_Clicked);
        strip->SetTargetMessage(700);
        strip->SetTargetMessage(701); // a new jump replaces the key
        strip->ShowAnimated(0);
        if (animating)
            strip->Animation()->setCurrentTime(600);
        else
            strip->Animation()->setCurrentTime(700);
        QVERIFY(strip->rect().contains(point));
        QTest::mousePress(strip, Qt::LeftButton, {}, point);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toLongLong(), qint64(701));
        QTest::mousePress(strip, Qt::LeftButton, {}, point);
        QCOMPARE(clicked.count(), 2);
    }

    void revertCursor()
    {
        auto view = makeList(QSize(400, 300), false);
        auto* strip = new MsgRevertDlg(view.get());
        strip->show();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(strip, &enter);
        QCOMPARE(strip->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(strip, &leave);
        QCOMPARE(strip->cursor().shape(), Qt::ArrowCursor);
    }

    void revertPainted()
    {
        auto view = makeList(QSize(400, 300), false);
        auto* strip = new MsgRevertDlg(view.get());
        strip->show();
        const QImage image = strip->grab().toImage();
        QCOMPARE(image.size(), QSize(170, 30));
        // The accent fill between the text and the arrow, rounded corners
        // left unfilled.
        QVERIFY(near(image.pixelColor(150, 2), AccentColor, 4));
        QVERIFY(!near(image.pixelColor(0, 0), AccentColor, 40));
        int white = 0;
        for (int x = 15; x < 125; ++x)
            for (int y = 5; y < 25; ++y)
                white += image.pixelColor(x, y).lightness() > 230 ? 1 : 0;
        QVERIFY(white > 20); // the label
    }

    // ---- new-message notice

    void noticeGeometry_data()
    {
        addPlaceColumns();
        QTest::newRow("400 x 300") << QSize(400, 300) << false << 100 << QRect(5, 255, 390, 40);
        QTest::newRow("400 x 300, scroll bar") << QSize(400, 300) << true << 100 << QRect(5, 255, 390, 40);
        QTest::newRow("700 x 500") << QSize(700, 500) << false << 100 << QRect(5, 455, 690, 40);
    }

    // The bar's two lines, the sender's name and the summary under it, are
    // whole in it at every enlargement of the text: 40 px at 96 dpi and
    // 100 %, taller where the lines need more (at 150 % or 144 dpi they
    // need about 51).
    void noticeLinesWhole_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("percent");
        QTest::newRow("96 dpi, 100 %") << 96 << 100;
        QTest::newRow("96 dpi, 150 %") << 96 << 150;
        QTest::newRow("144 dpi, 100 %") << 144 << 100;
        QTest::newRow("144 dpi, 150 %") << 144 << 150;
    }

    void noticeLinesWhole()
    {
        QFETCH(int, dpi);
        QFETCH(int, percent);
        SetDpiScaleFactor(float(dpi) / 96.0f);
        MultiplyDpiFactor(percent);
        AppFont::SetTextScale(percent);
        AppFont::SetPointScale(dpi / 96.0);
        const auto restore = qScopeGuard([] { AppFont::SetPointScale(1.0); });
        auto view = makeList(QSize(400, 300), false);
        auto* notice = new TranslucentMsgNoticeDlg(view.get());
        notice->show();
        QCOMPARE(notice->geometry(), notice->NoticeGeometry());
        const QRect summary = notice->SummaryBox();
        const int nameHeight = QFontMetrics(AppFont().SetPointSize(8, true).ToFont()).height();
        const int textHeight = QFontMetrics(AppFont().SetPointSize(9, true).ToFont()).height();
        QVERIFY2(notice->rect().contains(summary),
                 qPrintable(QStringLiteral("summary %1 px from %2 in a bar of %3")
                                .arg(summary.height()).arg(summary.top()).arg(notice->height())));
        QVERIFY(summary.height() >= textHeight);
        // The name's line above it, whole.
        QVERIFY(summary.top() >= nameHeight);
        if (dpi == 96 && percent == 100)
            QCOMPARE(notice->height(), 40);
    }

    void noticeGeometry()
    {
        PlacedList placed = placedListOfRow();
        const QRect want = placed.want;
        MsgListView* view = placed.view.get();
        auto* notice = new TranslucentMsgNoticeDlg(view);
        QCOMPARE(notice->NoticeGeometry(), want);
        notice->show();
        QCOMPARE(notice->geometry(), want);
        if (view->verticalScrollBar()->isVisible()) // clear of the bar
            QVERIFY(notice->geometry().right() < view->verticalScrollBar()->mapTo(view, QPoint(0, 0)).x());
    }

    void noticeFollowsResize()
    {
        auto view = makeList(QSize(400, 300), false);
        auto* notice = new TranslucentMsgNoticeDlg(view.get());
        notice->show();
        view->resize(520, 410);
        QCOMPARE(notice->geometry(), QRect(5, 365, 510, 40));
        notice->hide();
        view->resize(450, 280);
        QCOMPARE(notice->geometry(), QRect(5, 235, 440, 40));
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        notice->PlaceInParent();
        QCOMPARE(notice->geometry().right(), 444 - scrollBarInset(*view));

        TranslucentMsgNoticeDlg orphan(nullptr);
        QVERIFY(orphan.NoticeGeometry().isEmpty());
    }

    void noticeRises()
    {
        auto view = makeList(QSize(400, 300), false);
        auto* notice = new TranslucentMsgNoticeDlg(view.get());
        QPointer<QPropertyAnimation> animation = notice->ShowAnimated();
        QVERIFY(notice->isVisible());
        QCOMPARE(animation->duration(), 700);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::InOutBack);
        animation->setCurrentTime(0);
        QCOMPARE(notice->geometry(), QRect(5, 294, 390, 0));
        animation->setCurrentTime(700);
        QCOMPARE(notice->geometry(), QRect(5, 255, 390, 40));
        // It goes once stopped; a later rise brings its own.
        QTRY_VERIFY_WITH_TIMEOUT(animation.isNull(), 20000);
        QPointer<QPropertyAnimation> again = notice->ShowAnimated();
        QTRY_VERIFY_WITH_TIMEOUT(again.isNull(), 20000);
        QCOMPARE(notice->geometry(), QRect(5, 255, 390, 40));
    }

    // While a bar shows, the list's rows end above it (its place, 5 px
    // free above), so the bar covers no row; hidden, the rows take the room
    // back. A list at its bottom stays there.
    void barsKeepRowsClear_data()
    {
        QTest::addColumn<bool>("notice");
        QTest::addColumn<bool>("strip");
        QTest::addColumn<int>("space");
        QTest::newRow("notice") << true << false << 50;
        QTest::newRow("jump-back strip") << false << true << 45;
        QTest::newRow("both") << true << true << 95;
    }

    void barsKeepRowsClear()
    {
        QFETCH(bool, notice);
        QFETCH(bool, strip);
        QFETCH(int, space);
        QVector<msg_info> rows;
        for (int i = 0; i < 40; ++i)
            rows << chatkit::text(100 + i, chatkit::kOther, QStringLiteral("line %1").arg(i));
        auto view = chatkit::showList(rows, 400, 300);
        QVERIFY(view);
        view->ScrollToBottom();
        QScrollBar* bar = view->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        const int full = view->viewport()->height();
        auto* noticeBar = new TranslucentMsgNoticeDlg(view.get());
        auto* stripBar = new MsgRevertDlg(view.get());
        if (notice)
            noticeBar->ShowAnimated();
        if (strip)
            stripBar->ShowAnimated(notice ? noticeBar->NoticeGeometry().height() : 0);
        QCOMPARE(barSpace(*view), space);
        QCOMPARE(view->viewport()->height(), full - space);
        const int rowsEnd = view->viewport()->geometry().bottom();
        if (notice)
            QVERIFY(rowsEnd < noticeBar->NoticeGeometry().top());
        if (strip)
            QVERIFY(rowsEnd < stripBar->RestGeometry().translated(0, notice ? -40 : 0).top());
        // The newest row still shows whole above the bars.
        QCOMPARE(bar->value(), bar->maximum());
        const QModelIndex last = view->Model()->index(view->Model()->rowCount() - 1);
        QVERIFY(view->viewport()->rect().contains(view->visualRect(last)));

        noticeBar->hide();
        stripBar->hide();
        QCOMPARE(barSpace(*view), 0);
        QCOMPARE(view->viewport()->height(), full);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void noticeClicks()
    {
        auto view = makeList(QSize(400, 300), false);
        auto* notice = new TranslucentMsgNoticeDlg(view.get());
        QSignalSpy clicked(notice, &TranslucentMsgNoticeDlg::sig_Clicked);
        notice->show();
        QTest::mousePress(notice, Qt::LeftButton, {}, QPoint(200, 20));
        QTest::mousePress(notice, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(clicked.count(), 2);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(notice, &enter);
        QCOMPARE(notice->cursor().shape(), Qt::PointingHandCursor);
    }

    void noticeSummary_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<bool>("vote");
        QTest::addColumn<QString>("summary");
        QTest::newRow("text") << int(MsgKind::Text) << QStringLiteral("Lunch?") << 0 << false
                              << QStringLiteral("Lunch?");
        QTest::newRow("text on lines") << int(MsgKind::Text) << QStringLiteral("one\r\ntwo\nthree") << 0
                                       << false << QStringLiteral("one two three");
        // The attachment's kind in the catalogue's word, with its name.
        QTest::newRow("file") << int(MsgKind::File) << QString() << 1 << false
                              << QStringLiteral("[File: plan.pdf]");
        QTest::newRow("image") << int(MsgKind::File) << QString() << 2 << false
                               << QStringLiteral("[Picture: plan.pdf]");
        QTest::newRow("deleted") << int(MsgKind::Deleted) << QString() << 0 << false
                                 << MsgListModel::tr("This message has been deleted.");
        QTest::newRow("deleted vote")
            << int(MsgKind::Deleted) << QString() << 0 << true << MsgListModel::tr("Deleted votes.");
        QTest::newRow("a row of the window's own")
            << int(MsgKind::ReadMarker) << QStringLiteral("x") << 0 << false << QString();
    }

    void noticeSummary()
    {
        QFETCH(int, kind);
        QFETCH(QString, content);
        QFETCH(int, fileType);
        QFETCH(bool, vote);
        QFETCH(QString, summary);
        msg_info m;
        m.msg = 9;
        m.team = kTeam;
        m.user = kBot;
        m.type = kind;
        m.content = content;
        m.file.type = fileType;
        m.file.name = QStringLiteral("plan.pdf");
        if (vote) {
            m.vote.title = QStringLiteral("Where to eat");
            m.vote.endTime = 1709631000;
        }
        QCOMPARE(TranslucentMsgNoticeDlg::SummaryText(m), summary);
    }

    void noticeNotices()
    {
        // The invitation and leave lines are the list's own.
        msg_info m;
        m.team = kTeam;
        m.user = kBot;
        m.fromuser = kBot;
        m.users = { kBot };
        m.type = MsgKind::Invite;
        QCOMPARE(TranslucentMsgNoticeDlg::SummaryText(m), MsgListModel::InviteNoticeText(m));
        QVERIFY(TranslucentMsgNoticeDlg::SummaryText(m).contains(QStringLiteral("Helpdesk Bot")));
        m.type = MsgKind::Exit;
        QCOMPARE(TranslucentMsgNoticeDlg::SummaryText(m), MsgListModel::ExitNoticeText(m));
    }

    void noticePainted()
    {
        auto view = makeList(QSize(400, 300), false);
        auto* notice = new TranslucentMsgNoticeDlg(view.get());
        msg_info m;
        m.team = kTeam;
        m.user = kBot;
        m.type = MsgKind::Text;
        m.content = QStringLiteral("The build is green again, all of it.");
        notice->SetTeam(kTeam);
        notice->SetMessage(m);
        notice->show();
        const QImage image = notice->grab().toImage();
        QCOMPARE(image.size(), QSize(390, 40));
        // The summary's line stands whole inside the bar, whatever the font's height.
        QVERIFY(notice->rect().contains(notice->SummaryBox()));
        // The light band left of the avatar and right of the text.
        QVERIFY(near(image.pixelColor(5, 20), QColor(218, 240, 255), 20));
        QVERIFY(near(image.pixelColor(340, 4), QColor(218, 240, 255), 20));
        // Name and summary: dark pixels right of the avatar.
        int dark = 0;
        for (int x = 47; x < 360; ++x)
            for (int y = 2; y < 38; ++y)
                dark += image.pixelColor(x, y).lightness() < 120 ? 1 : 0;
        QVERIFY(dark > 40);
    }

    // ---- in the chat window

    // A message that arrives while the user has scrolled up shows the notice
    // (one the list fetches at once, or one of many that leave the list
    // behind); a click brings the newest messages and hides it. At the
    // bottom no notice shows.
    void windowNotice_data()
    {
        QTest::addColumn<int>("arriving");
        QTest::addColumn<bool>("scrolledUp");
        QTest::newRow("one, scrolled up") << 1 << true;
        QTest::newRow("30, scrolled up") << 30 << true;
        QTest::newRow("one, at the bottom") << 1 << false;
    }

    void windowNotice()
    {
        QFETCH(int, arriving);
        QFETCH(bool, scrolledUp);
        QVERIFY(startDemo());
        openRoomWith(40);
        QScrollBar* bar = dlg_->ListView()->verticalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 100, 15000);
        if (scrolledUp)
            bar->setValue(bar->maximum() / 2);
        QCOMPARE(dlg_->IsListAtBottom(), !scrolledUp);

        const QVector<qint64> late = chat_->write(room_, arriving, 0, QStringLiteral("late"));
        if (arriving > 1)
            pushRoomRow();
        dlg_->OnEventUpdateRecentMsgs(quint64(chat_->colleague));
        if (!scrolledUp) {
            QTRY_VERIFY_WITH_TIMEOUT(model().IndexOfMessage(late.last()).isValid(), 15000);
            QVERIFY(!dlg_->MsgNotice() || !dlg_->MsgNotice()->isVisible());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->MsgNotice() && dlg_->MsgNotice()->isVisible(), 15000);
        TranslucentMsgNoticeDlg* notice = dlg_->MsgNotice();
        QCOMPARE(notice->parentWidget(), static_cast<QWidget*>(dlg_->ListView()));
        QCOMPARE(notice->Message().msg, late.last());
        QCOMPARE(notice->Message().content, QStringLiteral("late %1").arg(arriving - 1));
        QCOMPARE(notice->Team(), dlg_->Team());
        QTRY_COMPARE_WITH_TIMEOUT(notice->geometry(), notice->NoticeGeometry(), 5000);
        QVERIFY(dlg_->ListView()->viewport()->geometry().bottom() < notice->geometry().top());
        // The user stayed where they were.
        QVERIFY(!dlg_->IsListAtBottom());
        QCOMPARE(model().IndexOfMessage(late.last()).isValid(), arriving == 1);

        QTest::mouseClick(notice, Qt::LeftButton, Qt::NoModifier, notice->rect().center());
        QTRY_COMPARE_WITH_TIMEOUT(dlg_->ListView()->LastMessageId(false), late.last(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->IsListAtBottom(), 15000);
        QVERIFY(rowInSight(late.last()));
    }

    // A window opened on a room shows its newest message whole: at once
    // when nothing is unread or the unread messages fit beside the first
    // of them; when they do not fit, the first unread message is in sight
    // and the notice names the newest, below the rows, not over them.
    void windowOpensOnUnread_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<bool>("fit");
        QTest::newRow("none") << 0 << true;
        QTest::newRow("3, they fit") << 3 << true;
        QTest::newRow("9, too many to fit") << 9 << false;
        QTest::newRow("30, with the read marker") << 30 << false;
    }

    void windowOpensOnUnread()
    {
        QFETCH(int, unread);
        QFETCH(bool, fit);
        QVERIFY(startDemo());
        room_ = chat_->makeRoom({ chat_->colleague });
        const QVector<qint64> read = chat_->write(room_, 30, 0, QStringLiteral("read"));
        chat_->store().markRead(room_, chat_->me, read.last());
        const QVector<qint64> fresh = chat_->write(room_, unread, 0, QStringLiteral("new"));
        const qint64 newest = unread ? fresh.last() : read.last();
        // The window's own size (none saved): three unread lines fit in its
        // list, nine do not.
        UserConfig::instance()->SetChattingDlgGeometry(QByteArray());
        dlg_ = chatwin::openWindow(chat_->row(room_));
        QCOMPARE(dlg_->size(), QSize(400, 495));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        MsgListView* view = dlg_->ListView();
        if (unread)
            QVERIFY(rowInSight(fresh.first()));
        if (fit) {
            QTRY_VERIFY_WITH_TIMEOUT(rowWhollyInSight(newest), 15000);
            QVERIFY(dlg_->IsListAtBottom());
            QVERIFY(!dlg_->MsgNotice() || !dlg_->MsgNotice()->isVisible());
            QCOMPARE(barSpace(*view), 0);
            return;
        }
        QVERIFY(!rowInSight(newest));
        QVERIFY(dlg_->MsgNotice() && dlg_->MsgNotice()->isVisible());
        QCOMPARE(dlg_->MsgNotice()->Message().msg, newest);
        QVERIFY(view->viewport()->geometry().bottom() < dlg_->MsgNotice()->NoticeGeometry().top());
        // Down at the newest (the pages below coming as the list reaches
        // its end), the notice goes and the rows take its room.
        const auto downToNewest = [&] {
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            return rowWhollyInSight(newest);
        };
        QTRY_VERIFY_WITH_TIMEOUT(downToNewest(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg_->MsgNotice()->isVisible(), 15000);
        QCOMPARE(barSpace(*view), 0);
        QVERIFY(rowWhollyInSight(newest));
    }

    // After a jump no notice shows for the messages the user had already
    // seen; the first newer one shows it and clears the return point.
    void windowNoticeAfterJump()
    {
        QVERIFY(startDemo());
        openRoomWith(40);
        DemoRoom r;
        chat_->store().room(room_, &r);
        const qint64 seen = r.messages.last().index;
        dlg_->MoveToMessage(r.messages.at(30).index);
        QCOMPARE(dlg_->NoticeReturnPoint(), seen);
        QTRY_VERIFY_WITH_TIMEOUT(rowInSight(r.messages.at(30).index), 15000);
        // The list at the end of the page asks for the newer ones it lacks.
        QTRY_COMPARE_WITH_TIMEOUT(dlg_->ListView()->LastMessageId(false), seen, 15000);
        QScrollBar* bar = dlg_->ListView()->verticalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 100, 15000);
        bar->setValue(bar->maximum() / 2);
        QVERIFY(!dlg_->IsListAtBottom());

        msg_info old;
        old.msg = seen;
        old.user = chat_->colleague;
        old.type = MsgKind::Text;
        dlg_->ShowNewMessageNotice(old);
        QVERIFY(!dlg_->MsgNotice() || !dlg_->MsgNotice()->isVisible());
        QCOMPARE(dlg_->NoticeReturnPoint(), seen);

        const QVector<qint64> late = chat_->write(room_, 1, 0, QStringLiteral("late"));
        pushRoomRow();
        dlg_->OnEventUpdateRecentMsgs(quint64(chat_->colleague));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->MsgNotice() && dlg_->MsgNotice()->isVisible(), 15000);
        QCOMPARE(dlg_->MsgNotice()->Message().msg, late.last());
        QCOMPARE(dlg_->NoticeReturnPoint(), 0);
    }

    // A click on the quote of a reply whose answered message is not loaded
    // moves the list there and raises the jump-back strip; a click on the
    // strip brings the reply back into sight and hides it.
    void windowJumpBack()
    {
        QVERIFY(startDemo());
        room_ = chat_->makeRoom({ chat_->colleague });
        const QVector<qint64> early = chat_->write(room_, 5, 0, QStringLiteral("early"));
        const QVector<qint64> later = chat_->write(room_, 30);
        const qint64 reply
            = chat_->store().postMessage(room_, chat_->colleague, QStringLiteral("About that"), early[2]);
        chat_->store().markRead(room_, chat_->me, reply);
        dlg_ = chatwin::openWindow(chat_->row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(rowInSight(reply), 15000);
        QVERIFY(!model().IndexOfMessage(early[2]).isValid());
        QVERIFY(!dlg_->IsJumpBackShown());

        MsgListView* view = dlg_->ListView();
        const QRect quote = view->AnswerBlockRect(model().IndexOfMessage(reply));
        QVERIFY(quote.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, quote.center());
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->JumpBackStrip() && dlg_->JumpBackStrip()->isVisible(), 15000);
        MsgRevertDlg* strip = dlg_->JumpBackStrip();
        QCOMPARE(strip->parentWidget(), static_cast<QWidget*>(view));
        QCOMPARE(strip->TargetMessage(), reply);
        QCOMPARE(dlg_->ReturnPoint(), reply);
        QCOMPARE(dlg_->NoticeReturnPoint(), reply);
        QTRY_VERIFY_WITH_TIMEOUT(rowInSight(early[2]), 15000);
        QVERIFY(!model().IndexOfMessage(reply).isValid());
        QTRY_COMPARE_WITH_TIMEOUT(strip->AnimationState(), 0, 5000);
        QCOMPARE(strip->geometry(), strip->RestGeometry());
        QVERIFY(view->viewport()->geometry().bottom() < strip->geometry().top());
        QVERIFY(dlg_->IsJumpBackShown());
        QVERIFY(!dlg_->IsJumpBackAnimating());

        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->rect().center());
        QVERIFY(!strip->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(rowInSight(reply), 15000);
        QVERIFY(!strip->isVisible());
        QVERIFY(!later.isEmpty());
    }

    // The demo bot's question with bottom buttons puts the strip in the
    // input's place; the toggle switches to the input and back; a click on
    // a button posts its answer, and the bot's next question (a typed one)
    // brings the input back.
    void windowBottomButtons()
    {
        QVERIFY(startDemo());
        chat_->session.demo->colleague().setAnswerDelay(0);
        room_ = kBotRoom;
        dlg_ = chatwin::openWindow(chat_->row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QVERIFY(!dlg_->BottomStrip()->isVisible());
        // The seeded question asks for a date first.
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->DateArea()->isVisible(), 15000);
        emit dlg_->DatePicker()->Calendar()->clicked(QDate(2026, 12, 22));
        QTest::mouseClick(dlg_->DatePicker()->findChild<QSkinButton*>(QStringLiteral("sendButton_")),
                          Qt::LeftButton);
        takeBotAnswer(0);

        BottomButtonsWidget* strip = dlg_->BottomStrip();
        QTRY_VERIFY_WITH_TIMEOUT(strip->isVisible(), 15000);
        QCOMPARE(strip->objectName(), QStringLiteral("bottomButtonsWidget_"));
        QCOMPARE(strip->ChatWindow(), static_cast<QWidget*>(dlg_.data()));
        QCOMPARE(strip->MessageId(), newestStored().index);
        QCOMPARE(strip->ButtonList()->count(), 2);
        QCOMPARE(strip->ButtonList()->item(1)->text(), QStringLiteral("Not so well"));
        QVERIFY(!dlg_->InputArea()->isVisible());
        QVERIFY(!dlg_->DateArea()->isVisible());

        // The toggle to the text input stands on the strip, where a click reaches it.
        QSkinButton* toggle = dlg_->InputToggle();
        QVERIFY(toggle->isVisible());
        QVERIFY(strip->isAncestorOf(toggle));
        QVERIFY(strip->rect().contains(toggle->mapTo(strip, toggle->rect().center())));
        QCOMPARE(dlg_->childAt(dlg_->mapFromGlobal(toggle->mapToGlobal(toggle->rect().center()))),
                 static_cast<QWidget*>(toggle));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!strip->isVisible());
        QVERIFY(dlg_->InputArea()->isVisible());
        QVERIFY(dlg_->InputToggle()->isVisible());
        // A refresh for the same question keeps the user's choice.
        dlg_->UpdateInputMode();
        QVERIFY(dlg_->InputArea()->isVisible());
        // Back in the attach strip, the toggle returns to the buttons.
        QVERIFY(dlg_->AttachStrip()->isAncestorOf(toggle));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(strip->isVisible());
        QVERIFY(!dlg_->InputArea()->isVisible());
        QVERIFY(toggle->isVisible());

        QListWidget* list = strip->ButtonList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(0)).center());
        takeBotAnswer(1);
        const QJsonObject body = bodyOf(posts().last());
        QCOMPARE(body.value(QStringLiteral("content")).toString(), QStringLiteral("It went well."));
        QCOMPARE(responseIdOf(posts().last()), QStringLiteral("well"));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->InputArea()->isVisible(), 15000);
        QVERIFY(!strip->isVisible());
        // The bot's next question comes as a message of its own after the answer.
        QTRY_COMPARE_WITH_TIMEOUT(dlg_->PendingResponseId(), QStringLiteral("minutes"), 15000);
    }

    // A window opens without the buttons strip; the first question with
    // buttons makes it where the input was, between the input and the date
    // area, and the input comes back after it.
    void bottomButtonsMadeOnFirstQuestion()
    {
        QVERIFY(startDemo());
        chat_->session.demo->colleague().setAnswerDelay(0);
        room_ = kBotRoom;
        dlg_ = chatwin::openWindow(chat_->row(room_));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->PagingEnabled(), 15000);
        QCOMPARE(dlg_->findChild<BottomButtonsWidget*>(), static_cast<BottomButtonsWidget*>(nullptr));
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->DateArea()->isVisible(), 15000);
        QCOMPARE(dlg_->findChild<BottomButtonsWidget*>(), static_cast<BottomButtonsWidget*>(nullptr));
        emit dlg_->DatePicker()->Calendar()->clicked(QDate(2026, 12, 22));
        QTest::mouseClick(dlg_->DatePicker()->findChild<QSkinButton*>(QStringLiteral("sendButton_")),
                          Qt::LeftButton);
        takeBotAnswer(0);

        QTRY_VERIFY_WITH_TIMEOUT(dlg_->findChild<BottomButtonsWidget*>() != nullptr, 15000);
        // Guarded: it is kept across turns of the event loop below.
        QPointer<BottomButtonsWidget> strip = dlg_->findChild<BottomButtonsWidget*>();
        QTRY_VERIFY_WITH_TIMEOUT(!strip || strip->isVisible(), 15000);
        QVERIFY(strip);
        QCOMPARE(dlg_->BottomStrip(), strip.data());
        QCOMPARE(strip->ButtonList()->count(), 2);
        QCOMPARE(strip->ChatWindow(), static_cast<QWidget*>(dlg_.data()));
        QWidget* area = dlg_->InputArea()->parentWidget();
        QCOMPARE(strip->parentWidget(), area);
        QLayout* layout = area->layout();
        QVERIFY(layout->indexOf(dlg_->InputArea()) < layout->indexOf(strip));
        QVERIFY(layout->indexOf(strip) < layout->indexOf(dlg_->DateArea()));
        QTRY_VERIFY_WITH_TIMEOUT(!strip || (strip->height() > 0 && area->rect().contains(strip->geometry())),
                                 15000);
        QVERIFY(strip);
        QVERIFY(strip->isAncestorOf(dlg_->InputToggle()));

        QListWidget* list = strip->ButtonList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(0)).center());
        takeBotAnswer(1);
        QTRY_VERIFY_WITH_TIMEOUT(dlg_->InputArea()->isVisible(), 15000);
        QVERIFY(strip);
        QVERIFY(!strip->isVisible());
        QCOMPARE(dlg_->findChildren<BottomButtonsWidget*>().size(), 1);
    }
};

ZENTRO_TEST_MAIN(TestChatStrips)
#include "tst_chatstrips.moc"
