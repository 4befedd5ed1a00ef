#pragma once

#include "notify/PhotoNotifyDlg.h"

#include <QDate>
#include <QFont>
#include <QStringList>

// The toast of a schedule notification (somebody assigned, changed or
// deleted a schedule of the user): the acting user's round photo, the
// message with the schedule's title and the user's name in bold, one detail
// line and the team's name in a box. A left click opens the schedule's
// detail window at its occurrence.
class ScheduleNotifyDlg : public PhotoNotifyDlg
{
    Q_OBJECT
public:
    ScheduleNotifyDlg(qint64 teamId, qint64 userId, qint64 scheduleId, const QDate& startDate,
                      const QString& message, const QStringList& boldTexts, const QString& detail);

    qint64 ScheduleId() const { return scheduleId; }
    QString Message() const { return message; }
    QString Detail() const { return detail; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void PaintContents(QPainter* painter) override;

private:
    const qint64 scheduleId;
    const QDate startDate;
    const QString message;
    const QStringList boldTexts;
    const QString detail;
    QFont messageFont;
    QFont detailFont;
};
