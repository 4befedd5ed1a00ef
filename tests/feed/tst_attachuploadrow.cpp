// The veil over an uploading attachment: its painted bar, the progress
// callback's range, hiding and the stop mark it hands back.
#include "TestMain.h"
#include "feed/AttachFilesTransferWidget.h"

#include <QProgressBar>
#include <QtTest>

class TestAttachUploadRow : public QObject
{
    Q_OBJECT

    static QImage bar(AttachFilesTransferWidget& row)
    {
        QImage image(row.Progress()->size(), QImage::Format_ARGB32);
        // Black is neither of the bar's two colours, so a pixel that the bar leaves unpainted
        // fails both comparisons.
        image.fill(Qt::black);
        row.Progress()->render(&image);
        return image;
    }

private slots:
    void paintedBar_data()
    {
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("blueTo"); // the first x still grey, as a part of the width
        QTest::newRow("nothing sent") << qint64(0) << qint64(1000) << 0;
        QTest::newRow("half") << qint64(500) << qint64(1000) << 50;
        // Just short of complete must still leave the last pixel grey.
        QTest::newRow("almost") << qint64(999) << qint64(1000) << 99;
    }
    void paintedBar()
    {
        QFETCH(qint64, sent);
        QFETCH(qint64, total);
        QFETCH(int, blueTo);
        QWidget list;
        list.resize(200, 60);
        // Declared after its parent and so destroyed first, which keeps the parent from deleting
        // an object on the stack.
        AttachFilesTransferWidget row(&list);
        row.SetState(1);
        row.setGeometry(0, 0, 110, 55);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // With the row 110 wide the bar comes out at 100, so one pixel stands for one percent and
        // blueTo can be used as an x position.
        QTRY_VERIFY(row.Progress()->width() == 100);
        // Starts as true to prove that the callback writes the mark even when nothing was stopped.
        bool cancel = true;
        AttachFilesTransferWidget::UpdateTransferProgress(&row, QString(), sent, total, &cancel);
        QVERIFY(!cancel);
        QVERIFY(row.Progress()->isVisible());
        const QImage image = bar(row);
        const QColor blue(0, 168, 255), grey(209, 209, 209);
        // With half sent, x = 49 is blue and x = 50 is grey. With nothing sent there is no pixel
        // before the edge to look at.
        if (blueTo > 0)
            QCOMPARE(image.pixelColor(blueTo - 1, 1), blue);
        QCOMPARE(image.pixelColor(blueTo, 1), grey);
        QCOMPARE(image.pixelColor(99, 1), blueTo == 100 ? blue : grey);
    }

    void callback()
    {
        AttachFilesTransferWidget row(nullptr);
        row.show();
        bool cancel = true;
        // Nothing reported: the range stays.
        AttachFilesTransferWidget::UpdateTransferProgress(&row, QString(), 0, 0, &cancel);
        QCOMPARE(row.Progress()->maximum(), 100);
        QVERIFY(!cancel);
        AttachFilesTransferWidget::UpdateTransferProgress(&row, QString(), 10, 40, &cancel);
        QCOMPARE(row.Progress()->maximum(), 40);
        QCOMPARE(row.Progress()->value(), 10);
        QVERIFY(!row.Progress()->isHidden());
        // Stopped: the next report hands the mark to the transfer.
        row.cancelled = true;
        AttachFilesTransferWidget::UpdateTransferProgress(&row, QString(), 20, 40, &cancel);
        QVERIFY(cancel);
        row.cancelled = false;
        // Everything sent: the bar hides itself, and the mark goes back to false because the row
        // is no longer stopped.
        AttachFilesTransferWidget::UpdateTransferProgress(&row, QString(), 40, 40, &cancel);
        QVERIFY(row.Progress()->isHidden());
        QVERIFY(!cancel);
        // Beyond an int of bytes the bar still moves.
        row.Progress()->show();
        // 6442450944 of 8589934592 bytes, both above the largest int of 2147483647. Only the ratio
        // of three to four is checked, so the callback may scale the numbers down as it likes.
        AttachFilesTransferWidget::UpdateTransferProgress(&row, QString(), qint64(3) << 31, qint64(4) << 31, &cancel);
        QVERIFY(row.Progress()->maximum() > 0);
        QCOMPARE(row.Progress()->value() * 4, row.Progress()->maximum() * 3);
        // A report without a row must simply return. The test passes by not crashing.
        AttachFilesTransferWidget::UpdateTransferProgress(nullptr, QString(), 1, 2, &cancel);
    }
};

// The test class is declared in this .cpp file, so its moc output has to be included here as well.
ZENTRO_TEST_MAIN(TestAttachUploadRow)
#include "tst_attachuploadrow.moc"
