// A chat window's page merges on a list of 100,000 rows: a page of 20 newer
// messages (one of them the window's own, still a sending row) merged at the
// bottom, a page of 20 older ones merged at the top, and the newer merge
// followed by the relayout of every row and the paint of one screen
// (800 x 1000). Each beside its bare Qt twin in the same run: a QListView
// with word wrap over a QAbstractListModel of the same texts, whose sending
// row is replaced and the rest appended (or the older rows inserted at the
// top). Every figure is a PairedRuns row. The Morv edition's join buttons
// over a page of 50 conference messages run beside a bare parse of the same
// extras texts.

#include "api/records/chat_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "chat/MsgKind.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "chat/MsgPageMerger.h"
#include "customer/MorvTalkUtil.h"

#include "BareTextModel.h"
#include "BenchFigures.h"
#include "ChatBenchPeople.h"
#include "PairedRuns.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QPainter>
#include <QtTest>

#include <algorithm>

using namespace benchfig;

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
constexpr int kRows = 100000;
constexpr int kRuns = 30;
constexpr qint64 kStart = 1709631000;

msg_info textRow(qint64 id);

// The signed-in user as the join buttons look for it.
class ConferenceHeader : public HeaderLink
{
public:
    user_info FindMyTeamUser(qint64 team) const override
    {
        user_info me;
        me.teamIndex = team;
        me.index = kMe;
        me.account = QStringLiteral("me@morv.example");
        return me;
    }
};

// A page of 50 conference invitations for ten members each, the user among
// them; the server's host as the edition's configuration names it.
QVector<msg_info> conferencePage(const QString& server)
{
    QVector<msg_info> page;
    for (int i = 0; i < 50; ++i) {
        msg_info m = textRow(5000000 + i);
        QJsonArray urls;
        for (int member = 0; member < 10; ++member) {
            const QString account
                = member == 7 ? QStringLiteral("me@morv.example") : QStringLiteral("user%1@morv.example").arg(member);
            urls.append(QJsonObject { { "userId", account },
                                      { "name", QStringLiteral("Member %1").arg(member) },
                                      { "conUrl", QStringLiteral("%1/_conf/room/%2?user=%3").arg(server).arg(i).arg(member) } });
        }
        m.extras.version = 2;
        m.extras.json = QString::fromUtf8(
            QJsonDocument(QJsonObject { { "2", QJsonObject { { "type", "videooffice" }, { "conf_urls", urls } } } })
                .toJson(QJsonDocument::Indented));
        page.append(m);
    }
    return page;
}

msg_info textRow(qint64 id)
{
    msg_info m;
    m.msg = id;
    m.user = id % 3 == 0 ? kMe : 1002 + id % 20;
    m.type = MsgKind::Text;
    m.team = kTeam;
    m.room = 77;
    // About 50 messages a day, so the pages cross days now and then.
    m.created = kStart + id * 1700;
    m.content = id % 4 == 0
        ? QStringLiteral("A longer message %1 that wraps over a few lines in the bubble of "
                         "the chat window, with more words after it.")
              .arg(id)
        : QStringLiteral("Message %1 about the release plan").arg(id);
    m.len = uint(m.content.size());
    return m;
}

QVector<msg_info> history(qint64 firstId, int count)
{
    QVector<msg_info> rows;
    rows.reserve(count + count / 40);
    QDate day;
    for (qint64 id = firstId; rows.size() < count; ++id) {
        const msg_info m = textRow(id);
        const QDate date = MsgPageMerger::LocalDate(m.created);
        if (date != day) {
            day = date;
            msg_info line;
            line.type = MsgKind::DateLine;
            line.content = MsgPageMerger::DateText(date);
            rows.append(line);
        }
        rows.append(m);
    }
    return rows;
}

QVector<QString> textsOf(const QVector<msg_info>& rows)
{
    QVector<QString> texts;
    texts.reserve(rows.size());
    for (const msg_info& m : rows)
        texts.append(m.content);
    return texts;
}

void paintViewport(QAbstractItemView& view, QImage& canvas)
{
    QPainter painter(&canvas);
    view.viewport()->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

} // namespace

class BenchChatMerge : public QObject
{
    Q_OBJECT

    std::unique_ptr<MsgListView> view_;
    std::unique_ptr<MsgPageMerger> merger_;
    QImage canvas_;
    qint64 nextNewer_ = 0;
    qint64 nextOlder_ = 0;
    // The twin, with its own counters.
    BareTextModel bareModel_;
    std::unique_ptr<QListView> bare_;
    QImage bareCanvas_;
    qint64 bareNewer_ = 0;
    qint64 bareOlder_ = 0;

    // The next 20 newer messages, newest last, the first one also pending
    // as the window's own sending row.
    QVector<msg_info> newerPage()
    {
        QVector<msg_info> page;
        for (int i = 0; i < 20; ++i)
            page.append(textRow(nextNewer_++));
        msg_info sending = page.first();
        sending.type = MsgKind::SendingText;
        view_->Model()->AppendMessage(sending);
        return page;
    }

    QVector<msg_info> olderPage()
    {
        QVector<msg_info> page;
        for (int i = 0; i < 20; ++i)
            page.append(textRow(nextOlder_--));
        return page;
    }

    // The twin's own row goes in as the last row, as the window's sending row does.
    QVector<QString> bareNewerPage()
    {
        QVector<QString> page;
        for (int i = 0; i < 20; ++i)
            page.append(textRow(bareNewer_++).content);
        bareModel_.Insert(bareModel_.rowCount(), { page.first() });
        return page;
    }

    QVector<QString> bareOlderPage()
    {
        QVector<QString> page;
        for (int i = 0; i < 20; ++i)
            page.prepend(textRow(bareOlder_--).content);
        return page;
    }

    // The sending row found from the end and replaced, the rest appended.
    void bareMergeNewer(const QVector<QString>& page)
    {
        for (int row = bareModel_.rowCount() - 1; row >= 0; --row) {
            if (bareModel_.Text(row) == page.first()) {
                bareModel_.Replace(row, page.first());
                break;
            }
        }
        bareModel_.Insert(bareModel_.rowCount(), page.mid(1));
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        SetUpChatPeople(this, kTeam, kMe, 20);
        view_ = std::make_unique<MsgListView>();
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->resize(800, 1000);
        const qint64 first = 1000000;
        QVector<msg_info> rows = history(first, kRows);
        nextNewer_ = bareNewer_ = rows.last().msg + 1;
        nextOlder_ = bareOlder_ = first - 1;
        bareModel_.Reset(textsOf(rows));
        view_->Model()->InsertMessages(0, std::move(rows));
        merger_ = std::make_unique<MsgPageMerger>(view_->Model());
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        view_->doItemsLayout();
        view_->scrollToBottom();
        canvas_ = QImage(view_->viewport()->size(), QImage::Format_RGB32);
        paintViewport(*view_, canvas_);

        bare_ = std::make_unique<QListView>();
        bare_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        bare_->setWordWrap(true);
        bare_->setModel(&bareModel_);
        bare_->resize(800, 1000);
        bare_->show();
        QVERIFY(QTest::qWaitForWindowExposed(bare_.get()));
        bare_->doItemsLayout();
        bare_->scrollToBottom();
        bareCanvas_ = QImage(bare_->viewport()->size(), QImage::Format_RGB32);
        paintViewport(*bare_, bareCanvas_);
        qInfo("%d rows; load average %s", view_->Model()->rowCount(), qPrintable(loadAverage()));
    }

    void mergeNewerPage()
    {
        PairedRuns runs(QStringLiteral("chat merge: 20 newer messages merged into 100,000 rows"));
        runs.Run(
            kRuns,
            [this] {
                const QVector<msg_info> page = newerPage();
                QSet<qint64> arrived;
                msg_info newest;
                const double ms
                    = PairedRuns::TimeMs([&] { merger_->MergeNewerPage(page, &newest, &arrived); });
                if (newest.msg != page.last().msg
                    || arrived.size() != 19) // the own one found its sending row
                    qFatal("the newer page was not merged");
                return ms;
            },
            [this] {
                const QVector<QString> page = bareNewerPage();
                return PairedRuns::TimeMs([&] { bareMergeNewer(page); });
            });
        runs.Report();
        QVERIFY(view_->Model()->LastRowMessage()->type != MsgKind::SendingText);
    }

    void mergeOlderPage()
    {
        PairedRuns runs(QStringLiteral("chat merge: 20 older messages merged above 100,000 rows"));
        runs.Run(
            kRuns,
            [this] {
                const QVector<msg_info> page = olderPage();
                int inserted = 0;
                const double ms = PairedRuns::TimeMs([&] { inserted = merger_->MergeOlderPage(page, 20); });
                if (inserted < 20)
                    qFatal("the older page was not merged");
                return ms;
            },
            [this] {
                const QVector<QString> page = bareOlderPage();
                return PairedRuns::TimeMs([&] { bareModel_.Insert(0, page); });
            });
        runs.Report();
    }

    // The merge as the window runs it: then every row laid out again and
    // the screen at the bottom painted.
    void mergeRelayoutAndPaint()
    {
        PairedRuns runs(
            QStringLiteral("chat merge: 20 newer merged, every row laid out, one screen painted"));
        runs.Run(
            kRuns,
            [this] {
                const QVector<msg_info> page = newerPage();
                QSet<qint64> arrived;
                return PairedRuns::TimeMs([&] {
                    merger_->MergeNewerPage(page, nullptr, &arrived);
                    view_->doItemsLayout();
                    view_->scrollToBottom();
                    paintViewport(*view_, canvas_);
                });
            },
            [this] {
                const QVector<QString> page = bareNewerPage();
                return PairedRuns::TimeMs([&] {
                    bareMergeNewer(page);
                    bare_->doItemsLayout();
                    bare_->scrollToBottom();
                    paintViewport(*bare_, bareCanvas_);
                });
            });
        runs.Report();
    }

    // Edition 6: each fetched page gets its members' join buttons; the bare
    // twin only parses the same extras texts.
    void videoConferenceButtons()
    {
        AppConfig* config = AppConfig::instance();
        const int edition = config->customType;
        config->customType = 6;
        ConferenceHeader header;
        HeaderLink::Install(&header, {});
        SessionState::MainWindowValues().currentTeam = kTeam;
        const QVector<msg_info> source = conferencePage(config->MorvServer());
        PairedRuns runs(QStringLiteral("chat merge: join buttons of 50 conference messages (edition 6)"));
        runs.Run(
            kRuns,
            [&source] {
                QVector<msg_info> page = source;
                const double ms = PairedRuns::TimeMs([&] { MorvTalkUtil::AddVideoConferenceButtons(page); });
                if (page.first().extras.msgButtons.size() != 1)
                    qFatal("no join button was added");
                return ms;
            },
            [&source] {
                int parsed = 0;
                const double ms = PairedRuns::TimeMs([&] {
                    for (const msg_info& m : source)
                        parsed += QJsonDocument::fromJson(m.extras.json.toUtf8()).isObject() ? 1 : 0;
                });
                if (parsed != source.size())
                    qFatal("the extras were not parsed");
                return ms;
            });
        runs.Report();
        HeaderLink::Install(nullptr, {});
        config->customType = edition;
    }
};

QTEST_MAIN(BenchChatMerge)
#include "bench_chatmerge.moc"
