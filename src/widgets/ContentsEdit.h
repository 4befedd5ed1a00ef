#pragma once

#include "common/TagRange.h"
#include "widgets/AtTagWidget.h"
#include "widgets/ShapTagWidget.h"

#include <QPixmap>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QVector>

class QAction;
class QListWidgetItem;
class QMimeData;
class QTextDocument;

// The program's rich-text input. Mentions ("@") and feed numbers ("#") are
// picked from pop-ups and kept in the document as tags: coloured runs whose
// characters carry the tag's kind, text, id and a serial. Emoji are shown
// as small images named by their text. Posted contents carry the tags as
// the tokens "@{id,name}" and "#{number}"; loading turns them into tags
// again. Outside HTML comes in only through the HTML gate. Owners set the
// public switches after construction.
class ContentsEdit : public QTextEdit
{
    Q_OBJECT
public:
    // The user properties of a tag's characters.
    static constexpr int TagKindProperty = QTextFormat::UserProperty + 0;
    static constexpr int TagTextProperty = QTextFormat::UserProperty + 1;
    static constexpr int TagIdProperty = QTextFormat::UserProperty + 2;
    static constexpr int TagSerialProperty = QTextFormat::UserProperty + 3;

    explicit ContentsEdit(QWidget* parent = nullptr);
    ~ContentsEdit() override;

    qint64 teamId = 0; // both pickers search this team
    qint64 groupId = 0; // the mention picker's group feed; 0 = the whole team
    // Bit 0: "@" opens the mention picker; bit 1: "#" the feed-number picker;
    // any bit: tokens are converted to and from tags.
    int tagSwitches = 0;
    // Return and Enter are left to the parent; pasted text becomes one line.
    bool singleLine = false;
    // The context menu offers "Attach From Drive" (sig_AttachCloud).
    bool driveAttach = false;
    // In code points; 0 = no limit. Longer text is cut back after each change.
    int maxLength = 0;

    // Pasted or dropped images are handed on (sig_AttachImage), not inserted.
    void SetAcceptImages(bool accept) { acceptImages_ = accept; }
    bool AcceptsImages() const { return acceptImages_; }
    // With the format tool bar: pasted HTML is taken (through the gate) and
    // the default point size is not text-scaled.
    void SetStyledMode(bool styled);
    bool IsStyledMode() const { return styled_; }
    // Space between the frame and the text; the margins are the editor's
    // own area, outside its viewport.
    void SetTextMargins(int left, int top, int right, int bottom)
    {
        setViewportMargins(left, top, right, bottom);
    }

    // ---- the pickers
    void SetTagPopupParent(QWidget* parent);
    QWidget* TagPopupParent() const;
    // 0 for a team-wide composer (the note composer), 1 otherwise.
    void SetTagPopupDisplayMode(int mode);
    // Hides an open picker and gives the focus back; true when one was open.
    bool HideTagPopups();
    // The pickers are made when first needed (an editor mostly never shows one).
    AtTagWidget* MentionPopup();
    ShapTagWidget* FeedNumberPopup();

    void ClearUndoRedo();
    void ClearPlaceholder();
    // Each flag from the data (the image flag only when images are
    // accepted); an image that comes with its local file's address is an
    // image, not text. A null mime leaves the flags alone.
    void ExistClipboardData(const QMimeData* mime, bool* hasText, bool* hasImage, bool* hasHtml,
                            bool* hasUrls) const;

    // ---- posted contents
    // Plain text at the caret (emptied first with clear), emoji as images,
    // tokens as tags when a tag switch is on. memberIds: the mentioned
    // users that count as members (null or empty: everybody).
    void SetContentsText(const QString& text, const QVector<qint64>* memberIds, bool clear);
    // HTML through the gate, replacing the document or at the caret.
    void SetContentsHtml(const QString& html, const QVector<qint64>* memberIds, bool replace);
    // The content as plain text to post; empty when it is only blank. The
    // editor's own document is never changed.
    QString ToPostText(QVector<TagRange>* tags) const;
    // As plain text, or as cleaned HTML (isHtml) when tags are on and the
    // text carries a style of its own or a table.
    QString ToPostContents(bool* isHtml, QVector<TagRange>* tags) const;
    // Intact tags in the range get their look again after a format change.
    void RestoreTagFormats(int from, int to);
    // Damaged tags in the range (their run no longer as long as their text)
    // become plain text.
    void RepairTags(int from, int to);
    void ResetCurrentFormat();
    QTextCharFormat DefaultFormat() const { return defaultFormat_; }

    // The tag properties of the character before a position.
    int TagKindAt(int position) const;
    QString TagTextAt(int position) const;
    quint64 TagIdAt(int position) const;
    uint TagSerialAt(int position) const;

    // Every emoji image with a name becomes its text again.
    static void ImagesToText(QTextDocument* document);
    // The tags of a copy become tokens; tags lists each tag written, an id
    // once. styled is set when a non-blank character carries a style of its
    // own or the text holds a table.
    void WriteTagMarkup(QTextDocument* copy, QVector<TagRange>* tags, bool* styled) const;

signals:
    void sig_EscapeKey();
    void sig_AttachImage(const QPixmap& image);
    void sig_AttachCloud();

public slots:
    void OnInsertEmojiText(const QString& emoji);
    void OnInsertEmojiPixmap(uint unicode);
    void OnClearStyle();
    void OnAttachFromCloud();

protected slots:
    void OnEditTextChanged();
    void OnEditCursorPositionChanged();
    void OnSelectAtTagItem(QListWidgetItem* item);
    void OnSelectShapTagItem(QListWidgetItem* item);
    void OnTagWidgetFocusOut();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void ConnectChangeHandlers(bool connected);
    // 0 none, 1 "@", 3 "#"; out selects the trigger character.
    int FindTagTrigger(QTextCursor* out) const;
    QString TriggerSearchText(const QTextCursor& trigger) const;
    QRect TriggerScreenRect(const QTextCursor& trigger) const;
    // The word to search after the trigger mark; empty when that picker is
    // off or the word holds a forbidden character (the pickers close then).
    QString TagSearchWord(int bit, QChar mark, const QString& forbidden, const QTextCursor& trigger,
                          const QString& text, TagPopupWidget* other);
    void ShowMentionPopup(const QTextCursor& trigger, const QString& text);
    void ShowTagPopup(const QTextCursor& trigger, const QString& text);
    void InsertPickedTag(int kind, const QString& text, quint64 id);
    void ApplyTagFormat(QTextCursor& cursor, int kind, const QString& text, quint64 id);
    void LoadTagsAndEmoji(const QVector<qint64>* memberIds);
    void LoadTagsAndEmojiInBatch(const QVector<qint64>* memberIds);
    void ResetRangeFormat(int from, int to);
    void TruncateToMaxLength();
    void NormalizePastedHtml(int from, int to);
    void CommitPendingChar();
    bool IsTagCharBeforeCaret() const;
    bool HasDefaultStyle(const QTextCharFormat& format) const;
    void PrepareHtmlWhitespace(QTextDocument* copy) const;
    // The characters of a block's range as posted (emoji images as their text).
    static QString PostedText(const QTextDocument* document, int from, int length);
    QTextDocument* PostCopy() const;

    QChar pendingChar_;
    QString savedPlaceholder_;
    bool placeholderHidden_ = false;
    QTextCharFormat defaultFormat_;
    QPointer<AtTagWidget> atTagWidget_;
    QPointer<ShapTagWidget> shapTagWidget_;
    QPointer<QWidget> tagPopupParent_; // none: the editor itself
    int tagPopupMode_ = -1; // -1: the pickers' own
    uint tagSerial_ = 0;
    int recheckBlock_ = -1;
    QAction* clearStyleAction_ = nullptr;
    QAction* attachCloudAction_ = nullptr;
    bool acceptImages_ = false;
    bool styled_ = false;
    QString lastText_;
};
