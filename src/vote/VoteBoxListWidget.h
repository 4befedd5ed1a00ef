#pragma once

#include "api/records/vote_records.h"

#include <QHeaderView>
#include <QSet>
#include <QTreeWidget>
#include <QVector>

class QSkinHeaderView;
class VoteBoxListItem;

// The table of votes of the vote box and the vote search: title, creation
// and end time, status and participation. Rows go in and out without moving
// the rows in view, and once the user has scrolled past the first fifth the
// list asks for the next page (sig_scrollEnd).
class VoteBoxListWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit VoteBoxListWidget(QWidget* parent = nullptr);

    void InitHeader();
    QSkinHeaderView* SkinHeader() const;
    void AppendVotes(const QVector<vote_box_info>& votes);
    void InsertVotes(int index, const QVector<vote_box_info>& votes);
    void RemoveVote(qint64 voteSeq);
    void RemoveVotes(const QSet<qint64>& votes);
    int IndexOfVote(qint64 voteSeq) const;
    qint64 FirstVoteSeq() const;
    qint64 LastVoteSeq() const;
    VoteBoxListItem* Row(int index) const;
    // Key 0 creation time, 1 end time; order 0 ascending, 1 descending.
    void ShowSortState(int key, int order);
    void SetSortIndicator(int column, int state);
    QString SearchKeyword() const { return searchKeyword; }
    void SetSearchKeyword(const QString& keyword) { searchKeyword = keyword; }

signals:
    void sig_scrollEnd();

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void StartScrollTimer();
    void FitLastColumn();
    int FirstVisibleRow() const;

    bool firstShow = true;
    int scrollTimerId = 0;
    QString searchKeyword;
    QVector<int> columnWidths;
    QVector<QHeaderView::ResizeMode> columnResizeModes;
};
