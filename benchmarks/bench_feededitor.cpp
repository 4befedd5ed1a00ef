// The post editor's hot paths. The text of a post of 10,000 characters,
// styled, with 200 tags (mentions and feed numbers), as ToPostContents
// writes it, beside a bare Qt twin doing the least of that work: the same
// document written out with QTextDocument::toHtml and passed through the
// HTML gate (within 1.5x). And a post's file list of 500 rows painting one
// screen (under 4 ms).

#include "BenchFigures.h"
#include "PairedRuns.h"
#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "files/FeedFileList.h"
#include "image/DpiScale.h"
#include "widgets/ContentsEdit.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/HtmlCleanup.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

// 200 tokens, every other one a mention, in 10,000 characters.
QString taggedPost()
{
    QString text;
    const QString filler = QStringLiteral("plain words between the tags ");
    for (int i = 0; i < 200; ++i) {
        // Even steps write a feed number and odd steps a mention: step 0 gives "#{9000} ", step 1
        // gives "@{1001,Mina Park} ".
        text += i % 2 ? QStringLiteral("@{%1,Mina Park} ").arg(1000 + i) : QStringLiteral("#{%1} ").arg(9000 + i);
        // Pads to the next multiple of 50, so token i starts at character i * 50. Step 0 holds 8
        // characters and needs 42 more: the 29 of the filler, then its first 13.
        while (text.size() < (i + 1) * 50)
            text += filler.left(qMin(filler.size(), (i + 1) * 50 - text.size()));
    }
    return text.left(10000);
}

// Every third word bold, every fifth red, every seventh 14 points.
void styleWords(ContentsEdit& edit)
{
    QTextCursor cursor(edit.document());
    int word = 0;
    while (!cursor.atEnd()) {
        // The cursor moves on before it selects, so whatever stands at the very start of the text
        // is not styled and word 0 is the one after it.
        cursor.movePosition(QTextCursor::NextWord, QTextCursor::MoveAnchor);
        cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        // A word where TagKindAt is not 0 keeps its format but still raises the counter, so the
        // pattern of 3, 5 and 7 runs on across tags.
        if (edit.TagKindAt(cursor.selectionStart()) == 0) {
            QTextCharFormat format;
            // The three tests are independent: word 0 gets all three styles, word 15 is bold and
            // red, word 7 changes in size alone.
            if (word % 3 == 0)
                format.setFontWeight(QFont::Bold);
            if (word % 5 == 0)
                format.setForeground(Qt::red);
            if (word % 7 == 0)
                format.setFontPointSize(14);
            // Merging changes just the properties set above. A word that meets none of the tests,
            // such as word 1, skips the call.
            if (format.propertyCount() > 0)
                cursor.mergeCharFormat(format);
        }
        cursor.clearSelection();
        ++word;
    }
}

} // namespace

class BenchFeedEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        InitFileTypeIcons();
    }

    void postContents()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.SetStyledMode(true);
        edit.SetContentsText(taggedPost(), nullptr, true);
        styleWords(edit);
        // Checked once before the timing: a result that came out plain, or without its 200 tags,
        // would be less work than the twin is measured against.
        bool html = false;
        QVector<TagRange> tags;
        QVERIFY(!edit.ToPostContents(&html, &tags).isEmpty());
        QVERIFY(html);
        QCOMPARE(tags.size(), 200);
        PairedRuns runs(QStringLiteral("post text of 10,000 styled characters and 200 tags, beside "
                                       "QTextDocument::toHtml and the HTML gate"),
                        QStringLiteral("within 1.5x"));
        runs.Run(
            15,
            [&] {
                // The flag and the tag vector are made inside the timed call, so filling the
                // vector from empty counts in each run.
                return PairedRuns::TimeMs([&] {
                    bool isHtml = false;
                    QVector<TagRange> out;
                    edit.ToPostContents(&isHtml, &out);
                });
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    // The clone, its HTML and the freeing of the copy all fall inside the measured
                    // time. The editor's own document is left as it was.
                    QScopedPointer<QTextDocument> copy(edit.document()->clone());
                    CleanOutsideHtml(copy->toHtml());
                });
            });
        runs.Report();
    }

    void fileListScreen()
    {
        FeedFileList list;
        list.resize(500, 700);
        list.showDownloadButton = true;
        for (int i = 0; i < 500; ++i) {
            file_info file;
            file.id = QStringLiteral("f%1").arg(i);
            // The moduli mix the rows: row 0 has owner -1, xlsx and type 2, row 1 has owner 5, pdf
            // and type 1, row 4 has owner 5, pdf and type 2.
            file.owner = i % 17 ? 5 : -1;
            file.name = QStringLiteral("quarterly report %1.%2").arg(i).arg(i % 3 ? "pdf" : "xlsx");
            file.size = 1000 + i * 37;
            file.type = i % 4 ? 1 : 2;
            list.AddFile(file);
        }
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Laying out here gives the scroll bar its range before the loop reads maximum(), and
        // keeps that work out of the first timed render.
        list.doItemsLayout();
        QPixmap target(list.viewport()->size());
        QVector<double> times;
        for (int i = 0; i < 41; ++i) {
            // Jumps about the list outside the timer. With a maximum of 20,000, run 21 lands on
            // 20,937 % 20,000 = 937. qMax keeps the modulo from dividing by zero when all rows
            // fit.
            list.verticalScrollBar()->setValue((i * 997) % qMax(1, list.verticalScrollBar()->maximum()));
            times << PairedRuns::TimeMs([&] { list.viewport()->render(&target); });
        }
        PairedRuns::ReportAgainstBudget(QStringLiteral("a file list of 500 rows painting one screen, median"),
                                        benchfig::median(times), 4, QStringLiteral("ms"), QStringLiteral("under 4 ms"),
                                        int(times.size()));
    }
};

int main(int argc, char* argv[])
{
    // Must come before bench: widgets need the application, and locals are destroyed in reverse
    // order, so bench goes first.
    QApplication app(argc, argv);
    BenchFeedEditor bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_feededitor.moc"
