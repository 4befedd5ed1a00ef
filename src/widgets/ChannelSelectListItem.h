#pragma once

#include <QListWidgetItem>
#include <QString>

// One row of the room and group-feed picker list.
class ChannelSelectListItem : public QListWidgetItem
{
public:
    enum Kind { GroupFeed = 0, PersonRoom = 1, GroupRoom = 2, CreateChat = 3 };

    ChannelSelectListItem() = default;
    ~ChannelSelectListItem() override;

    QString ImageUrl() const { return imageUrl_; }
    void SetImageUrl(const QString& url) { imageUrl_ = url; }
    QString Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    // The group feed's id (kind 0) or the room's (kinds 1 and 2); 0 for "Create chat".
    qint64 Id() const { return id_; }
    void SetId(qint64 id) { id_ = id; }
    // A room the user has left: drawn greyed.
    bool IsInactive() const { return inactive_; }
    void SetInactive(bool inactive) { inactive_ = inactive; }
    int Kind() const { return kind_; }
    void SetKind(int kind) { kind_ = kind; }

private:
    QString imageUrl_;
    QString name_;
    qint64 id_ = 0;
    bool inactive_ = false;
    int kind_ = PersonRoom;
};
