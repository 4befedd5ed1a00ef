// The chat row layout: every kind at widths 400 and 800 and text scales 100,
// 150 and 200, every design size scaled (bubble sides, the padding around
// the text, the time beside the bubble, the skin minimum, the action strips,
// answer and bot-button blocks, hit areas, read counts), and the layout cache: what is
// kept equals a fresh measure for every kind, and a change of anything a row
// was measured from is noticed.

#include "ChatListKit.h"
#include "TestMain.h"
#include "chat/MessageTextDocument.h"
#include "chat/MsgListItemDelegate.h"
#include "chat/MsgRowGeometry.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"

#include <QScrollBar>
#include <QTemporaryDir>

using namespace chatkit;

namespace {

// Owns one list view for the length of a test. The model and the painter are reached through the
// view, so indexes, record pointers and geometry pointers taken from a fixture must not be used
// after it is gone. The unique_ptr makes it movable, which lets makeList return it by value.
struct Fixture
{
    std::unique_ptr<MsgListView> view;

    MsgListModel* model() const { return view->Model(); }
    MsgListItemDelegate* painter() const { return view->Painter(); }
    QModelIndex at(int row) const { return model()->index(row); }
};

// Sets the pixel factor and the text scale together, 150 giving 1.5 and 150, so that expected
// values worked out with DpiScaled in a test match what the painter uses. Both are global and
// outlive the fixture; cleanup puts them back.
void setScale(int scale)
{
    SetDpiScaleFactor(float(scale) / 100.0f);
    AppFont::SetTextScale(scale);
}

// Builds a shown, laid out list. A test that wants a certain scale from the first layout on must
// call setScale before this.
Fixture makeList(int width, const QVector<msg_info>& rows)
{
    Fixture f;
    f.view = std::make_unique<MsgListView>();
    // With a scroll bar the viewport would be narrower than the widget once the rows overflow 600
    // pixels, and the positions expected from 400 or 800 would no longer hold.
    f.view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.view->resize(width, 600);
    // InsertMessages takes its rows by move, so the caller's const vector is copied first.
    QVector<msg_info> copy = rows;
    f.view->Model()->InsertMessages(0, std::move(copy));
    f.view->show();
    // Only a warning, because QVERIFY leaves the function with a plain return and so can't stand
    // in one that returns a Fixture.
    if (!QTest::qWaitForWindowExposed(f.view.get()))
        qWarning("the list was not shown");
    // Lays the rows out at once instead of on a later event, so that visualRect is right as soon
    // as the caller has the fixture.
    f.view->doItemsLayout();
    return f;
}

// Keeps the order, so row i of the list is named.at(i); the tests rely on this for their failure
// labels.
QVector<msg_info> recordsOf(const QVector<Named>& named)
{
    QVector<msg_info> rows;
    for (const Named& n : named)
        rows << n.record;
    return rows;
}

// Stops at the first field that differs and puts its name in what, which stays untouched when all
// are equal. The serial and the text scale are not compared, as they tell one measure from another
// and not where things stand. A field added to MsgRowGeometry has to be added here too, or a
// difference in it goes unnoticed.
bool sameGeometry(const MsgRowGeometry& a, const MsgRowGeometry& b, QString* what)
{
// The macro turns the member's name into the failure text and returns from sameGeometry itself, so
// the order of the lines below decides which difference is reported.
#define SAME(field)                                                                                                    \
    if (!(a.field == b.field)) {                                                                                       \
        *what = QStringLiteral(#field);                                                                                \
        return false;                                                                                                  \
    }
    SAME(width)
    SAME(height)
    SAME(bubble)
    SAME(content)
    SAME(textTop)
    SAME(answerSize)
    SAME(voteSize)
    SAME(extrasSize)
    SAME(extrasRowHeights)
    SAME(extrasRect)
    SAME(actionStrip)
    SAME(replyButton)
    SAME(avatar)
    SAME(name)
    SAME(stateIcon)
    SAME(uploadCancel)
    SAME(thumbnail)
    SAME(senderName)
    SAME(answerTitle)
    SAME(noticeText)
#undef SAME
    return true;
}

// Decides which half of everyKind a row goes through: kinds outside this list must have a null
// bubble and a null avatar. A kind that gains a bubble has to be added here.
bool isBubbleKind(const msg_info& m)
{
    return m.type == MsgKind::Text || m.type == MsgKind::Deleted || m.type == MsgKind::File;
}

} // namespace

// Each test builds its own list, but the scales, the signed-in user, the user pool and the switch
// for measuring by documents are shared by the whole process. A test that changes one of them has
// to put it back; cleanup does so for the scales alone.
class TestMsgListLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the resources before the first test asks for a skin picture. The pool is then
        // emptied ahead of addEveryKindUsers, so that names come from the kit's users and not from
        // something loaded earlier.
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        TeamPool::instance()->ClearAll();
        addEveryKindUsers();
    }

    // Runs after each test function and each of its data rows, also when a failed check has
    // returned early, so a scale of 200 doesn't leak into the next one.
    void cleanup() { setScale(100); }

    // Two widths by three scales give six rows. Two more tests below take their data from here, so
    // a width or scale added here reaches them as well.
    void everyKind_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("scale");
        for (int width : { 400, 800 }) {
            for (int scale : { 100, 150, 200 })
                QTest::addRow("width %d, scale %d", width, scale) << width << scale;
        }
    }

    // Sides, padding, the time's room, skin minimum, blocks and hit areas of
    // every kind, in design pixels scaled like the fonts.
    void everyKind()
    {
        QFETCH(int, width);
        QFETCH(int, scale);
        setScale(scale);
        // The namespace is needed: inside the class the plain name everyKind means this test
        // function and hides the kit's.
        const QVector<Named> named = chatkit::everyKind();
        Fixture f = makeList(width, recordsOf(named));
        const QPixmap ownSkin = ResourcePixmap(QStringLiteral("bg_chat_blue.png"));
        const QPixmap otherSkin = ResourcePixmap(QStringLiteral("bg_chat_white.png"));
        // A missing picture would be 0 by 0 pixels, and the minimum size checks below would then
        // pass for any bubble.
        QVERIFY(!ownSkin.isNull() && !otherSkin.isNull());
        // All the positions below are worked out from this width, so a frame or scroll bar taking
        // room should fail here first.
        QCOMPARE(f.view->viewport()->width(), width);
        for (int row = 0; row < named.size(); ++row) {
            const QString name = named.at(row).name;
            // The bytes need a variable of their own: label points into them and is used until the
            // end of the loop's turn, while a temporary would be gone after its line.
            const QByteArray labelBytes = name.toUtf8();
            const char* label = labelBytes.constData();
            const msg_info& m = *f.model()->MessageAtRow(row);
            const QModelIndex index = f.at(row);
            const QSize hint = rowHint(*f.view, index);
            QVERIFY2(hint.height() > 0, label);
            QCOMPARE(hint.width(), width);
            const QRect rowRect = f.view->visualRect(index);
            QCOMPARE(rowRect.height(), hint.height());
            const QRect bubble = f.painter()->BubbleRect(index);
            // Notices, lines and the like end here, since the checks that follow measure from a
            // bubble they don't have.
            if (!isBubbleKind(m)) {
                QVERIFY2(bubble.isNull(), label);
                QVERIFY2(f.painter()->AvatarRect(index).isNull(), label);
                continue;
            }
            QVERIFY2(rowRect.contains(bubble), label);
            const bool own = m.user == kMe;
            const QRect avatar = f.painter()->AvatarRect(index);
            if (own) {
                // QRect::right() is the last pixel inside. At width 400 and scale 100 the row ends
                // at pixel 399 and an own bubble at 389.
                QCOMPARE(bubble.right(), rowRect.right() - DpiScaled(10));
                QVERIFY2(avatar.isNull(), label);
            } else {
                // At scale 100, with the row starting at 0, the avatar covers pixels 12 to 54 (12
                // + 43 - 1), and the bubble below starts at 54 + 4 = 58.
                QCOMPARE(avatar,
                         QRect(rowRect.left() + DpiScaled(12), rowRect.top(), DpiScaled(43), DpiScaled(43)));
                QCOMPARE(bubble.left(), avatar.right() + DpiScaled(4));
                // The bubble hangs from the sender's name and not from the row's top, so a taller
                // name pushes it down.
                QCOMPARE(bubble.top(), f.painter()->NameRect(index).bottom() + DpiScaled(5));
            }
            // The file type is looked at only for file messages; any type but 1 counts as a
            // picture here and is let off the skin minimum below.
            const bool picture = m.type == MsgKind::File && m.file.type != 1;
            // The time stands whole beside the bubble, inside the row.
            const QRect time = TextBoundingRectBySize(7, false, QRect(0, 0, 1000, 1000),
                                                      Qt::AlignLeft | Qt::AlignTop, AmPmTimeText(m.created));
            // The time stands on the side towards the middle of the row. On the right its last
            // pixel is width - 1 beyond its first: with the bubble ending at 300 and a time 40
            // wide it covers 305 to 344, hence the - 1 in the second check.
            if (own)
                QVERIFY2(bubble.left() - DpiScaled(5) - time.width() >= rowRect.left(), label);
            else
                QVERIFY2(bubble.right() + DpiScaled(5) + time.width() - 1 <= rowRect.right(), label);
            // The text keeps the padding from the bubble's edges.
            if (m.type == MsgKind::Text && !picture) {
                const QRect content = f.painter()->ContentRect(index);
                // The wider padding of 14 is on the side facing the row's own edge, right for own
                // messages and left for the others, and 11 is on the opposite side. Swapping the
                // two would move the text without changing the bubble's width.
                QCOMPARE(content.left() - bubble.left(), DpiScaled(own ? 11 : 14));
                QCOMPARE(content.top() - bubble.top(), DpiScaled(11));
                QCOMPARE(bubble.right() - content.right(), DpiScaled(own ? 14 : 11));
            }
            if (!picture) {
                const QPixmap& skin = own ? ownSkin : otherSkin;
                QVERIFY2(bubble.width() >= skin.width(), label);
                QVERIFY2(bubble.height() >= skin.height(), label);
            }
            if (m.type == MsgKind::Text) {
                // The text wraps at the viewport width less 165.
                QVERIFY2(f.painter()->TextRect(index).width() <= qMax(width - DpiScaled(165), bubble.width()),
                         label);
                const QRect reply = f.painter()->ReplyButtonRect(index);
                QCOMPARE(reply.bottom(), bubble.bottom() - 1);
                // The extra 1 makes the gap exactly 10 free pixels at scale 100, because both
                // edges are inclusive: an own bubble starting at 200 has its button end at 189,
                // leaving 190 to 199 empty.
                if (own)
                    QCOMPARE(reply.right(), bubble.left() - DpiScaled(10) - 1);
                else
                    QCOMPARE(reply.left(), bubble.right() + DpiScaled(10) + 1);
            } else {
                QVERIFY2(f.painter()->ReplyButtonRect(index).isNull(), label);
            }
            // Bot buttons at the bottom of the bubble, one row each.
            const QSize extras = f.painter()->ExtrasSize(index);
            if (!m.extras.msgButtons.isEmpty()) {
                QVERIFY2(extras.isValid(), label);
                const QRect block = f.painter()->ExtrasRect(index, bubble);
                QCOMPARE(block.bottom(), bubble.bottom());
                // The top is taken from the inclusive bottom, so the rectangle is one pixel taller
                // than ExtrasSize. With the bubble's bottom at 299 and a height of 60 it runs from
                // 239 to 299, and adding up the row heights in the loop ends at 299, which is what
                // the check after the loop expects.
                QCOMPARE(block.top(), bubble.bottom() - extras.height());
                int top = block.top();
                for (int i = 0; i < m.extras.msgButtons.size(); ++i) {
                    // Probes two pixels below the top of each button's row, in the middle of the
                    // block. A row height that is off by more than a little makes a later probe
                    // hit the wrong button.
                    const extra_button_info hit
                        = f.painter()->ExtrasButtonAt(index, QPoint(block.center().x(), top + 2), block);
                    QCOMPARE(hit.button_text, m.extras.msgButtons.at(i).button_text);
                    // The step comes from the kept geometry, so hit testing and layout are checked
                    // against the same row heights.
                    top += f.painter()->Geometry(index)->extrasRowHeights.at(i);
                }
                QCOMPARE(top, block.bottom());
            } else {
                // A size of -1 by -1 is Qt's invalid size and means that there is no block; a size
                // of 0 by 0 would be valid in the sense of isValid().
                QCOMPARE(extras, QSize(-1, -1));
                QVERIFY2(f.painter()->ExtrasRect(index, bubble).isNull(), label);
            }
            // The answered message's block at the top of the bubble.
            const QSize answerSize = f.painter()->AnswerBlockSize(m);
            // The quoted block needs both a parent id and a text message. A record of another kind
            // gets the invalid size even if it has a parent.
            if (m.parentMsg.msg != 0 && m.type == MsgKind::Text) {
                QVERIFY2(answerSize.isValid(), label);
                QVERIFY2(bubble.width() >= answerSize.width(), label);
                // The quoted block pushes the text down by its whole height, while the content
                // rectangle still starts at the padding.
                QCOMPARE(f.painter()->TextRect(index).top(), f.painter()->ContentRect(index).top() + answerSize.height());
                QVERIFY2(f.view->AnswerBlockRect(index).contains(bubble.topLeft() + QPoint(2, 2)), label);
            } else {
                QCOMPARE(answerSize, QSize(-1, -1));
            }
            // The action strip just above the buttons, the tail side left out.
            if (m.type == MsgKind::Text || (m.type == MsgKind::File && m.file.type == 1)) {
                const QRect strip = f.painter()->ActionStripRect(index, bubble);
                // With buttons the strip ends where their block begins; without them it sits on
                // the bubble's bottom edge. Leaving out the isValid test would add a pixel, as the
                // invalid height is -1.
                QCOMPARE(strip.bottom(), bubble.bottom() - (extras.isValid() ? extras.height() : 0));
                QCOMPARE(strip.height(), DpiScaled(32));
                // Only the end away from the tail's side is not compared here: own strips are
                // pinned by their right edge, the others by their left, each 5 design pixels
                // inside the bubble.
                if (own)
                    QCOMPARE(strip.right(), bubble.right() - DpiScaled(5));
                else
                    QCOMPARE(strip.left(), bubble.left() + DpiScaled(5));
            }
        }
    }

    // What is kept for each row equals a fresh measure of it.
    void cachedEqualsFresh_data() { everyKind_data(); }

    void cachedEqualsFresh()
    {
        QFETCH(int, width);
        QFETCH(int, scale);
        setScale(scale);
        const QVector<Named> named = chatkit::everyKind();
        Fixture f = makeList(width, recordsOf(named));
        for (int row = 0; row < named.size(); ++row) {
            const msg_info& m = *f.model()->MessageAtRow(row);
            // Geometry goes through the cache by index, whereas MeasureRow below works from the
            // record and a width and returns its result by value, so the two can be held side by
            // side.
            const MsgRowGeometry* kept = f.painter()->Geometry(f.at(row));
            QVERIFY(kept);
            const MsgRowGeometry fresh = f.painter()->MeasureRow(m, width);
            QString what;
            QVERIFY2(sameGeometry(*kept, fresh, &what), qPrintable(named.at(row).name + ": " + what));
            // sizeHint reads the kept height.
            QCOMPARE(rowHint(*f.view, f.at(row)).height(), fresh.height);
        }
    }

    // Texts that are only plain text are measured line by line, without
    // their documents: every row of every kind measures the same as by its
    // documents, texts that wrap, break anywhere and hold line ends among them.
    void plainTextsMeasureAsTheirDocuments_data() { everyKind_data(); }

    void plainTextsMeasureAsTheirDocuments()
    {
        QFETCH(int, width);
        QFETCH(int, scale);
        setScale(scale);
        QVector<Named> named = chatkit::everyKind();
        // The empty line in the middle and the line end at the close give lines without any
        // characters, whose height has to come out as it does in a document.
        named.append(
            { "lines", text(40, kOther, QStringLiteral("first line\n\nthird line, after an empty one\n")) });
        // Three hundred letters without a space leave no place to wrap between words, so the line
        // has to break inside the word.
        named.append({ "one long word", text(41, kMe, QString(300, QLatin1Char('w'))) });
        // Ideographs and kana may break between characters without a space, so splitting at spaces
        // alone would give other line counts than the document.
        named.append(
            { "Hangul and ideographs",
              text(42, kOther,
                   QStringLiteral("한국어 메시지가 여러 줄에 걸쳐 나뉘는지 봅니다 中文的句子也会换行吗 "
                                  "日本語の文も、長く続けば折り返します。")) });
        // Takes the quoted block through both ways of measuring as well, with an answer too short
        // to need more than a line of its own.
        named.append({ "plain answer to a long quote",
                       answer(43, kOther, QStringLiteral("Agreed"),
                              text(44, kMe,
                                   QStringLiteral("A question long enough to take a few lines when it is "
                                                  "quoted above the answer in the bubble."))) });
        Fixture f = makeList(width, recordsOf(named));
        for (int row = 0; row < named.size(); ++row) {
            const msg_info& m = *f.model()->MessageAtRow(row);
            const MsgRowGeometry lines = f.painter()->MeasureRow(m, width);
            // The switch is static and so holds for all painters. It is turned off again before
            // the check, because a failing QVERIFY2 returns at once and would leave it on for the
            // tests that follow.
            MsgListItemDelegate::MeasureTextsByDocuments(true);
            const MsgRowGeometry documents = f.painter()->MeasureRow(m, width);
            MsgListItemDelegate::MeasureTextsByDocuments(false);
            QString what;
            QVERIFY2(sameGeometry(lines, documents, &what), qPrintable(named.at(row).name + ": " + what));
        }
    }

    void cacheFollowsItsInputs()
    {
        Fixture f = makeList(400, { text(1, kOther, QStringLiteral("short")) });
        const QModelIndex index = f.at(0);
        // A copy, not a pointer: the next calls measure the same row again, and the old values are
        // still needed for comparison.
        const MsgRowGeometry before = *f.painter()->Geometry(index);
        // The record changes through its pointer.
        msg_info* m = f.model()->MessageAt(index);
        // Writing through the pointer sends no model signal, so the cache can't wait to be told;
        // it has to notice the new text when Geometry is next called.
        m->content = QStringLiteral("a much longer text that wraps onto more than one line in a narrow list, "
                                    "since it goes on and on and on");
        const MsgRowGeometry longer = *f.painter()->Geometry(index);
        QVERIFY(longer.height > before.height);
        // The serial tells a new measure from a reused one even where the sizes happen to be
        // equal, which is why the later steps compare it and not only heights.
        QVERIFY(longer.serial != before.serial);
        // Another width.
        f.view->resize(800, 600);
        // The viewport may take its new size only after events have run, so the test waits up to
        // two seconds instead of reading it at once.
        QVERIFY(waitFor([&] { return f.view->viewport()->width() == 800; }, 2000));
        QCOMPARE(f.painter()->Geometry(index)->width, 800);
        QVERIFY(f.painter()->Geometry(index)->height < longer.height);
        // Another text scale.
        const int serial = f.painter()->Geometry(index)->serial;
        // Changes the text scale alone and leaves the pixel factor, to show that the text scale by
        // itself is enough to make the kept layout stale.
        AppFont::SetTextScale(150);
        QVERIFY(f.painter()->Geometry(index)->serial != serial);
        QCOMPARE(f.painter()->Geometry(index)->textScale, 150);
        AppFont::SetTextScale(100);
        // A highlight.
        const int plain = f.painter()->Geometry(index)->serial;
        // The word occurs in the text, so the highlight really touches this row.
        f.view->SetHighlightText(QStringLiteral("wraps"));
        QVERIFY(f.painter()->Geometry(index)->serial != plain);
        // Unchanged inputs keep the same layout.
        const int kept = f.painter()->Geometry(index)->serial;
        // The counterpart of the steps above: a cache that measured on each call would pass all of
        // them and fail only here.
        QCOMPARE(f.painter()->Geometry(index)->serial, kept);
        // A removed row's layout goes with it.
        QCOMPARE(f.painter()->CachedRowCount(), 1);
        f.model()->RemoveRowAt(0);
        QCOMPARE(f.painter()->CachedRowCount(), 0);
    }

    // The texts' sizes are kept for the last two widths: back at a width,
    // a row measures as a fresh measure does, unless what was measured
    // changed since (the text, the text scale, the highlight).
    void textSizesKeptPerWidth()
    {
        const QString wrapping
            = QStringLiteral("a text long enough to wrap onto a few lines in a narrow list, "
                             "and onto fewer in a wide one");
        Fixture f = makeList(400, { text(1, kOther, wrapping) });
        const QModelIndex index = f.at(0);
        // Returns a bool rather than using QVERIFY, so that a failure is reported at the step that
        // called it.
        const auto keptEqualsFresh = [&](int width) {
            const MsgRowGeometry* kept = f.painter()->Geometry(index);
            const MsgRowGeometry fresh = f.painter()->MeasureRow(*f.model()->MessageAt(index), width);
            QString what;
            // The order matters: a null pointer or a layout of another width fails before any
            // field is compared, and the warning then names no field.
            const bool same = kept && kept->width == width && sameGeometry(*kept, fresh, &what);
            if (!same)
                qWarning("at %d: %s", width, qPrintable(what));
            return same;
        };
        // Gives false if the viewport hasn't reached the width within two seconds, so each call
        // belongs in a QVERIFY.
        const auto widen = [&](int width) {
            f.view->resize(width, 600);
            return waitFor([&] { return f.view->viewport()->width() == width; }, 2000);
        };
        const int narrow = f.painter()->Geometry(index)->height;
        QVERIFY(widen(800));
        QVERIFY(keptEqualsFresh(800));
        const int wide = f.painter()->Geometry(index)->height;
        QVERIFY(wide < narrow);
        QVERIFY(widen(400));
        QVERIFY(keptEqualsFresh(400));
        // Returning to 400 has to give the very height measured there first, not just one that
        // agrees with a new measure.
        QCOMPARE(f.painter()->Geometry(index)->height, narrow);
        // The text changes at 400: back at 800 it is measured again.
        f.model()->MessageAt(index)->content = wrapping + wrapping + wrapping;
        // The text changes while 400 is the current width, so the sizes remembered for 800 still
        // belong to the old text when the list is widened next.
        QVERIFY(keptEqualsFresh(400));
        QVERIFY(widen(800));
        QVERIFY(keptEqualsFresh(800));
        // Compares with the earlier height as well, since a kept and a fresh measure that both
        // drew on stale text sizes would still agree with each other.
        QVERIFY(f.painter()->Geometry(index)->height > wide);
        // Another text scale at a kept width.
        QVERIFY(widen(400));
        AppFont::SetTextScale(200);
        QVERIFY(keptEqualsFresh(400));
        QVERIFY(widen(800));
        QVERIFY(keptEqualsFresh(800));
        AppFont::SetTextScale(100);
        // The list stays at 800 here while the scale drops from 200 to 100, so the change of scale
        // alone has to be noticed.
        QVERIFY(keptEqualsFresh(800));
        // A highlight that makes the text bold.
        f.view->SetHighlightText(QStringLiteral("wrap"));
        QVERIFY(keptEqualsFresh(800));
        QVERIFY(widen(400));
        QVERIFY(keptEqualsFresh(400));
        // An empty text takes the highlight away, and sizes measured with bold letters must not
        // survive it.
        f.view->SetHighlightText(QString());
        QVERIFY(keptEqualsFresh(400));
    }

    void namesAreCheckedWhenPainted()
    {
        addUser(1099, QStringLiteral("Al"));
        Fixture f = makeList(400, { text(1, 1099, QStringLiteral("hi")) });
        f.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
        QCOMPARE(f.painter()->Geometry(f.at(0))->senderName, QStringLiteral("Al"));
        addUser(1099, QStringLiteral("Alexandra Konstantinopoulou-Vandenberghe"));
        // repaint() paints before it returns, where update() would wait for the event loop. The
        // record itself hasn't changed, only the user's name in the pool, and the paint is what
        // brings the new name into the geometry.
        f.view->viewport()->repaint();
        QCOMPARE(f.painter()->Geometry(f.at(0))->senderName,
                 QStringLiteral("Alexandra Konstantinopoulou-Vandenberghe"));
    }

    void ownSideFollowsTheSignedInUser()
    {
        Fixture f = makeList(400, { text(1, kOther, QStringLiteral("hi")) });
        QVERIFY(!f.painter()->AvatarRect(f.at(0)).isNull());
        // Signing in as the row's sender turns it into an own message without touching its record:
        // the avatar goes and the bubble moves to the right edge, ending at 400 - 1 - 10 = 389.
        signIn(kOther, QStringLiteral("Jonas Weber"));
        QVERIFY(f.painter()->AvatarRect(f.at(0)).isNull());
        QCOMPARE(f.painter()->BubbleRect(f.at(0)).right(), 400 - 1 - 10);
        // Signs the usual user back in, since cleanup doesn't and the other tests take kMe to be
        // the signed-in user.
        signIn();
    }

    void oneWordOwnBubbleKeepsTheSkin()
    {
        Fixture f = makeList(400, { text(1, kMe, QStringLiteral("k")) });
        const QPixmap skin = ResourcePixmap(QStringLiteral("bg_chat_blue.png"));
        const QRect bubble = f.painter()->BubbleRect(f.at(0));
        // Exact, where everyKind asks only for at least the skin's width: a single letter needs
        // less than the minimum, so the minimum itself must come out.
        QCOMPARE(bubble.width(), skin.width());
        QCOMPARE(bubble.right(), 400 - 1 - 10);
    }

    void longTextWrapsAtWidthLess165()
    {
        const QString words = QStringLiteral("word ").repeated(80);
        Fixture f = makeList(400, { text(1, kOther, words) });
        QTextDocument* doc = f.painter()->MessageDocument(f.at(0));
        QVERIFY(doc);
        // 400 - 165 = 235 at scale 100. The 400 characters of the text can't fit on one line of
        // that width, so the height checked next spans several lines.
        QCOMPARE(int(doc->textWidth()), 235);
        QVERIFY(doc->size().height() > 60);
    }

    void cutAndVoteStrips_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("100") << 100;
        QTest::newRow("150") << 150;
        QTest::newRow("200") << 200;
    }

    void cutAndVoteStrips()
    {
        QFETCH(int, scale);
        setScale(scale);
        msg_info whole = text(1, kOther, QStringLiteral("The head of a text"));
        msg_info head = cut(2, kOther, QStringLiteral("The head of a text"), 900);
        // The same visible text: the cut one carries "..." too.
        whole.content += QStringLiteral("...");
        const msg_info open = vote(3, kOther, QStringLiteral("Lunch"), QStringLiteral("ING"));
        // The variants are copies of the open vote with ids of their own, so that nothing but the
        // status sets the rows apart.
        msg_info removed = open;
        removed.msg = 4;
        removed.vote.status = QStringLiteral("NO");
        msg_info ended = open;
        ended.msg = 5;
        ended.vote.status = QStringLiteral("END");
        Fixture f = makeList(400, { whole, head, open, removed, ended });
        const MsgRowGeometry* a = f.painter()->Geometry(f.at(0));
        const MsgRowGeometry* b = f.painter()->Geometry(f.at(1));
        // Both rows show the same text, so the whole difference is the strip: 32 pixels at scale
        // 100, 48 at 150 and 64 at 200. The bubble grows by the same amount, which puts the strip
        // inside it.
        QCOMPARE(b->height - a->height, DpiScaled(32));
        QCOMPARE(b->bubble.height() - a->bubble.height(), DpiScaled(32));
        const MsgRowGeometry* o = f.painter()->Geometry(f.at(2));
        const MsgRowGeometry* r = f.painter()->Geometry(f.at(3));
        const MsgRowGeometry* e = f.painter()->Geometry(f.at(4));
        // An open or ended vote has the strip; a removed one has not. The
        // second lines differ, so only the strip is compared.
        QCOMPARE(o->height - o->voteSize.height(), r->height - r->voteSize.height() + DpiScaled(32));
        QCOMPARE(e->height - e->voteSize.height(), o->height - o->voteSize.height());
        QCOMPARE(o->bubble.height() - o->voteSize.height(),
                 r->bubble.height() - r->voteSize.height() + DpiScaled(32));
    }

    void answerTitles()
    {
        // Saying "my message" takes both sides: the answer and the quoted message must be the
        // user's own. When another person answers the user, the title gives the user's name, as
        // the second row shows.
        const msg_info mine = text(10, kMe, QStringLiteral("Mine"));
        const msg_info theirs = text(11, kOther, QStringLiteral("Theirs"));
        Fixture f = makeList(400, { answer(20, kMe, QStringLiteral("a"), mine),
                                    answer(21, kOther, QStringLiteral("b"), mine),
                                    answer(22, kMe, QStringLiteral("c"), theirs) });
        QCOMPARE(f.painter()->Geometry(f.at(0))->answerTitle, MsgListItemDelegate::tr("Answer to my message"));
        QCOMPARE(f.painter()->Geometry(f.at(1))->answerTitle,
                 MsgListItemDelegate::tr("Answer to %0 message").arg(QStringLiteral("Alex Morgan")));
        QCOMPARE(f.painter()->Geometry(f.at(2))->answerTitle,
                 MsgListItemDelegate::tr("Answer to %0 message").arg(QStringLiteral("Jonas Weber")));
    }

    // The answer title is 8 points scaled like the texts around it: the
    // block grows with the scale, yet never past a text's width, so the
    // bubble stays in a narrow row.
    void answerTitleFollowsTheScale()
    {
        // Quote and answer are both very short, so that the title decides how wide the block gets.
        const msg_info theirs = text(11, kOther, QStringLiteral("Ok"));
        const msg_info reply = answer(22, 1012, QStringLiteral("c"), theirs);
        Fixture wide = makeList(800, { reply });
        const int plain = wide.painter()->AnswerBlockSize(reply).width();
        QVERIFY(plain > 0);
        setScale(150);
        wide.view->doItemsLayout();
        QVERIFY(wide.painter()->AnswerBlockSize(reply).width() > plain);
        QVERIFY(wide.view->visualRect(wide.at(0)).contains(wide.painter()->BubbleRect(wide.at(0))));
        setScale(200);
        Fixture narrow = makeList(400, { reply });
        // At scale 200 the wrap width is 400 - 330 = 70, and the title would need more, so the
        // block stops at exactly that width.
        QCOMPARE(narrow.painter()->AnswerBlockSize(reply).width(), 400 - DpiScaled(165));
        QVERIFY(narrow.view->visualRect(narrow.at(0)).contains(narrow.painter()->BubbleRect(narrow.at(0))));
    }

    // Quoted answers, bot buttons and messages show markup as the text it
    // is: the plain text is wider than what markup would render.
    void markupStaysText()
    {
        const QString words = QStringLiteral("forty characters of plain text here ok");
        const QString marked = QStringLiteral("<b>") + words + QStringLiteral("</b>");
        // Rows 0 and 1, and rows 2 and 3, differ only in the seven characters of the tags. Width
        // 800 leaves 800 - 165 = 635 pixels for text; if both of a pair reached the limit, their
        // widths would be equal and the comparison would fail.
        Fixture f = makeList(800, { answer(20, kMe, QStringLiteral("ok"), text(10, kOther, marked)),
                                    answer(21, kMe, QStringLiteral("ok"), text(11, kOther, words)),
                                    bot(22, kOther, QStringLiteral("pick"), { button("text", marked) }),
                                    bot(23, kOther, QStringLiteral("pick"), { button("text", words) }),
                                    text(24, kOther, marked) });
        QVERIFY(f.painter()->Geometry(f.at(0))->answerSize.width()
                > f.painter()->Geometry(f.at(1))->answerSize.width());
        QVERIFY(f.painter()->Geometry(f.at(2))->extrasSize.width()
                > f.painter()->Geometry(f.at(3))->extrasSize.width());
        // Had the text been read as markup, the tags would be missing from the plain text.
        QCOMPARE(f.painter()->MessageDocument(f.at(4))->toPlainText(), marked);
    }

    // A message document loads no resource, not even an existing local file.
    void documentsLoadNoResource()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        QPixmap red(8, 8);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
        const QUrl url = QUrl::fromLocalFile(path);
        // The control: an ordinary document does load the file, so the invalid result below comes
        // from MessageTextDocument and not from a bad path or picture.
        QTextDocument plain;
        QVERIFY(plain.resource(QTextDocument::ImageResource, url).isValid());
        MessageTextDocument message;
        QVERIFY(!message.resource(QTextDocument::ImageResource, url).isValid());
        QVERIFY(!message.resource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("http://127.0.0.1:9/s.css")))
                     .isValid());
    }

    void readCounts()
    {
        // An empty list is enough, since UnreadCountText works from the record it is given and
        // needs no row.
        Fixture f = makeList(400, {});
        get_messages_status_Ret status;
        message_status_info range;
        range.cnt = 3;
        range.msgstart = 100;
        range.msgend = 120;
        status.counts.append(range);
        f.painter()->SetReadStatus(status);
        // Both ends of the range belong to it: 100 and 120 get the count, 99 and 121 an empty text
        // rather than a zero.
        QCOMPARE(f.painter()->UnreadCountText(text(100, kMe, QStringLiteral("a"))), QStringLiteral("3"));
        QCOMPARE(f.painter()->UnreadCountText(text(120, kMe, QStringLiteral("a"))), QStringLiteral("3"));
        QCOMPARE(f.painter()->UnreadCountText(text(99, kMe, QStringLiteral("a"))), QString());
        QCOMPARE(f.painter()->UnreadCountText(text(121, kMe, QStringLiteral("a"))), QString());
    }

    void thumbnailSizes()
    {
        QCOMPARE(MsgListItemDelegate::ThumbnailSize(10, 500), QSize(40, 40));
        // The width is brought down to 300 and the height follows: 360 * 300 / 640 = 168.75, cut
        // to 168 and not rounded. The 100 by 80 picture below stays as it is, so small pictures
        // are not enlarged.
        QCOMPARE(MsgListItemDelegate::ThumbnailSize(640, 360), QSize(300, 168));
        QCOMPARE(MsgListItemDelegate::ThumbnailSize(100, 80), QSize(100, 80));
        QPixmap thin(10, 500);
        thin.fill(Qt::red);
        // The picture made from a pixmap has to have the size that ThumbnailSize reports for the
        // same sides.
        QCOMPARE(MsgListItemDelegate::NormalizeThumbnail(thin).size(), QSize(40, 40));
    }

    void extraBottomSpaceOnTheLastRowOnly()
    {
        // Both rows have the same sender and text, so the height taken from the last row can also
        // be expected of the first one.
        Fixture f = makeList(400, { text(1, kOther, QStringLiteral("a")), text(2, kOther, QStringLiteral("a")) });
        const int plain = rowHint(*f.view, f.at(1)).height();
        f.view->SetExtraBottomSpace(40);
        QCOMPARE(rowHint(*f.view, f.at(1)).height(), plain + 40);
        QCOMPARE(rowHint(*f.view, f.at(0)).height(), plain);
    }

    void uploadRowWithoutItsFile()
    {
        msg_info upload;
        upload.type = MsgKind::UploadingFile;
        upload.user = kMe;
        upload.msg = 1700000000000;
        upload.content = QStringLiteral("/nonexistent/file.bin");
        Fixture f = makeList(400, { upload });
        // An option without a widget or a rectangle is tried first, then one with both: the
        // missing file gives the invalid size either way.
        QCOMPARE(f.painter()->sizeHint(QStyleOptionViewItem(), f.at(0)), QSize(-1, -1));
        QStyleOptionViewItem option;
        option.widget = f.view.get();
        option.rect = QRect(0, 0, 400, 10);
        QCOMPARE(f.painter()->sizeHint(option, f.at(0)), QSize(-1, -1));
        QVERIFY(f.painter()->BubbleRect(f.at(0)).isNull());
    }

    void invalidInputs()
    {
        Fixture f = makeList(400, { text(1, kOther, QStringLiteral("a")) });
        QStyleOptionViewItem option;
        option.widget = f.view.get();
        option.rect = QRect(10, 10, -5, 5);
        // A rectangle of negative width gives the fallback of 20 by 20, while an invalid index
        // gives the invalid size, so callers can tell the two apart.
        QCOMPARE(f.painter()->sizeHint(option, f.at(0)), QSize(20, 20));
        option.rect = QRect(0, 0, 400, 10);
        QCOMPARE(f.painter()->sizeHint(option, QModelIndex()), QSize(-1, -1));
        QVERIFY(f.painter()->BubbleRect(QModelIndex()).isNull());
        // Geometry returns null for an invalid index, so its result may be used unchecked only
        // where the row is known to exist.
        QVERIFY(!f.painter()->Geometry(QModelIndex()));
    }
};

ZENTRO_TEST_MAIN(TestMsgListLayout)
#include "tst_msglistlayout.moc"
