// The guide card of an empty feed list: its text by kind, team and edition,
// a team name that looks like markup, the "See more" link as the build
// gives it, its button, its height, and which links of a guide or a post
// reach the browser.

#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "feed/RecentFeedWidget.h"
#include "feed/list/FeedListGuideItemWidget.h"
#include "feed/list/FeedListView.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "platform/Shell.h"

#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QtTest>

namespace {

// initTestCase puts this id and the next into the team pool. The ids 99 and 0 in the text table
// are in neither call, so they stand for a team that cannot be looked up.
constexpr qint64 kTeam = 1;
constexpr qint64 kMarkupTeam = 2;

// The header as the guide's button reaches it.
class RecordingHeader : public HeaderLink
{
public:
    // Each call becomes one string in order, with the team id written in, so a single list compare
    // checks which calls came, their order and their argument.
    void ShowNewGroupFeedDlg(qint64 team) override { calls << QStringLiteral("group %1").arg(team); }
    void OpenNewFeedDialog() override { calls << QStringLiteral("post"); }
    QStringList calls;
};

} // namespace

// The hooks for header, shell and clock are installed once in initTestCase and write to or read
// from the fields here. Each test builds cards under parent_, triggers them, and then looks at the
// card itself or at what the hooks recorded.
class TestFeedGuide : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    // The header hook hands out this object's address, so it has to live as long as a card may ask
    // for its header.
    RecordingHeader header_;
    QStringList opened_;
    // The widgets read this through the clock hook, so time stands still unless a test adds to it.
    qint64 now_ = 1000000;

    // Owns the cards of the running test as their Qt parent, which is why the tests never delete
    // them.
    std::unique_ptr<QWidget> parent_;

    // Kind and team are set before show(), because the text and button are built at the first
    // show.
    FeedListGuideItemWidget* guide(int mode, qint64 team)
    {
        auto* g = new FeedListGuideItemWidget(parent_.get());
        g->mode = mode;
        g->teamId = team;
        g->resize(560, 200);
        g->show();
        return g;
    }

private slots:
    void initTestCase()
    {
        // A resource linked in from a static library may not register itself, so it is asked for
        // by name before any widget needs it.
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        UserConfig::Create(QStringLiteral("guide@zentro.example"), this);
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        // Requests to the shell end up in opened_ instead of starting a program, and the link test
        // counts them.
        platform::SetShellRecorder([this](const platform::ShellRequest& r) {
            opened_ << r.target;
            return true;
        });
        CustomFeedWidget::SetClock([this] { return now_; });
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
        team.index = kMarkupTeam;
        team.name = QStringLiteral("<b>x</b>");
        TeamPool::instance()->AddTeam(team);
    }

    // The recorder captures this object, so it is taken out before the object goes away.
    void cleanupTestCase() { platform::SetShellRecorder(nullptr); }

    // Qt Test runs this before each test function and again before each data row, so a row that
    // changes the edition or the promotion page does not affect the next one.
    void init()
    {
        // Assigning the new parent destroys the old one, and with it the cards of the previous
        // test.
        parent_ = std::make_unique<QWidget>();
        parent_->resize(600, 400);
        parent_->show();
        config_->customType = 0;
        config_->SetPromotionPageUrl(QStringLiteral("https://www.zentro.example/?utm_source=client"));
        header_.calls.clear();
        opened_.clear();
        SetDpiScaleFactor(1.0f);
    }

    // The first line appears only for a team found in the pool, and " See more" only with edition
    // 0 and a promotion page. The link column says whether the HTML must hold that page's address,
    // so the words and the link are checked separately.
    void textByKindTeamAndEdition_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("team");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("promotion");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("button");
        const QString url = "https://www.zentro.example/?utm_source=client";
        const QString groups = "Create a group feed,\nand use it for every kind of work.";
        QTest::newRow("news feed of a known team")
            << 0 << kTeam << 0 << url << "You have created the team Bluefield Ltd!\n" + groups + " See more"
            << true << "Create a group feed";
        QTest::newRow("team unknown")
            << 0 << qint64(99) << 0 << url << groups + " See more" << true << "Create a group feed";
        QTest::newRow("no team") << 0 << qint64(0) << 0 << url << groups + " See more" << true
                                 << "Create a group feed";
        QTest::newRow("another edition")
            << 0 << kTeam << 3 << url << "You have created the team Bluefield Ltd!\n" + groups << false
            << "Create a group feed";
        QTest::newRow("no promotion page")
            << 0 << kTeam << 0 << ""
            << "You have created the team Bluefield Ltd!\n" + groups << false << "Create a group feed";
        QTest::newRow("empty group")
            << 1 << kTeam << 0 << url
            << "Now you can write a post.\nShare videos, pictures and files about your work,\n"
               "and share your thoughts with likes and comments!"
            << false << "Write the first post";
        // A kind other than 0 and 1 leaves both the text and the button empty.
        QTest::newRow("unknown kind") << 2 << kTeam << 0 << url << "" << false << "";
    }

    void textByKindTeamAndEdition()
    {
        QFETCH(int, mode);
        QFETCH(qint64, team);
        QFETCH(int, edition);
        QFETCH(QString, promotion);
        QFETCH(QString, text);
        QFETCH(bool, link);
        QFETCH(QString, button);
        config_->customType = edition;
        config_->SetPromotionPageUrl(promotion);
        // Built by hand, since guide() would show the card before its empty state could be
        // checked.
        auto* g = new FeedListGuideItemWidget(parent_.get());
        g->mode = mode;
        g->teamId = team;
        // Nothing is built before the first show.
        QVERIFY(g->Document()->isEmpty());
        QVERIFY(g->CreateButton()->text().isEmpty());
        g->show();
        QCOMPARE(g->Document()->toPlainText(), text);
        // toHtml() writes attribute values escaped, so the address is escaped the same way before
        // the search. With an empty promotion page this looks for an empty href, which must be
        // absent too.
        QCOMPARE(
            g->Document()->toHtml().contains(QStringLiteral("href=\"%1\"").arg(promotion.toHtmlEscaped())),
            link);
        QCOMPARE(g->CreateButton()->text(), button);
    }

    // A team's name is text: "<b>x</b>" is shown as written, not in bold.
    void teamNameIsNoMarkup()
    {
        FeedListGuideItemWidget* g = guide(0, kMarkupTeam);
        QVERIFY(g->Document()->toPlainText().startsWith("You have created the team <b>x</b>!"));
        QTextCursor at(g->Document());
        // charFormat() describes the character before the cursor. The name starts at 26, its x is
        // at 29, so the cursor goes to 30 to read the format of the x.
        at.setPosition(g->Document()->toPlainText().indexOf("x</b>") + 1);
        QVERIFY(at.charFormat().fontWeight() < QFont::Bold);
    }

    void buttonAsksTheHeader()
    {
        QTest::mouseClick(guide(0, kTeam)->CreateButton(), Qt::LeftButton);
        QTest::mouseClick(guide(1, kTeam)->CreateButton(), Qt::LeftButton);
        QTest::mouseClick(guide(2, kTeam)->CreateButton(), Qt::LeftButton);
        // Three clicks leave two entries: kind 0 passes its team id on, kind 1 asks for a post,
        // and kind 2 does nothing.
        QCOMPARE(header_.calls, (QStringList { "group 1", "post" }));
    }

    void heightFollowsTheText()
    {
        FeedListGuideItemWidget* g = guide(0, kTeam);
        const int textHeight
            = int(g->Document()->documentLayout()->frameBoundingRect(g->Document()->rootFrame()).height());
        // The card is the text height plus 150. The compare is retried for up to five seconds, so
        // the height may settle through the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(g->height(), textHeight + 150, 5000);
        // Narrower: the text wraps to more lines and the card grows with it.
        g->resize(170, g->height());
        // The text height is measured again on every try, because the narrower width changes it as
        // well.
        QTRY_VERIFY_WITH_TIMEOUT(g->height()
                                     == 150
                                         + int(g->Document()
                                                   ->documentLayout()
                                                   ->frameBoundingRect(g->Document()->rootFrame())
                                                   .height()),
                                 5000);
        // Without this, the check above would also pass if the text had not wrapped any further.
        QVERIFY(g->height() > textHeight + 150);
        // A few pixels off is left alone.
        const int height = g->height();
        // A card that corrected itself during this resize would be back at height instead of
        // height + 4.
        g->resize(g->width(), height + 4);
        QCOMPARE(g->height(), height + 4);
    }

    // The guide's link and the links of a post go through the program's
    // opener: web and mail addresses open, others never reach the desktop.
    void onlyWebAndMailLinksOpen_data()
    {
        // The "www" row has no scheme, so QUrl sees only a relative path, yet it is expected to
        // open.
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("http") << "http://a.example/x" << true;
        QTest::newRow("https") << "https://a.example/x" << true;
        QTest::newRow("mailto") << "mailto:someone@a.example" << true;
        QTest::newRow("www") << "www.a.example" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    }

    void onlyWebAndMailLinksOpen()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        // Set before the card is made, since guide() shows it and so builds its text.
        config_->SetPromotionPageUrl(url);
        FeedListGuideItemWidget* g = guide(0, kTeam);
        // Emitting the signal takes the place of a click, so no link has to be found on screen.
        emit g->Contents()->anchorClicked(QUrl(url));
        RecentFeedWidget pane(parent_.get());
        // The post's link is reported at a later clock time than the guide's.
        now_ += 1000;
        emit pane.List()->sig_WebLinkURLClicked(url);
        // One request comes from the guide and one from the post list, hence two or none. Only the
        // number is compared, not the targets.
        QCOMPARE(opened_.size(), opens ? 2 : 0);
        // The guide itself never follows a link on its own.
        QVERIFY(!g->Contents()->openLinks());
        // With this on, QTextBrowser would pass web and mail addresses to QDesktopServices itself,
        // going around the program's opener.
        QVERIFY(!g->Contents()->openExternalLinks());
    }
};

ZENTRO_TEST_MAIN(TestFeedGuide)
#include "tst_feedguide.moc"
