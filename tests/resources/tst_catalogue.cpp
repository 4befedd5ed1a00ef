// The English catalogue against its rows (resources/translations/
// catalogue-en.tsv): every row of a built class (a class src/ defines, or a
// text the sources translate under another context) is translated by the
// compiled catalogue into the row's English text. scripts/catalogue puts
// the rows in.

#include "TestMain.h"
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Row
{
    QString context;
    QString source;
    QString english;
    int line = 0;
};

QString unescape(QString text)
{
    return text.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

QVector<Row> readRows(const QString& path, QString* error)
{
    QVector<Row> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return rows;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
        if (fields.size() != 5) {
            *error = QStringLiteral("line %1 has %2 fields").arg(i + 1).arg(fields.size());
            return {};
        }
        rows.append({ fields.at(0), unescape(fields.at(1)), unescape(fields.at(2)), i + 1 });
    }
    return rows;
}

// The classes the sources define (not those they only declare).
QSet<QString> definedClasses(const QString& src)
{
    QSet<QString> names;
    const QRegularExpression definition(QStringLiteral("^class\\s+(?:[A-Z_]+\\s+)?(\\w+)\\b[^;]*$"));
    QDirIterator it(src, { QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = definition.match(line);
            if (m.hasMatch())
                names.insert(m.captured(1));
        }
    }
    return names;
}

// Every (context, source) the sources translate, as lupdate reads them;
// those translated with a count (numerus) also in `counted`.
bool sourceTexts(const QString& src, QSet<QPair<QString, QString>>* texts,
                 QSet<QPair<QString, QString>>* counted, QString* error)
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("texts.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral("lupdate"),
                  { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                    QStringLiteral("-recursive"), src, QStringLiteral("-ts"), ts });
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QString::fromLocal8Bit(lupdate.readAllStandardError());
        return false;
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("lupdate wrote nothing");
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            const QPair<QString, QString> text { context, xml.readElementText() };
            texts->insert(text);
            if (numerus)
                counted->insert(text);
        }
    }
    return !xml.hasError();
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("lupdate")).isEmpty())
            QSKIP("lupdate is needed (scripts/deps installs qttools5-dev-tools)");
        Q_INIT_RESOURCE(zentro);
    }

    void everyRowOfABuiltClassIsTranslated()
    {
        QString error;
        const QVector<Row> rows
            = readRows(QStringLiteral(ZENTRO_SOURCE_DIR "/resources/translations/catalogue-en.tsv"), &error);
        QVERIFY2(!rows.isEmpty(), qPrintable(error));
        const QString src = QStringLiteral(ZENTRO_SOURCE_DIR "/src");
        const QSet<QString> classes = definedClasses(src);
        QSet<QPair<QString, QString>> used;
        QSet<QPair<QString, QString>> counted;
        QVERIFY2(sourceTexts(src, &used, &counted, &error), qPrintable(error));
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/Zentro/Zentro_en.qm")));

        QStringList missing;
        for (const Row& row : rows) {
            if (!classes.contains(row.context) && !used.contains({ row.context, row.source }))
                continue;
            const QByteArray context = row.context.toUtf8();
            const QByteArray source = row.source.toUtf8();
            // A text with a count: its singular form for 1, its plural for 2.
            const bool numerus = counted.contains({ row.context, row.source });
            const QString shown = numerus
                ? english.translate(context.constData(), source.constData(), nullptr, 1) + QLatin1Char('|')
                    + english.translate(context.constData(), source.constData(), nullptr, 2)
                : english.translate(context.constData(), source.constData());
            // A row left empty on purpose (a suffix English has none of)
            // stays untranslated: the source shows, which the code reads as none.
            if (row.english.isEmpty() ? !shown.isEmpty() && shown != row.source : shown != row.english)
                missing << QStringLiteral("line %1: %2 \"%3\" gives \"%4\", not \"%5\"")
                               .arg(row.line)
                               .arg(row.context, row.source, shown, row.english);
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("run scripts/catalogue:\n") + missing.join('\n')));
    }

    // A text the English catalogue words is worded in each other language
    // too: a text the sources translate out of lupdate's sight (a tr() of a
    // variable) would reach every catalogue but English's only through its
    // row, and show in English there.
    void everyLanguageTranslatesTheEnglishRows_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : { "ko", "ja", "zh", "zh_TW" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void everyLanguageTranslatesTheEnglishRows()
    {
        QFETCH(QString, language);
        QString error;
        const QVector<Row> rows
            = readRows(QStringLiteral(ZENTRO_SOURCE_DIR "/resources/translations/catalogue-en.tsv"), &error);
        QVERIFY2(!rows.isEmpty(), qPrintable(error));
        const QSet<QString> classes = definedClasses(QStringLiteral(ZENTRO_SOURCE_DIR "/src"));
        QTranslator own;
        QVERIFY(own.load(QStringLiteral(":/Zentro/Zentro_%1.qm").arg(QString(language).replace('_', '-'))));
        QStringList missing;
        for (const Row& row : rows) {
            // The element names of a directory's SOAP reply are no shown
            // texts: the code holds them built in.
            if (row.english.isEmpty() || !classes.contains(row.context)
                || row.context == QLatin1String("KessatalkSoapThread"))
                continue;
            const QByteArray context = row.context.toUtf8();
            const QByteArray source = row.source.toUtf8();
            if (own.translate(context.constData(), source.constData(), nullptr, 2).isEmpty())
                missing << QStringLiteral("line %1: %2 \"%3\"").arg(row.line).arg(row.context, row.source);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    // The to-do's first state is the to-do's own word in Japanese, not the
    // calendar's ("予定", a schedule), wherever the state is shown.
    void japaneseToDoStateWord_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::newRow("editor") << "AddNewTodoDlg"
                                << "Plan";
        QTest::newRow("box") << "TodoBox"
                             << "Plan";
        QTest::newRow("box tree") << "TodoBoxTreeWidget"
                                  << "Plan";
        QTest::newRow("history") << "ChangeLogListItemDelegate"
                                 << "plan";
    }

    void japaneseToDoStateWord()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QTranslator own;
        QVERIFY(own.load(QStringLiteral(":/Zentro/Zentro_ja.qm")));
        QCOMPARE(own.translate(context.toUtf8().constData(), source.toUtf8().constData()),
                 QStringLiteral("\u672a\u7740\u624b"));
    }
};

ZENTRO_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
