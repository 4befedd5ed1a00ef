// The picture viewer: a 20-megapixel original from the cache shown fitted
// beside a bare QImageReader decode of the same bytes; a zoom step with its
// repaint against a 16 ms frame; a crop of a 6000 x 4000 picture against a
// 50 ms budget.

#include "PairedRuns.h"
#include "app/AppConfig.h"
#include "common/LocalFiles.h"
#include "image/FeedImageViewer.h"
#include "image/ImageCropDlg.h"
#include "image/ImageCropper.h"
#include "image/OriginalImage.h"
#include "widgets/PixPool.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// Stands in the cache path as well as in the call to SetFiles; with two different teams the viewer
// would look for the file in another place.
constexpr qint64 kTeam = 9;

// A photograph-like picture: gradients and shapes, so JPEG has work to do.
QImage scene(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(1, QColor(220, 180, 120));
    p.fillRect(image.rect(), sky);
    for (int i = 0; i < 60; ++i) {
        // The multipliers spread hues and places without chance, so every run draws the same
        // picture. At 5480 x 3650, shape 10 has hue 370 % 360 = 10 and its centre at (4490, 2480).
        p.setBrush(QColor::fromHsv((i * 37) % 360, 160, 200));
        p.drawEllipse(QPoint((i * 997) % w, (i * 613) % h), w / 20 + i * 3, h / 25 + i * 2);
    }
    return image;
}

// A failed save leaves the bytes empty, which initTestCase checks for the original.
QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// Takes the middle of a sorted copy, the eleventh of 21 values. For an even count it is the upper
// of the middle two, and for none 0.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

class BenchViewer : public QObject
{
    Q_OBJECT
    QTemporaryDir home_;
    // Encoded once, so that the viewer and the bare reader decode the very same bytes.
    QByteArray original_;
    int fileCounter_ = 0;

    // Stores the original under a new id on each call, so no round can be served by a picture kept
    // from an earlier one. The file is in the cache before the viewer asks for it, and writing it
    // stays outside the clock.
    file_info cachedFile()
    {
        file_info f;
        f.id = QStringLiteral("bench-%1").arg(++fileCounter_);
        f.type = 2;
        f.owner = 5;
        f.size = original_.size();
        f.feed = 300;
        f.name = QStringLiteral("photo.jpg");
        PixPool::StoreDownloadedBytes(CachedOriginalPath(kTeam, f), original_);
        return f;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        // Moves the home, cache and settings folders into a temporary one before AppConfig is
        // made, so that the run neither reads nor changes the user's own files.
        for (const char* name : { "HOME", "TMPDIR", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME" })
            qputenv(name, home_.path().toLocal8Bit());
        new AppConfig(this);
        original_ = jpeg(scene(5480, 3650)); // 20.0 megapixels
        QVERIFY(!original_.isEmpty());
    }

    void cachedOriginalShownFitted()
    {
        PairedRuns runs(
            QStringLiteral("viewer: a 20-megapixel original from the cache shown fitted, beside a "
                           "bare QImageReader decode"),
            QStringLiteral("2.0x"));
        runs.Run(
            7,
            [&] {
                const file_info f = cachedFile();
                // A new viewer for every round, made and exposed before the clock starts, so that
                // only showing the picture is timed.
                FeedImageViewer viewer;
                viewer.resize(1200, 800);
                viewer.show();
                if (!QTest::qWaitForWindowExposed(&viewer))
                    qFatal("no window");
                const double ms = PairedRuns::TimeMs([&] {
                    viewer.SetFiles(kTeam, { f }, f);
                    viewer.Canvas()->repaint();
                });
                // The picture must be there as soon as the timed part ends, or the figure would
                // leave out the decoding. qFatal is used because QVERIFY returns without a value,
                // which a function that returns a time cannot do.
                if (viewer.Pixmap().size() != QSize(5480, 3650))
                    qFatal("the cached original was not shown");
                return ms;
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    QBuffer buffer(&original_);
                    buffer.open(QIODevice::ReadOnly);
                    // No scaled size is set, so the reader decodes all 20 megapixels.
                    QImageReader reader(&buffer);
                    if (reader.read().isNull())
                        qFatal("no decode");
                });
            });
        runs.Report();
    }

    void zoomStepRepaint()
    {
        const file_info f = cachedFile();
        FeedImageViewer viewer;
        viewer.resize(1200, 800);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.SetFiles(kTeam, { f }, f);
        // The first paint comes before the steps, so that decoding and fitting do not count as
        // zooming.
        viewer.Canvas()->repaint();
        QVector<double> steps;
        // In and out take turns, so the zoom moves between neighbouring levels and does not run to
        // a limit where a step would change nothing. 21 steps are 11 in and 10 out.
        for (int i = 0; i < 21; ++i) {
            steps << PairedRuns::TimeMs([&] {
                if (i % 2 == 0)
                    viewer.OnImageZoomIn();
                else
                    viewer.OnImageZoomOut();
                viewer.Canvas()->repaint();
            });
        }
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("viewer: one zoom step of a 20-megapixel picture repainted"), median(steps), 16.0,
            QStringLiteral("ms"), QStringLiteral("under 16 ms"), steps.size());
    }

    void cropOfALargePicture()
    {
        ImageCropDlg dialog;
        dialog.SetImage(QPixmap::fromImage(scene(6000, 4000)));
        dialog.resize(640, 480);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ImageCropper* cropper = dialog.Cropper();
        // Set after the dialog is shown, as the cropper has its final width only then. The frame
        // is centred across: at a width of 600 it starts at x = 200.
        cropper->SetCropFrame(QRect(cropper->width() / 2 - 100, 20, 200, 200));
        QVector<double> runs;
        QSize cut;
        for (int i = 0; i < 21; ++i)
            runs << PairedRuns::TimeMs([&] { cut = cropper->CroppedImage().size(); });
        // A cut from the picture as shown would be about as wide as the frame, 200 pixels. More
        // than 1000 proves that it was taken from the picture in full size.
        QVERIFY(cut.width() > 1000);
        PairedRuns::ReportAgainstBudget(QStringLiteral("crop: the frame's part of a 6000 x 4000 picture"),
                                        median(runs), 50.0, QStringLiteral("ms"),
                                        QStringLiteral("under 50 ms"), runs.size());
    }
};

QTEST_MAIN(BenchViewer)
#include "bench_viewer.moc"
