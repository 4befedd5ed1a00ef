#include "common/ServiceText.h"

#include <QLabel>
#include <QTextDocument>
#include "TestMain.h"
#include <QtTest>

namespace {

// What a reader sees of a text shown the way a label or a tool tip shows
// it: Qt reads it as HTML when the format says so or when it looks so.
QString renderedText(const QString& text, Qt::TextFormat format)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

void hostileTexts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("image") << QStringLiteral("<img src=\"file:///etc/passwd\">");
    QTest::newRow("link") << QStringLiteral("<a href=\"https://elsewhere.example/\">click</a>");
    QTest::newRow("bold") << QStringLiteral("<b>Board</b> meeting");
    QTest::newRow("entities") << QStringLiteral("<i>x</i> &amp; &lt;y&gt; \"q\" 'a'");
    QTest::newRow("lines") << QStringLiteral("<b>Kim</b>\nJobTitle: <u>lead</u>\n\nEmail: a@b.example");
    QTest::newRow("spaces") << QStringLiteral("<b>a</b>   b\tc  ");
    QTest::newRow("plain") << QStringLiteral("Kim Minji (Design)");
    QTest::newRow("plain, two lines") << QStringLiteral("Kim\nEmail: kim@zentro.example");
    QTest::newRow("a tag on a later line") << QStringLiteral("first\n<b>second</b>");
}

} // namespace

// Service text in labels and tool tips: shown as the characters it holds.
class TestServiceText : public QObject
{
    Q_OBJECT
private slots:
    void toolTipShowsTheText_data() { hostileTexts(); }
    void toolTipShowsTheText()
    {
        QFETCH(QString, text);
        QCOMPARE(renderedText(PlainToolTip(text), Qt::AutoText), text);
    }

    // Texts that Qt shows as they are reach the tool tip unchanged.
    void plainToolTipUnchanged()
    {
        const QString text = QStringLiteral("Kim Minji\nJobTitle: lead & co");
        QCOMPARE(PlainToolTip(text), text);
        QCOMPARE(PlainToolTip(QString()), QString());
    }

    void labelShowsTheText_data() { hostileTexts(); }
    void labelShowsTheText()
    {
        QFETCH(QString, text);
        QLabel label;
        label.setTextFormat(Qt::RichText);
        SetPlainLabelText(&label, text);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(renderedText(label.text(), label.textFormat()), text);
        SetPlainLabelText(nullptr, text);
    }

    void widgetToolTip_data() { hostileTexts(); }
    void widgetToolTip()
    {
        QFETCH(QString, text);
        QWidget widget;
        SetPlainToolTip(&widget, text);
        QCOMPARE(renderedText(widget.toolTip(), Qt::AutoText), text);
    }

    // Inside the program's own markup the text stays text, its lines kept.
    void escapedIntoOwnHtml_data() { hostileTexts(); }
    void escapedIntoOwnHtml()
    {
        QFETCH(QString, text);
        const QString html = QStringLiteral("<p>%1</p>").arg(EscapedHtmlText(text));
        QTextDocument document;
        document.setHtml(html);
        QString expected = text;
        // HTML folds runs of white space outside "pre".
        expected.replace(QRegularExpression(QStringLiteral("[ \t]+")), QStringLiteral(" "));
        QString shown = document.toPlainText();
        shown.replace(QRegularExpression(QStringLiteral(" *\n *")), QStringLiteral("\n"));
        expected.replace(QRegularExpression(QStringLiteral(" *\n *")), QStringLiteral("\n"));
        QCOMPARE(shown.trimmed(), expected.trimmed());
        QVERIFY(!html.contains(QLatin1String("<b>")) && !html.contains(QLatin1String("<img")));
    }
};

ZENTRO_TEST_MAIN(TestServiceText)
#include "tst_servicetext.moc"
