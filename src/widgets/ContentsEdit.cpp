#include "widgets/ContentsEdit.h"

#include "common/RichText.h"
#include "widgets/PixPool.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopedPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

namespace {
const int kEmojiSide = 18;
}

ContentsEdit::ContentsEdit(QWidget* parent) : QTextEdit(parent)
{
    // The owning windows take drops.
    setAcceptDrops(false);
    ConnectChangeHandlers(true);
}

void ContentsEdit::ConnectChangeHandlers(bool connected)
{
    if (connected)
        connect(this, &QTextEdit::textChanged, this, &ContentsEdit::OnEditTextChanged, Qt::UniqueConnection);
    else
        disconnect(this, &QTextEdit::textChanged, this, &ContentsEdit::OnEditTextChanged);
}

void ContentsEdit::SetContentsText(const QString& text, const QVector<qint64>*, bool clear)
{
    ConnectChangeHandlers(false);
    if (clear)
        this->clear();
    textCursor().insertText(text);
    InsertEmojiImages(document(), kEmojiSide, kEmojiSide);
    document()->clearUndoRedoStacks();
    ConnectChangeHandlers(true);
}

void ContentsEdit::ImagesToText(QTextDocument* document)
{
    if (!document)
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (int pos = document->characterCount() - 2; pos >= 0; --pos) {
        if (document->characterAt(pos) != QChar::ObjectReplacementCharacter)
            continue;
        cursor.setPosition(pos);
        cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat format = cursor.charFormat();
        if (!format.isImageFormat())
            continue;
        const QString name = format.toImageFormat().name();
        if (name.isEmpty())
            continue;
        cursor.insertText(name, QTextCharFormat());
    }
    cursor.endEditBlock();
}

QString ContentsEdit::ToPostText(QVector<TagRange>* tags) const
{
    if (tags)
        tags->clear();
    QScopedPointer<QTextDocument> copy(document()->clone());
    copy->setDocumentMargin(document()->documentMargin());
    ImagesToText(copy.data());
    const QString text = copy->toPlainText();
    return text.trimmed().isEmpty() ? QString() : text;
}

void ContentsEdit::SetTagPopupParent(QWidget* parent)
{
    tagPopupParent_ = parent;
}

void ContentsEdit::OnInsertEmojiText(const QString& emoji)
{
    textCursor().insertText(emoji);
}

void ContentsEdit::OnInsertEmojiPixmap(uint unicode)
{
    const QPixmap pixmap = PixPool::Instance()->EmojiPixmap(unicode, QSize(kEmojiSide, kEmojiSide));
    if (pixmap.isNull())
        return;
    const QString name = CodePointText(unicode);
    document()->addResource(QTextDocument::ImageResource, QUrl(name), pixmap);
    QTextImageFormat image;
    image.setName(name);
    image.setWidth(pixmap.width());
    image.setHeight(pixmap.height());
    textCursor().insertImage(image);
}

void ContentsEdit::OnEditTextChanged()
{
    const QString plain = toPlainText();
    if (plain.isEmpty() || maxLength <= 0)
        return;
    if (plain.toUcs4().size() <= maxLength)
        return;
    // Cut at the document position; the deletion runs this handler again.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.setPosition(qMin(maxLength, document()->characterCount() - 1));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void ContentsEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        emit sig_EscapeKey();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (singleLine) {
            event->ignore();
            return;
        }
        if (event->modifiers() & Qt::ControlModifier) {
            // The standard handling adds nothing for Ctrl+Enter.
            textCursor().insertBlock();
            ensureCursorVisible();
            return;
        }
        break;
    default:
        break;
    }
    QTextEdit::keyPressEvent(event);
}

bool ContentsEdit::HideTagPopups()
{
    // The mention and tag pickers are not built yet: nothing is ever open.
    return false;
}

bool ContentsEdit::canInsertFromMimeData(const QMimeData* source) const
{
    if (acceptImages_ && source && source->hasImage())
        return true;
    return QTextEdit::canInsertFromMimeData(source);
}

void ContentsEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // Guarded: the editor may go while the menu runs its own loop.
    const QPointer<QMenu> menu = createStandardContextMenu(event->pos());
    if (driveAttachAction) {
        menu->addSeparator();
        menu->addAction(tr("Attach From Drive"), this, &ContentsEdit::sig_AttachCloud);
    }
    menu->exec(event->globalPos());
    delete menu.data();
}

void ContentsEdit::insertFromMimeData(const QMimeData* source)
{
    if (acceptImages_ && source && source->hasImage()) {
        const QPixmap image = qvariant_cast<QPixmap>(source->imageData());
        if (!image.isNull()) {
            emit sig_AttachImage(image);
            return;
        }
    }
    if (!source || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    text.replace(QChar::ObjectReplacementCharacter, QLatin1Char(' '));
    if (singleLine)
        text = text.simplified();
    textCursor().insertText(text);
}
