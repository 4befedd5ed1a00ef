// Names, posts and service messages with markup in them, in every window
// that shows them in a label or a tool tip: shown as the characters they
// hold, never read as HTML (an "<img src=file:...>" would load a local file,
// an "<a>" would become a link).

#include "HeaderTestKit.h"
#include "TestService.h"
#include "api/records/feed_response_records.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "feed/FeedDetailView.h"
#include "login/TwoFactorAuthWidget.h"
#include "main/HeadWidget.h"
#include "note/NewNoteWidget.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentFavoritesNameDlg.h"
#include "orgtree/DepartmentTree.h"
#include "widgets/ToolTipHelpers.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include "TestMain.h"
#include <QtTest>

#include <functional>

namespace {

constexpr qint64 kTeam = 7;
constexpr qint64 kWriter = 9;
constexpr qint64 kDepartment = 30;

bool readAsHtml(const QLabel* label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// What a reader sees of the label.
QString renderedText(const QLabel* label)
{
    if (!readAsHtml(label))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The toolkit's tool-tip window, while one is shown.
QLabel* tipLabel()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return qobject_cast<QLabel*>(widget);
    }
    return nullptr;
}

QString shownTip(const QString& text)
{
    QToolTip::hideText();
    ShowToolTipThrottled(QPoint(100, 100), text);
    QLabel* tip = tipLabel();
    return tip ? renderedText(tip) : QStringLiteral("(no tip)");
}

// Every label of the widget that holds the text shows it as it is; at least
// one does.
void checkLabels(const QWidget* widget, const QString& text)
{
    int holding = 0;
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        if (!label->text().contains(text))
            continue;
        ++holding;
        QVERIFY2(!readAsHtml(label), qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
        QVERIFY(renderedText(label).contains(text));
    }
    QVERIFY2(holding > 0, qPrintable(text));
}

// No label of the widget shows the text as HTML.
void checkNoRichLabel(const QWidget* widget, const QString& text)
{
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        if (label->text().contains(text))
            QVERIFY2(!readAsHtml(label),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
    }
}

void hostileRows()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("image") << QStringLiteral("<img src=\"file:///etc/hosts\">");
    QTest::newRow("link") << QStringLiteral("<a href=\"https://elsewhere.example/\">Kim</a>");
    QTest::newRow("bold") << QStringLiteral("<b>Design</b> team");
}

} // namespace

class TestServiceTextViews : public QObject
{
    Q_OBJECT
    TestService service_;
    QString served_;

    void storeWriter(const QString& name, const QString& department)
    {
        TeamPool* pool = TeamPool::instance();
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Vorlane");
        pool->AddTeam(team);
        department_info d;
        d.teamIndex = kTeam;
        d.index = kDepartment;
        d.name = department;
        pool->AddDepartment(d);
        user_info u;
        u.teamIndex = kTeam;
        u.index = kWriter;
        u.organization_index = kWriter;
        u.department_index = kDepartment;
        u.name = name;
        u.job_title = name;
        u.email = name;
        u.status = QStringLiteral("approval");
        pool->AddUser(u);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        QVERIFY(serveClient(service_));
        service_.route("GET", "/v3/feed/{feed}", [this](const TestRequest& r) {
            return TestReply::json(QJsonObject { { "feed", r.params.value("feed").toLongLong() },
                                                 { "feedgroup", 44 },
                                                 { "team", kTeam },
                                                 { "user", kWriter },
                                                 { "content", served_ },
                                                 { "groupname", served_ } });
        });
        service_.route("GET", "/v3/feedgroup/{group}", [](const TestRequest& r) {
            return TestReply::json(QJsonObject { { "feedgroup", r.params.value("group").toLongLong() },
                                                 { "team", kTeam } });
        });
    }

    void init()
    {
        TeamPool::instance()->ClearAll();
        QToolTip::hideText();
    }

    // The one way every mouse-move tip is shown (messages' feed summaries,
    // colleagues in the tree, skinned buttons).
    void throttledTip_data() { hostileRows(); }
    void throttledTip()
    {
        QFETCH(QString, text);
        QCOMPARE(shownTip(text), text);
        const QString lines = text + QStringLiteral("\nJobTitle: ") + text;
        QCOMPARE(shownTip(lines), lines);
    }

    // The summary of a post tagged in a message: writer, department, text.
    void feedSummaryTip_data() { hostileRows(); }
    void feedSummaryTip()
    {
        QFETCH(QString, text);
        storeWriter(text, text);
        get_feed_summary_Ret summary;
        summary.team = kTeam;
        summary.user = kWriter;
        summary.arg.feed = 42;
        summary.content = text;
        auto head = std::make_unique<HeadWidget>();
        const QString tip = head->UserDisplayText(summary);
        QVERIFY2(tip.count(text) == 3, qPrintable(tip));
        QCOMPARE(shownTip(tip), tip);
    }

    void colleagueTip_data() { hostileRows(); }
    void colleagueTip()
    {
        QFETCH(QString, text);
        storeWriter(text, text);
        const user_info* user = TeamPool::instance()->FindUser(quint64(kTeam), quint64(kWriter), 0);
        QVERIFY(user);
        const QString tip = DepartmentTree::UserToolTip(*user, text);
        QVERIFY(tip.startsWith(text));
        QCOMPARE(shownTip(tip), tip);
    }

    // The post's group and writer over its text are painted as they came:
    // the painted strings are the service's text itself, never a rendering
    // of it, and no label holds it as rich text.
    void feedDetailLabels_data() { hostileRows(); }
    void feedDetailLabels()
    {
        QFETCH(QString, text);
        storeWriter(text, text);
        served_ = text;
        FeedDetailView view(5);
        view.resize(1600, 700);
        view.show();
        view.RequestFeed(true);
        QTRY_VERIFY_WITH_TIMEOUT(view.IsLoaded(), 10000);
        QCOMPARE(view.GroupName(), text);
        QTRY_VERIFY(view.PaintedHeaderTexts().size() >= 3);
        const QStringList header = view.PaintedHeaderTexts();
        QCOMPARE(header.at(0), text); // the writer
        QCOMPARE(header.at(1), text); // the department
        QCOMPARE(header.at(2), text); // the group
        QTRY_VERIFY(!view.PaintedTitleTexts().isEmpty());
        QCOMPARE(view.PaintedTitleTexts().first(), text);
        checkNoRichLabel(&view, text);
        view.SetGroupName(text + text);
        QTRY_COMPARE(view.PaintedTitleTexts().value(0), text + text);
        checkNoRichLabel(&view, text);
    }

    void noteRecipients_data() { hostileRows(); }
    void noteRecipients()
    {
        QFETCH(QString, text);
        storeWriter(text, text);
        auto* composer = new NewNoteWidget(kTeam);
        QPointer<NewNoteWidget> guard(composer);
        composer->SetRecipients({ kWriter });
        composer->SetCcBcc({ kWriter }, {});
        // The rows are painted as plain text; no label holds the names.
        QCOMPARE(composer->RowText(0), text);
        QCOMPARE(composer->RowText(1), text);
        for (const QLabel* label : composer->findChildren<QLabel*>())
            QVERIFY(!label->text().contains(text));
        delete guard.data();
    }

    // Where the service sent the sign-in code, as it wrote it.
    void twoStepDestination_data() { hostileRows(); }
    void twoStepDestination()
    {
        QFETCH(QString, text);
        TwoFactorAuthWidget panel(nullptr);
        panel.SetOtpInfo(QStringLiteral("kim"), QStringLiteral("pw"), text, 180);
        checkLabels(&panel, text);
    }

    void favoriteGroupPrompt_data() { hostileRows(); }
    void favoriteGroupPrompt()
    {
        QFETCH(QString, text);
        DepartmentFavoritesNameDlg dialog;
        dialog.SetSubTitle(text);
        checkLabels(&dialog, text);
    }
};

ZENTRO_TEST_MAIN(TestServiceTextViews)
#include "tst_servicetextviews.moc"
