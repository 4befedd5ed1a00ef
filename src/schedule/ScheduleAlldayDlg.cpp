/*
 * Builds a small dialog with a date bar over a list of all-day schedules. The caller fills it
 * through the two setters: the day goes to the label and to the list, and the schedules become
 * rows of the list. Either setter may come first, because the list reads its day only when a row
 * is clicked.
 */
#include "schedule/ScheduleAlldayDlg.h"

#include "common/DateTexts.h"
#include "schedule/ScheduleAlldayListWidget.h"

#include <QLabel>
#include <QVBoxLayout>

ScheduleAlldayDlg::ScheduleAlldayDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ScheduleAlldayDlg"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("AlldaySchedule"));
    resize(315, 509);
    setMinimumWidth(315);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("topWidget_"));
    top->setFixedHeight(50);
    // The selector names this widget, so its borders do not spread to the label inside.
    top->setStyleSheet(QStringLiteral("QWidget#topWidget_ { background-color: white; "
                                      "border-top: 1px solid rgb(217, 217, 217); "
                                      "border-bottom: 1px solid rgb(217, 217, 217); }"));
    top->setAttribute(Qt::WA_StyledBackground, true);
    auto* topLayout = new QVBoxLayout(top);
    dateLabel_ = new QLabel(top);
    dateLabel_->setObjectName(QStringLiteral("dateLabel_"));
    QFont bold = dateLabel_->font();
    bold.setWeight(75);
    dateLabel_->setFont(bold);
    topLayout->addWidget(dateLabel_);
    list_ = new ScheduleAlldayListWidget(this);
    list_->setObjectName(QStringLiteral("alldayListWidget_"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    layout->addWidget(top);
    layout->addWidget(list_);
}

void ScheduleAlldayDlg::SetDate(const QDate& day)
{
    day_ = day;
    dateLabel_->setText(WeekdayDateText(day));
    // The list needs the day too: a click passes it on with the schedule's ids.
    list_->SetDate(day);
}

void ScheduleAlldayDlg::SetSchedules(const QVector<schedule_info>& schedules)
{
    schedules_ = schedules;
    list_->AddSchedules(schedules);
}
