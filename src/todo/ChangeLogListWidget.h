#pragma once

#include "api/Zentroapi.h"
#include "api/records/todo_records.h"
#include "widgets/ResizeLayoutGuard.h"
#include "widgets/ScrollListWidget.h"

#include <QMap>
#include <QPointer>

class ChangeLogCommentEditor;
class ChangeLogListItem;
class QDialog;
class delete_todo_changelog_Ret;

// The change log of a to-do, one row per entry; the signed-in user's own
// comments are changed and deleted here, a description change opens its
// text in a viewer of its own.
class ChangeLogListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit ChangeLogListWidget(QWidget* parent = nullptr);
    ~ChangeLogListWidget() override;

    void SetTeam(qint64 team) { team_ = team; }
    qint64 Team() const { return team_; }
    void AppendEntry(const todo_changelog_info& entry);
    // Older entries go on top, the view staying on the rows it shows.
    void InsertOlderEntries(const QVector<todo_changelog_info>& entries);
    qint64 FirstEntryId() const;
    void RemoveEntry(qint64 entry);
    ChangeLogListItem* Row(int index) const;
    ChangeLogListItem* FindRow(qint64 entry) const;
    QDialog* Viewer(qint64 entry) const;
    // A click at a point of the viewport on the row.
    void ClickAt(QListWidgetItem* item, const QPoint& viewportPos);
    // Changes one of the user's own comments in a modal editor.
    void EditComment(qint64 entry);
    // That editor while it runs, or null.
    QDialog* CommentEditor() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnItemClicked(QListWidgetItem* item);
    void DeleteComment(qint64 entry);
    void ShowDescription(ChangeLogListItem* row);
    static void OnDeleted(void* userData, delete_todo_changelog_Ret* record);

    qint64 team_ = 0;
    QMap<qint64, QPointer<QDialog>> viewers_; // by entry id, which outlives a reload of the row
    Zentroapi api_;
    ResizeLayoutGuard resizeLayout_;
    QPointer<ChangeLogCommentEditor> commentEditor_;
};
