#pragma once

#include "api/records/feed_group_records.h"

#include <QListWidget>
#include <QPixmap>
#include <QVector>

#include <memory>

class Zentroapi;
class get_feedgroups_Ret;
class get_thumb_file_Ret;

// The storage window's group-feed picker: the team's group feeds (the
// header's list for the team the main window shows, else one request at the
// first show), each with its round cover, its name and a star for a
// favourite; the covers of the rows in view are fetched once scrolling rested.
class StorageFeedGroupListWidget : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int kCoverSize = 720;

    explicit StorageFeedGroupListWidget(QWidget* parent = nullptr);
    ~StorageFeedGroupListWidget() override;

    // Appends the groups that have a team and an id; the preselected one is selected.
    void SetFeedGroups(const QVector<feedgroups_info>& groups);
    // The first selected row's name; empty without one.
    QString SelectedGroupName() const;
    const QPixmap& DefaultCover() const { return defaultCover_; }
    const QPixmap& FavouriteIcon() const { return favouriteIcon_; }
    // The cache key of a group's cover; empty without a cover.
    static QString CoverKey(const feedgroups_info& group);

    quint64 teamId = 0;
    quint64 groupId = 0;

signals:
    void sig_scrollStop(QModelIndex first, QModelIndex last);

public slots:
    void UpdateThumbnail(QModelIndex firstIndex, QModelIndex lastIndex);

protected:
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void StartScrollTimer();
    bool KeepsCurrentRow(QMouseEvent* event) const;
    static void OnFeedGroupsLoaded(void* self, get_feedgroups_Ret* reply);
    static void OnThumbLoaded(void* self, get_thumb_file_Ret* reply);

    bool loadOnShow_ = true;
    int scrollTimer_ = 0;
    QPixmap defaultCover_;
    QPixmap favouriteIcon_;
    std::unique_ptr<Zentroapi> api_;
};
