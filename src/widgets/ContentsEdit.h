#pragma once

#include "common/TagRange.h"

#include <QPixmap>
#include <QTextEdit>
#include <QVector>

class QTextDocument;

// The program's rich-text input: emoji are shown as small images named by
// their text and turned back into text for posting. Owners set the public
// switches after construction.
class ContentsEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit ContentsEdit(QWidget* parent = nullptr);

    qint64 teamId = 0;
    qint64 groupId = 0;
    int tagSwitches = 0;
    // Return and Enter are left to the parent; pasted text becomes one line.
    bool singleLine = false;
    // In code points; 0 = no limit. Longer text is cut back after each change.
    int maxLength = 0;
    // The context menu offers "Attach From Drive" (sig_AttachCloud).
    bool driveAttachAction = false;

    // Loads posted plain text (emoji as images) without change handling.
    void SetContentsText(const QString& text, const QVector<qint64>* memberIds, bool clear);
    // The content as text to post; empty when it is only blank. The
    // editor's own document is never changed.
    QString ToPostText(QVector<TagRange>* tags) const;
    void SetTagPopupParent(QWidget* parent);
    // Space between the frame and the text; the margins are the editor's
    // own area, outside its viewport.
    void SetTextMargins(int left, int top, int right, int bottom)
    {
        setViewportMargins(left, top, right, bottom);
    }
    QWidget* TagPopupParent() const { return tagPopupParent_; }
    // Pasted or dropped images are handed on (sig_AttachImage), not inserted.
    void SetAcceptImages(bool accept) { acceptImages_ = accept; }
    bool AcceptsImages() const { return acceptImages_; }
    // Hides an open mention or tag pop-up and gives the focus back; true
    // when one was open.
    bool HideTagPopups();

    // Every emoji image with a name becomes its text again.
    static void ImagesToText(QTextDocument* document);

signals:
    void sig_EscapeKey();
    void sig_AttachImage(const QPixmap& image);
    void sig_AttachCloud();

public slots:
    void OnInsertEmojiText(const QString& emoji);
    void OnInsertEmojiPixmap(uint unicode);

protected slots:
    void OnEditTextChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ConnectChangeHandlers(bool connected);

    QWidget* tagPopupParent_ = nullptr;
    bool acceptImages_ = false;
};
