#pragma once

#include <QVector>
#include <QWidget>

class QLineEdit;

// The group-feed list of the current team, with its filter field.
class GroupListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GroupListWidget(QWidget* parent = nullptr);

    // Empties the list and asks for the current team's groups, selecting
    // the group afterwards (0 = none).
    void RequestGroups(qint64 selectGroup = 0);
    int RequestCount() const { return requestCount_; }
    // Whether the list holds the group; a kind of -1 matches any kind.
    bool ContainsGroup(qint64 group, int kind = -1) const;
    void SetGroups(const QVector<qint64>& joined);
    qint64 SelectedGroupId() const { return selected_; }
    // Selects the group; 0 clears the selection.
    void SelectGroup(qint64 group);
    void RemoveGroup(qint64 group);
    bool HasSelectedGroup() const { return selected_ != 0; }

    QLineEdit* FilterEdit() const { return filterEdit_; }
    // Empties the filter and shows every group again.
    void ClearFilter();

private:
    QLineEdit* filterEdit_ = nullptr;
    QVector<qint64> joined_;
    qint64 selected_ = 0;
    int requestCount_ = 0;
};
