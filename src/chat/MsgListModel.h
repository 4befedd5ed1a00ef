#pragma once

#include "api/records/chat_records.h"

#include <QAbstractListModel>
#include <QHash>
#include <QVector>

struct MsgRowGeometry;

// The rows of a chat message list, oldest at the top: one msg_info per row.
// It never sorts or merges; its callers say where rows go. Lookups by
// message id go through an index, so they stay cheap on long histories.
//
// Pointers from MessageAt and FindMessage stay valid until their row is
// removed. A writable pointer may be used to change the record (nothing is
// emitted; the caller relayouts or repaints); the index notices a changed
// message id at the next lookup.
class MsgListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum { MsgInfoRole = Qt::UserRole + 1 };

    explicit MsgListModel(QObject* parent = nullptr);
    ~MsgListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // row < 0 or past the end: at the end.
    QModelIndex InsertMessage(int row, const msg_info& message);
    QModelIndex AppendMessage(const msg_info& message);
    // A page of rows in one insertion (one announcement to the views); the
    // records are moved in. Returns the index of the first new row.
    QModelIndex InsertMessages(int row, QVector<msg_info>&& messages);
    bool RemoveRowAt(int row);
    bool RemoveAllRows();

    msg_info* MessageAt(const QModelIndex& index);
    const msg_info* MessageAt(const QModelIndex& index) const;
    const msg_info* MessageAtRow(int row) const;
    // The first row from the top with that id; null for id 0.
    msg_info* FindMessage(qint64 msg);
    const msg_info* FindMessage(qint64 msg) const;
    QModelIndex IndexOfMessage(qint64 msg) const;
    int RowOf(const msg_info* message) const;
    // Text, File or Deleted; with notices also Invite and Exit.
    const msg_info* FirstMessage(bool withNotices) const;
    const msg_info* LastMessage(bool withNotices) const;
    const msg_info* LastRowMessage() const;

    // The list painter's kept layout of the row, which lives and goes with
    // it; null for an invalid index. LayoutOf takes a record this model (or
    // another MsgListModel) handed out.
    MsgRowGeometry* RowLayout(const QModelIndex& index) const;
    static MsgRowGeometry& LayoutOf(const msg_info& rowRecord);
    // Every row's kept layout goes back to unmeasured.
    void ForgetRowLayouts() const;
    int MeasuredRowCount() const;

    // The copy texts; no model state is used.
    static QString TextMessageLine(const msg_info& message);
    static QString FileMessageLine(const msg_info& message);
    // What follows a name in the invite and exit notices; empty where the language has nothing.
    static QString NameSuffix();
    static QString InviteNoticeText(const msg_info& message);
    static QString ExitNoticeText(const msg_info& message);
    static QString DeletedMessageLine(const msg_info& message);
    static QString DeletedMessageText();
    static QString DeletedVoteText();
    // The copy text of a row of any kind (empty for kinds without one).
    static QString CopyText(const msg_info& message);

private:
    struct Row;

    Row* rowAt(int row) const;
    void renumber() const;
    void forget(Row* row);
    void indexRow(Row* row);
    void markWritable(Row* row) const;
    // Brings the id index up to date for rows handed out writable.
    void refreshIndex(bool fullCheck) const;
    Row* findRow(qint64 msg) const;

    QVector<Row*> rows_;
    mutable QMultiHash<qint64, Row*> byId_;
    mutable QVector<Row*> touched_; // handed out writable since the index was refreshed
    mutable bool writableSinceCheck_ = false;
    mutable int numberedUpTo_ = 0; // rows below this hold their row number
};
