// Rows whose delegates lay lines under each other: the colleague-search row
// (name with title and work status, then e-mail, department, phones), the
// department row and the chat side panel's member row (name and work
// status over the department, the status message beside), painted at three widths, at 96 and 144 dpi, with and
// without a work status: no painted text lies on another, also where the
// first line has no room left for its last parts.

#include "../main/PaintedTexts.h"
#include "TestMain.h"

#include "app/AppConfig.h"
#include "chat/UserListItemDelegate.h"
#include "chat/UserListWidgetItem.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListItemDelegate.h"

#include <QListWidget>
#include <QScopeGuard>
#include <QtTest>

class TestRowLines : public QObject
{
    Q_OBJECT

    static constexpr int kMemberRow = 100;

    static QuickChatListItem* colleague(bool workStatus)
    {
        auto* row = new QuickChatListItem(QuickChatListItem::User);
        row->user.index = 77;
        row->user.name = QStringLiteral("Daniel Kim");
        row->user.job_title = QStringLiteral("Site Reliability Engineer");
        row->user.position = QStringLiteral("Lead");
        if (workStatus)
            row->user.user_status = QStringLiteral("In a meeting");
        row->user.message = QStringLiteral("Back at three");
        row->user.email = QStringLiteral("daniel.kim@bluefield.example");
        row->user.phone = QStringLiteral("0212345678");
        row->user.mobile = QStringLiteral("01098765432");
        row->path = QStringList { QStringLiteral("Bluefield"), QStringLiteral("Platform operations") };
        return row;
    }

    // The member row's colleague, in the team's pool.
    static constexpr qint64 kTeam = 31;
    static constexpr qint64 kMember = 78;
    static void addMember(bool workStatus)
    {
        department_info unit;
        unit.index = 5;
        unit.teamIndex = kTeam;
        unit.name = QStringLiteral("Platform operations and site reliability");
        TeamPool::instance()->AddDepartment(unit);
        user_info user;
        user.index = kMember;
        user.teamIndex = kTeam;
        user.department_index = 5;
        user.name = QStringLiteral("Daniel Kim of the platform team");
        user.user_status = workStatus ? QStringLiteral("In a meeting") : QString();
        user.message = QStringLiteral("Back at three");
        TeamPool::instance()->AddUser(user);
    }

    static QuickChatListItem* department()
    {
        auto* row = new QuickChatListItem(QuickChatListItem::Department);
        row->department.index = 12;
        row->department.name = QStringLiteral("Platform operations and site reliability");
        return row;
    }

    // The first pair of texts of the row whose ink lies on the other's, or
    // an empty text.
    static QString overlap(const PaintedTexts& painted)
    {
        for (int i = 0; i < painted.boxes.size(); ++i) {
            for (int j = i + 1; j < painted.boxes.size(); ++j) {
                const QRectF common = painted.boxes.at(i) & painted.boxes.at(j);
                if (common.width() > 1.0 && common.height() > 1.0)
                    return QStringLiteral("\"%1\" at %2,%3 and \"%4\" at %5,%6")
                        .arg(painted.texts.at(i))
                        .arg(painted.boxes.at(i).x())
                        .arg(painted.boxes.at(i).y())
                        .arg(painted.texts.at(j))
                        .arg(painted.boxes.at(j).x())
                        .arg(painted.boxes.at(j).y());
            }
        }
        return QString();
    }

private slots:
    void initTestCase() { new AppConfig(this); }

    void linesNeverOverlap_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("workStatus");
        QTest::addColumn<int>("width"); // design pixels
        QTest::addColumn<int>("dpi");
        const struct
        {
            const char* name;
            int kind;
            bool workStatus;
        } rows[] = { { "colleague", QuickChatListItem::User, false },
                     { "colleague with a work status", QuickChatListItem::User, true },
                     { "department", QuickChatListItem::Department, false },
                     { "member", kMemberRow, false },
                     { "member with a work status", kMemberRow, true } };
        for (const auto& row : rows) {
            for (int width : { 420, 260, 180 }) {
                for (int dpi : { 96, 144 })
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2 px, %3 dpi").arg(row.name).arg(width).arg(dpi)))
                        << row.kind << row.workStatus << width << dpi;
            }
        }
    }

    void linesNeverOverlap()
    {
        QFETCH(int, kind);
        QFETCH(bool, workStatus);
        QFETCH(int, width);
        QFETCH(int, dpi);
        // A screen of that dpi: the sizes given in pixels and the fonts'
        // pixels both enlarged, measured and painted alike (on this
        // screen's own dpi).
        SetDpiScaleFactor(float(dpi) / 96.0f);
        AppFont::SetPointScale(dpi / 96.0);
        const auto restore = qScopeGuard([] {
            SetDpiScaleFactor(1.0f);
            AppFont::SetPointScale(1.0);
        });
        QListWidget list;
        QStyledItemDelegate* delegate = nullptr;
        int height = 0;
        if (kind == kMemberRow) {
            addMember(workStatus);
            delegate = new UserListItemDelegate(&list);
            list.addItem(new UserListWidgetItem(kTeam, kMember));
            height = DpiScaled(50);
        } else {
            delegate = new QuickChatListItemDelegate(&list);
            list.addItem(kind == QuickChatListItem::User ? colleague(workStatus) : department());
            height = QuickChatListItemDelegate::RowHeight(kind);
        }
        list.setItemDelegate(delegate);
        const QModelIndex index = list.model()->index(0, 0);
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.widget = &list;
        option.rect = QRect(0, 0, DpiScaled(width), height);
        option.state &= ~QStyle::State_Selected;
        PaintedTexts device(option.rect.size(), list.logicalDpiY());
        {
            QPainter painter(&device);
            delegate->paint(&painter, option, index);
        }
        // A department's path comes from its team's tree, which this has not.
        QVERIFY(device.texts.size() >= (kind == QuickChatListItem::Department ? 1 : 2));
        const QString over = overlap(device);
        QVERIFY2(over.isEmpty(), qPrintable(over));
        // Every text inside its row.
        for (int i = 0; i < device.boxes.size(); ++i) {
            QVERIFY2(device.boxes.at(i).bottom() <= option.rect.bottom() + 1,
                     qPrintable(QStringLiteral("\"%1\" below the row").arg(device.texts.at(i))));
        }
    }
};

ZENTRO_TEST_MAIN(TestRowLines)
#include "tst_rowlines.moc"
