#include "PairedRuns.h"
#include "api/records/org_records.h"
#include "customer/sync/CustomData_Kessatalk.h"
#include "customer/sync/KessatalkSoapThread.h"
#include "org/TeamPool.h"

#include <QXmlDefaultHandler>
#include <QXmlInputSource>
#include <QXmlSimpleReader>
#include <QtTest>

QT_WARNING_DISABLE_DEPRECATED

namespace {

constexpr int kRows = 10000;
constexpr int kStatus = 1000;
constexpr int kPairs = 15;
constexpr int kRuns = 15;
constexpr quint64 kTeam = 79;

QString account(int i)
{
    return QStringLiteral("member%1@kessatalk.example").arg(i);
}

// The live organisation's data set as the customer's service writes it.
QString dataSet()
{
    QString xml = QStringLiteral("<NewDataSet xmlns=\"\">");
    for (int i = 0; i < kRows; ++i) {
        xml += QStringLiteral("<Table diffgr:id=\"Table%1\" xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\">"
                              "<ID>%2</ID><내선>%3</내선><핸드폰>010-%3-0000</핸드폰><부재>%4</부재>"
                              "<인수인계자>Deputy %1</인수인계자><근무형태>office</근무형태>"
                              "<거래처직원여부>N</거래처직원여부></Table>")
                   .arg(i)
                   .arg(account(i))
                   .arg(10000 + i)
                   .arg(i % 10 == 0 ? QStringLiteral("on leave") : QString());
    }
    return xml + QStringLiteral("</NewDataSet>");
}

} // namespace

// The Kessatalk directory: a 10,000-row data set read by the sync job's SAX
// handlers beside a bare QXmlSimpleReader pass with no handler work, a
// FindUser for every row of a 10,000-member tree against one 16 ms frame,
// and 1,000 status records applied (with their one repaint) against one frame.
class BenchKessatalk : public QObject
{
    Q_OBJECT
    QString xml_;
    std::unique_ptr<CustomData_Kessatalk> data_;

private slots:
    void initTestCase()
    {
        xml_ = dataSet();
        KessatalkSoapThread job { KessatalkSettings() };
        job.ParseAllProfiles(xml_);
        QCOMPARE(job.records().size(), kRows);
        data_ = std::make_unique<CustomData_Kessatalk>(KessatalkSettings());
        data_->MergeDirectory(job.records());
        QCOMPARE(data_->UserCount(), kRows);
    }

    void parse()
    {
        PairedRuns runs(QStringLiteral("Kessatalk directory, %1 rows: read by the sync job, beside a bare "
                                       "QXmlSimpleReader pass")
                            .arg(kRows),
                        QStringLiteral("<= 2x"), QStringLiteral("ms"));
        KessatalkSoapThread job { KessatalkSettings() };
        runs.Run(
            kPairs, [&] { return PairedRuns::TimeMs([&] { job.ParseAllProfiles(xml_); }); },
            [this] {
                return PairedRuns::TimeMs([this] {
                    QXmlDefaultHandler handler;
                    QXmlInputSource source;
                    source.setData(xml_);
                    QXmlSimpleReader reader;
                    reader.setContentHandler(&handler);
                    reader.parse(&source, false);
                });
            });
        runs.Report();
    }

    void findEveryRow()
    {
        team_info team;
        team.index = qint64(kTeam);
        team.name = QStringLiteral("Kessatalk");
        TeamPool::instance()->AddTeam(team);
        for (int i = 0; i < kRows; ++i) {
            user_info u;
            u.teamIndex = qint64(kTeam);
            u.index = 1000 + i;
            u.account = account(i);
            u.name = QStringLiteral("Member %1").arg(i);
            TeamPool::instance()->AddUser(u);
        }
        QVector<double> times;
        qint64 found = 0;
        for (int run = 0; run < kRuns; ++run) {
            times.append(PairedRuns::TimeMs([&] {
                for (int i = 0; i < kRows; ++i)
                    found += data_->FindUser(qint64(kTeam), 1000 + i).hotline.isEmpty() ? 0 : 1;
            }));
        }
        QCOMPARE(found, qint64(kRows) * kRuns);
        std::sort(times.begin(), times.end());
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("Kessatalk directory: FindUser for every row of a %1-member tree").arg(kRows),
            times.at(times.size() / 2), 16.0, QStringLiteral("ms"), QStringLiteral("<= one 16 ms frame"), kRuns);
    }

    void statusRecords()
    {
        QByteArray bytes;
        for (int i = 0; i < kStatus; ++i)
            bytes += QByteArray::number(10000 + i * 7) + (i % 2 ? "_1\r\n" : "_2\r\n");
        QVector<double> times;
        for (int run = 0; run < kRuns; ++run) {
            int changed = 0;
            times.append(PairedRuns::TimeMs([&] { changed = data_->FeedStatusBytes(bytes); }));
            QCOMPARE(changed, kStatus);
        }
        std::sort(times.begin(), times.end());
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("Kessatalk status: %1 records applied in one block (one repaint)").arg(kStatus),
            times.at(times.size() / 2), 16.0, QStringLiteral("ms"), QStringLiteral("<= one 16 ms frame"), kRuns);
    }

    void cleanupTestCase()
    {
        data_.reset();
        TeamPool::DestroyInstance();
    }
};

QTEST_MAIN(BenchKessatalk)
#include "bench_kessatalk.moc"
