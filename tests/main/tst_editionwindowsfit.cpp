// The customer editions' windows on the small screens where they did not
// fit: 1280x720 with a 26-pixel panel (usable 1280x694) at 144 dpi, at Text
// size 150 % and at 144 dpi with QT_SCALE_FACTOR=1.5, and 1366x768 with the
// panel at QT_SCALE_FACTOR=1.5; and both screens with the panel at 144 dpi
// with Text size 150 % and at 144 dpi with QT_SCALE_FACTOR=1.5 (two
// enlargements met). Each edition runs on its own (an edition is
// set at the program's start), one after another on each screen's display:
// its main window with the side buttons of its header, its sign-in, a
// colleague's profile, and the windows the edition adds (QB's mode choice
// and notice pop-up, Tarvo's agreement, Morv's password reset, rosbi's
// colleague search in the organisation panel). Each lies, its frame as X
// has it included, inside the work area, with no text over another, as the
// standard edition's windows do (tst_windowsfit). With
// ZENTRO_FIT_SCREENSHOTS set to a folder, the screens that take pictures
// write them there.

#include "MainWindowsKit.h"
#include "TestMain.h"
#include "WindowsFitKit.h"
#include "api/records/server_records.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "customer/AgreementDlg.h"
#include "customer/ArimiSelectModeDlg.h"
#include "customer/MorvPasswordResetDlg.h"
#include "customer/PopupNoticeDlg.h"
#include "customer/user_extra.h"
#include "login/LoginDlg.h"
#include "main/ChangeViewWidget.h"
#include "org/DepartmentDlg.h"
#include "orgtree/QuickChatListWidget.h"
#include "people/ProfileDlg.h"
#include "widgets/SearchEdit.h"

#include <QDir>
#include <QTimer>

using namespace mainwindows;
using namespace windowsfit;

namespace {

const ScreenCase kScreens[] = {
    { "1280x720 with a panel at 144 dpi", "1280x720x24", 144, 100, true, nullptr, "1280x720-144" },
    { "1280x720 with a panel at text size 150 %", "1280x720x24", 96, 150, true, nullptr, "1280x720-150" },
    { "1366x768 with a panel at QT_SCALE_FACTOR=1.5", "1366x768x24", 96, 100, true, "1.5", nullptr },
    { "1280x720 with a panel at 144 dpi and QT_SCALE_FACTOR=1.5", "1280x720x24", 144, 100, true, "1.5",
      nullptr },
    { "1280x720 with a panel at 144 dpi and text size 150 %", "1280x720x24", 144, 150, true, nullptr,
      "1280x720-144-150" },
    { "1366x768 with a panel at 144 dpi and text size 150 %", "1366x768x24", 144, 150, true, nullptr,
      nullptr },
    { "1366x768 with a panel at 144 dpi and QT_SCALE_FACTOR=1.5", "1366x768x24", 144, 100, true, "1.5",
      nullptr },
};

const char kEditionVariable[] = "ZENTRO_FIT_EDITION";

// The editions by code, each with the windows only it opens.
struct Edition
{
    int code;
    const char* name;
    QStringList windows;
};

const Edition& currentEdition()
{
    static const Edition editions[] = {
        { 1, "rosbi", { "colleague search" } },
        { 3, "Tarvo", { "agreement" } },
        { 4, "QB", { "mode choice", "notice pop-up" } },
        { 5, "edition 5", {} },
        { 6, "Morv", { "password reset" } },
        { 7, "edition 7", {} },
    };
    const int code = qEnvironmentVariableIntValue(kEditionVariable);
    for (const Edition& edition : editions) {
        if (edition.code == code)
            return edition;
    }
    return editions[0];
}

// The pictures the screens that take them write: screen, edition, window,
// file.
struct Picture
{
    const char* screen;
    int edition;
    const char* window;
    const char* file;
};

const Picture kPictures[] = {
    { "1280x720-150", 1, "main window", "fit-edition-rosbi-main" },
    { "1280x720-144", 4, "sign-in", "fit-edition-qb-sign-in" },
    { "1280x720-144-150", 4, "mode choice", "fit-edition-qb-mode-choice" },
    { "1280x720-144-150", 6, "profile", "fit-edition-morv-profile" },
    { "1280x720-144-150", 6, "password reset", "fit-edition-morv-password-reset" },
};

constexpr qint64 kKenji = 1011; // in the demo user's own department

template<class Window> QWidget* shownOne()
{
    return shownWindow<Window>();
}

// A window the test makes as the program does, shown over the main window.
template<class Window, class... Args> QWidget* showNew(Args... args)
{
    auto* window = new Window(args...);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return shownOne<Window>();
}

} // namespace

class TestEditionWindowsFit : public QObject
{
    Q_OBJECT
    screenshots::DemoSetup setup_;
    QRect area_;
    QRect xArea_;
    // The questions of a first sign-in (QB's mode), answered.
    QTimer answers_;

    static const ScreenCase& screen() { return currentCase(kScreens); }

    static void closeAll() { closeAllBut(MainWindow::instance()); }

    void saveScreen(const QString& window)
    {
        const QString folder = qEnvironmentVariable("ZENTRO_FIT_SCREENSHOTS");
        const char* suffix = screen().pictures;
        const Picture* picture
            = std::find_if(std::begin(kPictures), std::end(kPictures), [&](const Picture& p) {
                  return suffix && qstrcmp(p.screen, suffix) == 0 && p.edition == currentEdition().code
                      && window == QLatin1String(p.window);
              });
        if (folder.isEmpty() || picture == std::end(kPictures))
            return;
        saveScreenPicture(folder, picture->file, suffix);
    }

    static QHash<QString, std::function<QWidget*()>> openers()
    {
        return {
            { "main window", [] { return MainWindow::instance(); } },
            { "sign-in",
              [] {
                  LoginDlg* login = LoginDlg::instance();
                  login->show();
                  return shownOne<LoginDlg>();
              } },
            { "profile",
              [] {
                  HeadWidget::instance()->ShowProfile(MainWindow::instance(), kTeam, kKenji, 0);
                  return shownOne<ProfileDlg>();
              } },
            { "mode choice", [] { return showNew<ArimiSelectModeDlg>(MainWindow::instance()); } },
            { "notice pop-up",
              [] {
                  popup_notice_info notice;
                  notice.is_show = true;
                  notice.view_type = 1;
                  notice.title = QStringLiteral("Maintenance of the messenger this weekend");
                  notice.contents
                      = QStringLiteral("The service pauses on Saturday from 22:00 to 23:00.\n").repeated(30);
                  notice.update_date = QDateTime(QDate(2026, 12, 14), QTime(9, 0)).toSecsSinceEpoch();
                  return showNew<PopupNoticeDlg>(notice, MainWindow::instance());
              } },
            { "agreement", [] { return showNew<AgreementDlg>(MainWindow::instance()); } },
            { "password reset", [] { return showNew<MorvPasswordResetDlg>(MainWindow::instance()); } },
            { "colleague search",
              [] {
                  // The organisation panel's search as the user runs it:
                  // its rows are the main window's.
                  DepartmentDlg* panel = HeadWidget::instance()->GetDepartmentDlg();
                  if (!panel)
                      return static_cast<QWidget*>(nullptr);
                  HeadWidget::instance()->Form().changeViewWidget_->OnSelectView(0);
                  SearchEdit* field = panel->GetSearchEdit();
                  if (!screenshots::waitFor([&] { return field->isEnabled() && field->isVisible(); }))
                      return static_cast<QWidget*>(nullptr);
                  field->setFocus();
                  field->setText(QStringLiteral("No"));
                  QTest::keyClick(field, Qt::Key_Return);
                  QuickChatListWidget* list = panel->SearchList();
                  if (!screenshots::waitFor([&] { return list->isVisible() && list->count() > 2; }))
                      return static_cast<QWidget*>(nullptr);
                  testkit::waitClientQuiet();
                  return static_cast<QWidget*>(MainWindow::instance());
              } },
        };
    }

private slots:
    void initTestCase()
    {
        const Edition& edition = currentEdition();
        applyScreenScale(screen());
        if (QTest::currentTestFailed())
            return;
        // QB's first sign-in asks for the mode: the full service.
        connect(&answers_, &QTimer::timeout, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* mode = qobject_cast<ArimiSelectModeDlg*>(w);
                if (mode && mode->isVisible() && mode->isModal())
                    mode->OkButton()->click();
            }
        });
        answers_.start(20);
        QVERIFY(setup_.start(edition.code));
        GlobalConfig::instance()->SetTextScale(screen().textScale);
        // QB's main window warns of the demo account's expiry.
        if (edition.code == 4)
            MsgBox::AnswerNext(QMessageBox::Ok);
        // Signed in once the user's profile is in: an edition may show no
        // group buttons.
        QVERIFY(MainWindow::SignedIn() || screenshots::signInDemo([] {
                    const user_extra* extra = HeadWidget::instance()->MyProfileInfo();
                    return extra && extra->loaded;
                }));
        if (edition.code == 4)
            QTRY_COMPARE_WITH_TIMEOUT(MsgBox::PendingAnswers(), 0, 15000);
        answers_.stop();
        area_ = QGuiApplication::primaryScreen()->availableGeometry();
        verifyWorkArea(screen(), &xArea_);
    }

    void windowFits_data()
    {
        QTest::addColumn<QString>("window");
        const Edition& edition = currentEdition();
        QStringList windows { "main window", "sign-in", "profile" };
        windows += edition.windows;
        for (const QString& window : qAsConst(windows))
            QTest::newRow(qPrintable(QStringLiteral("%1, %2: %3").arg(screen().name, edition.name, window)))
                << window;
    }

    void windowFits()
    {
        QFETCH(QString, window);
        static const QHash<QString, std::function<QWidget*()>> all = openers();
        QVERIFY(all.contains(window));
        closeAll();
        QPointer<QWidget> shown = all.value(window)();
        QVERIFY2(shown, "the window did not show");
        XWindowFacts facts;
        if (const QString skip = waitForFrame(shown, xArea_, &facts); !skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY(shown);
        // The search's rows over the panel: their texts against each other.
        QWidget* painted = nullptr;
        if (window == QLatin1String("colleague search"))
            painted = HeadWidget::instance()->GetDepartmentDlg()->SearchList();
        verifyFits(shown, facts, area_, xArea_, painted);
        if (QTest::currentTestFailed())
            return;
        saveScreen(window);
    }

    void cleanupTestCase() { closeAll(); }
};

int main(int argc, char** argv)
{
    if (!XvfbDisplay::IsPrivateDisplayChild())
        return runEveryScreen(argc, argv, kScreens, kEditionVariable,
                              { QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"),
                                QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7") });
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    testkit::installEnglish();
    TestEditionWindowsFit test;
    return testkit::exec(&test, argc, argv);
}

#include "tst_editionwindowsfit.moc"
