#pragma once

#include "api/records/org_records.h"

#include <QModelIndex>
#include <QPoint>
#include <QTreeWidget>
#include <QVector>

// The result list of the colleague detail search: one flat row per record
// received (filtered records take hidden rows, so the row count is the
// offset of the next page), six columns, a photo with presence in the
// first. Half a second after scrolling or a resize it reports the visible
// rows and, at the bottom, the end of the list.
class ColleagueSearchTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ColleagueSearchTree(QWidget* parent = nullptr);
    ~ColleagueSearchTree() override;

    void SetHeader(const QVector<int>& widths);
    void GetColumnWidths(QVector<int>& widths) const;
    void AddDepartmentRow(const department_info& department);
    void AddUserRow(const user_info& user);
    void AddHiddenRow();
    QTreeWidgetItem* SelectedItem() const;
    void SetNoResults(bool none);
    void StartScrollTimer();

    // The last reply added no visible row.
    bool noResults = false;
    int scrollTimerId = 0;

    static constexpr int ScrollStopDelayMs = 500;

signals:
    void sig_keyEnter(QTreeWidgetItem* item);
    void sig_scrollStop(QModelIndex first, QModelIndex last);
    void sig_scrollEnd();
    void sig_contextMenu(QPoint globalPos);

protected:
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
};
