#pragma once

#include "api/records/notice_records.h"

#include <QListWidgetItem>

// One row of the notification centre's list: a notice held by value, with
// the height its row had at the last width it was laid out for.
class ArimiListItem : public QListWidgetItem
{
public:
    explicit ArimiListItem(const system_notice_info& notice);
    ~ArimiListItem() override;

    const system_notice_info& Notice() const { return notice_; }
    qint64 NoticeId() const { return notice_.notice; }
    QString Title() const { return notice_.title; }
    QString Content() const { return notice_.content; }
    QString CategoryName() const { return notice_.categoryname; }
    qint64 Sender() const { return notice_.sender; }
    QString SenderName() const { return notice_.sendername; }
    qint64 Created() const { return notice_.created; }
    // The link for the server address with this index; empty outside its links.
    QString Link(int index) const;
    bool IsRead() const { return notice_.type != 0; }
    bool IsActionNotice() const { return notice_.displaytype != 0; }
    void SetRead() { notice_.type = 1; }
    void SetUnread() { notice_.type = 0; }
    void SetNotice(const system_notice_info& notice);

    // The content as the row shows it, cut once.
    const QString& ShownContent() const { return shownContent_; }
    // The row's height for a text width, laid out once per width.
    bool CachedHeight(int textWidth, int* height) const;
    void SetCachedHeight(int textWidth, int height) const;

private:
    system_notice_info notice_;
    QString shownContent_;
    mutable int cachedWidth_ = -1;
    mutable int cachedHeight_ = 0;
};
