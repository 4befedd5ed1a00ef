#include "TestMain.h"
#include "constants/FeatureConstants.h"
#include "image/DpiScale.h"
#include "org/ColleagueSearchTree.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QtTest>

// The single-owner constants whose values depend on the display, and what
// their owners make of them.
class TestFeatureConstants : public QObject
{
    Q_OBJECT
private slots:
    void voteSizes_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("avatar");
        QTest::addColumn<int>("row");
        QTest::newRow("1") << 1.0f << 40 << 50;
        QTest::newRow("1.25") << 1.25f << 50 << 62;
        QTest::newRow("1.5") << 1.5f << 60 << 75;
    }

    // Computed at use: each factor set gives its own sizes.
    void voteSizes()
    {
        QFETCH(float, factor);
        QFETCH(int, avatar);
        QFETCH(int, row);
        const float before = DpiScaleFactor();
        const auto restore = qScopeGuard([before] { SetDpiScaleFactor(before); });
        SetDpiScaleFactor(factor);
        QCOMPARE(VoteAvatarSize(), avatar);
        QCOMPARE(VoteItemRowHeight(), row);
    }

    void searchColumns_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<QVector<int>>("widths");
        QTest::newRow("1") << 1.0f << QVector<int> { 200, 200, 100, 100, 150, 150 };
        QTest::newRow("1.25") << 1.25f << QVector<int> { 250, 250, 125, 125, 187, 187 };
        QTest::newRow("1.5") << 1.5f << QVector<int> { 300, 300, 150, 150, 225, 225 };
    }

    // The colleague search's first columns at the display factor; a list
    // of any other length leaves the columns as they are.
    void searchColumns()
    {
        QFETCH(float, factor);
        QFETCH(QVector<int>, widths);
        const float before = DpiScaleFactor();
        const auto restore = qScopeGuard([before] { SetDpiScaleFactor(before); });
        SetDpiScaleFactor(factor);
        ColleagueSearchTree tree;
        tree.SetHeader(ColleagueSearchColumnWidths);
        QVector<int> shown;
        for (int i = 0; i < tree.header()->count(); ++i)
            shown << tree.header()->sectionSize(i);
        QCOMPARE(shown, widths);

        ColleagueSearchTree other;
        const int untouched = other.header()->defaultSectionSize();
        other.SetHeader(QVector<int> { 10, 10, 10, 10, 10 });
        QCOMPARE(other.header()->sectionSize(0), untouched);
    }
};

ZENTRO_TEST_MAIN(TestFeatureConstants)
#include "tst_featureconstants.moc"
