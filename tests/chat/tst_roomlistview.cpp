// The room list view offscreen: which rows take space, what a row paints
// (pictures, "Me" box, member badge, unread badge, pin, left rooms), rows
// kept from earlier paints, the empty and loading states, the last-message
// preview, where a row's parts lie in narrow lists, profile clicks, double
// clicks on a picture, file drops and the visible range.

#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "chat/RoomListItemDelegate.h"
#include "chat/RoomListModel.h"
#include "chat/RoomListView.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"
#include "platform/DataFolders.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/PixPool.h"
#include "widgets/RoomRowPaint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Made the current team in initTestCase(). Rows of another team get no height, so tests that want
// a hidden row use team 2.
constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
// Known to the pool with a picture path, but init() empties the picture cache, so Kim shows the
// placeholder until a test adds the picture.
constexpr qint64 kKim = 1003;
constexpr qint64 kLee = 1006; // present, with a picture of her own

// The moment the list is seen at: a row's time stays the same text.
QDateTime seenAt()
{
    return QDateTime(QDate(2026, 3, 6), QTime(10, 0));
}

// Type 0 is the user's own room and has no members listed, 1 a room with one colleague, 2 a group.
// State 0 marks a room the user has left. The time lies a minute before seenAt(), at 09:59 of the
// same day.
room_item_info room(qint64 id, int type, const QVector<qint64>& users, int state = 1, qint64 team = kTeam)
{
    room_item_info r;
    r.team = team;
    r.room = id;
    r.roomtype = type;
    r.state = state;
    r.users = users;
    r.created = seenAt().toSecsSinceEpoch() - 60;
    r.content = QStringLiteral("Hello");
    return r;
}

// 80 x 80 is the size the cache keys below ask for, twice the 40 x 40 a row paints.
QPixmap solid(const QColor& colour)
{
    QPixmap p(80, 80);
    p.fill(colour);
    return p;
}

QByteArray readLog()
{
    QFile f(TraceLogFilePath());
    // A log that does not exist reads as empty, which is what profileClick() meets after removing
    // it when no profile was opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The centre of a picture as the row painter draws it.
QColor paintedCentre(const QPixmap& picture)
{
    // Expected colours go through the same drawing function as the rows, so scaling and smoothing
    // affect both sides of a comparison alike.
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawRoundPixmap(&painter, QRect(0, 0, 40, 40), picture);
    // Ends the painting before the pixels are read.
    painter.end();
    return image.pixelColor(20, 20);
}

int countPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    int n = 0;
    // The part of the area outside the image is cut off. An area wholly outside gives an empty
    // rectangle, whose bottom lies above its top, so the loops do not run and the count is 0.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(image.pixelColor(x, y));
    }
    return n;
}

bool notWhite(const QColor& c)
{
    return c != QColor(Qt::white);
}

user_info colleague(qint64 id, const QString& name)
{
    user_info u;
    u.teamIndex = kTeam;
    u.index = id;
    u.name = name;
    u.status = QStringLiteral("approval");
    // pictureKey() builds its key from the same path, so the two have to change together. Kim's
    // record has a path of its own and does not fit that key.
    u.profile_image = QStringLiteral("/profile/%1.png").arg(id);
    return u;
}

QString pictureKey(qint64 user)
{
    // A picture is found only under exactly the key a row asks for: the profile path resized to
    // 80.
    return PixPool::ResizedImageUrl(QStringLiteral("/profile/%1.png").arg(user), 80);
}

// Words the deleted message's text anew, and nothing else.
class DeletedWords : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "MsgListModel") == 0
            && qstrcmp(sourceText, "This message has been deleted.") == 0)
            return QStringLiteral("Gone.");
        // A null string tells Qt that this translator has no entry, so the lookup goes on to the
        // next one and finally to the source text. An empty but non-null string would blank the
        // text.
        return QString();
    }
    // The base class reports a translator without a loaded catalogue as empty, and
    // installTranslator() then returns false and announces no language change.
    bool isEmpty() const override { return false; }
};

// Draws every row straight onto the view, as the room list did before it
// kept its rows.
class InPlaceRows : public RoomListItemDelegate
{
public:
    using RoomListItemDelegate::RoomListItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* model = qobject_cast<const RoomListModel*>(index.model());
        const room_item_info* row = model ? model->RoomAt(index) : nullptr;
        // Rows without height are passed over; they belong to other teams or to hidden left rooms.
        if (!row || option.rect.height() == 0)
            return;
        const QRect rect = option.rect;
        // Calls the row painter directly and never the base class's paint(), which is what keeps
        // rows. The picture's place, 10 in and 40 wide, must match the one the real delegate uses,
        // or drawnInPlace() would differ everywhere.
        PaintRoomRow(painter, option, rect, QRect(rect.left() + 10, rect.top() + 10, 40, 40), *row);
    }
};

// A change of what the rows show, made behind the view's back.
using Change = std::function<void(RoomListView*)>;

} // namespace

// The data tables pass whole functions as a column, so the alias needs a meta-type too.
Q_DECLARE_METATYPE(Change)

class TestRoomListView : public QObject
{
    Q_OBJECT

    std::unique_ptr<RoomListView> view_;

    // Replaces the view of the previous call and keeps the new one in view_. The rows stay in the
    // order given, without a sort. Returns null if the window never appears, which the callers'
    // QVERIFY turns into a failure.
    RoomListView* show(const QVector<room_item_info>& rows, int height = 500)
    {
        view_ = std::make_unique<RoomListView>();
        view_->resize(320, height);
        for (const room_item_info& r : rows)
            view_->Model()->AppendRoom(r);
        view_->show();
        if (!QTest::qWaitForWindowExposed(view_.get()))
            return nullptr;
        // Item views put their layout off to a later event. Doing it now lets the caller ask for
        // row rectangles at once.
        view_->doItemsLayout();
        return view_.get();
    }

    // In viewport coordinates, the same as the pixels of shot(), since the scale is fixed at 1.0.
    // A row that takes no space has a height of 0 or less.
    QRect rowRect(qint64 id) const { return view_->visualRect(view_->Model()->IndexOfRoom(id)); }
    // Grabbing paints the viewport anew, so two calls in a row show first the painted and then the
    // kept rows.
    QImage shot() const { return view_->viewport()->grab().toImage(); }

    // The same rows in a list of the same size and selection whose rows are
    // drawn straight onto its viewport, nothing kept: what every paint has
    // to show.
    QImage drawnInPlace() const
    {
        RoomListView reference;
        // The view does not take ownership of a delegate, so the reference view is made its
        // parent.
        reference.setItemDelegate(new InPlaceRows(&reference));
        reference.resize(view_->size());
        // Copies the records as they are now, in their present order and with the changes a test
        // has made to them.
        for (const room_item_info& r : view_->Model()->Rows())
            reference.Model()->AppendRoom(r);
        reference.show();
        // A null image equals no real shot, so the comparison in the caller fails.
        if (!QTest::qWaitForWindowExposed(&reference))
            return QImage();
        reference.doItemsLayout();
        // Selected rows are matched by room id. select() marks them without setting a current
        // index.
        for (const QModelIndex& index : view_->selectionModel()->selectedIndexes())
            reference.selectionModel()->select(
                reference.Model()->IndexOfRoom(view_->Model()->RoomAt(index)->room),
                QItemSelectionModel::Select);
        return reference.viewport()->grab().toImage();
    }

    // A room of every kind and mark: the own room, a present colleague
    // with a picture, an unread pinned group without alerts, a left room,
    // a long line with emoji, a deleted message, a file.
    QVector<room_item_info> everyKindOfRoom() const
    {
        room_item_info own = room(1, 0, {});
        room_item_info lee = room(2, 1, { kLee });
        // Emoji usually come from another font than the letters around them, and the text is too
        // long for the row, so it also has to be shortened.
        lee.content = QStringLiteral("See you at the lab 👍 and bring the 🎉 cake, the whole floor is invited");
        room_item_info group = room(3, 2, { kKim, kLee, 1004 });
        // Above 99, where the badge changes from the number to "99+".
        group.newcount = 150;
        group.pinstate = true;
        room_item_info left = room(4, 1, { kKim }, 0);
        left.content = QStringLiteral("ok 😀");
        room_item_info deleted = room(5, 2, { kKim, 1004 });
        deleted.msgtype = 5;
        room_item_info file = room(6, 1, { 1004 });
        file.msgtype = 2;
        // Type 1 makes the preview name the file, type 2 would make it a picture; the "message
        // kind" case switches between them.
        file.file.type = 1;
        file.file.name = QStringLiteral("minutes-of-the-quarterly-planning-meeting.pdf");
        file.newcount = 3;
        // Three days, 259200 seconds, before the others, so the row shows a date other than
        // today's.
        file.created -= 3 * 86400;
        return { own, lee, group, left, deleted, file };
    }

    // The user's own record as set up at the start; cleanup() restores it after the case that
    // changes the name.
    user_info me_;
    // A member, because the application keeps only a pointer to an installed translator, and one
    // that is destroyed uninstalls itself. It has to last until cleanup() removes it.
    DeletedWords deletedWords_;

private slots:
    void initTestCase()
    {
        // Qt needs this call when resources are linked in from a static library; without
        // registered resources the icons and placeholders would be null.
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        UserConfig::Create(QStringLiteral("view@zentro.example"), this);
        // The tests count in plain pixels, such as rows of 70 and pictures of 40, which holds only
        // at this scale.
        SetDpiScaleFactor(1.0f);
        // With the real clock the time texts would depend on the day of the run, and could change
        // between two shots that are compared.
        SetDateTextsClock(seenAt);
        AppFont::SetTextScale(100);
        // profileClick() reads from the trace log which profile was opened, so the level must let
        // that line through.
        SetTraceLevel(2);
        MainWindow::SetCurrentTeamId(kTeam, false);
        user_info me;
        me.teamIndex = kTeam;
        me.index = kMe;
        me.name = QStringLiteral("Alex Morgan");
        me.profile_image = QStringLiteral("/profile/me.png");
        me.is_primary = true;
        // The user's own data lives in two places, the profile widget's records and the team pool,
        // and both are filled.
        HeadWidget::instance()->Form().profileWidget_->SetRecords({ me });
        TeamPool::instance()->AddUser(me);
        user_info kim;
        kim.teamIndex = kTeam;
        kim.index = kKim;
        kim.name = QStringLiteral("Kim");
        kim.profile_image = QStringLiteral("/profile/kim.png");
        TeamPool::instance()->AddUser(kim);
        user_info lee = colleague(kLee, QStringLiteral("Lee Morgan"));
        TeamPool::instance()->AddUser(lee);
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Team");
        TeamPool::instance()->AddTeam(team);
        me_ = me;
    }

    void init()
    {
        // The setting outlasts a test, and several tests turn it off, so each test and each data
        // row starts with left rooms shown.
        UserConfig::instance()->SetShowExitRoom(true);
        // A picture cached by an earlier test would appear where the next one expects the
        // placeholder.
        PixPool::Instance()->Clear();
    }

    void cleanup()
    {
        // The view goes first, so undoing the language, text scale and name below repaints
        // nothing.
        view_.reset();
        QCoreApplication::removeTranslator(&deletedWords_);
        AppFont::SetTextScale(100);
        HeadWidget::instance()->Form().profileWidget_->SetRecords({ me_ });
        // Alerts for group 3 are turned off by several tests and have to be on again before the
        // "alerts off" case, which would otherwise change nothing.
        GroupInfoCache::instance()->SetFlag(3, true);
    }

    // Rows of other teams, and left rooms unless they are shown, take no space.
    void rowHeights_data()
    {
        QTest::addColumn<qint64>("team");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("showLeft");
        QTest::addColumn<int>("height");
        QTest::newRow("current team") << kTeam << 1 << false << 70;
        // The room is active and left rooms are shown, so the team alone can be the reason for the
        // height of 0.
        QTest::newRow("other team") << qint64(2) << 1 << true << 0;
        QTest::newRow("left, shown") << kTeam << 0 << true << 70;
        QTest::newRow("left, hidden") << kTeam << 0 << false << 0;
    }

    void rowHeights()
    {
        QFETCH(qint64, team);
        QFETCH(int, state);
        QFETCH(bool, showLeft);
        QFETCH(int, height);
        UserConfig::instance()->SetShowExitRoom(showLeft);
        RoomListModel model;
        RoomListItemDelegate delegate;
        model.AppendRoom(room(5, 1, { kKim }, state, team));
        QStyleOptionViewItem option;
        // The height of 10 differs from each expected value, which shows that the hint does not
        // simply echo the rectangle it is given.
        option.rect = QRect(0, 0, 300, 10);
        QCOMPARE(delegate.sizeHint(option, model.index(0)).height(), height);
        QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(-1, -1));
        // Asked with an empty rectangle a shown row is 20 x 20, a hidden one stays 0.
        option.rect = QRect(0, 0, 0, 0);
        QCOMPARE(delegate.sizeHint(option, model.index(0)), height ? QSize(20, 20) : QSize(0, 0));
    }

    // A sort moves rows of other teams about: every row keeps its own height.
    void heightsFollowTheirRows()
    {
        // The other team's room is newer, so the sort puts it in row 0 and this one in row 1. Row
        // 1 must still start at the top, because the row above it takes no space.
        room_item_info mine = room(91, 1, { kKim });
        mine.created = 100;
        room_item_info other = room(92, 1, { kKim }, 1, 2);
        other.created = 200;
        QVERIFY(show({ mine, other }));
        view_->Model()->Sort();
        view_->viewport()->repaint();
        QCOMPARE(rowRect(91).top(), 0);
        QCOMPARE(rowRect(91).height(), 70);
        room_item_info update;
        update.room = 91;
        update.created = 300;
        // Only the time is copied; the defaults in the rest of this record, such as its empty
        // member list, must not reach the row.
        update.update_mask = ROOM_FIELD_TIME;
        view_->Model()->FindRoom(91)->ApplyUpdate(update);
        view_->Model()->Sort();
        // With 300 against 200 the room moves to row 0. Had the heights stayed with the row
        // numbers, it would now be folded away.
        QCOMPARE(view_->Model()->Rows().first().room, qint64(91));
        view_->viewport()->repaint();
        QCOMPARE(rowRect(91).top(), 0);
        QCOMPARE(rowRect(91).height(), 70);
        QVERIFY(rowRect(92).height() <= 0);
        // A room left while left rooms are hidden folds away at once.
        UserConfig::instance()->SetShowExitRoom(false);
        view_->Model()->FindRoom(91)->state = 0;
        // Writing to the record sends no signal, so the view learns of the new state here. Row 0
        // is room 91 after the sort above.
        view_->Model()->NotifyRowChanged(0);
        view_->viewport()->repaint();
        QVERIFY(rowRect(91).height() <= 0);
    }

    // The colleague's picture, the user's own, or the placeholder of the kind.
    void pictures()
    {
        PixPool::Instance()->AddPixmap(PixPool::ResizedImageUrl(QStringLiteral("/profile/me.png"), 80),
                                       solid(Qt::red), false, true);
        QVERIFY(show({ room(1, 0, {}), room(2, 1, { kKim }), room(3, 2, { kKim, 1004, 1005 }) }));
        QImage image = shot();
        // The picture starts 10 in and is 40 wide, so 30 is its middle. The lambda holds the image
        // by reference and reads the new shot once one is assigned further down.
        const auto centre
            = [&](qint64 id) { return image.pixelColor(rowRect(id).topLeft() + QPoint(30, 30)); };
        QCOMPARE(centre(1), paintedCentre(solid(Qt::red)));
        QCOMPARE(centre(2), paintedCentre(ResourcePixmap(QStringLiteral("img_profile.png"))));
        QCOMPARE(centre(3), paintedCentre(ResourcePixmap(QStringLiteral("img_profile_gruop.png"))));
        // Once the colleague's picture is cached it replaces the placeholder.
        PixPool::Instance()->AddPixmap(PixPool::ResizedImageUrl(QStringLiteral("/profile/kim.png"), 80),
                                       solid(Qt::blue), false, true);
        view_->viewport()->repaint();
        image = shot();
        QCOMPARE(centre(2), paintedCentre(solid(Qt::blue)));
    }

    // The own room's "Me" box, the group's member count, and none of that
    // (nor the alert-off mark) for a left room, painted on grey.
    void marksOfActiveAndLeftRooms()
    {
        // Both groups have their alerts off, so any difference between their rows comes from the
        // left state.
        GroupInfoCache::instance()->SetFlag(12, false);
        GroupInfoCache::instance()->SetFlag(13, false);
        QVERIFY(show(
            { room(11, 0, {}), room(12, 2, { kKim, 1004, 1005 }), room(13, 2, { kKim, 1004, 1005 }, 0) }));
        const QImage image = shot();
        // Matches the light blue of the marks: much blue, medium green, little red. White, grey
        // and black text have red close to blue and do not count.
        const auto accent
            = [](const QColor& c) { return c.blue() > 200 && c.red() < 120 && c.green() > 120; };
        // Starts 60 in, past the picture that ends at 50, so no pixel of a picture is counted as a
        // mark.
        const auto titleBand = [&](qint64 id) {
            const QRect r = rowRect(id);
            return QRect(r.left() + 60, r.top() + 8, r.width() - 60, 22);
        };
        QVERIFY(countPixels(image, titleBand(11), accent) > 30); // the filled "Me" box
        // The record lists three members and the user is added to them: 3 + 1 = 4.
        QVERIFY(countPixels(image, titleBand(12), accent) > 0); // the count "4"
        QCOMPARE(countPixels(image, titleBand(13), accent), 0);
        const QRect active = rowRect(12);
        const QRect left = rowRect(13);
        // A point three pixels in from the corner lies clear of texts and badges and shows the
        // row's background.
        QCOMPARE(image.pixelColor(active.topRight() + QPoint(-3, 3)), QColor(Qt::white));
        QCOMPARE(image.pixelColor(left.topRight() + QPoint(-3, 3)), QColor(0xF2, 0xF2, 0xF2));
        // The alert-off mark stands right of the active group's badge only.
        const QPixmap mark = ResourcePixmap(QStringLiteral("icon_chat_list_alarm.png"));
        QVERIFY(!mark.isNull());
        // A group without a stored flag counts as having its alerts on.
        QVERIFY(GroupInfoCache::instance()->GetFlag(99));
    }

    void unreadBadgeAndPin_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<bool>("pinned");
        QTest::newRow("nothing") << 0 << false;
        QTest::newRow("unread") << 5 << false;
        QTest::newRow("99+") << 150 << false;
        QTest::newRow("pinned") << 0 << true;
    }

    void unreadBadgeAndPin()
    {
        QFETCH(int, unread);
        QFETCH(bool, pinned);
        room_item_info r = room(21, 1, { kKim });
        r.newcount = unread;
        r.pinstate = pinned;
        QVERIFY(show({ r }));
        const QImage image = shot();
        const QRect row = rowRect(21);
        const QRect badge(row.right() - 40, row.top() + 27, 30, 20);
        // The comparison works in both directions: pixels must be there with unread messages and
        // must be absent without them.
        QCOMPARE(countPixels(image, badge, notWhite) > 0, unread > 0);
        const QPixmap pin = ResourcePixmap(QStringLiteral("icon_chat_pin.png"));
        // QRect's right() is left + width - 1, so the + 1 makes the pin's last pixel fall exactly
        // 5 in from the row's edge; the same holds for the bottom.
        const QRect pinArea(row.right() - 5 - pin.width() + 1, row.bottom() - 5 - pin.height() + 1,
                            pin.width(), pin.height());
        QCOMPARE(countPixels(image, pinArea, notWhite) > 0, pinned);
        // The separator runs along the bottom edge.
        QCOMPARE(image.pixelColor(row.left() + 2, row.bottom()), QColor(0xD9, 0xD9, 0xD9));
    }

    // However narrow the list, a row's parts stay in the row, the texts end
    // before the badges, and nothing lies over the picture: the own room,
    // an unread group without alerts, a colleague with a long last message
    // and an older time.
    void rowPartsKeepApart_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("150") << 150;
        QTest::newRow("200") << 200;
        QTest::newRow("320") << 320;
    }

    void rowPartsKeepApart()
    {
        QFETCH(int, width);
        GroupInfoCache::instance()->SetFlag(3, false);
        room_item_info own = room(1, 0, {});
        // All three rooms get unread messages, since the checks below need a badge in each row to
        // compare the texts with.
        own.newcount = 2;
        room_item_info group = room(3, 2, { kKim, kLee, 1004 });
        group.newcount = 150;
        room_item_info lee = room(2, 1, { kLee });
        lee.newcount = 7;
        lee.created -= 3 * 86400;
        lee.content = QStringLiteral("A last message far longer than any row of the list is wide");
        QVERIFY(show({ own, group, lee }));
        view_->resize(width, view_->height());
        view_->doItemsLayout();
        // LayoutRoomRow() needs a painter to measure texts with. Nothing is drawn, so the image is
        // left unfilled.
        QImage image(view_->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        for (qint64 id : { 1, 3, 2 }) {
            const QRect row = rowRect(id);
            const QRect avatar(row.left() + 10, row.top() + 10, 40, 40);
            // Uses the same layout function for the rectangles as they would be painted, so
            // overlaps are found by geometry and not by looking for colours.
            const RoomRowRects parts = LayoutRoomRow(
                &painter, row, avatar, *view_->Model()->RoomAt(view_->Model()->IndexOfRoom(id)));
            QVERIFY(!parts.time.isEmpty());
            QVERIFY(!parts.unread.isEmpty());
            QVERIFY(parts.message.width() > 0);
            const QVector<QRect> all { parts.avatar,  parts.title,  parts.time,
                                       parts.members, parts.unread, parts.message };
            for (const QRect& part : all) {
                // A part the row does not have, such as a member count, is a null rectangle, and
                // contains() is false for one.
                if (part.isNull())
                    continue;
                QVERIFY2(row.contains(part), qPrintable(QStringLiteral("room %1").arg(id)));
            }
            for (const QRect& text : { parts.title, parts.time, parts.message }) {
                // intersects() is false for a null rectangle, so rows without a member count pass
                // the next check as well.
                QVERIFY(!parts.unread.intersects(text));
                QVERIFY(!parts.members.intersects(text));
            }
            QVERIFY(!parts.title.intersects(parts.time));
            // The first entry is the picture itself, which would intersect with itself.
            for (const QRect& part : all.mid(1))
                QVERIFY(!parts.avatar.intersects(part));
        }
    }

    void selectedRowIsBlue()
    {
        QVERIFY(show({ room(31, 1, { kKim }), room(32, 1, { 1004 }) }));
        view_->setCurrentIndex(view_->Model()->IndexOfRoom(32));
        const QImage image = shot();
        QCOMPARE(image.pixelColor(rowRect(32).topRight() + QPoint(-3, 3)), QColor(0xDA, 0xF0, 0xFF));
        QCOMPARE(image.pixelColor(rowRect(31).topRight() + QPoint(-3, 3)), QColor(Qt::white));
    }

    // A row painted again comes from the image its first paint kept: the
    // same pixels as the row painter draws in place, for every mark a row
    // can have, selected or not; also where the row is too narrow for its
    // marks and draws beyond its own rectangle.
    void keptRowsAreDrawnAsInPlace_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 320;
        QTest::newRow("too narrow for its marks") << 150;
    }

    void keptRowsAreDrawnAsInPlace()
    {
        QFETCH(int, width);
        // The picture, the presence and the switched-off alerts bring out marks that
        // everyKindOfRoom() cannot set in the records, because rows read them from the shared
        // caches.
        PixPool::Instance()->AddPixmap(pictureKey(kLee), solid(Qt::darkGreen), false, true);
        TeamPool::instance()->SetUserStatus(kTeam, kLee, QStringLiteral("on_line"), QString());
        GroupInfoCache::instance()->SetFlag(3, false);
        QVERIFY(show(everyKindOfRoom()));
        view_->resize(width, view_->height());
        view_->doItemsLayout();
        view_->setCurrentIndex(view_->Model()->IndexOfRoom(2));
        const QImage first = shot();
        const QImage again = shot();
        // The first comparison checks the painting against the reference, the second that painting
        // from the kept image repeats it. Equal shots alone would also pass if both were wrong in
        // the same way.
        QCOMPARE(first, drawnInPlace());
        QCOMPARE(again, first);
    }

    // Whatever a row shows changes, its next paint shows it: the record's
    // fields, the caches it reads, the selection, the width, the text
    // scale, the language.
    void keptRowsFollowWhatTheyShow_data()
    {
        QTest::addColumn<Change>("change");
        const auto row = [](const char* name, const Change& change) { QTest::newRow(name) << change; };
        // Finds the room when the change runs, as no view exists yet while the table is built. The
        // captures are copies because the returned function outlives this call. The record is
        // written without any signal, so the view has to notice by itself.
        const auto edit = [](qint64 id, const std::function<void(room_item_info&)>& edit) {
            return [id, edit](RoomListView* view) { edit(*view->Model()->FindRoom(id)); };
        };
        row("last message", edit(2, [](room_item_info& r) { r.content = QStringLiteral("Bye for now"); }));
        row("unread count", edit(2, [](room_item_info& r) { r.newcount = 7; }));
        row("pinned", edit(2, [](room_item_info& r) { r.pinstate = true; }));
        // init() has left rooms shown, so the row stays visible and turns grey instead of folding
        // away.
        row("left", edit(2, [](room_item_info& r) { r.state = 0; }));
        row("time", edit(2, [](room_item_info& r) { r.created -= 2 * 86400; }));
        // Room 5 lists two members, so its count goes from 3 to 4 with the user included.
        row("members", edit(5, [](room_item_info& r) { r.users.append(kLee); }));
        row("message kind", edit(6, [](room_item_info& r) { r.file.type = 2; }));
        row("a colleague's name", [](RoomListView*) {
            user_info lee = colleague(kLee, QStringLiteral("Lee Morgan-Park"));
            TeamPool::instance()->AddUser(lee);
        });
        row("the user's own name", [](RoomListView*) {
            // Starts from the present record, so only the name differs and the picture and team
            // stay the same.
            user_info me = HeadWidget::instance()->FindMyTeamUser(kTeam);
            me.name = QStringLiteral("Alex M.");
            HeadWidget::instance()->Form().profileWidget_->SetRecords({ me });
        });
        row("a picture arrives", [](RoomListView*) {
            PixPool::Instance()->AddPixmap(pictureKey(kLee), solid(Qt::magenta), false, true);
        });
        row("presence", [](RoomListView*) {
            TeamPool::instance()->SetUserStatus(kTeam, kLee, QStringLiteral("left_seat"), QString());
        });
        row("alerts off", [](RoomListView*) { GroupInfoCache::instance()->SetFlag(3, false); });
        row("selection", [](RoomListView* view) { view->setCurrentIndex(view->Model()->IndexOfRoom(3)); });
        // The view was 320 wide. drawnInPlace() takes its size from the view, so the reference
        // gets the new width too.
        row("width", [](RoomListView* view) { view->resize(250, view->height()); });
        row("text scale", [](RoomListView*) { AppFont::SetTextScale(120); });
        // A catalogue that words only the deleted message anew, so that no
        // time text changes with it.
        row("language",
            [this](RoomListView*) { QVERIFY(QCoreApplication::installTranslator(&deletedWords_)); });
    }

    void keptRowsFollowWhatTheyShow()
    {
        QFETCH(Change, change);
        user_info lee = colleague(kLee, QStringLiteral("Lee Morgan"));
        // Puts back the name and, below, the presence that an earlier data row may have changed in
        // the shared pool.
        TeamPool::instance()->AddUser(lee);
        TeamPool::instance()->SetUserStatus(kTeam, kLee, QStringLiteral("on_line"), QString());
        QVERIFY(show(everyKindOfRoom()));
        // Paints each row once, so there are kept images that could be out of date after the
        // change.
        const QImage before = shot();
        change(view_.get());
        // Delivers what the change has posted, such as the language change Qt passes on to the
        // windows, before the rows are laid out and painted again.
        QCoreApplication::processEvents();
        view_->doItemsLayout();
        view_->viewport()->repaint();
        const QImage after = shot();
        // Makes sure the change is visible at all. Without this a change with no effect would pass
        // the comparison below even if old images were shown.
        QVERIFY(after != before);
        QCOMPARE(after, drawnInPlace());
    }

    void preview_data()
    {
        QTest::addColumn<int>("msgtype");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("named");
        QTest::newRow("text") << 1 << "Hello" << 0 << "Hello" << true;
        // The line break of two characters becomes a single space, not two.
        QTest::newRow("lines on one line") << 1 << "one\ntwo\r\nthree" << 0 << "one two three" << true;
        // The braces around the number are dropped and the number sign stays.
        QTest::newRow("feed number") << 1 << "see #{1234} now" << 0 << "see #1234 now" << true;
        // The expected text is looked up under the same context and source text as the real one,
        // so the case holds in any language. The content "gone" must not show.
        QTest::newRow("deleted") << 5 << "gone" << 0
                                 << QCoreApplication::translate("MsgListModel",
                                                                "This message has been deleted.")
                                 << true;
        // The attachment's kind in the catalogue's word.
        QTest::newRow("picture") << 2 << "" << 2 << QStringLiteral("[Picture]") << true;
        QTest::newRow("file") << 2 << "" << 1 << QStringLiteral("[File: plan.pdf]") << true;
        // A room record without its file's name: no empty name after a colon.
        QTest::newRow("file without a name") << 2 << "" << 1 << QStringLiteral("[File]") << false;
    }

    void preview()
    {
        QFETCH(int, msgtype);
        QFETCH(QString, content);
        QFETCH(int, fileType);
        QFETCH(QString, expected);
        QFETCH(bool, named);
        file_info file;
        file.name = named ? QStringLiteral("plan.pdf") : QString();
        file.type = fileType;
        QCOMPARE(RoomLastMessageText(msgtype, content, file), expected);
    }

    // A picture of the shipped sticker albums, by its name and size, reads
    // as a sticker, not as a photo; another picture of that name does not.
    void stickerPreview_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sizeDelta"); // from the album picture's size
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a sticker") << "07.png" << 0 << 2 << QStringLiteral("[Sticker]");
        // One byte more, 1235 against 1234, and the same name no longer makes it a sticker.
        QTest::newRow("a photo of the same name") << "07.png" << 1 << 2 << QStringLiteral("[Picture]");
        QTest::newRow("a photo") << "beach.png" << 0 << 2 << QStringLiteral("[Picture]");
        // Name and size match, but a type of 1 means an ordinary file, so the sticker check must
        // not apply.
        QTest::newRow("a file of the same name and size")
            << "07.png" << 0 << 1 << QStringLiteral("[File: 07.png]");
    }

    void stickerPreview()
    {
        QFETCH(QString, name);
        QFETCH(int, sizeDelta);
        QFETCH(int, fileType);
        QFETCH(QString, expected);
        // An album beside the program, as an installation holds them.
        const QString folder = platform::ProgramDataPath(QStringLiteral("image/custom"));
        // Remembers whether the folder was there before, so that only a folder made by this test
        // is removed. The guard also runs when a QVERIFY returns early.
        const bool made = !QFileInfo::exists(folder);
        const auto removeMade = qScopeGuard([folder, made] {
            if (made)
                QDir(folder).removeRecursively();
        });
        const QString album = folder + QStringLiteral("/Test album");
        QVERIFY(QDir().mkpath(album));
        QFile picture(album + QStringLiteral("/07.png"));
        // An existing picture of that name is neither overwritten nor removed. Guards run in
        // reverse order, so the picture goes before the folder.
        const bool planted = !picture.exists();
        const auto removePlanted = qScopeGuard([&picture, planted] {
            if (planted)
                picture.remove();
        });
        if (planted) {
            QVERIFY(picture.open(QIODevice::WriteOnly));
            // Just 1234 letters and no real image: name and size have to be enough for a match.
            QCOMPARE(picture.write(QByteArray(1234, 'x')), qint64(1234));
            // Closing writes the buffered bytes, so the size read from disk below is the full one.
            picture.close();
        }
        file_info file;
        file.name = name;
        file.type = fileType;
        // Takes the size from disk and not the number above, so the test also holds with a picture
        // that was already there.
        file.size = QFileInfo(picture.fileName()).size() + sizeDelta;
        QCOMPARE(RoomLastMessageText(2, QString(), file), expected);
    }

    // No row at the top: the picture and the hints, or "Loading...".
    void emptyAndLoading_data()
    {
        QTest::addColumn<bool>("hiddenRowOnly");
        QTest::newRow("no rooms") << false;
        QTest::newRow("only another team's room") << true;
    }

    void emptyAndLoading()
    {
        QFETCH(bool, hiddenRowOnly);
        QVector<room_item_info> rows;
        // The model then has a row, but one without height. The empty state must follow from what
        // is visible and not from the row count.
        if (hiddenRowOnly)
            rows.append(room(41, 1, { kKim }, 1, 2));
        QVERIFY(show(rows));
        const QPixmap picture = ResourcePixmap(QStringLiteral("icon_empty_chat.png"));
        const QRect vp = view_->viewport()->rect();
        // Repeats the view's own placing of the picture: in a viewport 500 high it starts at 250 -
        // 15 = 235 less twice the picture's height. Both have to change together.
        const int top = vp.height() / 2 - 2 * picture.height() - 15;
        const QRect pictureRect((vp.width() - picture.width()) / 2, top, picture.width(), picture.height());
        const QRect textRect(20, top + picture.height() + 15, vp.width() - 40, 60);
        const QImage hints = shot();
        QVERIFY(countPixels(hints, pictureRect, notWhite) > 0);
        QVERIFY(countPixels(hints, textRect, notWhite) > 0);
        view_->loading = true;
        // Setting the member alone is not relied on to update the view, so the test asks for the
        // repaint itself.
        view_->viewport()->repaint();
        const QImage loading = shot();
        QVERIFY(countPixels(loading, pictureRect, notWhite) > 0);
        QVERIFY(loading.copy(textRect) != hints.copy(textRect));
        // The second hint line is not shown while loading.
        const auto lightGrey = [](const QColor& c) { return c == QColor(0xA5, 0xA5, 0xA5); };
        // Finding the colour in the first shot proves that it marks the second hint line, which
        // gives the 0 below its meaning.
        QVERIFY(countPixels(hints, textRect, lightGrey) > 0);
        QCOMPARE(countPixels(loading, textRect, lightGrey), 0);
    }

    // A click on the colleague's picture opens the profile; a drag of 20 or
    // more does not; the own room opens the last sender's.
    void profileClick_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<qint64>("profile"); // 0: none
        QTest::newRow("colleague") << 1 << QPoint(0, 0) << kKim;
        QTest::newRow("19 apart") << 1 << QPoint(10, 9) << kKim;
        // The distance is the sum of both directions: 10 + 10 = 20 is too far and 10 + 9 = 19 is
        // not. In a straight line this point would be only about 14 away.
        QTest::newRow("20 apart") << 1 << QPoint(10, 10) << qint64(0);
        QTest::newRow("own room") << 0 << QPoint(0, 0) << qint64(1077);
        QTest::newRow("group") << 2 << QPoint(0, 0) << qint64(0);
    }

    void profileClick()
    {
        QFETCH(int, type);
        QFETCH(QPoint, move);
        QFETCH(qint64, profile);
        room_item_info r = room(51, type,
                                type == 0       ? QVector<qint64> {}
                                    : type == 1 ? QVector<qint64> { kKim }
                                                : QVector<qint64> { kKim, 1004 });
        // The last sender is neither Kim nor known to the pool, so the log shows whether the
        // profile came from the member or from the last message.
        r.user = 1077;
        QVERIFY(show({ r }));
        // Lines from earlier data rows would otherwise count as this click's profile.
        QFile::remove(TraceLogFilePath());
        // 20 in from both edges lies on the picture, which covers 10 to 49.
        const QPoint at = rowRect(51).topLeft() + QPoint(20, 20);
        QTest::mousePress(view_->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(view_->viewport(), Qt::LeftButton, Qt::NoModifier, at + move);
        const QByteArray log = readLog();
        QCOMPARE(log.contains("HeadWidget::ShowProfile"), profile != 0);
        if (profile)
            QVERIFY(log.contains(QStringLiteral("user:%1").arg(profile).toLatin1()));
        // The click must leave the focus on the list. A window that is not active cannot have it,
        // so the check is passed over there.
        QVERIFY(view_->hasFocus() || !view_->isActiveWindow());
    }

    void doubleClickOnPicture()
    {
        QVERIFY(show({ room(61, 1, { kKim }) }));
        QSignalSpy opened(view_.get(), &QAbstractItemView::doubleClicked);
        const QRect row = rowRect(61);
        // Sends the whole sequence of a real double click, so the ordinary click handling runs as
        // well.
        const auto doubleClick = [this](const QPoint& at) {
            QTest::mousePress(view_->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(view_->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(view_->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(view_->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        };
        doubleClick(row.topLeft() + QPoint(30, 30));
        // The view holds back the double click on the picture, where single clicks open the
        // profile; further right in the row it is passed on.
        QCOMPARE(opened.count(), 0);
        doubleClick(row.topLeft() + QPoint(150, 40));
        QCOMPARE(opened.count(), 1);
    }

    void fileDrops_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("active room") << 1 << true;
        QTest::newRow("left room") << 0 << false;
    }

    void fileDrops()
    {
        QFETCH(int, state);
        QFETCH(bool, dropped);
        QVERIFY(show({ room(71, 1, { kKim }, state) }));
        view_->setAcceptDrops(true); // as the room list makes it
        // Keeps copies of the lists, since the signal hands over only a reference.
        QVector<QPair<qint64, QList<QUrl>>> drops;
        connect(view_.get(), &RoomListView::sig_DropFile, this, [&drops](qint64 room, QList<QUrl>& urls) {
            drops.append({ room, urls });
        });
        QMimeData data;
        // Given as b, then a. The signal must bring a first, so the view sorts the files before it
        // sends them.
        data.setUrls({ QUrl::fromLocalFile(QStringLiteral("/data/b.txt")),
                       QUrl::fromLocalFile(QStringLiteral("/data/a.txt")) });
        const QPoint at = rowRect(71).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::CopyAction);
        QCoreApplication::sendEvent(view_->viewport(), &enter);
        // Entering is accepted for both kinds of room, because at that point no row has been
        // chosen; the refusal comes with the move and the drop.
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        move.setDropAction(Qt::CopyAction);
        QCoreApplication::sendEvent(view_->viewport(), &move);
        QCOMPARE(move.isAccepted(), true);
        // Over a left room the move is still accepted but with no action, so the drag goes on and
        // can reach another row.
        QCOMPARE(move.dropAction(), dropped ? Qt::CopyAction : Qt::IgnoreAction);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::CopyAction);
        QCoreApplication::sendEvent(view_->viewport(), &drop);
        // The drop itself is refused over a left room, and no signal is sent for it.
        QCOMPARE(drop.isAccepted(), dropped);
        QCOMPARE(drops.size(), dropped ? 1 : 0);
        if (dropped) {
            QCOMPARE(drops.first().first, qint64(71));
            QCOMPARE(drops.first().second.first().toLocalFile(), QStringLiteral("/data/a.txt"));
            QCOMPARE(drops.first().second.size(), 2);
        }
        // Below the rows nothing is dropped.
        QDropEvent outside(QPoint(5, view_->viewport()->height() - 5), Qt::CopyAction, &data, Qt::LeftButton,
                           Qt::NoModifier);
        outside.setDropAction(Qt::CopyAction);
        QCoreApplication::sendEvent(view_->viewport(), &outside);
        QVERIFY(!outside.isAccepted());
    }

    // End with left rooms hidden goes to the last active row.
    void endKeySkipsLeftRooms()
    {
        UserConfig::instance()->SetShowExitRoom(false);
        // The left room is the last row in the model but takes no space, so End has to stop at row
        // 1 and not at row 2.
        QVERIFY(show({ room(81, 1, { kKim }), room(82, 1, { 1004 }), room(83, 1, { 1005 }, 0) }));
        view_->setFocus();
        QTest::keyClick(view_.get(), Qt::Key_End);
        QCOMPARE(view_->currentIndex(), view_->Model()->IndexOfRoom(82));
    }

    void visibleRange()
    {
        QVector<room_item_info> rows;
        // Three rows of 70 fill 210 of the list's 500, so there is no row at the bottom edge.
        for (int i = 0; i < 3; ++i)
            rows.append(room(100 + i, 1, { kKim }));
        QVERIFY(show(rows, 500));
        // The scroll bar then counts pixels: a value of 200 hides rows 0 and 1, which end at 140,
        // and part of row 2.
        view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        QSignalSpy ranges(view_.get(), &RoomListView::sig_ScrollVisibleUser);
        view_->EmitVisibleRange();
        QCOMPARE(ranges.count(), 1);
        QCOMPARE(ranges.first().at(0).toModelIndex().row(), 0);
        QVERIFY(!ranges.first().at(1).toModelIndex().isValid()); // the list ends above the bottom
        for (int i = 3; i < 30; ++i)
            view_->Model()->AppendRoom(room(100 + i, 1, { kKim }));
        // Thirty rows need 2100 pixels. The scroll bar has to know its new range first, or it
        // would cut the value 200 down to its old maximum.
        view_->doItemsLayout();
        view_->verticalScrollBar()->setValue(200);
        // Scrolling only starts a timer, so that many small steps end in one signal.
        QVERIFY(view_->VisibleRangeTimerRunning());
        view_->EmitVisibleRange();
        // Sending the range by hand stops the waiting timer; otherwise the same range would be
        // sent a second time.
        QVERIFY(!view_->VisibleRangeTimerRunning());
        // One signal from each call by hand and none from the scrolling itself.
        QCOMPARE(ranges.count(), 2);
        QVERIFY(ranges.last().at(0).toModelIndex().row() > 0);
        QVERIFY(ranges.last().at(1).toModelIndex().isValid());
    }
};

ZENTRO_TEST_MAIN(TestRoomListView)
#include "tst_roomlistview.moc"
