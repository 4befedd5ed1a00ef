#pragma once

#include <QSet>
#include <QVector>

class MsgListModel;
class QDate;
struct msg_info;

// Puts pages of messages from the service into a chat window's rows: date
// lines between days, the "load more" row at the top, and the window's own
// sending rows below every server row. Each page goes in as one insertion,
// so a page costs the same in a long history as in a short one.
class MsgPageMerger
{
public:
    explicit MsgPageMerger(MsgListModel* model) : model_(model) { }

    // Message rows: Text, File and Deleted.
    static bool IsMessageRow(int kind);
    // Sending, uploading and failed rows, which stay below the server rows.
    static bool IsPendingRow(int kind);

    // A negative position: just below the last row that is not pending.
    // The inserted position plus one, or -1.
    int InsertMessageRow(const msg_info& row, int position);
    // A notice, date or read-marker row; an empty text inserts nothing.
    int InsertLineRow(int kind, const QString& text, int position);
    // The bottom-most sending or uploading row of that (non-zero) key.
    bool RemovePendingRow(qint64 key);
    // The bottom-most sending or uploading row of that (non-zero) key
    // becomes a failed row; nothing else is touched.
    bool MarkRowFailed(qint64 key);
    // The bottom-most sending or uploading row of oldKey takes newKey.
    bool RekeyPendingRow(qint64 oldKey, qint64 newKey);

    // The latest page (newest first), or a newer page (oldest first). Rows
    // not newer than the list's newest server row are skipped; newest takes
    // the newest message row seen; ids merged without a pending row of
    // their own go to arrived.
    void MergeFirstPage(const QVector<msg_info>& page, int requested, msg_info* newest, QSet<qint64>* arrived);
    void MergeNewerPage(const QVector<msg_info>& page, msg_info* newest, QSet<qint64>* arrived);
    // An older page (newest first). Returns the number of rows put above
    // the old top (dates and messages, not the "load more" row).
    int MergeOlderPage(const QVector<msg_info>& page, int requested);

    // Places "You've read this far." above the first unread message when
    // more than 10 are unread. The marker's position plus one, -1 without a
    // marker; *found tells whether the first unread row is in the list.
    int InsertReadMarker(qint64 firstUnread, int unreadCount, bool* found);

    static QString DateText(const QDate& date);
    static QDate LocalDate(qint64 seconds);

private:
    void mergeForward(const QVector<msg_info>& page, bool newestFirst, msg_info* newest, QSet<qint64>* arrived);
    int appendPosition() const;
    int pendingRowOf(qint64 key) const;

    MsgListModel* model_;
};
