#pragma once

#include "api/records/schedule_records.h"

#include <QString>
#include <QTreeWidget>
#include <QVector>

class QHeaderView;
class ScheduleSearchTreeWidgetItem;

// The schedules a search found, by date, title and owner; a grey text
// stands in the middle while there are none.
class ScheduleSearchTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ScheduleSearchTreeWidget(QWidget* parent = nullptr);

    void SetupHeader(QHeaderView* header);
    void SetTeamId(qint64 team) { team_ = team; }
    qint64 TeamId() const { return team_; }
    void SetSearchWord(const QString& word) { word_ = word; }
    QString SearchWord() const { return word_; }
    void SetEmptyText(const QString& text);
    QString EmptyText() const { return emptyText_; }
    void AddSchedules(const QVector<schedule_info>& schedules);
    // Scrolls the row whose start lies nearest to now into the middle.
    void ScrollToNearestSchedule();
    // The row that scrolling to the nearest would show; -1 for none.
    int NearestRow(const QDateTime& now) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ScheduleSearchTreeWidgetItem* CreateItem(const schedule_info& schedule) const;

    bool shown_ = false;
    qint64 team_ = 0;
    QString word_;
    QString emptyText_;
};
