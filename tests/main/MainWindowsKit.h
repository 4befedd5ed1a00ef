#pragma once

// The main windows of the demo account brought up as a user opens them,
// for the tests and the pictures of the texts: the demo service in-process
// (screenshots::DemoSetup), the demo account signed in once.

#include "../login/ScreenshotHelpers.h"
#include "Settle.h"
#include "ShownToolTip.h"
#include "chat/ChattingDlg.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "chat/chat_start_param.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "note/NoteBoxDlg.h"
#include "prefs/MCPage.h"
#include "prefs/MainConfigDlg.h"
#include "schedule/ScheduleDlg.h"
#include "storage/StorageFileView.h"
#include "todo/TodoBox.h"
#include "vote/VoteBoxDlg.h"
#include "widgets/QSkinButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolTip>

#include <functional>

namespace mainwindows {

// The demo team and Mina Park, whose room with the demo account has
// messages of several days.
constexpr qint64 kTeam = 1;
constexpr qint64 kMina = 1002;

inline bool signedIn()
{
    return MainWindow::SignedIn() || screenshots::signInDemo([] {
               return HeadWidget::instance()->Form().makeGroupWidget_->isVisible();
           });
}

// The shown top-level window of the class, once there is one and its first
// pages are in; null when none showed (or it went meanwhile).
template<class Window> Window* shownWindow()
{
    QPointer<Window> found;
    screenshots::waitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
                found = window;
        }
        return found != nullptr;
    });
    if (found)
        testkit::waitClientQuiet();
    return found.data();
}

inline QMenu* openHeaderMenu()
{
    HeadWidget* head = HeadWidget::instance();
    QTest::mouseClick(head->Form().menuButton_, Qt::LeftButton);
    QMenu* menu = head->MainMenu();
    return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

inline ChattingDlg* openChat()
{
    StartChattingWithUsers(kTeam, { kMina }, chat_start_param());
    QPointer<ChattingDlg> chat = shownWindow<ChattingDlg>();
    if (chat)
        screenshots::waitFor([&] { return !chat || chat->ListView()->Model()->rowCount() > 3; });
    return chat.data();
}

inline MainConfigDlg* openSettings()
{
    HeadWidget::instance()->OnOptionAction();
    return shownWindow<MainConfigDlg>();
}

// The settings' tab buttons, each with the page it shows.
inline QList<QAbstractButton*> settingsTabs(MainConfigDlg* settings)
{
    QList<QAbstractButton*> tabs;
    for (QAbstractButton* tab : settings->findChildren<QAbstractButton*>()) {
        if (settings->Page(tab))
            tabs << tab;
    }
    return tabs;
}

inline NoteBoxDlg* openNoteBox()
{
    HeadWidget::instance()->OnNoteAction();
    return shownWindow<NoteBoxDlg>();
}

inline ScheduleDlg* openCalendarWeek()
{
    HeadWidget::instance()->OnScheduleAction();
    QPointer<ScheduleDlg> calendar = shownWindow<ScheduleDlg>();
    if (calendar) {
        if (auto* week = calendar->findChild<QSkinButton*>(QStringLiteral("weeklyButton_")))
            QTest::mouseClick(week, Qt::LeftButton);
        // The week's schedules in.
        testkit::waitClientQuiet();
    }
    return calendar.data();
}

inline VoteBoxDlg* openVoteBox()
{
    HeadWidget::instance()->OnVoteAction();
    return shownWindow<VoteBoxDlg>();
}

inline TodoBox* openTodoBox()
{
    HeadWidget::instance()->OnTodoAction();
    return shownWindow<TodoBox>();
}

inline StorageFileView* openFileBox()
{
    HeadWidget::instance()->OnCollectAction();
    return shownWindow<StorageFileView>();
}

// Each tool tip of the window's shown widgets as a pause of the mouse shows
// it, handed over as a picture; the number of tips that showed.
inline int forEachToolTip(QWidget* window, const std::function<void(QWidget*, const QImage&)>& look)
{
    int shown = 0;
    // Held as guarded pointers: the event loop may delete a child of the
    // window, or the tip itself once it hides, between one step and the next.
    QList<QPointer<QWidget>> widgets;
    for (QWidget* widget : window->findChildren<QWidget*>())
        widgets << widget;
    for (const QPointer<QWidget>& widget : qAsConst(widgets)) {
        if (!widget || widget->toolTip().isEmpty() || !widget->isVisibleTo(window))
            continue;
        const QPoint at = widget->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
        QPointer<QWidget> tip;
        if (!screenshots::waitFor([&] { return (tip = testkit::shownToolTip()) != nullptr; }, 1000))
            continue;
        // Painted once at its final size before it is looked at.
        screenshots::waitFor([&] { return !tip || (tip->isVisible() && !tip->size().isEmpty()); }, 1000);
        if (!tip || !widget)
            continue;
        ++shown;
        look(widget, tip->grab().toImage().convertToFormat(QImage::Format_RGB32));
        QToolTip::hideText();
        screenshots::waitFor([] { return testkit::shownToolTip() == nullptr; }, 1000);
    }
    return shown;
}

} // namespace mainwindows
