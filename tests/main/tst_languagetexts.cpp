// The program's windows against the demo service in each language beside
// English, as a user of that language meets them: the English catalogue
// beneath and the language's on top, as the program installs them at its
// start. No text they show is an English sentence (two words of letters or
// more) unless it is a name or the demo service's own content, a catalogue
// key shown as it is, or holds a "%0"-style placeholder.
//
// Each language runs in a program of its own (this one, started with
// "--walk LANGUAGE FILE"), as a user starts the program in it; the test
// reads what each walk saw.

#include "TestMain.h"
#include "WindowWalk.h"
#include "app/Application.h"

#include <QApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QStringList kLanguages { QStringLiteral("ko"), QStringLiteral("ja"), QStringLiteral("zh"),
                               QStringLiteral("zh_TW") };

// English that rightly shows in every language, each with why.
struct Allowed
{
    const char* text;
    const char* reason;
};
const Allowed kAllowed[] = {
    { "Caps Lock", "the key's name as keyboards of every one of these languages print it" },
};

void collectStrings(const QJsonValue& value, QSet<QString>* into)
{
    if (value.isString()) {
        into->insert(value.toString());
    } else if (value.isArray()) {
        for (const QJsonValue& v : value.toArray())
            collectStrings(v, into);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectStrings(it.value(), into);
    }
}

// What the demo service can send: every text of its seed and every string
// its sources hold (the colleague's answers, the names it makes up).
QStringList demoContent(QString* error)
{
    QSet<QString> texts;
    const QString folder = QStringLiteral(ZENTRO_SOURCE_DIR "/tests/service/demo");
    QFile seed(folder + QStringLiteral("/seed.json"));
    if (!seed.open(QIODevice::ReadOnly)) {
        *error = seed.fileName() + QStringLiteral(" cannot be read");
        return {};
    }
    collectStrings(QJsonDocument::fromJson(seed.readAll()).object(), &texts);
    const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QDirIterator sources(folder, { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files);
    while (sources.hasNext()) {
        QFile file(sources.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(file.readAll());
        for (auto it = literal.globalMatch(code); it.hasNext();)
            texts.insert(it.next().captured(1).replace(QLatin1String("\\n"), QLatin1String("\n")));
    }
    // Posts and notes of the seed are rich text; the windows show their words.
    const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    for (const QString& text : QSet<QString>(texts)) {
        if (text.contains(QLatin1Char('<')))
            texts.insert(QString(text).remove(tag));
    }
    texts.remove(QString());
    return texts.values();
}

} // namespace

// The walk in one language: the catalogues installed as the program does,
// the demo account signed in, each step's texts written to the file as
// JSON ({ step: { "opened": bool, "texts": [...] } }).
static int walk(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Q_INIT_RESOURCE(zentro);
    if (argc < 4)
        return 2;
    const QString language = QString::fromLocal8Bit(argv[2]);
    // Qt's catalogue, the English one and the language's, as the program
    // installs them.
    if (!Application::InstallTranslators(QString(language).replace('_', '-')))
        return 2;
    screenshots::DemoSetup setup;
    QTemporaryDir scratch;
    if (!scratch.isValid() || !setup.start())
        return 1;
    QJsonObject seen;
    for (const windowwalk::Step& step : windowwalk::walkSteps(&setup, &scratch)) {
        MsgBox::ClearShownBoxes();
        windowwalk::Shown shown = step.open();
        shown.boxTexts << windowwalk::takeBoxTexts();
        seen.insert(step.name,
                    QJsonObject { { "opened", !shown.windows.isEmpty() || !shown.boxTexts.isEmpty() },
                                  { "texts",
                                    QJsonArray::fromStringList(
                                        windowwalk::allTexts(shown, windowwalk::Painted::Runs)) } });
    }
    QFile file(QString::fromLocal8Bit(argv[3]));
    const bool written = file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(seen).toJson()) > 0;
    file.close();
    if (MainWindow* window = MainWindow::existingInstance()) {
        window->StartLogOut(MainWindow::LogoutUser);
        screenshots::waitFor([&] { return window->PendingLogoutReason() == 0; });
    }
    return written ? 0 : 1;
}

class TestLanguageTexts : public QObject
{
    Q_OBJECT

    QSet<QString> keys_;
    QStringList demo_;
    QHash<QString, QJsonObject> walks_;
    QHash<QString, QString> failures_;

    // The English runs of the text that no name, demo text or allowed
    // entry accounts for.
    QStringList englishRuns(const QString& text) const
    {
        static const QRegularExpression run(
            QStringLiteral("(?<![A-Za-z0-9_./@\\\\-])[A-Za-z]+(?: [A-Za-z]+)+(?![A-Za-z0-9_/@\\\\-])"));
        QStringList runs;
        for (auto it = run.globalMatch(text); it.hasNext();) {
            const QString found = it.next().captured(0);
            const auto within = [&](const QString& other) { return other.contains(found); };
            if (std::any_of(demo_.cbegin(), demo_.cend(), within))
                continue;
            if (std::any_of(std::begin(kAllowed), std::end(kAllowed),
                            [&](const Allowed& a) { return QString::fromUtf8(a.text).contains(found); }))
                continue;
            runs << found;
        }
        return runs;
    }

private slots:
    void initTestCase()
    {
        QString error;
        keys_ = windowwalk::rewordedSources(
                    QStringLiteral(ZENTRO_SOURCE_DIR "/resources/translations/Zentro_en.ts"), &error)
                    .keys;
        QVERIFY2(!keys_.isEmpty(), qPrintable(error));
        demo_ = demoContent(&error);
        QVERIFY2(!demo_.isEmpty(), qPrintable(error));

        // The languages' walks side by side, each a program with a home
        // of its own.
        std::vector<std::unique_ptr<QTemporaryDir>> homes;
        std::vector<std::unique_ptr<QProcess>> walks;
        for (const QString& language : kLanguages) {
            homes.push_back(std::make_unique<QTemporaryDir>());
            QVERIFY(homes.back()->isValid());
            const QString home = homes.back()->path();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), home);
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
            env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
            env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
            env.insert(QStringLiteral("TMPDIR"), home);
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(env);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->setStandardOutputFile(QProcess::nullDevice());
            process->start(QCoreApplication::applicationFilePath(),
                           { QStringLiteral("--walk"), language, home + QStringLiteral("/seen.json") });
            QVERIFY2(process->waitForStarted(), qPrintable(process->errorString()));
            walks.push_back(std::move(process));
        }
        for (int i = 0; i < kLanguages.size(); ++i) {
            QProcess& process = *walks[size_t(i)];
            const QString& language = kLanguages.at(i);
            if (!process.waitForFinished(420000)) {
                failures_.insert(language, QStringLiteral("the walk did not end"));
                process.kill();
                process.waitForFinished(5000);
                continue;
            }
            QFile seen(homes[size_t(i)]->filePath(QStringLiteral("seen.json")));
            if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
                || !seen.open(QIODevice::ReadOnly)) {
                failures_.insert(language,
                                 QStringLiteral("the walk failed (exit %1)").arg(process.exitCode()));
                continue;
            }
            walks_.insert(language, QJsonDocument::fromJson(seen.readAll()).object());
        }
    }

    void windowTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        // Every window of the walk, in its order.
        QStringList windows;
        for (const windowwalk::Step& step : windowwalk::walkSteps(nullptr, nullptr))
            windows << step.name;
        for (const QString& language : kLanguages) {
            for (const QString& window : qAsConst(windows))
                QTest::newRow(qPrintable(language + QStringLiteral(": ") + window)) << language << window;
        }
    }

    void windowTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QVERIFY2(!failures_.contains(language), qPrintable(failures_.value(language)));
        const QJsonObject step = walks_.value(language).value(window).toObject();
        QVERIFY2(step.value(QLatin1String("opened")).toBool(), "the window did not open");
        const QRegularExpression placeholder(QStringLiteral("%\\d"));
        QStringList wrong;
        for (const QJsonValue& value : step.value(QLatin1String("texts")).toArray()) {
            const QString text = value.toString();
            if (keys_.contains(text.trimmed()) || placeholder.match(text).hasMatch())
                wrong << text;
            else if (!englishRuns(text).isEmpty())
                wrong << text;
        }
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
    }

    // The translations a review of the windows found reading wrong in each
    // language (translated from English reworded since, a wrong subject, the
    // language's punctuation): none reads so any more.
    void listedTranslationsReadRight_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("wrong");
        const auto row
            = [](const char* language, const char* context, const char* source, const char* wrong) {
                  QTest::addRow("%s: %s %s", language, context, source)
                      << QString::fromLatin1(language) << QString::fromLatin1(context)
                      << QString::fromUtf8(source) << QString::fromUtf8(wrong);
              };
        // The toasts' slide-in choices, translated from "basic" and "Action".
        row("ko", "MCPageNotice", "basic", "기본");
        row("ko", "MCPageNotice", "Action", "동작");
        row("ja", "MCPageNotice", "basic", "既定");
        row("ja", "MCPageNotice", "Action", "アクション");
        row("zh", "MCPageNotice", "basic", "默认");
        row("zh", "MCPageNotice", "Action", "操作");
        row("zh_TW", "MCPageNotice", "basic", "預設");
        row("zh_TW", "MCPageNotice", "Action", "動作");
        // The receive window's title once the sender cancelled.
        row("ko", "FileRecvDlg", "Closed the connection with %0.", "%0 님과의 연결을 종료했습니다.");
        // A sticker is not a photo.
        row("ko", "QObject", "Sticker", "사진");
        row("ja", "ScheduleDetailDlg", "Schedule has been deleted.", "予定を削除しました。");
        row("ja", "BackupDocument", "%0 : %1", "%0 : %1");
        row("ja", "BackupRoomDlg", "Conversation participant", "チャットメンバー");
        row("ja", "AddNewTodoDlg", "Enter a description for the to-do.", "ToDoの説明を入力してください");
        row("zh", "MCPageNotice", "Send a mobile notifications if inactive for",
            "在此闲置以下时间后通知我的手机");
        row("zh", "MCPageGeneral", "Not used", "不使用");
        row("zh", "VoteBoxListWidget", "Participation", "已投票");
        row("zh", "FileTransDlg", "%1 (%2)", "%1 (%2)");
        row("zh", "FileTransDlg", "Could not connect to %0.", "无法连接到%0。");
        row("zh_TW", "QObject", "%0 Voting has closed. Check out the results.", "投票%0已截止，請查看結果。");
        row("zh_TW", "QObject", "%0 Todo closes at %1.", "待辦事項%0將於%1截止。");
        row("zh_TW", "VorUpdater", "Don't download version info file.", "無法接收版本資訊。");
    }

    void listedTranslationsReadRight()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, wrong);
        const auto english = qScopeGuard([] { Application::InstallTranslators(QStringLiteral("en")); });
        QVERIFY(Application::InstallTranslators(QString(language).replace('_', '-')));
        const QString shown
            = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
        QVERIFY2(shown != wrong && shown != source, qPrintable(shown));
    }
};

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--walk") == 0)
        return walk(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    testkit::installEnglish();
    TestLanguageTexts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return testkit::exec(&test, argc, argv);
}

#include "tst_languagetexts.moc"
