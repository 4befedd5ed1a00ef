// The backup document's markup made safe before it is written: tables and
// their cells keep no background picture of the service's markup, and their
// spacing, padding, borders and widths stay within what a page can hold;
// the service's markup goes through the gate before the document reads it.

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

// The widths the tag gives, as numbers (a percentage without its sign).
QVector<double> widths(const QString& tag)
{
    static const QRegularExpression pattern(QStringLiteral("\\bwidth=\"([^\"%]*)(%?)\""));
    QVector<double> values;
    QRegularExpressionMatchIterator it = pattern.globalMatch(tag);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        const double number = m.captured(1).toDouble(&ok);
        values << (!ok ? std::nan("") : m.captured(2).isEmpty() ? number : number * 20);
    }
    return values;
}

// The markup as the document's import reads it, without the gate: what
// the document is made safe from before it is written.
void insertRaw(BackupDocument& document, const QString& markup)
{
    QTextCursor cursor(document.Document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertHtml(markup);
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
        QTest::newRow("cell picture and absurd padding")
            << "<table><tr><td background=\"https://tracker.example/p.png\" style=\"padding: "
               "1e8px\">both</td>"
               "</tr></table>"
            << "both";
        QTest::newRow("absurd widths")
            << "<table width=\"1e+08\"><tr><td width=\"1e9\">wide</td><td width=\"1e9%\">share</td>"
               "<td width=\"inf\">endless</td><td width=\"-40\">less</td></tr></table>"
            << "share";
    }

    void tablesAndCellsMadeSafe()
    {
        QFETCH(QString, markup);
        QFETCH(QString, text);
        BackupDocument document;
        document.AddSection(QStringLiteral("Contents"));
        insertRaw(document, markup);
        const QByteArray html = document.ToHtml();
        QVERIFY2(!html.contains("tracker.example"), html.constData());
        QVERIFY2(!html.contains("file:"), html.constData());
        QVERIFY(html.contains("<table"));
        for (const QString& tag : tags(html)) {
            QVERIFY2(!tag.contains(QLatin1String("background="), Qt::CaseInsensitive), qPrintable(tag));
            QVERIFY2(!tag.contains(QLatin1String("url("), Qt::CaseInsensitive), qPrintable(tag));
            for (double value : spacings(tag))
                QVERIFY2(std::isfinite(value) && value >= 0 && value <= 100, qPrintable(tag));
            // A percentage counts twenty times: at most 100 % as 2,000 px.
            for (double value : widths(tag))
                QVERIFY2(std::isfinite(value) && value >= 0 && value <= 2000, qPrintable(tag));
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
        insertRaw(document,
                  QStringLiteral("<table cellspacing=\"4\" cellpadding=\"6\" border=\"1\" "
                                 "width=\"600\"><tr><td style=\"padding: 8px\" width=\"40%\">x</td>"
                                 "<td>y</td></tr></table>"));
        const QByteArray html = document.ToHtml();
        QVERIFY2(html.contains("cellspacing=\"4\""), html.constData());
        QVERIFY2(html.contains("cellpadding=\"6\""), html.constData());
        QVERIFY2(html.contains("border=\"1\""), html.constData());
        QVERIFY2(html.contains("padding-left:8;"), html.constData());
        QVERIFY2(html.contains("width=\"600\""), html.constData());
        QVERIFY2(html.contains("width=\"40%\""), html.constData());
    }

    // The service's markup is read as the windows show it, after the gate:
    // the document's import alone loses all after an unclosed <link>.
    void htmlContentsThroughTheGate_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("unclosed link") << "<p>before</p><link rel=\"stylesheet\" href=\"x.css\"><p>after</p>"
                                       << QStringList { "before", "after" };
        QTest::newRow("unclosed link before a table")
            << "<style>p{margin:0}</style><p>intro</p><link rel=\"icon\" href=\"y.ico\"><p>a sentence</p>"
               "<table><tr><td>cell</td></tr></table>"
            << QStringList { "intro", "a sentence", "cell" };
    }

    void htmlContentsThroughTheGate()
    {
        QFETCH(QString, markup);
        QFETCH(QStringList, kept);
        BackupDocument document;
        document.AddSection(QStringLiteral("Contents"));
        document.AddHtmlContents(markup);
        document.AddPlainLine(QStringLiteral("end"));
        const QByteArray html = document.ToHtml();
        QVERIFY2(!html.contains("x.css") && !html.contains("y.ico"), html.constData());
        // Read as markup, not made text.
        QCOMPARE(html.contains("<table"), markup.contains("<table"));
        QTextDocument written;
        written.setHtml(QString::fromUtf8(html));
        const QString text = written.toPlainText();
        for (const QString& word : qAsConst(kept))
            QVERIFY2(text.contains(word), qPrintable(text));
        QVERIFY2(text.trimmed().endsWith("end"), qPrintable(text));
    }
};

ZENTRO_TEST_MAIN(TestBackupDocument)
#include "tst_backupdocument.moc"
