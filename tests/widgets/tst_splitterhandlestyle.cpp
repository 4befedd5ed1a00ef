// A splitter's handle drawn by its own style, held pixel for pixel against
// the style-sheet rule it stands for ("background-color; border: 1px solid;
// image"), at the handle widths of 100 %, 200 % and 300 % and in both
// orientations: the picture only shows once the handle leaves it room.

#include "TestMain.h"
#include "widgets/SplitterHandleStyle.h"

#include <QSplitter>
#include <QSplitterHandle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

namespace {

const char kPicture[] = ":/Zentro/image/divider_w.png";

struct Pair
{
    QWidget window;
    QSplitter* splitter = nullptr;

    Pair(Qt::Orientation orientation, int handleWidth)
    {
        splitter = new QSplitter(orientation, &window);
        splitter->setHandleWidth(handleWidth);
        splitter->setChildrenCollapsible(false);
        splitter->addWidget(new QWidget);
        splitter->addWidget(new QWidget);
        splitter->setGeometry(0, 0, 200, 200);
    }

    QImage Handle()
    {
        window.resize(200, 200);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return QImage();
        QSplitterHandle* handle = splitter->handle(1);
        return handle->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

class TestSplitterHandleStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(zentro); }

    void drawsAsTheRule_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("handleWidth");
        for (int width : { 3, 6, 9 }) {
            QTest::addRow("vertical %d", width) << int(Qt::Vertical) << width;
            QTest::addRow("horizontal %d", width) << int(Qt::Horizontal) << width;
        }
    }

    void drawsAsTheRule()
    {
        QFETCH(int, orientation);
        QFETCH(int, handleWidth);

        Pair sheet(Qt::Orientation(orientation), handleWidth);
        sheet.splitter->setStyleSheet(
            QStringLiteral("QSplitter::handle{ background-color: white; border: 1px solid #DBDBDB; width: 5px; }"
                           "QSplitter::handle { image: url(%1); }")
                .arg(QLatin1String(kPicture)));
        const QImage expected = sheet.Handle();

        SplitterHandleStyle style(Qt::white, QColor(0xDB, 0xDB, 0xDB), QLatin1String(kPicture));
        Pair own(Qt::Orientation(orientation), handleWidth);
        own.splitter->setStyle(&style);
        const QImage actual = own.Handle();

        QVERIFY(!expected.isNull());
        QCOMPARE(actual.size(), expected.size());
        QCOMPARE(actual, expected);
        // The splitter's children keep the application's style.
        QCOMPARE(own.splitter->widget(0)->style(), QApplication::style());
        QVERIFY(!own.splitter->widget(0)->testAttribute(Qt::WA_StyleSheet));
    }
};

ZENTRO_TEST_MAIN(TestSplitterHandleStyle)
#include "tst_splitterhandlestyle.moc"
