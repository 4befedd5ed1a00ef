// The image cache: 1,000 thumbnail requests for 200 distinct addresses
// against the test service (how many requests went out, beside the 200 that
// must; how much memory the pictures hold), and 1,000 cache hits beside
// bare map lookups of the same keys. PairedRuns rows.

#include "PairedRuns.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "widgets/PixPool.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

constexpr int kDistinct = 200;
constexpr int kRequests = 1000;

QByteArray pngBytes(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class BenchPixPool : public QObject
{
    Q_OBJECT
    QTemporaryDir home_;
    TestService service_;
    QStringList keys_;
    QMap<QString, QPixmap> bare_;

private slots:
    void initTestCase()
    {
        // The disk copies go to a folder of this run, not the user's cache.
        QVERIFY(home_.isValid());
        for (const char* name : { "HOME", "TMPDIR", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME" })
            qputenv(name, home_.path().toLocal8Bit());
        QVERIFY(service_.listen());
        service_.route("GET", "/r80x80/thumb/{file}", TestReply::raw(pngBytes(80), 200, "image/png"));
        for (int i = 0; i < kDistinct; ++i)
            keys_ << service_.url(QStringLiteral("/r80x80/thumb/%1.png").arg(i)).toString();
    }

    void requestsForDistinctAddresses()
    {
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        Zentroapi client;
        PixPool* pool = PixPool::Instance();
        pool->Clear();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kRequests; ++i)
            pool->RequestThumb(&client, keys_.at((i * 7) % kDistinct), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(pool->PendingCount(), 0, 60000);
        const qint64 ms = timer.elapsed();
        QCOMPARE(pool->CachedCount(), kDistinct);
        std::printf("RESULT pixpool: requests asked %d, sent %d, distinct %d, in %lld ms; "
                    "memory held %lld bytes (%d pictures of 80x80)\n",
                    kRequests, service_.requestCount(), kDistinct, static_cast<long long>(ms),
                    static_cast<long long>(pool->CachedBytes()), pool->CachedCount());
        PairedRuns sent(
            QStringLiteral("image cache: requests sent for 1,000 asks of 200 addresses, beside the "
                           "200 distinct ones"),
            QStringLiteral("1.0x"), QStringLiteral("requests"));
        sent.Add(service_.requestCount(), kDistinct);
        sent.Report();
        QCOMPARE(service_.requestCount(), kDistinct);
        for (const QString& key : qAsConst(keys_))
            bare_.insert(key, pool->GetPixmap(key));
    }

    // 1,000 hits through the cache's own path (a copy of the pixmap handed
    // out), beside the same lookups in a bare map of the same keys.
    void cacheHits()
    {
        PixPool* pool = PixPool::Instance();
        qint64 width = 0;
        PairedRuns runs(QStringLiteral("image cache: 1,000 hits, beside a bare QMap lookup"));
        runs.Run(
            101,
            [&] {
                return PairedRuns::TimeMs([&] {
                    for (int i = 0; i < 1000; ++i)
                        width += pool->GetPixmap(keys_.at(i % kDistinct), true).width();
                });
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    for (int i = 0; i < 1000; ++i)
                        width += bare_.value(keys_.at(i % kDistinct)).width();
                });
            });
        runs.Report();
        QVERIFY(width > 0);
    }
};

QTEST_MAIN(BenchPixPool)
#include "bench_pixpool.moc"
