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
    // What each step of the walk showed, by its name.
    QHash<QString, QStringList> seen_;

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
        seen_.insert(QString::fromUtf8(QTest::currentDataTag()), windowwalk::allTexts(shown));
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
            // A label the window writes from an English word and a colon
            // ("Sender" and ":") is that word, whatever source reads so.
            for (auto it = rowLabel.globalMatch(text); it.hasNext() && !labelShown;) {
                const QString label = it.next().captured(1);
                labelShown
                    = reworded_.sources.contains(label) && !reworded_.english.contains(label.chopped(1));
            }
            if (reworded_.sources.contains(text.trimmed()) || labelShown || placeholder.match(text).hasMatch()
                || datePattern.match(text).hasMatch() || gluedBracket.match(text).hasMatch())
                wrong << text;
        }
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
    }

    // The texts a review of the windows found reading wrong, where it found
    // them: none of them shows so any more (a whole text, or a part of one).
    void listedTextsReadRight_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("whole");
        QTest::newRow("the room menu's alert state, in capitals") << "room menu"
                                                                  << "ON" << true;
        QTest::newRow("the room menu's alert state off, in capitals") << "room menu"
                                                                      << "OFF" << true;
        QTest::newRow("the room menu's files") << "room menu"
                                               << "File box" << true;
        QTest::newRow("the header's files") << "main window with header and panes"
                                            << "File box" << true;
        QTest::newRow("a notice's sender and department") << "notification centre"
                                                          << "Mina Park(" << false;
    }

    void listedTextsReadRight()
    {
        QFETCH(QString, step);
        QFETCH(QString, wrong);
        QFETCH(bool, whole);
        QVERIFY2(seen_.contains(step), "the walk did not show it");
        for (const QString& text : seen_.value(step))
            QVERIFY2(whole ? text.trimmed() != wrong : !text.contains(wrong), qPrintable(text));
    }

    // The same for texts that windows outside the walk show: the catalogue
    // no longer words them as listed.
    void listedWordsReadRight_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("a finished download's button") << "FileDownloadDlg"
                                                      << "complete"
                                                      << "Complete";
        QTest::newRow("a notice toast's headline") << "ArimiNotifyDlg"
                                                   << "A new %0 notification has arrived."
                                                   << "A new notification from %0 has arrived.";
        QTest::newRow("the storage window's title") << "StorageFileView"
                                                    << "VoruDaz"
                                                    << "File box";
        QTest::newRow("the profile editor's header, beside its title") << "ProfileEditWidget"
                                                                       << "Edit my profile"
                                                                       << "Edit my profile";
    }

    void listedWordsReadRight()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, wrong);
        const QString shown
            = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
        QVERIFY2(shown != wrong && shown != source, qPrintable(shown));
    }
};

ZENTRO_TEST_MAIN(TestEnglishTexts)
#include "tst_englishtexts.moc"
