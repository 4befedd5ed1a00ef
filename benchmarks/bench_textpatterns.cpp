// The text patterns on a chat window's page and on pasted HTML.
//
// The Tarvo file-link test over a page of 50 messages of 10 KB each, one of
// them 100 KB, against one 16 ms frame: the page is tested as it arrives,
// on the GUI thread. Three pages: plain text, file links with long titles,
// and messages made to make a whole-message match backtrack (addresses
// between carriage returns).
//
// The tag removal of the HTML clean-up over 100 KB of pasted HTML beside a
// bare QRegularExpression replace of "<[^>]+>" over the same text: within
// twice its time. PairedRuns rows.

#include "common/SsoFileLink.h"
#include "constants/HtmlWhitelists.h"
#include "constants/TextPatterns.h"

#include "BenchFigures.h"
#include "PairedRuns.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString linkMessage(const QString& title)
{
    const QString host = SsoFileLinkHost;
    return title
        + QStringLiteral("\nhttps://%1/sso/fileDown_sso.jsp?id=7\n[Attachment]\n"
                         "https://%1/sso/fileReadOpen_sso.jsp?id=7")
              .arg(host);
}

QString filled(const QString& unit, int size)
{
    QString text;
    while (text.size() < size)
        text += unit;
    return text.left(size);
}

enum class Page { Plain, Links, Backtracking };

QStringList page(Page kind)
{
    QStringList messages;
    for (int i = 0; i < 50; ++i) {
        const int size = i == 25 ? 100 * 1024 : 10 * 1024;
        switch (kind) {
        case Page::Plain:
            messages << filled(QStringLiteral("Lunch at noon? The usual place. "), size);
            break;
        case Page::Links:
            messages << linkMessage(filled(QStringLiteral("Quarterly plan "), size));
            break;
        case Page::Backtracking: {
            const QString down = QStringLiteral("https://%1/sso/fileDown_sso.jsp\r").arg(SsoFileLinkHost);
            const QString line = filled(down, size / 3);
            messages << line + QLatin1Char('\n') + line + QLatin1Char('\n') + line + QLatin1Char('\n') + line;
            break;
        }
        }
    }
    return messages;
}

int testPage(const QStringList& messages)
{
    int links = 0;
    for (const QString& message : messages)
        links += ReadSsoFileLink(message) ? 1 : 0;
    return links;
}

QString pastedHtml(int bytes)
{
    QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>x</title>"
                                  "<style>p { margin: 0 }</style></head><body><!--StartFragment-->");
    int row = 0;
    while (html.size() < bytes) {
        html += QStringLiteral("<p class=\"MsoNormal\" style=\"margin:0;color:#1F497D\"><span lang=\"EN\">"
                               "Line %1 of the report, <b>bold</b> and <i>italic</i>, with "
                               "<abbr title=\"x\">abbr</abbr></span><o:p></o:p></p><ul><li>item</li></ul>"
                               "<table border=\"1\"><tr><td>cell</td></tr></table><br/>")
                    .arg(row++);
    }
    return html + QStringLiteral("<!--EndFragment--></body></html>");
}

} // namespace

class BenchTextPatterns : public QObject
{
    Q_OBJECT
private slots:
    void linkTestPerPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("plain text") << int(Page::Plain);
        QTest::newRow("file links") << int(Page::Links);
        QTest::newRow("made to backtrack") << int(Page::Backtracking);
    }

    void linkTestPerPage()
    {
        QFETCH(int, kind);
        const QStringList messages = page(Page(kind));
        QVector<double> times;
        int links = 0;
        for (int i = 0; i < 21; ++i)
            times << PairedRuns::TimeMs([&] { links = testPage(messages); });
        QCOMPARE(links, Page(kind) == Page::Links ? 50 : 0);
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("file-link test of a page of 50 messages of 10 KB (one of 100 KB), %1, median")
                .arg(QString::fromLatin1(QTest::currentDataTag())),
            benchfig::median(times), 16, QStringLiteral("ms"), QStringLiteral("within one 16 ms frame"),
            int(times.size()));
    }

    void tagRemoval()
    {
        const QString html = pastedHtml(100 * 1024);
        const QRegularExpression ours(HtmlTagStripPattern.arg(HtmlTagWhitelist),
                                      QRegularExpression::CaseInsensitiveOption);
        const QRegularExpression bare(QStringLiteral("<[^>]+>"));
        int kept = 0;
        PairedRuns runs(QStringLiteral("tag removal of the HTML clean-up over 100 KB of pasted HTML"),
                        QStringLiteral("under 2x"));
        runs.Run(
            15,
            [&] {
                return PairedRuns::TimeMs([&] {
                    QString text = html;
                    kept = text.remove(ours).size();
                });
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    QString text = html;
                    text.remove(bare);
                });
            });
        QVERIFY(kept > 0);
        runs.Report();
    }
};

QTEST_GUILESS_MAIN(BenchTextPatterns)
#include "bench_textpatterns.moc"
