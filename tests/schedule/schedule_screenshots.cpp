// Takes the pictures of the calendar for docs/screenshots: the demo account
// signed in against the demo service in-process, the header's calendar of
// its team by month and by week, the editor from the add button and a
// schedule's detail window. Grabbed offscreen.
//   schedule_screenshots OUTPUT_FOLDER

#include "../login/ScreenshotHelpers.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "schedule/NewScheduleDlg.h"
#include "schedule/ScheduleDetailDlg.h"
#include "schedule/ScheduleDlg.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinComboBox.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace screenshots;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    QDir out;
    if (!outputFolder(argc, argv, "schedule_screenshots OUTPUT_FOLDER", &out))
        return 2;
    DemoSetup setup;
    if (!setup.start())
        return 1;
    MainWindow* window = MainWindow::instance();
    HeadWidget* head = HeadWidget::instance();
    signIn(kDemoAccount, kDemoPassword);
    int failures = 0;
    failures += !waitFor(
        [&] { return window->isVisible() && head->MyUserId() != 0 && MainWindow::CurrentTeamId() != 0; });

    head->ShowScheduleDlg(MainWindow::CurrentTeamId());
    ScheduleDlg* calendar = head->GetScheduleDlg();
    failures += !calendar;
    if (!calendar)
        return 1;
    // The demo's schedules lie in December 2026.
    calendar->SetCurrentDate(QDate(2026, 12, 19));
    calendar->SetViewMode(ScheduleDlg::Monthly, false);
    failures += !waitFor([&] { return !calendar->DaySchedules().isEmpty(); });
    QTest::qWait(600); // the month's layout waits 300 ms after the last change
    failures += !save(calendar, out.filePath(QStringLiteral("schedule-month.png")));

    QTest::mouseClick(calendar->findChild<QPushButton*>(QStringLiteral("weeklyButton_")), Qt::LeftButton);
    failures += !waitFor([&] { return calendar->ViewMode() == ScheduleDlg::Weekly; });
    QTest::qWait(600);
    failures += !save(calendar, out.filePath(QStringLiteral("schedule-week.png")));

    QTest::mouseClick(calendar->AddButton(), Qt::LeftButton);
    NewScheduleDlg* editor = calendar->ScheduleEditor();
    failures += !editor;
    if (editor) {
        editor->findChild<QLineEdit*>(QStringLiteral("titleLineEdit_"))
            ->setText(QStringLiteral("Design review"));
        editor->RepeatChoice()->setCurrentIndex(NewScheduleDlg::Weekly);
        QTest::qWait(300);
        failures += !save(editor, out.filePath(QStringLiteral("schedule-editor.png")));
        editor->close();
    }

    head->ShowScheduleDetail(MainWindow::CurrentTeamId(), 7001, QDate(2026, 12, 14));
    ScheduleDetailDlg* detail = head->FindScheduleDetail(7001);
    failures += !detail;
    if (detail) {
        failures += !waitFor([&] { return detail->Schedule().scheduleSeq == 7001; });
        QTest::qWait(600);
        failures += !save(detail, out.filePath(QStringLiteral("schedule-detail.png")));
    }
    return failures == 0 ? 0 : 1;
}
