// The note box's list on 2,000 notes: one screen of rows painted, and 20
// newer notes put in at the top with the rows in view kept where they are,
// each against a share of a 16 ms frame; and the note viewer filled with a
// note to 10,000 recipients (its rows, read count and tool tips) from the
// reply's bytes, beside a bare QJsonDocument parse of the same bytes.

#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/note_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "note/NoteListItem.h"
#include "note/NoteListWidget.h"
#include "note/NoteWidget.h"
#include "org/TeamPool.h"

#include "PairedRuns.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// Also the highest id after fill(), since the first notes run from 2,000 down to 1.
constexpr int kRows = 2000;
constexpr int kRecipients = 10000;
constexpr double kFrameMs = 16.0;

// A higher id is a later note, by a minute each. Every third id is unread (id 3 has read time 0),
// and the file count goes through 0 to 3.
notes_info entry(qint64 id)
{
    notes_info n;
    n.team = 1;
    n.note = id;
    n.user = 1000 + id % 40;
    note_user_info to;
    to.user = 1001;
    n.to = { to };
    n.title = QStringLiteral("Weekly report %1 of the desktop team").arg(id);
    n.created = 1700000000 + id * 60;
    n.readtime = id % 3 ? 1700000500 : 0;
    n.filecount = id % 4;
    return n;
}

// Ids count down from the newest: entries(2020, 20, false) gives 2020 to 2001, and with
// oldestFirst the same notes from 2001 to 2020.
QVector<notes_info> entries(qint64 newest, int count, bool oldestFirst)
{
    QVector<notes_info> list;
    for (int i = 0; i < count; ++i)
        list << entry(newest - i);
    if (oldestFirst)
        std::reverse(list.begin(), list.end());
    return list;
}

QByteArray bigNote()
{
    QJsonArray to, cc, bcc;
    for (int i = 0; i < kRecipients; ++i) {
        // Of every ten recipients seven go to "to", two to "cc" and one to "bcc", in all 7,000,
        // 2,000 and 1,000. Every third has not read the note. Recipient 7 lands in "cc" with read
        // time 1700000107, recipient 9 in "bcc" with 0.
        QJsonObject o { { "user", 20000 + i }, { "readtime", i % 3 ? 1700000100 + i : 0 } };
        (i % 10 < 7 ? to : i % 10 < 9 ? cc : bcc).append(o);
    }
    return QJsonDocument(QJsonObject { { "team", 1 },
                                       { "note", 4242 },
                                       { "user", 1002 },
                                       { "to", to },
                                       { "cc", cc },
                                       { "bcc", bcc },
                                       { "type", 1 },
                                       { "title", "All hands" },
                                       { "content", "Agenda at https://zentro.example/agenda" },
                                       { "created", 1700000000 } })
        .toJson(QJsonDocument::Compact);
}

class BenchHeader : public HeaderLink
{
public:
    // The same id that bigNote puts under "user".
    qint64 MyUserId() const override { return 1002; }
};

} // namespace

// The list is built once and shared; each list test calls fill() first, because prependNewer
// leaves it longer than it found it.
class BenchNoteBox : public QObject
{
    Q_OBJECT
    BenchHeader header_;
    std::unique_ptr<NoteListWidget> list_;
    // The highest id in the list, from which prependNewer numbers its next notes so that no id
    // comes twice.
    qint64 newest_ = kRows;

    void fill()
    {
        list_->clear();
        list_->AppendNotes(entries(kRows, kRows, false));
        newest_ = kRows;
        // Row 500 at the top leaves rows above and below the view, so notes put in above really
        // have a position to keep. The events are processed so that the scroll has settled before
        // a test reads the bar.
        list_->scrollToItem(list_->ItemAt(500), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // Scale and text size are fixed before the list is built, so the figures and the row
        // height that prependNewer counts on do not follow the machine's settings.
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        // Every widget gets the same header. It is a member declared before list_, so it is still
        // there when the list is destroyed.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        team_info team;
        team.index = 1;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
        // Users 1000 to 1049 cover every sender and recipient that entry() names; the loop after
        // it adds the 10,000 recipients of bigNote under the same ids from 20000.
        for (int i = 0; i < 50; ++i) {
            user_info u;
            u.index = 1000 + i;
            u.teamIndex = 1;
            u.name = QStringLiteral("Colleague %1").arg(i);
            TeamPool::instance()->AddUser(u);
        }
        for (int i = 0; i < kRecipients; ++i) {
            user_info u;
            u.index = 20000 + i;
            u.teamIndex = 1;
            u.name = QStringLiteral("Member %1").arg(i);
            TeamPool::instance()->AddUser(u);
        }
        list_ = std::make_unique<NoteListWidget>();
        // prependNewer compares the scroll bar's value in pixels, which holds only in this mode.
        list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        list_->SetupColumns(new QHeaderView(Qt::Horizontal));
        list_->resize(800, 600);
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
        fill();
    }

    void paintScreen()
    {
        fill();
        QVector<double> times;
        for (int i = 0; i < 200; ++i)
            times << PairedRuns::TimeMs([this] { list_->viewport()->repaint(); });
        // Sorted to take the middle one: entry 100 of 200, held against 4 ms.
        std::sort(times.begin(), times.end());
        PairedRuns::ReportAgainstBudget(QStringLiteral("note box: one screen of 2,000 rows painted"),
                                        times.at(times.size() / 2), kFrameMs / 4, QStringLiteral("ms"),
                                        QStringLiteral("a quarter of a 16 ms frame"), times.size());
    }

    void prependNewer()
    {
        fill();
        QVector<double> times;
        for (int i = 0; i < 100; ++i) {
            // The first round makes ids 2001 to 2020. Even rounds pass them oldest first and odd
            // ones newest first, so both orders are timed and checked. The list is not refilled
            // between rounds and grows from 2,000 to 4,000 notes.
            const QVector<notes_info> newer = entries(newest_ + 20, 20, i % 2 == 0);
            newest_ += 20;
            const int value = list_->verticalScrollBar()->value();
            times << PairedRuns::TimeMs([&] { list_->PrependNotes(newer); });
            // Twenty rows of 60 pixels go in above, so the bar has to move by exactly 1,200 for
            // the same rows to stay in view. The check is outside the clock.
            QVERIFY2(list_->verticalScrollBar()->value() == value + 20 * 60,
                     qPrintable(QStringLiteral("%1 -> %2 of %3").arg(value).arg(list_->verticalScrollBar()->value()).arg(list_->verticalScrollBar()->maximum())));
        }
        std::sort(times.begin(), times.end());
        PairedRuns::ReportAgainstBudget(QStringLiteral("note box: 20 newer notes on 2,000, the view kept"),
                                        times.at(times.size() / 2), kFrameMs / 3, QStringLiteral("ms"),
                                        QStringLiteral("a third of a 16 ms frame"), times.size());
    }

    void viewerOfTenThousand()
    {
        const QByteArray body = bigNote();
        NoteWidget viewer;
        viewer.resize(550, 550);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        PairedRuns runs(QStringLiteral("note viewer: a note to 10,000 recipients filled from its reply"),
                        QStringLiteral("within 2x the bare parse"));
        int read = 0;
        runs.Run(
            20,
            [&] {
                // Timed together: reading the bytes into a new record, filling the viewer and
                // counting the readers. The viewer is the same in all runs, so each fill also
                // replaces the one before.
                return PairedRuns::TimeMs([&] {
                    get_note_Ret record;
                    ParseAcceptedBody<&Zentroapi::get_note_finished>(body, &record);
                    viewer.SetLoadedNote(record.note);
                    read = NoteWidget::ReadCount(record.note);
                });
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    // The twin stops at the parsed document and the size of "to", 7,000 here; it
                    // builds no records and no widgets.
                    const QJsonDocument doc = QJsonDocument::fromJson(body);
                    read = doc.object().value("to").toArray().size();
                });
            });
        QVERIFY(read > 0);
        runs.Report();
    }
};

QTEST_MAIN(BenchNoteBox)
#include "bench_notebox.moc"
