// The group-feed member list: its rows' size and photo square, the photo
// click against a click elsewhere, and the badges.

#include "TestMain.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/FeedGroupUserList.h"
#include "pickers/FeedGroupUserListItem.h"
#include "pickers/FeedGroupUserListItemDelegate.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The rows and the pool's users share this team number, so user 1 of a row and user 1 of TeamPool
// mean the same person.
constexpr qint64 kTeam = 7;

// Makes an unowned row with ids and a role but no text. The caller hands it to addItem(), which
// makes the list its owner.
FeedGroupUserListItem* memberRow(qint64 user, int role)
{
    auto* row = new FeedGroupUserListItem;
    row->userId = user;
    row->teamId = kTeam;
    row->role = role;
    return row;
}

} // namespace

// A fresh list per test comes from shownList(), while the users in TeamPool are filled in once and
// shared. A test that edits a user therefore has to put the old values back before it ends.
class TestGroupMembers : public QObject
{
    Q_OBJECT

    std::unique_ptr<FeedGroupUserList> shownList()
    {
        auto list = std::make_unique<FeedGroupUserList>();
        list->resize(360, 400);
        // The tests address these rows by position: 0 is the signed-in administrator, 1 a plain
        // member, 2 a row with role 0.
        list->addItem(memberRow(1, FeedGroupUserListItem::RoleMyselfAdmin));
        list->addItem(memberRow(2, FeedGroupUserListItem::RoleMember));
        list->addItem(memberRow(3, 0));
        list->show();
        // QVERIFY cannot be used in a function that returns a value, so a window that is not
        // exposed gives null and the caller verifies the pointer.
        if (!QTest::qWaitForWindowExposed(list.get()))
            return nullptr;
        return list;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        TeamPool::instance()->ClearAll();
        // The three users have the same job and position and names of equal length, so a
        // difference in painted width between rows comes from the badges.
        for (qint64 id : { 1, 2, 3 }) {
            user_info user;
            user.index = id;
            user.teamIndex = kTeam;
            user.name = QStringLiteral("Member %1").arg(id);
            user.job_title = "Manager";
            user.position = "Team lead";
            TeamPool::instance()->AddUser(user);
        }
    }

    void rowGeometry()
    {
        auto list = shownList();
        QVERIFY(list);
        const QRect row = list->visualItemRect(list->item(0));
        QCOMPARE(row.height(), DpiScaled(50));
        const QRect photo = list->Delegate()->PhotoRect(list->model()->index(0, 0), row);
        QCOMPARE(photo.size(), QSize(DpiScaled(40), DpiScaled(40)));
        QCOMPARE(photo.left(), row.left() + DpiScaled(10));
        // A row without a role has no photo to click.
        const QModelIndex roleless = list->model()->index(2, 0);
        // Row 2 has role 0, and a null rectangle contains no point, so no click can hit a photo
        // there.
        QVERIFY(list->Delegate()->PhotoRect(roleless, list->visualRect(roleless)).isNull());
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("opens");
        QTest::newRow("photo centre") << "centre" << true;
        // The click area is the whole photo square, although the picture is round: one pixel
        // inside the corner still counts as the photo.
        QTest::newRow("photo corner, outside the circle") << "corner" << true;
        QTest::newRow("name") << "name" << false;
    }

    void clicks()
    {
        QFETCH(QString, where);
        QFETCH(bool, opens);
        auto list = shownList();
        QVERIFY(list);
        QSignalSpy opened(list.get(), &FeedGroupUserList::sig_UserIconClicked);
        const QModelIndex index = list->model()->index(1, 0);
        const QRect photo = list->Delegate()->PhotoRect(index, list->visualRect(index));
        // The points are in viewport coordinates, as visualRect() gives them. The name case lies
        // 40 pixels right of the photo at its middle height.
        const QPoint at = where == "centre" ? photo.center()
            : where == "corner"             ? photo.topLeft() + QPoint(1, 1)
                                            : QPoint(photo.right() + 40, photo.center().y());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // The click selects the row in all three cases; the signal comes on top of that for the
        // photo.
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(opened.first().first().value<QModelIndex>().row(), 1);
    }

    // A badge is the text's width and 10 more, as high as its label.
    void badgeSize()
    {
        auto list = shownList();
        QVERIFY(list);
        FeedGroupUserListItemDelegate* delegate = list->Delegate();
        // Without a painter the badge function returns a null rectangle.
        QVERIFY(delegate
                    ->DrawLabelBadge(nullptr, QRect(0, 0, 100, 20), "admin", QFont(), Qt::white,
                                     delegate->adminLabel)
                    .isNull());
        QImage image(200, 50, QImage::Format_ARGB32);
        // The painter is declared after the image so that it is destroyed first; a paint device
        // must outlive its painter.
        QPainter painter(&image);
        const QFont font = AppFont(&painter).SetPointSize(8, true).ToFont();
        const QRect badge = delegate->DrawLabelBadge(&painter, QRect(5, 5, 150, 30), "admin", font, Qt::white,
                                                     delegate->adminLabel);
        // The text is measured with the same font and rectangle as the badge. If it is 30 wide at
        // scale 1, the badge must be 40 wide.
        const QRect text
            = QFontMetrics(font).boundingRect(QRect(5, 5, 150, 30), Qt::AlignLeft | Qt::AlignTop, "admin");
        QCOMPARE(badge.topLeft(), QPoint(5, 5));
        QCOMPARE(badge.width(), text.width() + DpiScaled(10));
        QCOMPARE(badge.height(), delegate->adminLabel.height());
    }

    // Both badges of the signed-in administrator follow the job text; a
    // member's row has none.
    void badgesFollowTheJobText()
    {
        auto list = shownList();
        QVERIFY(list);
        const QImage image = list->viewport()->grab().toImage();
        // Finds the rightmost painted column in the upper half of a row, or -1 if there is none.
        // White and the light blue (218, 240, 255) count as background. Stopping at the centre
        // keeps the lower text line out of the measurement.
        const auto paintedRight = [&](int row) {
            const QRect rect = list->visualItemRect(list->item(row));
            int last = -1;
            for (int x = 0; x < image.width(); ++x) {
                for (int y = rect.top() + 2; y < rect.center().y(); ++y) {
                    const QColor c = image.pixelColor(x, y);
                    if (c != QColor(Qt::white) && c != QColor(218, 240, 255))
                        last = x;
                }
            }
            return last;
        };
        // The same name and job text: the badges reach further right.
        QVERIFY(paintedRight(0) > paintedRight(1) + DpiScaled(20));
    }

    // A long job text is shortened so that the badges stay inside the row.
    void badgesStayInsideWithALongJob()
    {
        user_info user = TeamPool::instance()->GetUser(kTeam, 1, 0, nullptr);
        // Twelve wide letters and 14 more characters make a job text of 26 characters, with the
        // position still to follow.
        user.job_title = QString(12, QLatin1Char('W')) + " of everything";
        user.position = "Senior principal";
        TeamPool::instance()->AddUser(user);
        auto list = shownList();
        QVERIFY(list);
        const QImage image = list->viewport()->grab().toImage();
        const QRect row = list->visualItemRect(list->item(0));
        // The admin badge's light-blue strip ends before the row's right margin.
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = row.top() + 2; y < row.center().y(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c != QColor(Qt::white) && c != QColor(218, 240, 255))
                    last = x;
            }
        }
        // The check for last >= 0 is needed because a blank picture leaves -1, which would satisfy
        // the upper bound by itself.
        QVERIFY2(last >= 0 && last < row.right() - DpiScaled(5), qPrintable(QString::number(last)));
        // Puts back the job text from initTestCase(), since the other tests read the same pool.
        user.job_title = "Manager";
        user.position = "Team lead";
        TeamPool::instance()->AddUser(user);
    }

    // The name, its job text and the department start beside the photo; they
    // were centred across the row, over the badges.
    void textStartsBesideThePhoto()
    {
        auto list = shownList();
        QVERIFY(list);
        const QImage image = list->viewport()->grab().toImage();
        const QRect row = list->visualItemRect(list->item(1));
        const QModelIndex index = list->model()->index(1, 0);
        // QRect::right() is the last column inside the photo, hence the 1. At scale 1 a photo from
        // 10 with width 40 ends at 49, and the scan starts at 50.
        const int start = list->Delegate()->PhotoRect(index, row).right() + 1;
        // Returns the distance from the photo to the first column that is not white, or -1 for an
        // empty band. A row with a tinted background would give 0 at once.
        const auto firstPainted = [&](int top, int bottom) {
            for (int x = start; x < image.width(); ++x) {
                for (int y = top; y < bottom; ++y) {
                    if (image.pixelColor(x, y) != QColor(Qt::white))
                        return x - start;
                }
            }
            return -1;
        };
        const int name = firstPainted(row.top() + 2, row.center().y());
        const int department = firstPainted(row.center().y() + 2, row.bottom() - 2);
        QVERIFY2(name >= 0 && name <= DpiScaled(15), qPrintable(QString::number(name)));
        // The pool's users have no department here, so an empty lower half (-1) is accepted, while
        // the name must be present.
        QVERIFY2(department == -1 || department <= DpiScaled(15), qPrintable(QString::number(department)));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
ZENTRO_TEST_MAIN(TestGroupMembers)
#include "tst_groupmembers.moc"
