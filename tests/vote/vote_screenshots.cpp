// Takes the pictures of the vote windows for docs/screenshots: a vote in
// each mode, the voters of an item, the vote box, the editor and the reminder toast,
// against the demo service in-process, grabbed offscreen.
//   vote_screenshots OUTPUT_FOLDER

#include "VoteTestKit.h"
#include "notify/NotificationCenter.h"
#include "notify/VoteRemindNotifyDlg.h"
#include "vote/NewVoteDlg.h"
#include "vote/VoteBoxDlg.h"
#include "vote/VoteListItemWidget.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

using namespace votekit;

namespace {

// Builds the demo service and one vote window after another, and writes each as a PNG into the
// folder named on the command line. main() starts the service first, since the windows are filled
// from it, and stops it after the last picture. Every window goes through save(), which runs the
// event loop for 300 ms so pending layout and painting finish before the grab. A failed save
// clears a shared flag without ending the run, and that flag decides the exit code.
bool save(QWidget* w, const QString& path)
{
    QTest::qWait(300);
    const bool ok = w->grab().toImage().convertToFormat(QImage::Format_RGB32).save(path, "PNG", 0);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, because its constructor loads the platform plugin;
    // set later it would have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Tested after QApplication has taken Qt's own options out of argv, so argc counts just the
    // program name and what is left.
    if (argc < 2) {
        std::fprintf(stderr, "usage: vote_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QObject owner;
    initVoteApp(&owner);
    DemoVotes demo;
    if (!demo.start())
        return 1;
    bool ok = true;
    const struct
    {
        qint64 vote;
        const char* name;
    } shots[] = { { kOpenOther, "vote-open.png" },
                  { kAnsweredOwn, "vote-answered.png" },
                  { kEndedOwn, "vote-ended.png" },
                  { kMultiOther, "vote-multiple-choice.png" },
                  { kDates, "vote-dates.png" } };
    for (const auto& shot : shots) {
        QPointer<VoteWidget> w;
        // The old flag stands last in the chain: after a failure the next windows are still opened
        // and saved, yet the result stays false. A vote that does not open skips save(), so no
        // null widget is grabbed.
        ok = openVote(shot.vote, &w) && save(w, out + QLatin1Char('/') + QLatin1String(shot.name)) && ok;
        if (shot.vote == kAnsweredOwn && w) {
            // Who took part, by item.
            QTest::mouseClick(w->PeopleButton(), Qt::LeftButton);
            if (w->PeopleView())
                ok = save(w->PeopleView(), out + QStringLiteral("/vote-participants.png")) && ok;
        }
        delete w.data();
    }
    {
        VoteBoxDlg box(kTeam);
        box.resize(900, 500);
        box.show();
        ok = QTest::qWaitForWindowExposed(&box) && demo.settle() && ok;
        ok = save(&box, out + QStringLiteral("/vote-box.png")) && ok;
    }
    {
        auto* editor = new NewVoteDlg(kTeam);
        editor->show();
        ok = QTest::qWaitForWindowExposed(editor) && ok;
        editor->TitleEdit()->setText(QStringLiteral("Where do we have lunch on Friday?"));
        editor->Row(0)->LineEdit()->setText(QStringLiteral("Noodle bar"));
        editor->Row(1)->LineEdit()->setText(QStringLiteral("Pizza place"));
        ok = save(editor, out + QStringLiteral("/vote-editor.png")) && ok;
        editor->CloseSilently();
        delete editor;
    }
    {
        vote_info v;
        v.voteSeq = kOpenOther;
        v.team = kTeam;
        v.title = QStringLiteral("Next offsite");
        // Seconds since the epoch, one hour from now.
        v.endTime = QDateTime::currentDateTime().addSecs(3600).toSecsSinceEpoch();
        NotificationCenter::instance()->showVoteRemindNotify(v, false, true);
        if (VoteRemindNotifyDlg* toast = NotificationCenter::instance()->voteRemindNotifyDlg(kTeam))
            ok = save(toast, out + QStringLiteral("/vote-reminder.png")) && ok;
    }
    demo.stop();
    return ok ? 0 : 1;
}
