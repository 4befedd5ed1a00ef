#include "TestMain.h"

#include "OutsideRequestGuard.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTimer>
#include <QTranslator>

#include <cstring>
#include <vector>

namespace {

// Options that choose QtTest's output or make it list instead of run: the
// caller's own wish, left as it is.
bool hasOutputOption(int argc, char** argv)
{
    static const char* const kOptions[]
        = { "-o",        "-txt", "-csv",       "-xml",      "-lightxml", "-xunitxml", "-junitxml",
            "-teamcity", "-tap", "-functions", "-datatags", "-help",     "--help",    "-h" };
    for (int i = 1; i < argc; ++i) {
        for (const char* option : kOptions) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

bool isCaseFunction(const QByteArray& name)
{
    return name.startsWith("initTestCase(") || name.startsWith("cleanupTestCase(");
}

// A modal box nobody answers runs its own loop for ever, and the test hangs
// until CTest kills it without a word. One that stays up this long fails the
// running test, says what it asked, and is closed so the run goes on.
class ModalWatch : public QObject {
public:
    ModalWatch()
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        // Shorter for the kit's own test.
        bool ok = false;
        const int limit = qEnvironmentVariableIntValue("ZENTRO_TEST_MODAL_LIMIT_MS", &ok);
        if (ok && limit > 0)
            limitMs_ = limit;
        timer_.setInterval(qMin(1000, limitMs_ / 3));
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { check(); });
        timer_.start();
    }

private:
    void check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != current_) {
            current_ = modal;
            since_.start();
            return;
        }
        if (!modal || since_.elapsed() < limitMs_)
            return;
        QString text;
        if (!QMetaObject::invokeMethod(modal, "Text", Q_RETURN_ARG(QString, text))) {
            const QList<QLabel*> labels = modal->findChildren<QLabel*>();
            for (const QLabel* label : labels)
                text += label->text() + QLatin1Char(' ');
        }
        const QByteArray message = QStringLiteral("a modal %1 \"%2\" was left unanswered for %3 s: \"%4\"")
                                       .arg(QString::fromLatin1(modal->metaObject()->className()),
                                            modal->windowTitle(), QString::number(limitMs_ / 1000.0),
                                            text.trimmed())
                                       .toUtf8();
        current_ = nullptr;
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }

    int limitMs_ = 30000;
    QTimer timer_;
    QPointer<QWidget> current_;
    QElapsedTimer since_;
};

} // namespace

namespace testkit {

int skipAwareCode(const QByteArray& tap, int code)
{
    if (code != 0)
        return code;
    int ran = 0;
    int skipped = 0;
    bool setUpSkipped = false;
    for (const QByteArray& raw : tap.split('\n')) {
        // "ok 3 - name(row)", "ok 3 - name(row) # SKIP reason", "not ok 4 - ..."
        const QByteArray line = raw.trimmed();
        if (!line.startsWith("ok ") && !line.startsWith("not ok "))
            continue;
        const int dash = line.indexOf(" - ");
        if (dash < 0)
            continue;
        const QByteArray result = line.mid(dash + 3);
        if (line.startsWith("ok ") && result.contains(" # SKIP")) {
            ++skipped;
            setUpSkipped = setUpSkipped || result.startsWith("initTestCase(");
        } else if (!isCaseFunction(result)) {
            ++ran;
        }
    }
    return (setUpSkipped || (ran == 0 && skipped > 0)) ? 77 : code;
}

namespace {

QTranslator& english()
{
    static QTranslator translator;
    return translator;
}

} // namespace

void installEnglish()
{
    // The program's resources hold the catalogue; a test that does not link
    // them reads the one lrelease wrote in the build tree, so that it shows
    // the texts users read, not the keys.
    if (english().isEmpty() && !english().load(QStringLiteral(":/Zentro/Zentro_en.qm"))
        && !english().load(QStringLiteral("Zentro_en.qm"), QStringLiteral(ZENTRO_TEST_CATALOGUE_DIR))) {
        qWarning(
            "The English catalogue is neither in the resources nor in %s: the texts are the source texts",
            ZENTRO_TEST_CATALOGUE_DIR);
        return;
    }
    useEnglish();
}

void useSourceTexts()
{
    QCoreApplication::removeTranslator(&english());
}

void useEnglish()
{
    // Installed first, it lies beneath every catalogue a test installs after
    // it, as in the program.
    if (!english().isEmpty())
        QCoreApplication::installTranslator(&english());
}

int exec(QObject* test, int argc, char** argv)
{
    OutsideRequestGuard::install();
    // Its thread ends before the statics go.
    const auto guard = qScopeGuard([] { OutsideRequestGuard::uninstall(); });
    ModalWatch watch;
    if (hasOutputOption(argc, argv))
        return QTest::qExec(test, argc, argv);
    QTemporaryFile log(QDir::tempPath() + QStringLiteral("/zentro-test-XXXXXX.tap"));
    if (!log.open())
        return QTest::qExec(test, argc, argv);
    log.close();
    // The usual text on the standard output, and a TAP log beside it that
    // says which functions ran and which were skipped.
    const QByteArray tapOption = QFile::encodeName(log.fileName()) + ",tap";
    std::vector<char*> args(argv, argv + argc);
    char o1[] = "-o";
    char o2[] = "-o";
    char txt[] = "-,txt";
    args.push_back(o1);
    args.push_back(const_cast<char*>(tapOption.constData()));
    args.push_back(o2);
    args.push_back(txt);
    const int count = int(args.size());
    args.push_back(nullptr);
    const int code = QTest::qExec(test, count, args.data());
    if (!log.open())
        return code;
    return skipAwareCode(log.readAll(), code);
}

} // namespace testkit
