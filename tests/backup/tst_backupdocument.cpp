// The backup document's markup made safe before it is written: tables and
// their cells keep no background picture of the service's markup, and their
// spacing, padding and borders stay within what a page can hold.

#include "TestMain.h"
#include "backup/BackupDocument.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

#include <cmath>

namespace {

// Every tag of the file: service text inside them is escaped, so what
// stands between "<" and ">" is markup of the export.
QStringList tags(const QByteArray& html)
{
    QStringList list;
    QRegularExpressionMatchIterator it
        = QRegularExpression(QStringLiteral("<[^>]*>")).globalMatch(QString::fromUtf8(html));
    while (it.hasNext())
        list << it.next().captured(0);
    return list;
}

// The numbers the tag gives for spacing, padding, borders and margins.
QVector<double> spacings(const QString& tag)
{
    static const QRegularExpression pattern(QStringLiteral(
        "(?:cellspacing|cellpadding|border)=\"([^\"]*)\"|(?:padding|margin)(?:-\\w+)?:\\s*([^;\"]+)"));
    QVector<double> values;
    QRegularExpressionMatchIterator it = pattern.globalMatch(tag);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString value = m.captured(1).isEmpty() ? m.captured(2).trimmed() : m.captured(1);
        value.remove(QStringLiteral("px"));
        bool ok = false;
        const double number = value.toDouble(&ok);
        values << (ok ? number : std::nan(""));
    }
    return values;
}

} // namespace

class TestBackupDocument : public QObject
{
    Q_OBJECT
private slots:
    void tablesAndCellsMadeSafe_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("text");
        QTest::newRow("cell backgrounds")
            << "<table><tr><td background=\"file:///home/sender/a.png\">left</td>"
               "<th background=\"https://tracker.example/th.png\">head</th></tr></table>"
            << "left";
        QTest::newRow("table background, given to its cells")
            << "<table background=\"https://tracker.example/t.png\"><tr><td>one</td><td>two</td></tr></table>"
            << "two";
        QTest::newRow("cell style")
            << "<table><tr><td style=\"background-image:url(https://tracker.example/s.png)\">styled</td></tr>"
               "</table>"
            << "styled";
        QTest::newRow("nested table")
            << "<table><tr><td><table><tr><td background=\"https://tracker.example/n.png\">inner</td></tr>"
               "</table></td></tr></table>"
            << "inner";
        QTest::newRow("spanning cell")
            << "<table><tr><td rowspan=\"2\" colspan=\"2\" "
               "background=\"https://tracker.example/r.png\">wide</td>"
               "<td>b</td></tr><tr><td>c</td></tr><tr><td>d</td><td>e</td><td>f</td></tr></table>"
            << "wide";
        QTest::newRow("absurd spacing")
            << "<table cellspacing=\"1e+08\" cellpadding=\"1e+09\" border=\"1e9\"><tr>"
               "<td style=\"padding: 1e8px\">spread</td></tr></table>"
            << "spread";
        QTest::newRow("negative spacing")
            << "<table cellspacing=\"-50\" cellpadding=\"-3\"><tr><td>tight</td></tr></table>"
            << "tight";
    }

    void tablesAndCellsMadeSafe()
    {
        QFETCH(QString, markup);
        QFETCH(QString, text);
        BackupDocument document;
        document.AddSection(QStringLiteral("Contents"));
        document.AddHtmlContents(markup);
        const QByteArray html = document.ToHtml();
        QVERIFY2(!html.contains("tracker.example"), html.constData());
        QVERIFY2(!html.contains("file:"), html.constData());
        QVERIFY(html.contains("<table"));
        for (const QString& tag : tags(html)) {
            QVERIFY2(!tag.contains(QLatin1String("background="), Qt::CaseInsensitive), qPrintable(tag));
            QVERIFY2(!tag.contains(QLatin1String("url("), Qt::CaseInsensitive), qPrintable(tag));
            for (double value : spacings(tag))
                QVERIFY2(std::isfinite(value) && value >= 0 && value <= 100, qPrintable(tag));
        }
        // The text stays, in its table.
        QTextDocument written;
        written.setHtml(QString::fromUtf8(html));
        QVERIFY(written.toPlainText().contains(text));
    }

    // Sensible values are kept as they were.
    void ordinarySpacingKept()
    {
        BackupDocument document;
        document.AddHtmlContents(QStringLiteral("<table cellspacing=\"4\" cellpadding=\"6\" "
                                                "border=\"1\"><tr><td style=\"padding: 8px\">x</td></tr>"
                                                "</table>"));
        const QByteArray html = document.ToHtml();
        QVERIFY2(html.contains("cellspacing=\"4\""), html.constData());
        QVERIFY2(html.contains("cellpadding=\"6\""), html.constData());
        QVERIFY2(html.contains("border=\"1\""), html.constData());
        QVERIFY2(html.contains("padding-left:8;"), html.constData());
    }
};

ZENTRO_TEST_MAIN(TestBackupDocument)
#include "tst_backupdocument.moc"
