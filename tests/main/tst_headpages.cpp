// The header's web pages and small windows without a session: the web
// view's User-Agent and the links it lets out, the views of pages whose
// address carries the access token, the team links, the lock password
// dialog, and the menu actions' rules (one logout question, the pages'
// "/complete" end, tool placeholders, menu places, image size, search).

#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "main/SimplePasswordEditDlg.h"
#include "main/SwitchTeamDlg.h"
#include "main/TeamLinkMenu.h"
#include "main/TeamLinkWebView.h"
#include "people/MyProfileWidget.h"
#include "platform/Shell.h"
#include "widgets/DialogPositioner.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/WebLinks.h"
#include "widgets/WebView.h"

#include <QAbstractNetworkCache>
#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWebElement>
#include <QWebFrame>
#include <QWebHistory>
#include <QWebSettings>
#include <QWebView>
#include <QtTest>

#include <memory>

namespace {

// A log that doesn't exist reads as empty, so a check that some text is absent would also pass if
// nothing had been logged. privateViewKeepsNothing therefore also looks for a line that has to be
// there.
QByteArray readLog()
{
    QFile f(TraceLogFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The texts recorded since init() cleared the list. Comparing the whole list checks the wording
// and also that no further box came up.
QStringList shownTexts()
{
    QStringList texts;
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
        texts << box.text;
    return texts;
}

// Boxes on screen at this moment, unlike shownTexts(), which also counts closed ones. The
// visibility test matters because a closed box stays among the top-level widgets until it is
// deleted.
QList<MsgBox*> openBoxes()
{
    QList<MsgBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<MsgBox*>(w)) {
            if (box->isVisible())
                boxes << box;
        }
    }
    return boxes;
}

// %1 is the new-window link and %2 the in-view link. With no margin and blocks 40 pixels high, the
// three links stack with centres near y = 20, 60 and 100. All of them lie inside the 300x200 view
// of pageWithLinks(), so clickElement() can hit them without scrolling.
const char* const kPage = "<html><body style='margin:0'>"
                          "<a id='out' target='_blank' href='%1' style='display:block;height:40px'>out</a>"
                          "<a id='in' href='%2' style='display:block;height:40px'>in</a>"
                          "<a id='probe' target='_blank' href='https://zentro.example/probe' "
                          "style='display:block;height:40px'>probe</a>"
                          "</body></html>";
// Has to stay the same text as the probe link's href in kPage, since clickProbe() compares against
// it.
const QString kProbe = QStringLiteral("https://zentro.example/probe");

} // namespace

// The tests share one HeadWidget through instance(), along with the session tokens and the user
// settings. A test that opens a page, sets tokens or switches a mode therefore undoes it at its
// end, or the next one would start from a different state.
class TestHeadPages : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;
    // Requests to open something outside the program, in the order they were made. The recorder
    // set in initTestCase() fills it and init() empties it, so counts and first() refer to the
    // current test alone.
    QList<platform::ShellRequest> shell_;

    // The engine's view inside the window.
    static QWebView* web(const WebView* view) { return qobject_cast<QWebView*>(view->Content()); }

    // Finds the link by its id and clicks its centre in the engine's view. A failed QVERIFY here
    // leaves only this helper: the failure is recorded, but the calling test runs on to its next
    // line.
    void clickElement(WebView* view, const char* id)
    {
        QVERIFY(web(view));
        const QWebElement element
            = web(view)->page()->mainFrame()->findFirstElement(QStringLiteral("#%1").arg(id));
        QVERIFY(!element.isNull());
        QTest::mouseClick(web(view), Qt::LeftButton, Qt::NoModifier, element.geometry().center());
    }

    // A click on the page's last link, which goes to the browser: the engine
    // handles clicks in turn, so what the clicks before it led to has
    // happened once it is out.
    void clickProbe(WebView* view)
    {
        // Counting first keeps a probe request recorded earlier from ending the wait before this
        // click has been handled.
        const int before = shell_.size();
        clickElement(view, "probe");
        // The last target is compared as well as the count, because a late request from an earlier
        // click would also raise the count.
        QTRY_VERIFY_WITH_TIMEOUT(shell_.size() > before && shell_.last().target == kProbe, 5000);
    }

    // A shown view on a page with a new-window link and an in-view link.
    std::unique_ptr<WebView> pageWithLinks(const QString& out, const QString& in)
    {
        // Both addresses go into one arg() call, which fills the places in a single pass. A "%2"
        // inside the first address would not be taken for a place to fill.
        service_->route("GET", "/links",
                        TestReply::raw(QString::fromLatin1(kPage).arg(out, in).toUtf8(), 200, "text/html"));
        auto view = std::make_unique<WebView>();
        view->resize(300, 200);
        view->show();
        // QVERIFY can't be used in a function that returns a value, so failures come back as
        // nullptr and the callers check the view before using it.
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        // The spy exists before Open(), so the signal can't be missed however fast the page
        // arrives.
        QSignalSpy loaded(view.get(), &WebView::loadFinished);
        view->Open(service_->url("/links"));
        if (!loaded.wait(10000))
            return nullptr;
        return view;
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        // The lambda captures this object, which is why cleanupTestCase() takes the recorder out
        // again while the object still exists.
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            shell_ << request;
            return true;
        });
    }

    void cleanupTestCase() { platform::SetShellRecorder({}); }

    void init()
    {
        // A new service for each test or data row, so routes and recorded requests don't carry
        // over. Recording is switched on before it listens, so the first request is already kept.
        service_ = std::make_unique<TestService>();
        service_->setRecording(true);
        QVERIFY(service_->listen());
        shell_.clear();
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        // Tests count log lines and look for missing ones, so each starts without the lines of the
        // test before.
        QFile::remove(TraceLogFilePath());
    }

    // Runs after a failed test too. An answer queued for a box that never appeared is dropped
    // here, or it would answer the first box of a later test.
    void cleanup()
    {
        MsgBox::ClearPendingAnswers();
        service_.reset();
    }

    // ---- the web view

    void userAgentIsTheProgramsOwn()
    {
        service_->route("GET", "/page", TestReply::raw("<html><body>hello</body></html>", 200, "text/html"));
        WebView view;
        QSignalSpy loaded(&view, &WebView::loadFinished);
        view.Open(service_->url("/page"));
        QVERIFY(loaded.wait(10000));
        const QList<TestRequest> requests = service_->requests("GET", "/page");
        // Also guards first() below, which must not be called on an empty list.
        QCOMPARE(requests.size(), 1);
        // Without this check, a missing header and an empty program name would compare as equal
        // and the test would pass.
        QVERIFY(!Zentroapi::GetUserAgent().isEmpty());
        QCOMPARE(QString::fromUtf8(requests.first().header("User-Agent")), Zentroapi::GetUserAgent());
        QCOMPARE(view.OpenedUrl(), service_->url("/page"));
    }

    void linkSchemes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opened"); // empty: refused
        QTest::newRow("http") << "http://zentro.example/a"
                              << "http://zentro.example/a";
        QTest::newRow("https") << "https://zentro.example/a?b=1"
                               << "https://zentro.example/a?b=1";
        // QUrl turns the scheme to lower case when it parses, so the address handed on differs
        // from the text typed.
        QTest::newRow("upper-case scheme") << "HTTPS://zentro.example/"
                                           << "https://zentro.example/";
        QTest::newRow("bare www") << "www.zentro.example/x"
                                  << "http://www.zentro.example/x";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("mailto") << "mailto:kim@zentro.example"
                                << "";
        QTest::newRow("custom scheme") << "zentro://open?x=1"
                                       << "";
        QTest::newRow("ftp") << "ftp://zentro.example/file"
                             << "";
        // An allowed scheme is not enough: with three slashes the host is empty and "/path" is the
        // path, so the link is refused.
        QTest::newRow("no host") << "http:///path"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void linkSchemes()
    {
        QFETCH(QString, text);
        QFETCH(QString, opened);
        // A refused text gives an empty URL, whose toString() is the empty string in the "opened"
        // column. The next line asks OpenWebLink() about the same text, so the two functions have
        // to agree.
        QCOMPARE(WebLinkUrl(text).toString(), opened);
        QCOMPARE(OpenWebLink(text), !opened.isEmpty());
        if (opened.isEmpty()) {
            QVERIFY(shell_.isEmpty());
            // A refusal shows no box to the user here; it leaves this line in the log, which
            // init() had removed beforehand.
            QVERIFY(readLog().contains("OpenWebLink : refused"));
        } else {
            QCOMPARE(shell_.size(), 1);
            QCOMPARE(shell_.first().target, opened);
        }
    }

    void newWindowLinksGoToTheBrowserAsWebAddressesOnly_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<bool>("opened");
        // The https row must reach the browser; the other two must leave no trace there, even
        // though the page asks for a new window.
        QTest::newRow("https") << "https://zentro.example/more" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("custom scheme") << "zentro://run" << false;
    }

    void newWindowLinksGoToTheBrowserAsWebAddressesOnly()
    {
        QFETCH(QString, href);
        QFETCH(bool, opened);
        auto view = pageWithLinks(href, "#");
        QVERIFY(view);
        const QUrl before = web(view.get())->url();
        // Watches the engine's own signal, so a load that started and then failed would be noticed
        // too. It is made after the page has loaded, so the first load isn't counted.
        QSignalSpy started(web(view.get()), &QWebView::loadStarted);
        clickElement(view.get(), "out");
        if (opened) {
            QTRY_VERIFY_WITH_TIMEOUT(!shell_.isEmpty(), 5000);
            QCOMPARE(shell_.first().target, href);
        }
        // Refused by the page or by the link check: nothing leaves. And the
        // view keeps its own page.
        clickProbe(view.get());
        // An opened link gives two requests, the link and then the probe; a refused one gives the
        // probe alone. Without the probe, an empty list could just mean that the click had not
        // been handled yet.
        QCOMPARE(shell_.size(), opened ? 2 : 1);
        QCOMPARE(shell_.first().target, opened ? href : kProbe);
        QCOMPARE(started.count(), 0);
        QCOMPARE(web(view.get())->url(), before);
    }

    void viewsShowWebPagesOnly()
    {
        // The page comes from the service over HTTP and its in-view link names a local file.
        auto view = pageWithLinks("#", "file:///etc/hostname");
        QVERIFY(view);
        const QUrl before = web(view.get())->url();
        QSignalSpy started(web(view.get()), &QWebView::loadStarted);
        clickElement(view.get(), "in");
        clickProbe(view.get());
        QCOMPARE(started.count(), 0);
        QCOMPARE(web(view.get())->url(), before);
        // The single request is the probe: the file address was neither loaded in the view nor
        // passed on to the browser.
        QCOMPARE(shell_.size(), 1);
    }

    // A view stays on the service: a page leading to another host (a link,
    // a script, a redirect) opens it in the browser; the service's own
    // pages open in the view.
    void pagesElsewhereGoToTheBrowser_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("link") << "link";
        QTest::newRow("script") << "script";
        QTest::newRow("redirect") << "redirect";
    }

    void pagesElsewhereGoToTheBrowser()
    {
        QFETCH(QString, how);
        const QString elsewhere = QStringLiteral("http://elsewhere.example/phish?x=1");
        // The script page and the redirect below both live on the service, so the view may go to
        // them. It is their next step that leads to the other host, without a second click by the
        // user.
        service_->route(
            "GET", "/script",
            TestReply::raw(QStringLiteral("<html><body><script>location.href='%1';</script></body></html>")
                               .arg(elsewhere)
                               .toUtf8(),
                           200, "text/html"));
        TestReply moved = TestReply::raw("", 302, "text/html");
        moved.headers.append({ "Location", elsewhere.toUtf8() });
        service_->route("GET", "/moved", moved);
        std::unique_ptr<WebView> view;
        // The link row names the other host directly in the page. The other rows use a relative
        // address, which resolves against "/links" on the service.
        if (how == QLatin1String("link")) {
            view = pageWithLinks("#", elsewhere);
            QVERIFY(view);
            clickElement(view.get(), "in");
        } else {
            view = pageWithLinks("#", how == QLatin1String("script") ? "/script" : "/moved");
            QVERIFY(view);
            clickElement(view.get(), "in");
        }
        QTRY_VERIFY_WITH_TIMEOUT(!shell_.isEmpty(), 10000);
        // One click must give one request, so the same address isn't opened twice in the browser.
        QCOMPARE(shell_.size(), 1);
        QCOMPARE(shell_.first().action, platform::ShellRequest::OpenUrl);
        QCOMPARE(shell_.first().target, elsewhere);
        // Only the host is compared, since the view may rightly have moved on within the service,
        // as from "/links" to "/script".
        QCOMPARE(web(view.get())->url().host(), service_->url("/").host());
    }

    void servicePagesStayInTheView()
    {
        service_->route("GET", "/next", TestReply::raw("<html><body>next</body></html>", 200, "text/html"));
        auto view = pageWithLinks("#", service_->url("/next").toString());
        QVERIFY(view);
        // Made after pageWithLinks() has waited for the first load, so the wait below is for
        // "/next" and not for "/links".
        QSignalSpy loaded(view.get(), &WebView::loadFinished);
        clickElement(view.get(), "in");
        QVERIFY(loaded.wait(10000));
        QCOMPARE(web(view.get())->url(), service_->url("/next"));
        QVERIFY(shell_.isEmpty());
    }

    void delegatedLinksAreWebAddressesOnly()
    {
        WebView view;
        view.SetLinkDelegation();
        QVERIFY(web(&view));
        // The engine's signal is emitted by hand, so no page has to be loaded. The checks can
        // follow directly because the slot runs within the emit.
        emit web(&view)->linkClicked(QUrl("file:///etc/passwd"));
        QVERIFY(shell_.isEmpty());
        emit web(&view)->linkClicked(QUrl("https://zentro.example/x"));
        QCOMPARE(shell_.size(), 1);
        QCOMPARE(shell_.first().target, QString("https://zentro.example/x"));
    }

    // ---- pages whose address carries the access token

    void privateViewKeepsNothing()
    {
        service_->route("GET", "/one", TestReply::raw("<html>1</html>", 200, "text/html"));
        service_->route("GET", "/two", TestReply::raw("<html>2</html>", 200, "text/html"));
        WebView view;
        // A view is not private until told so. SetPrivate() comes before Open() so that the
        // settings already hold when the first address with a token is requested.
        QVERIFY(!view.IsPrivate());
        view.SetPrivate();
        QVERIFY(view.IsPrivate());
        QVERIFY(web(&view));
        QWebSettings* settings = web(&view)->page()->settings();
        QVERIFY(settings->testAttribute(QWebSettings::PrivateBrowsingEnabled));
        QVERIFY(!settings->testAttribute(QWebSettings::LocalStorageEnabled));
        QVERIFY(!settings->testAttribute(QWebSettings::OfflineWebApplicationCacheEnabled));
        // Cached replies are stored under their address, which here contains the token, so the
        // page's network manager must have no cache.
        QVERIFY(web(&view)->page()->networkAccessManager()->cache() == nullptr);
        QSignalSpy loaded(&view, &WebView::loadFinished);
        view.Open(service_->url("/one?token=secret-one"));
        QVERIFY(loaded.wait(10000));
        // A second page is needed for the history check: after a single page an ordinary view
        // couldn't go back either.
        web(&view)->load(service_->url("/two?token=secret-two"));
        QVERIFY(loaded.wait(10000));
        QCOMPARE(web(&view)->history()->count(), 0);
        QVERIFY(!web(&view)->history()->canGoBack());
        // The addresses never reach the log.
        const QByteArray log = readLog();
        QVERIFY(!log.contains("secret-one"));
        QVERIFY(!log.contains("secret-two"));
        // Shows that the loads were logged, so the two checks above say something about real lines
        // and not about an empty log.
        QVERIFY(log.contains("WebView::OnLoadFinished : [ok:1]"));
    }

    void invitePageCarriesTheTokenUnlogged()
    {
        // The page's address is built from the current session, so the token has to be set before
        // the page is asked for.
        Zentroapi::SetTokens("Bearer", "tok-invite-9f3", "ref-1", 0);
        HeadWidget* head = HeadWidget::instance();
        head->ShowInviteTeam(42);
        // A QPointer turns null when the view is deleted, which lets the test watch the view end
        // without touching freed memory.
        QPointer<WebView> view = head->InviteTeamView();
        QVERIFY(view);
        QVERIFY(view->IsPrivate());
        QCOMPARE(view->size(), QSize(DpiScaled(600), DpiScaled(550)));
        QCOMPARE(view->windowTitle(), AppConfig::instance()->ApplicationName() + " - Invite to the team");
        const QUrl url = view->OpenedUrl();
        // The team's number is added to the configured page's path, and the token goes into the
        // query. The path is taken from the configuration so that the test holds for whatever
        // address is set there.
        QCOMPARE(url.path(), QUrl(AppConfig::instance()->InvitePageUrl()).path() + "/42");
        QCOMPARE(QUrlQuery(url).queryItemValue("token"), QString("tok-invite-9f3"));
        // A second request raises the same view.
        head->ShowInviteTeam(42);
        QCOMPARE(head->InviteTeamView(), view.data());
        // Only an address with "/complete" ends it.
        head->OnInviteUrlChanged(QUrl("https://www.zentro.example/team/invite/step2"));
        QVERIFY(view);
        head->OnInviteUrlChanged(QUrl("https://www.zentro.example/team/invite/complete"));
        // The view is deleted later by the event loop and not inside the call above, hence the
        // wait.
        QTRY_VERIFY(view.isNull());
        const QByteArray log = readLog();
        QVERIFY(!log.contains("tok-invite-9f3"));
        // Covers the two addresses passed to OnInviteUrlChanged() as well: their paths must not be
        // logged either.
        QVERIFY(!log.contains("/team/invite"));
        // Later tests expect to start without a signed-in session.
        Zentroapi::ClearSession();
    }

    void makeTeamPageCarriesTheTokenInItsQuery()
    {
        // The characters "+", "/" and "=" can be misread in a query when they aren't encoded
        // properly, so this token shows whether it survives the trip through the address.
        Zentroapi::SetTokens("Bearer", "tok+make/team=", "ref-1", 0);
        HeadWidget* head = HeadWidget::instance();
        head->OnTeamAction();
        QPointer<WebView> view = head->MakeTeamView();
        QVERIFY(view);
        QVERIFY(view->IsPrivate());
        // Read fully decoded, because the default form may leave some characters as percent codes
        // and the comparison would then fail on a correct address.
        QCOMPARE(QUrlQuery(view->OpenedUrl()).queryItemValue("token", QUrl::FullyDecoded),
                 QString("tok+make/team="));
        // "/complete" is followed by a query here, so the end of the page must be found even when
        // the address doesn't end with that word.
        head->OnTeamUrlChanged(QUrl("https://www.zentro.example/team/new/complete?x=1"));
        QTRY_VERIFY(view.isNull());
        QVERIFY(!readLog().contains("tok+make"));
        Zentroapi::ClearSession();
    }

    // The page opens inside the screen's work area with room for its title
    // bar above it; a screen too low for it gets a shorter page.
    void makeTeamPageStaysOnTheScreen_data()
    {
        QTest::addColumn<QRect>("area");
        // The screens are 1000 pixels high in each row; "area" is the part left free for windows.
        // Here 32 pixels at the bottom are taken.
        QTest::newRow("1000 pixels high, a panel at the bottom") << QRect(0, 0, 1280, 968);
        QTest::newRow("second screen to the right") << QRect(1920, 0, 1280, 1000);
        // The area runs from y = 28 to 568. With 20 pixels kept for the title bar, at most 520
        // remain for the page, which has to shrink to fit.
        QTest::newRow("too low for the page") << QRect(0, 28, 1024, 540);
    }

    void makeTeamPageStaysOnTheScreen()
    {
        QFETCH(QRect, area);
        // The first list holds whole screens and the second their work areas, in the same order.
        DialogPositioner::SetScreensForTest({ QRect(area.topLeft(), QSize(area.width(), 1000)), { area } });
        Zentroapi::SetTokens("Bearer", "tok", "ref-1", 0);
        HeadWidget* head = HeadWidget::instance();
        head->OnTeamAction();
        QPointer<WebView> view = head->MakeTeamView();
        // The made-up screens are dropped as soon as the view is placed and before the first
        // check, since a failing QVERIFY would return and leave them set for later tests.
        DialogPositioner::SetScreensForTest({});
        QVERIFY(view);
        const QRect placed = view->geometry();
        QVERIFY2(area.contains(placed),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())));
        // geometry() leaves out the window frame, so the title bar lies above "top". A page placed
        // right at the area's upper edge would have its title bar cut off.
        QVERIFY(placed.top() - area.top() >= 20);
        view->close();
        // Waits until the view is really gone, so the next row isn't given this one at its old
        // place.
        QTRY_VERIFY(view.isNull());
        Zentroapi::ClearSession();
    }

    // ---- team links

    void teamLinkAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("id");
        QTest::newRow("plain") << "https://links.example/page"
                               << "kim@corp.example"
                               << "/page/"
                               << "kim";
        // The slash is added only when it is missing, so this row doesn't end in "/page//".
        QTest::newRow("slash kept") << "https://links.example/page/"
                                    << "kim@corp.example"
                                    << "/page/"
                                    << "kim";
        // The id is the part before "@". Left as they are in an address, "&" would start a second
        // parameter and "#" would start the fragment, cutting the id down to "k+i".
        QTest::newRow("delimiters in the name") << "https://links.example/p"
                                                << "k+i&m=1#x@corp.example"
                                                << "/p/"
                                                << "k+i&m=1#x";
        QTest::newRow("space and non-ASCII") << "https://links.example/p"
                                             << "Kim Öz@corp.example"
                                             << "/p/"
                                             << "Kim Öz";
        // An account without "@" is used whole.
        QTest::newRow("no domain") << "https://links.example/p"
                                   << "kim"
                                   << "/p/"
                                   << "kim";
    }

    void teamLinkAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, account);
        QFETCH(QString, path);
        QFETCH(QString, id);
        const QUrl url = TeamLinkWebView::LinkUrl(address, account);
        QVERIFY(url.isValid());
        QCOMPARE(url.path(), path);
        const QUrlQuery query(url);
        // Exactly one parameter shows that an "&" in the name didn't split it; the empty fragment
        // below shows the same for "#".
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 1);
        QCOMPARE(query.queryItemValue("id", QUrl::FullyDecoded), id);
        QVERIFY(url.fragment().isEmpty());
    }

    void teamLinksOpenOneViewPerTeam()
    {
        service_->route("GET", "/team/{*any}", TestReply::raw("<html>team</html>", 200, "text/html"));
        QWidget owner;
        // The menu has a parent on the stack, which deletes it at the end of the test.
        auto* menu = new TeamLinkMenu(&owner);
        menu->AddLink(1, "Alpha", "kim@corp.example", service_->url("/team/a").toString(), 320, 240);
        // Beta has a width of 0 and Gamma no address. Neither can be shown as a page, so AddLink()
        // leaves both out and only Alpha gets a menu action.
        menu->AddLink(2, "Beta", "kim@corp.example", service_->url("/team/b").toString(), 0, 240);
        menu->AddLink(3, "Gamma", "kim@corp.example", QString(), 320, 240);
        QCOMPARE(menu->Links().size(), 1);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QString("Alpha"));
        menu->actions().first()->trigger();
        QCOMPARE(menu->WebViews().size(), 1);
        QPointer<TeamLinkWebView> view = menu->WebViews().first();
        QCOMPARE(view->TeamId(), qint64(1));
        QCOMPARE(view->windowTitle(), QString("Alpha"));
        QCOMPARE(view->size(), QSize(DpiScaled(320), DpiScaled(240)));
        // Choosing the action returns before the page is fetched, so the request has to be waited
        // for. The pattern with "{*any}" collects requests for any team's page.
        QTRY_COMPARE_WITH_TIMEOUT(service_->requests("GET", "/team/{*any}").size(), 1, 10000);
        QCOMPARE(QUrlQuery(service_->requests("GET", "/team/{*any}").first().query).queryItemValue("id"),
                 QString("kim"));
        // Chosen again: the same window comes forward.
        menu->actions().first()->trigger();
        QCOMPARE(menu->WebViews().size(), 1);
        QCOMPARE(menu->WebViews().first(), view.data());
        menu->CloseWebViews();
        // CloseWebViews() empties the menu's list, while the window itself is deleted by the event
        // loop.
        QTRY_VERIFY(view.isNull());
        QVERIFY(menu->WebViews().isEmpty());
    }

    // ---- the lock password dialog

    void lockPasswordTrimmedAsCompared()
    {
        SimplePasswordEditDlg dialog;
        QCOMPARE(dialog.objectName(), QString("SimplePasswordEditDlg"));
        // The fields are found by their object names, so renaming them in the dialog makes this
        // lookup return null.
        auto* first = dialog.findChild<QLineEdit*>("inputEdit_");
        auto* second = dialog.findChild<QLineEdit*>("inputEdit2_");
        QVERIFY(first && second);
        QCOMPARE(first->maxLength(), 100);
        QCOMPARE(second->maxLength(), 100);
        QCOMPARE(first->echoMode(), QLineEdit::Password);
        // open() returns at once, unlike exec(), so the test can go on to fill the fields and call
        // the slots.
        dialog.open();
        first->setText("  1234 ");
        second->setText("1234");
        dialog.OnApplyButtonClicked();
        // The result is the message box's Ok value, not QDialog::Accepted, so callers have to
        // compare it with QMessageBox::Ok.
        QCOMPARE(dialog.result(), int(QMessageBox::Ok));
        QCOMPARE(dialog.Password(), QString("1234"));
        // The trimmed text is also written back into the field: "  1234 " becomes "1234", the same
        // text that was compared and that Password() returns.
        QCOMPARE(first->text(), QString("1234"));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void lockPasswordRefusals_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << ""
                               << "Please enter the unlock password twice.";
        QTest::newRow("spaces only") << "   "
                                     << "   "
                                     << "Please enter the unlock password twice.";
        // The second field holds one space, which is trimmed to nothing. It counts as missing and
        // not as different, so the first message appears.
        QTest::newRow("second missing") << "1234"
                                        << " "
                                        << "Please enter the unlock password twice.";
        QTest::newRow("different") << "1234"
                                   << "1235"
                                   << "The two passwords do not match.\nPlease enter them again.";
        QTest::newRow("case differs") << "abcd"
                                      << "ABCD"
                                      << "The two passwords do not match.\nPlease enter them again.";
    }

    void lockPasswordRefusals()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        SimplePasswordEditDlg dialog;
        dialog.open();
        dialog.findChild<QLineEdit*>("inputEdit_")->setText(first);
        dialog.findChild<QLineEdit*>("inputEdit2_")->setText(second);
        // The answer is queued before the call that shows the box, so nobody has to press its
        // button.
        MsgBox::AnswerNext(QMessageBox::Ok);
        dialog.OnApplyButtonClicked();
        QCOMPARE(shownTexts(), QStringList { message });
        // Still open for another try.
        QVERIFY(dialog.isVisible());
        dialog.OnCancelButtonClicked();
        QCOMPARE(dialog.result(), int(QMessageBox::Cancel));
    }

    void lockPasswordClosedFromTheTitleBar()
    {
        SimplePasswordEditDlg dialog;
        dialog.open();
        dialog.findChild<QLineEdit*>("inputEdit_")->setText("1234");
        dialog.findChild<QLineEdit*>("inputEdit2_")->setText("1234");
        // Both fields hold the same valid password, so only the way of closing can keep the result
        // from being Ok.
        dialog.close();
        QVERIFY(dialog.result() != int(QMessageBox::Ok));
    }

    // ---- menu actions

    void oneLogoutQuestionAtATime()
    {
        HeadWidget* head = HeadWidget::instance();
        // Starts at -1 so that a timer that never ran can't be mistaken for a count of boxes.
        int boxesDuringSecond = -1;
        bool secondReturned = false;
        // The first question blocks in its own event loop, and this timer fires inside that loop.
        // It is the only way to make a second request while the question is still open.
        QTimer::singleShot(300, this, [&] {
            head->OnLogOutAction();
            secondReturned = true;
            boxesDuringSecond = openBoxes().size();
            // Rejecting the box ends the first call as well; without this, the call below would
            // not return.
            for (MsgBox* box : openBoxes())
                box->reject();
        });
        head->OnLogOutAction();
        QVERIFY(secondReturned);
        // The second call came back without a box of its own: only the first question was open
        // then.
        QCOMPARE(boxesDuringSecond, 1);
        QCOMPARE(shownTexts(), QStringList { "Are you sure you want to sign out?" });
        // Answered No: nobody was signed in, nothing happened.
        QVERIFY(!MainWindow::SignedIn());
        QCOMPARE(MainWindow::instance()->PendingLogoutReason(), 0);
    }

    void toolPlaceholders()
    {
        // The placeholder is replaced wherever it occurs, not just the first time.
        QCOMPARE(HeadWidget::ToolArgument("--user=%userid% --again=%userid%", "kim"),
                 QString("--user=kim --again=kim"));
        QCOMPARE(HeadWidget::ToolArgument("plain", "kim"), QString("plain"));
        QCOMPARE(HeadWidget::ToolProgram("%applicationdir%/tool"),
                 QCoreApplication::applicationDirPath() + "/tool");
    }

    void menuAndListPlaces()
    {
        // The user settings have to exist before SetMinimode() is called on them below.
        MainWindow::instance()->CreateUserConfig("places@zentro.example");
        HeadWidget* head = HeadWidget::instance();
        head->resize(1100, 650);
        const QSize menu(200, 300);
        const QWidget* menuButton = head->Form().menuButton_;
        const QPoint menuCorner = menuButton->mapToGlobal(menuButton->rect().bottomRight());
        const QWidget* notifyButton = head->Form().notifyButton_;
        const QPoint notifyCorner = notifyButton->mapToGlobal(notifyButton->rect().bottomRight());
        // Normal mode: the menu below the button and left of its corner, the list right-aligned below it.
        QCOMPARE(head->MainMenuPoint(menu), menuCorner + QPoint(-DpiScaled(150), DpiScaled(10)));
        QCOMPARE(head->NotifyListPoint(menu), notifyCorner - QPoint(200, 0));
        // Mini mode: both open upwards from the corner.
        UserConfig::instance()->SetMinimode(true);
        // The point is the upper left corner of what opens, so moving it up by the height of 300
        // puts the lower edge at the button's corner.
        QCOMPARE(head->MainMenuPoint(menu), menuCorner - QPoint(0, 300));
        QCOMPARE(head->NotifyListPoint(menu), notifyCorner - QPoint(0, 300));
        // The window is shared by the tests, so normal mode is put back.
        UserConfig::instance()->SetMinimode(false);
    }

    void imageFileSizes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // resize() gives the file its length without the test having to write the bytes. The file
        // is closed when the lambda returns, before its size is checked.
        const auto file = [&](const QString& name, qint64 size) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.resize(size);
            return f.fileName();
        };
        HeadWidget* head = HeadWidget::instance();
        QString path;
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(!head->CheckImageFileSize(head, file("zero.png", 0), &path));
        MsgBox::AnswerNext(QMessageBox::Ok);
        // One byte over the limit is refused, while the file of exactly the limit below is
        // accepted.
        QVERIFY(!head->CheckImageFileSize(head, file("big.png", HeadWidget::MaxImageFileBytes + 1), &path));
        QCOMPARE(shownTexts(),
                 QStringList({ "The file is empty.", "Please select a file smaller than 100 MB." }));
        // A refused file leaves the path untouched, so the caller can't pick up a file that was
        // turned down.
        QVERIFY(path.isEmpty());
        const QString limit = file("limit.png", HeadWidget::MaxImageFileBytes);
        QVERIFY(head->CheckImageFileSize(head, limit, &path));
        QCOMPARE(path, limit);
        // Still the two boxes from before: the accepted file asked nothing.
        QCOMPARE(shownTexts().size(), 2);
    }

    void oneCharacterSearchRefused()
    {
        HeadWidget* head = HeadWidget::instance();
        MsgBox::AnswerNext(QMessageBox::Ok);
        head->ShowSearch(true, "x", 1);
        QCOMPARE(shownTexts(), QStringList { "Please search for at least two characters." });
        // An empty text is allowed and just opens the window; only a text of a single character is
        // refused.
        head->ShowSearch(true, QString(), 1);
        // The second call raises the window the first one opened.
        head->ShowSearch(false, "xy", 1);
        QCOMPARE(shownTexts().size(), 1);
        // One line for three calls: the refused search and the call that raised the open window
        // don't log an opening.
        QCOMPARE(readLog().count("HeadWidget::ShowSearch : [filter:"), 1);
        head->CloseSearchWindow();
        // Deferred deletions are named explicitly because ordinary event processing may leave them
        // for an outer event loop, and the window would live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void teamSwitchIsDebounced()
    {
        qint64 now = 1000000;
        // The clock reads "now" by reference, in milliseconds, so the test moves time forward
        // without waiting.
        HeadWidget::SetPaneClock([&now] { return now; });
        // Takes the clock out on every way out of the test, a failed check included. It is
        // declared after "now" and so runs before that variable goes, which the clock still refers
        // to.
        const auto restore = qScopeGuard([] { HeadWidget::SetPaneClock(nullptr); });
        HeadWidget* head = HeadWidget::instance();
        head->ShowTeamSwitch();
        head->ShowTeamSwitch();
        QCOMPARE(readLog().count("HeadWidget::ShowTeamSwitch : "), 1);
        // A click on the profile card is the same request: within the second, nothing more.
        now += 999;
        QTest::mouseClick(head->Form().profileWidget_, Qt::LeftButton);
        QCOMPARE(readLog().count("HeadWidget::ShowTeamSwitch : "), 1);
        // Closed here so that a dialog seen later can only come from a new request.
        head->GetSwitchTeamDlg()->close();
        QTRY_VERIFY(!head->GetSwitchTeamDlg());
        // A second after the first.
        now += 1;
        // The clock now stands exactly 1000 ms after the first request, so a left click would be
        // let through. The right click must open nothing for another reason: it isn't a request at
        // all.
        QTest::mouseClick(head->Form().profileWidget_, Qt::RightButton);
        // Delivers what the click may have posted, so that an opening on its way would show before
        // the check.
        testkit::deliverPostedEvents();
        QVERIFY(!head->GetSwitchTeamDlg());
        QTest::mouseClick(head->Form().profileWidget_, Qt::LeftButton);
        QTRY_VERIFY(head->GetSwitchTeamDlg());
        // The request ignored at 999 ms didn't start the second anew, or this click 1 ms later
        // would have been ignored too.
        QCOMPARE(readLog().count("HeadWidget::ShowTeamSwitch : "), 2);
        head->GetSwitchTeamDlg()->close();
    }
};

ZENTRO_TEST_MAIN(TestHeadPages)
#include "tst_headpages.moc"
