// The program's windows against the demo service in English, as a new user
// meets them: no text they show (painted, a label's, a button's, a title, a
// tab, a menu entry, a tool tip, the boxes they ask) is a catalogue key or
// another source text that the English catalogue words otherwise (alone,
// or as the label of a row: "Sender: Mina Park"), holds a
// "%0"-style placeholder, a "2026Y 12M 28D" literal date pattern or a
// bracket glued to the word before it.

#include "TestMain.h"
#include "WindowWalk.h"

#include <QApplication>
#include <QRegularExpression>
#include <QtTest>

Q_DECLARE_METATYPE(windowwalk::Opener)

class TestEnglishTexts : public QObject
{
    Q_OBJECT

    QTranslator english_;
    screenshots::DemoSetup setup_;
    windowwalk::Reworded reworded_;
    QTemporaryDir scratch_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        screenshots::installEnglish(&english_);
        QVERIFY(!english_.isEmpty());
        QString error;
        reworded_ = windowwalk::rewordedSources(
            QStringLiteral(ZENTRO_SOURCE_DIR "/resources/translations/Zentro_en.ts"), &error);
        QVERIFY2(!reworded_.keys.isEmpty(), qPrintable(error));
        QVERIFY(scratch_.isValid());
        QVERIFY(setup_.start());
    }

    void cleanupTestCase()
    {
        if (MainWindow* window = MainWindow::existingInstance()) {
            window->StartLogOut(MainWindow::LogoutUser);
            screenshots::waitFor([&] { return window->PendingLogoutReason() == 0; });
        }
    }

    // In the order a user meets them: the login window first.
    void windowTexts_data()
    {
        QTest::addColumn<windowwalk::Opener>("open");
        for (const windowwalk::Step& step : windowwalk::walkSteps(&setup_, &scratch_))
            QTest::newRow(qPrintable(step.name)) << step.open;
    }

    void windowTexts()
    {
        QFETCH(windowwalk::Opener, open);
        MsgBox::ClearShownBoxes();
        windowwalk::Shown shown = open();
        shown.boxTexts << windowwalk::takeBoxTexts();
        QVERIFY(!shown.windows.isEmpty() || !shown.boxTexts.isEmpty());
        const QRegularExpression placeholder(QStringLiteral("%\\d"));
        const QRegularExpression datePattern(QStringLiteral("\\d+[Yy] \\d+[Mm]|\\d+M \\d+D"));
        // English puts a space before a bracket: "Mina Park (Desktop)", never "Mina Park[Desktop]".
        const QRegularExpression gluedBracket(QStringLiteral("[\\p{L}\\p{N}][\\[(][\\p{L}\\p{N}]"));
        // A row of a block of text ("Sender: Mina Park"): its label alone.
        const QRegularExpression rowLabel(QStringLiteral("^\\s*([^:\\n]{1,40}:)(?= |$)"),
                                          QRegularExpression::MultilineOption);
        QStringList wrong;
        for (const QString& text : windowwalk::allTexts(shown)) {
            bool labelShown = false;
            for (auto it = rowLabel.globalMatch(text); it.hasNext() && !labelShown;)
                labelShown = reworded_.sources.contains(it.next().captured(1));
            if (reworded_.sources.contains(text.trimmed()) || labelShown || placeholder.match(text).hasMatch()
                || datePattern.match(text).hasMatch() || gluedBracket.match(text).hasMatch())
                wrong << text;
        }
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
    }
};

ZENTRO_TEST_MAIN(TestEnglishTexts)
#include "tst_englishtexts.moc"
