/*
 * Runs one real Application object through its constructor, language, font and server set-up,
 * command hand-over and session autostart. main stores a damaged text scale, builds the
 * application, runs the slots on it, and after its destruction checks that the autostart entry is
 * gone. The slots share the AppConfig and GlobalConfig singletons and the block that holds the
 * command, so what one slot leaves there is seen by the next. Their order matters: the first slot
 * expects no autostart entry yet, and the last one leaves the state that main examines.
 */
#include "TestMain.h"
#include "api/ApiRequest.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/GlobalConfig.h"
#include "app/IpcClient.h"
#include "app/VorUpdater.h"
#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/SystemFacts.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "login/LoginDlg.h"
#include "main/MainWindow.h"
#include "platform/Autostart.h"
#include "platform/InstanceLock.h"

#include "DarkPalette.h"
#include "ModalAnswer.h"
#include "ShownToolTip.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <memory>

namespace {

// Counts the update dialogs shown anywhere in the application.
class UpdaterShowCounter : public QObject
{
public:
    // Counts Show events, so one dialog shown twice adds two.
    int shown = 0;

protected:
    // Installed on the application object, the filter sees events for objects throughout the main
    // thread, so a dialog is noticed without knowing who creates it. Returning false lets the
    // event go on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<VorUpdater*>(watched))
            ++shown;
        return false;
    }
};

} // namespace

// The application object in a process of its own: its constructor, the
// language set-up, the servers and the command hand-over.
class TestApplication : public QObject
{
    Q_OBJECT
private:
    // Valid in all slots, because main keeps the application object alive around the whole test
    // run.
    Application* app() { return Application::instance(); }

    // Stores a command as a start with this one argument would; the first list entry stands for
    // the program name. The text written back is dropped, since callers read the command through
    // ParseCommandUrl.
    void command(const QString& argument)
    {
        QString text;
        app()->WriteCommandArg({ "zentro", argument }, text);
    }

private slots:
    void constructorSetsTheScene()
    {
        QVERIFY(app());
        QCOMPARE(QCoreApplication::applicationName(), QString("Zentro_qel"));
        QCOMPARE(QCoreApplication::organizationName(), QString("Qelmoor"));
        QCOMPARE(QCoreApplication::applicationVersion(), QString("4.1.6.4"));
        QVERIFY(AppConfig::instance());
        QVERIFY(GlobalConfig::instance());
        QCOMPARE(AccentColor, QColor(0, 168, 255));
        QCOMPARE(AccentLightColor, QColor(218, 240, 255));
        QCOMPARE(SkinFolder(), QString());
        // Closing the last window must not end the program.
        QVERIFY(!QApplication::quitOnLastWindowClosed());
        QVERIFY(!QApplication::windowIcon().isNull());
        // Nothing is registered for the session before the start is through
        // its checks (a desktop without a notification area ends it first).
        QVERIFY(!QFile::exists(platform::AutostartEntryPath("Zentro_qel")));
        // indexOfSignal looks the signal up by its text and gives -1 when it is missing, so a
        // rename or an added parameter fails here.
        QVERIFY(app()->metaObject()->indexOfSignal("sig_networkReset()") >= 0);
    }

    // A dark desktop theme arriving after the start: a tip of a window whose
    // labels the skin gives dark text still reads on a light tip.
    void toolTipsKeepTheSkinsTipUnderADarkPalette()
    {
        const testkit::DarkPalette dark;
        QWidget window;
        SetSkinTextColors(&window);
        auto* label = new QLabel(QStringLiteral("To"), &window);
        label->setToolTip(QStringLiteral("Mina Park, Mateo Garcia"));
        window.resize(200, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolTip::showText(label->mapToGlobal(QPoint(5, 5)), label->toolTip(), label);
        QWidget* tip = nullptr;
        // The tip is a separate window that may appear a moment after showText, so it is polled
        // for; the assignment inside the condition keeps the widget that was found.
        QTRY_VERIFY((tip = testkit::shownToolTip()) != nullptr);
        const QImage picture = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A pixel three in from the corner lies past the frame and before the text, so it stands
        // for the tip's ground. A grey value above 200 of 255 counts as light.
        const QColor ground(picture.pixel(3, 3));
        QVERIFY2(qGray(ground.rgb()) > 200, qPrintable(ground.name()));
        // A light ground alone would also pass with unreadable text, so at least 10 pixels inside
        // the frame must stand out from it.
        QVERIFY(testkit::contrastingPixels(picture, picture.rect().adjusted(3, 3, -3, -3), ground, 70) >= 10);
        QToolTip::hideText();
    }

    void damagedTextScaleIsTheNormalSize()
    {
        // main stored "TextScale" 0 before the application object was built.
        QCOMPARE(GlobalConfig::instance()->GetTextScale(), 0);
        QCOMPARE(AppFont::TextScale(), 100);
        // Taken literally, a scale of 0 could pull this factor down to nothing.
        QVERIFY(DpiScaleFactor() > 0.5f);
        // Zero and negative values become 100, while a usable value such as 150 passes unchanged.
        QCOMPARE(Application::EffectiveTextScale(0), 100);
        QCOMPARE(Application::EffectiveTextScale(-20), 100);
        QCOMPARE(Application::EffectiveTextScale(150), 150);
    }

    void language_data()
    {
        QTest::addColumn<QString>("stored");
        // The value given to customType while the language is set up.
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("saved");
        QTest::newRow("Korean") << "ko" << 0 << "ko";
        QTest::newRow("Japanese") << "ja" << 0 << "ja";
        QTest::newRow("Traditional Chinese") << "zh-TW" << 0 << "zh-TW";
        // The fallback is written back to the setting, so "de" is stored as "en" and the setting
        // names the language really in use.
        QTest::newRow("no catalogue: English") << "de" << 0 << "en";
        QTest::newRow("regional English") << "en-GB" << 0 << "en";
        QTest::newRow("a path is no language") << "../../etc/x" << 0 << "en";
        // This edition overrides the stored choice: "ja" goes in and "ko" is saved.
        QTest::newRow("edition 4 is Korean") << "ja" << 4 << "ko";
    }

    void language()
    {
        QFETCH(QString, stored);
        QFETCH(int, edition);
        QFETCH(QString, saved);
        // InitializeLanguage reads both the edition and the stored language, so both are set
        // before the call.
        AppConfig::instance()->customType = edition;
        GlobalConfig::instance()->SetLanguage(stored);
        QVERIFY(app()->InitializeLanguage());
        // Put back ahead of the comparisons, because a failing QCOMPARE leaves the slot at once
        // and would carry edition 4 into later slots.
        AppConfig::instance()->customType = 0;
        QCOMPARE(GlobalConfig::instance()->GetLanguage(), saved);
        // This text reads the same in all rows, the Korean and Japanese ones included.
        QCOMPARE(QCoreApplication::translate("HeadWidget", "Not signed in"), QString("Not signed in"));
    }

    // The system's language tag to the catalogue it reads: Chinese by its
    // script, whatever the region; other languages by the language alone.
    void catalogueOfTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("code");
        QTest::newRow("ko_KR") << "ko-KR"
                               << "ko";
        QTest::newRow("ja_JP") << "ja-JP"
                               << "ja";
        QTest::newRow("zh_CN") << "zh-CN"
                               << "zh";
        QTest::newRow("zh_TW") << "zh-TW"
                               << "zh-TW";
        // Hong Kong and Macau write the traditional script and share the catalogue of Taiwan;
        // Singapore goes with the simplified one.
        QTest::newRow("zh_HK") << "zh-HK"
                               << "zh-TW";
        QTest::newRow("zh_MO") << "zh-MO"
                               << "zh-TW";
        QTest::newRow("zh_SG") << "zh-SG"
                               << "zh";
        QTest::newRow("zh_Hant") << "zh-Hant"
                                 << "zh-TW";
        QTest::newRow("zh_Hans") << "zh-Hans"
                                 << "zh";
        // A script named in the tag beats the region: zh-HK alone gives zh-TW, with Hans in it the
        // result is zh.
        QTest::newRow("zh_Hans_HK") << "zh-Hans-HK"
                                    << "zh";
        QTest::newRow("underscores") << "zh_HK"
                                     << "zh-TW";
        // The code may name a language without a catalogue; the step from "de" to "en" belongs to
        // InitializeLanguage.
        QTest::newRow("de_DE") << "de-DE"
                               << "de";
        QTest::newRow("en_GB") << "en-GB"
                               << "en";
    }

    void catalogueOfTheSystemLanguage()
    {
        QFETCH(QString, tag);
        QFETCH(QString, code);
        QCOMPARE(Application::CatalogueCode(tag), code);
    }

    // What each region's tag installs and saves, German falling back to English.
    void regionalLanguageInstalled_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("saved");
        // One word that differs between the two Chinese catalogues, so a mix-up of zh and zh-TW
        // shows even if the saved code is right.
        QTest::addColumn<QString>("apply");
        QTest::newRow("ko_KR") << "ko-KR"
                               << "ko" << QString::fromUtf8("적용");
        QTest::newRow("ja_JP") << "ja-JP"
                               << "ja" << QString::fromUtf8("適用");
        QTest::newRow("zh_HK") << "zh-HK"
                               << "zh-TW" << QString::fromUtf8("套用");
        QTest::newRow("zh_SG") << "zh-SG"
                               << "zh" << QString::fromUtf8("应用");
        QTest::newRow("de_DE") << "de-DE"
                               << "en"
                               << "Apply";
    }

    void regionalLanguageInstalled()
    {
        QFETCH(QString, stored);
        QFETCH(QString, saved);
        QFETCH(QString, apply);
        GlobalConfig::instance()->SetLanguage(stored);
        QVERIFY(app()->InitializeLanguage());
        QCOMPARE(GlobalConfig::instance()->GetLanguage(), saved);
        QCOMPARE(QCoreApplication::translate("SimpleTextEditDlg", "Apply"), apply);
        // The setting and the installed translators outlive the row, so English is put back for
        // what follows.
        GlobalConfig::instance()->SetLanguage(QStringLiteral("en"));
        QVERIFY(app()->InitializeLanguage());
    }

    // Each language reads its own words, never a source key; English is the
    // catalogue beneath the others.
    void eachLanguageReadsItsOwnWords_data()
    {
        QTest::addColumn<QString>("language");
        // Empty where no exact word is expected; such a row still has to differ from the source
        // key and from the English word.
        QTest::addColumn<QString>("fileBox");
        QTest::newRow("Korean") << "ko" << QString::fromUtf8("파일함");
        QTest::newRow("Japanese") << "ja" << QString();
        QTest::newRow("Simplified Chinese") << "zh" << QString();
        QTest::newRow("English") << "en"
                                 << "Files";
    }

    void eachLanguageReadsItsOwnWords()
    {
        QFETCH(QString, language);
        QFETCH(QString, fileBox);
        GlobalConfig::instance()->SetLanguage(language);
        QVERIFY(app()->InitializeLanguage());
        QCOMPARE(GlobalConfig::instance()->GetLanguage(), language);
        // translate hands back the source text when no catalogue has an entry, so seeing the key
        // itself means a missing translation.
        const QString shown = QCoreApplication::translate("HeadWidget", "VoruDaz");
        QVERIFY2(shown != QLatin1String("VoruDaz"), qPrintable(shown));
        // "Files" under another language would be the English catalogue showing through a gap in
        // that language's own.
        if (language != QLatin1String("en"))
            QVERIFY2(shown != QLatin1String("Files"), qPrintable(shown));
        if (!fileBox.isEmpty())
            QCOMPARE(shown, fileBox);
        // The count of 1 picks the singular form. translate fills in %n but leaves %0 alone, so
        // the placeholder is still there for the caller.
        if (language == QLatin1String("en"))
            QCOMPARE(QCoreApplication::translate("HeadWidget", "%0 before Hour", nullptr, 1),
                     QString("%0 hr ago"));
        // A language change installs each catalogue once.
        const QString todos = QCoreApplication::translate("MCPageNotice", "TodoAlarm");
        // Running the set-up again with the same language must succeed and leave the words
        // unchanged.
        QVERIFY(app()->InitializeLanguage());
        QCOMPARE(QCoreApplication::translate("MCPageNotice", "TodoAlarm"), todos);
    }

    // Qt's own windows and menus read in the program's language: a file
    // dialog's buttons and a text field's own context menu (Qt's catalogues
    // from the system's translations folder, beneath the program's).
    void qtTextsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QStringList>("menu"); // Undo, Copy, Paste, Select All
        // An ampersand marks the shortcut letter. The East Asian rows carry it in brackets after
        // the word, and Cancel has none.
        QTest::newRow("en") << "en"
                            << "&Open"
                            << "Cancel" << QStringList { "&Undo", "&Copy", "&Paste", "Select All" };
        QTest::newRow("ko") << "ko" << QString::fromUtf8("열기(&O)") << QString::fromUtf8("취소")
                            << QStringList { QString::fromUtf8("실행 취소(&U)"),
                                             QString::fromUtf8("복사(&C)"), QString::fromUtf8("붙여넣기(&P)"),
                                             QString::fromUtf8("모두 선택") };
        QTest::newRow("ja") << "ja" << QString::fromUtf8("開く(&O)") << QString::fromUtf8("キャンセル")
                            << QStringList { QString::fromUtf8("元に戻す(&U)"),
                                             QString::fromUtf8("コピー(&C)"),
                                             QString::fromUtf8("貼り付け(&P)"),
                                             QString::fromUtf8("すべてを選択") };
        QTest::newRow("zh") << "zh" << QString::fromUtf8("打开(&O)") << QString::fromUtf8("取消")
                            << QStringList { QString::fromUtf8("撤消(&U)"), QString::fromUtf8("复制(&C)"),
                                             QString::fromUtf8("粘贴(&P)"), QString::fromUtf8("全选") };
        QTest::newRow("zh_TW") << "zh-TW" << QString::fromUtf8("開啟(&O)") << QString::fromUtf8("取消")
                               << QStringList { QString::fromUtf8("復原(&U)"), QString::fromUtf8("複製(&C)"),
                                                QString::fromUtf8("貼上(&P)"),
                                                QString::fromUtf8("全部選擇") };
    }

    void qtTextsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, open);
        QFETCH(QString, cancel);
        QFETCH(QStringList, menu);
        // A failing check returns from the slot early; the guard brings English back on that path
        // too.
        const auto restore = qScopeGuard([this] {
            GlobalConfig::instance()->SetLanguage(QStringLiteral("en"));
            app()->InitializeLanguage();
        });
        GlobalConfig::instance()->SetLanguage(language);
        QVERIFY(app()->InitializeLanguage());
        QFileDialog dialog;
        // A native dialog has no Qt button box to search, so Qt's own dialog is asked for.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Choosing existing files keeps the accept button labelled Open; a directory mode would
        // label it differently.
        dialog.setFileMode(QFileDialog::ExistingFiles);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QVERIFY(buttons->button(QDialogButtonBox::Open) && buttons->button(QDialogButtonBox::Cancel));
        QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), open);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), cancel);
        QLineEdit field(QStringLiteral("text"));
        // createStandardContextMenu leaves the menu to its caller, so the pointer deletes it.
        const std::unique_ptr<QMenu> contextMenu(field.createStandardContextMenu());
        QStringList shown;
        // An action's text may carry its key after a tab: "&Undo" followed by a tab and "Ctrl+Z"
        // is cut to "&Undo".
        for (QAction* action : contextMenu->actions())
            shown << action->text().section(QLatin1Char('\t'), 0, 0);
        // The menu has further entries, such as Cut and Delete, so the expected ones are looked
        // for one by one and their order is left open.
        for (const QString& entry : menu)
            QVERIFY2(shown.contains(entry), qPrintable(shown.join(QStringLiteral(" | "))));
    }

    // Korean has its own word for a few texts: those stay Korean.
    void ownTranslationsStayOnTop()
    {
        GlobalConfig::instance()->SetLanguage(QStringLiteral("ko"));
        QVERIFY(app()->InitializeLanguage());
        // Qt asks the translator installed last first, so the Korean catalogue has to go in after
        // those it is meant to cover.
        QCOMPARE(QCoreApplication::translate("AgreementDlg", "Agree"), QString::fromUtf8("동의함"));
        GlobalConfig::instance()->SetLanguage(QStringLiteral("en"));
        QVERIFY(app()->InitializeLanguage());
    }

    // The box of a start without a notification area says, in the
    // catalogue's words, what the desktop lacks and how to add it.
    void noNotificationAreaBox()
    {
        GlobalConfig::instance()->SetLanguage(QStringLiteral("en"));
        // InstallCatalogues returns the code of the language it put in place.
        QCOMPARE(app()->InstallCatalogues(), QString("en"));
        QString text;
        QString informative;
        // Arranged before the box is opened, since the call below waits until somebody closes it.
        // The texts are copied out here because the box may be gone when that call returns.
        testkit::answerModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            informative = box->informativeText();
            box->accept();
        });
        app()->ShowNoNotificationArea();
        QCOMPARE(text, QString("This desktop has no notification area (system tray)."));
        QVERIFY2(informative.contains("tray extension") && informative.contains("panel"),
                 qPrintable(informative));
        GlobalConfig::instance()->SetLanguage(QStringLiteral("en"));
        QVERIFY(app()->InitializeLanguage());
    }

    void font()
    {
        QVERIFY(app()->InitializeFont());
        QCOMPARE(QApplication::font().styleStrategy(), QFont::PreferAntialias);
        const QString family = Application::PreferredFontFamily();
        // An empty name means none of the preferred families was found; the font then keeps
        // whatever family it has, and nothing is compared.
        if (!family.isEmpty())
            QCOMPARE(QApplication::font().family(), family);
    }

    // With Debian's emoji and CJK fonts installed, an emoji or a Chinese
    // character in a text of the program's font is drawn from them: the
    // emoji in colour, the character in ink.
    void fontFallsBackToEmojiAndCjk()
    {
        // Without these fonts the drawing checks would test the machine and not the program, so
        // the slot is skipped.
        const QStringList installed = QFontDatabase().families();
        if (!installed.contains(QStringLiteral("Noto Color Emoji"))
            || Application::PreferredFontFamily().isEmpty())
            QSKIP("fonts-noto-color-emoji and fonts-noto-cjk are needed (scripts/deps installs them)");
        QVERIFY(app()->InitializeFont());
        const QString family = QApplication::font().family();
        // The case is ignored because Qt may keep substitute names in lower case. The failure text
        // lists the substitutes really registered.
        QVERIFY2(QFont::substitutes(family).contains(QStringLiteral("Noto Color Emoji"), Qt::CaseInsensitive),
                 qPrintable(family + " / " + QFont::substitutes(family).join(",")));
        // Draws the text in the program's font at 20 points on white and returns the picture. The
        // painter is ended first, so that the image is no longer being painted on when it is
        // handed back.
        const auto drawn = [](const QString& text) {
            QFont font = QApplication::font();
            font.setPointSize(20);
            QTextDocument document;
            document.setDefaultFont(font);
            document.setPlainText(text);
            QImage image(120, 60, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            document.drawContents(&painter);
            painter.end();
            return image;
        };
        // Counts clearly coloured pixels. Black, white and the greys of smoothed edges have
        // saturation 0, so a glyph drawn in black adds nothing.
        const auto colourful = [](const QImage& image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixelColor(x, y).hsvSaturation() > 100 ? 1 : 0;
            }
            return n;
        };
        // A grinning face and a heart: glyphs the default family has in black only.
        QVERIFY(colourful(drawn(QString::fromUtf8("\xf0\x9f\x98\x80"))) > 50);
        QVERIFY(colourful(drawn(QString::fromUtf8("\xe2\x9d\xa4\xef\xb8\x8f"))) > 50);
        const QImage chinese = drawn(QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd"));
        // Dark pixels are enough here, as the characters are drawn in black; a text that drew
        // nothing leaves the white image at 0.
        int ink = 0;
        for (int y = 0; y < chinese.height(); ++y) {
            for (int x = 0; x < chinese.width(); ++x)
                ink += qGray(chinese.pixel(x, y)) < 100 ? 1 : 0;
        }
        QVERIFY(ink > 50);
    }

    void servers_data()
    {
        QTest::addColumn<int>("port");
        // Expected for all five servers at once: the port alone decides between TLS and plain
        // HTTP.
        QTest::addColumn<bool>("ssl");
        QTest::newRow("built-in port") << 443 << true;
        QTest::newRow("port 300 is plain HTTP") << 300 << false;
    }

    void servers()
    {
        QFETCH(int, port);
        QFETCH(bool, ssl);
        AppConfig* config = AppConfig::instance();
        // Set before ConfigureServers, which derives the TLS choice from it.
        config->servicePort = quint16(port);
        QVERIFY(app()->ConfigureServers());
        // The hosts are read from the configuration, so the check holds for whatever deployment is
        // built in. The Api entry takes its address from EdgeServer.
        const QList<QPair<ApiServer, QString>> expected {
            { ApiServer::Auth, config->AuthServer() },   { ApiServer::Api, config->EdgeServer() },
            { ApiServer::Event, config->EventServer() }, { ApiServer::File, config->FileServer() },
            { ApiServer::Proxy, config->ProxyServer() },
        };
        for (const auto& server : expected) {
            QCOMPARE(Zentroapi::Server(server.first).host, server.second);
            QCOMPARE(Zentroapi::Server(server.first).useSsl, ssl);
        }
        QVERIFY(!Zentroapi::Tunnelling());
        // The configuration is shared with the later slots, so the port goes back to 443.
        config->servicePort = 443;
    }

    void updateCheckSwitchedOffGoesStraightOn()
    {
        // The built-in configuration has automatic updates off.
        QVERIFY(!AppConfig::instance()->useAutoUpdate);
        UpdaterShowCounter counter;
        app()->installEventFilter(&counter);
        bool loopRan = false;
        // A zero timer fires as soon as an event loop runs. Had CheckForUpdate opened a dialog or
        // waited for a reply in a nested loop, the flag would already be set when it returns.
        QTimer::singleShot(0, this, [&loopRan] { loopRan = true; });
        QVERIFY(!app()->CheckForUpdate());
        // No event loop ran inside, so nothing was waited for, and no dialog came up.
        QVERIFY(!loopRan);
        app()->removeEventFilter(&counter);
        QCOMPARE(counter.shown, 0);
        // Lets the pending timer fire while loopRan still exists; otherwise its lambda would later
        // write to a variable that is gone.
        QTRY_VERIFY(loopRan);
    }

    void editionChecks()
    {
        // Edition 0 passes without a question, so no answer is prepared here.
        QVERIFY(app()->CheckCustomerEdition());
        // Edition 3 asks its agreement: closing the question refuses, Return agrees.
        AppConfig::instance()->customType = 3;
        for (const bool agree : { false, true }) {
            // CheckCustomerEdition waits in a modal question, so the answer is queued first and
            // runs inside the question's own event loop.
            QTimer::singleShot(0, this, [agree] {
                QWidget* question = QApplication::activeModalWidget();
                // A failure here leaves the lambda, not the surrounding slot.
                QVERIFY(question);
                if (agree)
                    QTest::keyClick(question, Qt::Key_Return);
                else
                    question->close();
            });
            // The refusal comes first and is not remembered: the second round is asked again and
            // can still agree.
            QCOMPARE(app()->CheckCustomerEdition(), agree);
        }
        AppConfig::instance()->customType = 0;
    }

    void commandArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("command");
        // Scheme, colon and both slashes are cut off, and the rest is kept as it was typed.
        QTest::newRow("command URL") << QStringList { "zentro", "zentro://chat/?team=42&account=kim" }
                                     << "chat/?team=42&account=kim";
        QTest::newRow("scheme in capitals")
            << QStringList { "zentro", "ZENTRO://chat/?team=42&account=kim" } << "chat/?team=42&account=kim";
        QTest::newRow("no slashes") << QStringList { "zentro", "zentro:chat/?team=1" } << "";
        QTest::newRow("nothing after the scheme") << QStringList { "zentro", "zentro://" } << "";
        QTest::newRow("another scheme") << QStringList { "zentro", "https://chat/?team=1" } << "";
        // A command counts when it is the one argument after the program name; with a second one,
        // even a well-formed URL is ignored.
        QTest::newRow("two arguments") << QStringList { "zentro", "zentro://chat/?team=1", "x" } << "";
        QTest::newRow("no argument") << QStringList { "zentro" } << "";
    }

    void commandArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, command);
        // The block keeps its text from row to row. Without clearing, a row that writes nothing
        // would find the command of an earlier row.
        app()->ClearCommandArg();
        // A refused argument must empty the output, not leave the caller's old text in it.
        QString written = "stale";
        app()->WriteCommandArg(arguments, written);
        QCOMPARE(written, command);
        qint64 team = -1;
        QString account;
        // Without a command the block keeps its marker.
        QCOMPARE(app()->ParseCommandUrl(team, account), !command.isEmpty());
        if (!command.isEmpty()) {
            QCOMPARE(team, qint64(42));
            QCOMPARE(account, QString("kim"));
        }
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        // False means that no command is waiting. True does not promise that it was understood: an
        // unknown verb gives true with team 0 and an empty account.
        QTest::addColumn<bool>("result");
        QTest::addColumn<qint64>("team");
        QTest::addColumn<QString>("account");
        QTest::newRow("chat") << "chat/?team=42&account=kim" << true << qint64(42) << "kim";
        QTest::newRow("marker") << "dummy" << false << qint64(0) << "";
        // The marker is compared with its case, so "Dummy" counts as a command, though one without
        // values.
        QTest::newRow("marker in another case") << "Dummy" << true << qint64(0) << "";
        QTest::newRow("no team") << "chat/?account=kim" << true << qint64(0) << "kim";
        QTest::newRow("another verb") << "open/?team=1&account=x" << true << qint64(0) << "";
        QTest::newRow("verb in capitals") << "CHAT/?team=1&account=x" << true << qint64(0) << "";
        // A pair with two equals signs is skipped as a whole, so the team stays 0, but the account
        // after it is still read.
        QTest::newRow("two equals signs") << "chat/?team=1=2&account=kim" << true << qint64(0) << "kim";
        QTest::newRow("team not a number") << "chat/?team=abc&account=kim" << true << qint64(0) << "kim";
        // The number is 2^64 - 1, above the qint64 limit of 2^63 - 1. It gives 0 and does not wrap
        // to -1.
        QTest::newRow("team too large") << "chat/?team=18446744073709551615" << true << qint64(0) << "";
        QTest::newRow("later pair wins")
            << "chat/?team=1&team=7&account=a&account=b" << true << qint64(7) << "b";
        // Percent codes are handed over untouched, so a caller that needs the plain text has to
        // decode them.
        QTest::newRow("no decoding") << "chat/?team=5&account=a%40b" << true << qint64(5) << "a%40b";
        // The empty piece between the two ampersands and the key "y" without a value are passed
        // over and do not end the reading.
        QTest::newRow("other keys ignored")
            << "chat/?x=1&team=3&&account=kim&y" << true << qint64(3) << "kim";
        // The verb needs its slash: without one before the question mark, neither value is read.
        QTest::newRow("query without slash") << "chat?team=1&account=a@b" << true << qint64(0) << "";
        // A second question mark voids the whole text, so even the team from the first query is
        // lost.
        QTest::newRow("two queries") << "chat/?team=1/?account=a" << true << qint64(0) << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, result);
        QFETCH(qint64, team);
        QFETCH(QString, account);
        // The text takes the usual way through WriteCommandArg, so a typed "dummy" ends up equal
        // to the marker and reads as no command.
        command("zentro://" + text);
        // Both outputs start with values that no row expects, which shows that ParseCommandUrl
        // resets them, also when it returns false.
        qint64 gotTeam = -1;
        QString gotAccount = "stale";
        QCOMPARE(app()->ParseCommandUrl(gotTeam, gotAccount), result);
        QCOMPARE(gotTeam, team);
        QCOMPARE(gotAccount, account);
    }

    void clearedCommandIsGone()
    {
        command("zentro://chat/?team=42&account=kim");
        app()->ClearCommandArg();
        qint64 team = 0;
        QString account;
        QVERIFY(!app()->ParseCommandUrl(team, account));
    }

    void runningCopyAnswers()
    {
        // This process becomes the running copy ...
        QVERIFY(!app()->IsRunning());
        // No main window may exist yet, or the one found below would not prove that message 1
        // created it.
        QVERIFY(!MainWindow::existingInstance());
        // Sender and listener find each other by this name, so both have to derive it from the
        // same key.
        const QString server = platform::InstanceLock::LocalServerName(AppConfig::instance()->IpcKey());
        // ... and message 1 creates the main window, which brings the sign-in
        // window forward while nobody is signed in.
        QVERIFY(IpcClient().Send(server, 1));
        // The message is handled by this same process, so the wait has to keep its event loop
        // running. Both windows are checked for null before the visibility is asked.
        QTRY_VERIFY(MainWindow::existingInstance() && LoginDlg::existingInstance()
                    && LoginDlg::existingInstance()->isVisible());
        // A forwarded command waits in the block while nobody is signed in:
        // looked at once the message is handled (its handler logs it first).
        const int level = TraceLevel();
        // The handler's log line needs at least level 1; a higher level already set is kept.
        SetTraceLevel(qMax(level, 1));
        const QByteArray handled("Application::OnIpcMessage : [type:2]");
        // Reads the whole log again at each call. A file that cannot be opened counts as 0, so the
        // wait below simply goes on.
        const auto handledCount = [&handled] {
            QFile log(TraceLogFilePath());
            return log.open(QIODevice::ReadOnly) ? log.readAll().count(handled) : 0;
        };
        // The log may already hold such lines, so the wait looks for an increase and not for a
        // fixed number.
        const int before = handledCount();
        // Written before the message goes out: message 2 brings just its number, and the text is
        // fetched from the block.
        command("zentro://chat/?team=1&account=a@b");
        QVERIFY(IpcClient().Send(server, 2));
        QTRY_VERIFY(handledCount() > before);
        SetTraceLevel(level);
        qint64 team = 0;
        QString account;
        // The command is still there after the message was handled, so the block was not cleared
        // while nobody is signed in.
        QVERIFY(app()->ParseCommandUrl(team, account));
        QCOMPARE(team, qint64(1));
        QCOMPARE(account, QString("a@b"));
        // Message 1 created this window; it is deleted so that it does not live on into the later
        // slots.
        delete MainWindow::existingInstance();
    }

    // Once started for real, a first start registers the program to start
    // with the session, an entry the session skips once the program is gone;
    // under scripts/run the desktop's entries stay as they are.
    void autostartOnceStarted()
    {
        const QString path = platform::AutostartEntryPath("Zentro_qel");
        {
            qputenv("ZENTRO_LEAVE_AUTOSTART", "1");
            // Unsets the variable at the end of the block, also after a failed check. Left set, it
            // would keep the registrations below from being written.
            const auto unset = qScopeGuard([] { qunsetenv("ZENTRO_LEAVE_AUTOSTART"); });
            app()->RegisterAutostart();
            QVERIFY(!QFile::exists(path));
            // Under the variable, writing an entry reports success although no file appears, so
            // callers cannot tell the two cases apart by the result.
            QVERIFY(platform::SetAutostartEntry("Zentro_qel", "\"/opt/elsewhere/zentro\""));
            QVERIFY(!QFile::exists(path));
        }
        app()->RegisterAutostart();
        // The command is the program's path in quotes, so a path with blanks stays one word.
        QCOMPARE(platform::AutostartEntryCommand("Zentro_qel"), "\"" + ModuleFilePath() + "\"");
        QFile entry(path);
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
        // TryExec takes the bare path, without the quotes that the command carries.
        QVERIFY(lines.contains("TryExec=" + ModuleFilePath()));
        QVERIFY(lines.contains("Type=Application"));
    }

    // Runs last: main checks the entry after the application object is gone.
    void exitRemovesTheAutostartEntryWhenOff()
    {
        // Switched off while the program runs; removing the entry is left to the steps at exit.
        GlobalConfig::instance()->SetAutoRunOnBoot(false);
        // Something else writes the entry while the program runs.
        QVERIFY(platform::SetAutostartEntry("Zentro_qel", "\"/opt/elsewhere/zentro\""));
        // Makes sure there is an entry to remove. Without it, main's check after the exit would
        // pass with nothing having been done.
        QVERIFY(!platform::AutostartEntryCommand("Zentro_qel").isEmpty());
    }
};

// Written out by hand because work is needed on both sides of the application's lifetime: the
// setting before it is built and the entry check after it is gone.
int main(int argc, char* argv[])
{
    // A damaged text scale, stored before the application object reads it.
    {
        // The block ends the QSettings object, which writes its value to disk, before the
        // application opens the same file.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Qelmoor/Zentro_qel", "Zentro_qel");
        settings.setValue("Option/TextScale", 0);
    }
    // Resources in a static library are not registered by themselves, so this is done before the
    // constructor that may load from them.
    Q_INIT_RESOURCE(zentro);
    int result = 0;
    bool autostartOff = false;
    {
        // The application is declared before the test object and so destroyed after it; its exit
        // steps run at the end of this block.
        Application app(argc, argv);
        TestApplication test;
        result = testkit::exec(&test, argc, argv);
        // Read while the application and its configuration still exist. If the last slot did not
        // run and the setting is still on, the check below is skipped.
        autostartOff = !GlobalConfig::instance()->GetAutoRunOnBoot();
    }
    // The end steps rewrite the start-with-the-session entry after the setting.
    if (result == 0 && autostartOff && !platform::AutostartEntryCommand("Zentro_qel").isEmpty()) {
        // Reported with plain output, since the test run is already over. A run that had failures
        // does not get here and keeps its own exit code.
        fprintf(stderr, "FAIL: the autostart entry survived the exit with the setting off\n");
        return 1;
    }
    return result;
}

#include "tst_application.moc"
