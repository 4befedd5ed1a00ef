#pragma once

#include "api/Zentroapi.h"
#include "notify/NotifyDlg.h"

#include <QDate>
#include <QFont>
#include <QPixmap>
#include <QStringList>

class QSkinButton;

// The toast of a schedule notification (somebody assigned, changed or
// deleted a schedule of the user): the acting user's round photo, the
// message with the schedule's title and the user's name in bold, one detail
// line and the team's name in a box. A left click opens the schedule's
// detail window at its occurrence.
class ScheduleNotifyDlg : public NotifyDlg
{
    Q_OBJECT
public:
    ScheduleNotifyDlg(qint64 teamId, qint64 userId, qint64 scheduleId, const QDate& startDate,
                      const QString& message, const QStringList& boldTexts, const QString& detail);

    qint64 TeamId() const { return teamId; }
    qint64 ScheduleId() const { return scheduleId; }
    QString Message() const { return message; }
    QString Detail() const { return detail; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QSkinButton* xButton_ = nullptr;
    qint64 teamId = 0;
    qint64 userId = 0;
    qint64 scheduleId = 0;
    QDate startDate;
    QString message;
    QStringList boldTexts;
    QString detail;
    QFont messageFont;
    QFont detailFont;
    QPixmap defaultPhoto;
    QPixmap lockPhoto;
    bool clicked = false;
    bool photoPending = true;
    // Its own client, for the photo only.
    Zentroapi api;
};
