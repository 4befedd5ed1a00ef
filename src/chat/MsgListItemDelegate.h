#pragma once

#include "api/records/chat_records.h"
#include "chat/MsgRowGeometry.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

#include <memory>

class MsgListModel;
class MsgListView;
class QTextDocument;
struct TagRange;

// The painter of the chat message list: the size of every row, where its
// bubble, avatar, name, texts, buttons and marks lie (the rectangles the
// list view hit-tests), and the painting of every kind of row.
//
// Each row's layout is measured once and kept (MsgRowGeometry) until
// something it was measured from changes: the record, the viewport width,
// the text scale, the highlight text, a thumbnail, the names read from the
// organisation cache (checked whenever the row is painted). The documents
// of the rows painted last and the stretched bubble skins are kept too.
class MsgListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MsgListItemDelegate(MsgListView* view);
    ~MsgListItemDelegate() override;

    // Drops the kept layouts of removed rows; the view calls it once.
    void AttachModel(MsgListModel* model);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // ---- geometry, in viewport coordinates; null for an invalid index,
    // a missing model or record, and for parts a row does not have
    QRect BubbleRect(const QModelIndex& index) const;
    QRect ContentRect(const QModelIndex& index, const QRect& bubble = QRect()) const;
    QRect TextRect(const QModelIndex& index) const;
    QSize AnswerBlockSize(const msg_info& message) const;
    QSize VoteBlockSize(const QModelIndex& index, int width) const;
    QSize ExtrasSize(const QModelIndex& index) const;
    QRect ExtrasRect(const QModelIndex& index, const QRect& bubble) const;
    extra_button_info ExtrasButtonAt(const QModelIndex& index, const QPoint& point,
                                     const QRect& extrasRect) const;
    QRect ActionStripRect(const QModelIndex& index, const QRect& bubble) const;
    static void SplitFileActions(const QRect& strip, QRect* left, QRect* right);
    QRect ReplyButtonRect(const QModelIndex& index) const;
    QRect AvatarRect(const QModelIndex& index) const;
    QRect NameRect(const QModelIndex& index) const;
    QRect StateIconRect(const QModelIndex& index) const;
    QRect FileUploadCancelRect(const QModelIndex& index) const;
    QRect ImageUploadCancelRect(const QModelIndex& index) const;
    int MaxBubbleWidth() const;
    static QSize ThumbnailSize(int width, int height);
    static QPixmap NormalizeThumbnail(const QPixmap& pixmap);
    QString UnreadCountText(const msg_info& message) const;
    // The row's text as the painter lays it out (its first head characters
    // and "..." when head >= 0); tagRanges gets its feed tags.
    void FillMessageDocument(QTextDocument* document, const msg_info& message, int width,
                             QVector<TagRange>* tagRanges, int head = -1) const;
    // The row shows only the head of its text, with the strip that opens the
    // whole: the service cut it, or the whole would make the row taller than
    // the list can lay out.
    bool ShowsHead(const QModelIndex& index) const;
    // The laid-out text document of a text-like row (kept, do not change
    // it) and its tags; null for other rows.
    QTextDocument* MessageDocument(const QModelIndex& index, QVector<TagRange>* tagRanges = nullptr) const;

    // ---- the layout cache
    // The kept layout of the row for the current width (measured now when
    // it is missing or out of date); null for an invalid index.
    const MsgRowGeometry* Geometry(const QModelIndex& index) const;
    // A fresh measure of the record for a viewport width, kept nowhere.
    MsgRowGeometry MeasureRow(const msg_info& message, int viewportWidth) const;
    // The row's height at a viewport width, as the list lays it out there
    // (the last row with the list's extra space): the kept layout when it
    // was measured at that width, else a fresh measure; -1 for a row
    // without a record.
    int RowHeightAt(const QModelIndex& index, int viewportWidth) const;
    // A text that is only plain text is measured line by line, without its
    // document; on, every text is measured by its document (the tests
    // compare the two).
    static void MeasureTextsByDocuments(bool on);
    // While deferring, rows whose layout is out of date (another width)
    // answer their old height and wait for MeasureStaleRows, except the
    // rows from first to last, which are measured at once.
    void SetDeferredMeasure(bool defer, int firstExactRow, int lastExactRow);
    // Measures stale rows until the budget runs out; true when none is left.
    bool MeasureStaleRows(int budgetMs);
    int StaleRowCount() const { return staleCount_; }
    // Everything kept is dropped (fonts or scale changed).
    void ClearCache();
    int CachedRowCount() const;

    // ---- state
    void SetReadStatus(const get_messages_status_Ret& status);
    const get_messages_status_Ret& ReadStatus() const { return readStatus_; }
    void SetHighlightText(const QString& text);
    QString HighlightText() const { return highlight_; }

    // ---- the running upload of this painter's window
    // Each window has its own: closing one window, or starting an upload in
    // it, leaves the uploads of the others alone. The row is found again by
    // its persistent index, however many rows went in above it since.
    struct UploadState
    {
        QPersistentModelIndex row;
        bool cancelled = false;
        quint64 sent = 0;
        quint64 total = 0;
    };
    UploadState& Upload() { return upload_; }
    const UploadState& Upload() const { return upload_; }
    // The upload request's progress.
    static void UploadProgress(UploadState& state, const QString& name, qint64 sent, qint64 total,
                               bool* cancel);
    // The same in the request's callback form; data is an UploadState*.
    static void UploadProgressCallback(void* data, QString name, qint64 sent, qint64 total, bool* cancel);

private:
    struct Documents;
    struct Measure;

    const msg_info* recordOf(const QModelIndex& index) const;
    int viewportWidth() const;
    bool isOwn(const msg_info& message) const;
    bool upToDate(const MsgRowGeometry& g, const msg_info& message, int width) const;
    QRect rowRect(const QModelIndex& index) const;
    QRect placed(const QModelIndex& index, QRect MsgRowGeometry::*part) const;
    void measureInto(MsgRowGeometry& g, const msg_info& message, int width) const;
    MsgTextSizes measureTexts(const msg_info& message, int textWidth) const;
    Documents* documentsFor(const msg_info* key, const MsgRowGeometry& g) const;
    void buildDocuments(Documents& docs, const msg_info& message, const MsgRowGeometry& g) const;
    bool namesChanged(const MsgRowGeometry& g) const;
    QString answerTitle(const msg_info& message) const;
    QString senderName(const msg_info& message) const;
    QSize thumbnailSourceSize(const msg_info& message, qint64* key) const;
    void forgetRows(const QModelIndex& parent, int first, int last);
    void forgetAll();
    void forgetQueueAndDocuments();

    // ---- painting
    void paintTextRow(QPainter* p, const QRect& row, const QModelIndex& index, const msg_info& m,
                      const MsgRowGeometry& g) const;
    void paintFileRow(QPainter* p, const QRect& row, const QModelIndex& index, const msg_info& m,
                      const MsgRowGeometry& g) const;
    void paintNoticeRow(QPainter* p, const QRect& row, const QModelIndex& index, const msg_info& m,
                        const MsgRowGeometry& g) const;
    void paintDeletedRow(QPainter* p, const QRect& row, const QModelIndex& index, const msg_info& m,
                         const MsgRowGeometry& g) const;
    void paintLineRow(QPainter* p, const QRect& row, const QModelIndex& index, const msg_info& m) const;
    void paintDateLineRow(QPainter* p, const QRect& row, const QModelIndex& index, const msg_info& m) const;
    void paintLoadMoreRow(QPainter* p, const QRect& row) const;
    void placePagingButton(const QRect& row, const QModelIndex& index) const;
    void paintPendingRow(QPainter* p, const QRect& row, const QModelIndex& index, const msg_info& m,
                         const MsgRowGeometry& g) const;
    void paintUploadRow(QPainter* p, const QRect& row, const msg_info& m, const MsgRowGeometry& g) const;
    void drawBubble(QPainter* p, bool own, const QRect& rect) const;
    void drawAvatar(QPainter* p, const QRect& rect, const msg_info& m) const;
    void drawSenderName(QPainter* p, const QRect& rect, const msg_info& m) const;
    void drawSender(QPainter* p, const QPoint& origin, const msg_info& m, const MsgRowGeometry& g) const;
    void drawMessageText(QPainter* p, const QRect& content, const QModelIndex& index, const msg_info& m,
                         const MsgRowGeometry& g, Documents* docs) const;
    void drawAnswerBlock(QPainter* p, const QRect& content, const msg_info& m, const MsgRowGeometry& g,
                         Documents* docs) const;
    void drawVoteBlock(QPainter* p, const QRect& content, const msg_info& m) const;
    void drawActionStrip(QPainter* p, const QRect& strip, const msg_info& m, bool head) const;
    void drawExtrasButtons(QPainter* p, const QRect& extrasRect, const msg_info& m, const MsgRowGeometry& g,
                           Documents* docs) const;
    void drawSelection(QPainter* p, const QRect& rect, const QModelIndex& index) const;
    void drawTimeAndCount(QPainter* p, const QRect& row, const QRect& bubble, const msg_info& m,
                          bool withCount) const;
    bool drawReplyButton(QPainter* p, const QRect& bubble, const QRect& button, const msg_info& m) const;
    void drawRoundedPixmap(QPainter* p, const QPoint& at, const QPixmap& pixmap, int radius) const;
    void drawFileBox(QPainter* p, const QRect& bubble, const QString& name, const QString& sizeText,
                     const QPixmap& icon, bool own) const;
    void drawUploadProgress(QPainter* p, const QRect& bubble) const;
    // The picture at the size its row shows it, kept.
    QPixmap shownThumbnail(const QPixmap& pixmap, const QSize& size) const;

    MsgListView* view_;
    QPointer<MsgListModel> model_;

    QPixmap loadingImage_;
    QPixmap ownSkin_;
    QPixmap otherSkin_;
    QPixmap defaultProfile_;
    QPixmap fileIcon_;
    QPixmap fileErrorIcon_;
    QPixmap cancelImage_;
    QPixmap sendingIcon_;
    QPixmap failedIcon_;
    QPixmap deletedIcon_;
    QPixmap botLinkIcon_;
    QPixmap replyNormal_;
    QPixmap replyHover_;
    QPixmap replyPressed_;
    QPixmap voteIcon_;
    QPixmap endedVoteIcon_;

    get_messages_status_Ret readStatus_;
    QString highlight_;
    UploadState upload_;
    int highlightSerial_ = 1;

    // Each row's layout is kept in the model beside its record.
    mutable int nextSerial_ = 1;
    // Rows answering an old height, in the order they went stale; a row's
    // own flag says whether it still waits (removed rows are skipped).
    mutable QVector<const msg_info*> staleQueue_;
    mutable int staleHead_ = 0;
    mutable int staleCount_ = 0;
    bool deferMeasure_ = false;
    int firstExactRow_ = 0;
    int lastExactRow_ = -1;

    // The documents of the rows painted last, and the stretched skins.
    mutable QHash<const msg_info*, std::shared_ptr<Documents>> documents_;
    mutable QVector<const msg_info*> documentOrder_;
    mutable QHash<quint64, QPixmap> skins_;
    mutable QVector<quint64> skinOrder_;
    mutable QHash<qint64, QPixmap> roundAvatars_;
    mutable QHash<quint64, QPixmap> thumbnails_;
};
