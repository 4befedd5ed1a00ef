/*
 * Edits text in which mentions and feed numbers are tags: runs of characters whose format carries
 * a kind, text, id and serial. Loading turns posted tokens into such runs and emoji into images;
 * posting writes them back as text in a clone, so the editor's own document stays as it is. Typing
 * "@" or "#" can open a picker, whose choice replaces the mark and the search word. After a text
 * change, damaged tags lose their format. Loading and picking disconnect the change handlers
 * meanwhile, as these would react to half-done text.
 */
#include "widgets/ContentsEdit.h"

#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/RichText.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "constants/TextPatterns.h"
#include "widgets/AtTagListItem.h"
#include "widgets/AtTagWidget.h"
#include "widgets/ClosedTextDocument.h"
#include "widgets/DocumentHeightLimit.h"
#include "widgets/HtmlCleanup.h"
#include "widgets/PixPool.h"
#include "widgets/ShapTagListItem.h"
#include "widgets/ShapTagWidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegExp>
#include <QScopedPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <limits>

namespace {

constexpr int kEmojiSide = 18;
constexpr int kDefaultPointSize = 10;
// How many characters FindTagTrigger looks back from the caret, which limits its work on each key
// press.
constexpr int kTriggerReach = 100;
constexpr int kMentionCount = 50;
constexpr int kFeedNumberCount = 20;
constexpr int kMorvEdition = 6;
const QColor kTagBackground(220, 236, 245);

// The character format of the character at a document position; an empty
// one for a paragraph separator or a position outside the text.
QTextCharFormat formatOfCharacter(const QTextDocument* document, int position)
{
    // characterCount() includes the final paragraph end: the text "ab" counts 3, so positions 0
    // and 1 hold a character and 2 does not.
    if (position < 0 || position >= document->characterCount() - 1)
        return QTextCharFormat();
    const QChar ch = document->characterAt(position);
    // U+FDD0 and U+FDD1 are the document's own separators for frames and table cells; like a
    // paragraph end they carry no tag.
    if (ch == QChar::ParagraphSeparator || ch == QChar(0xFDD0) || ch == QChar(0xFDD1))
        return QTextCharFormat();
    // A cursor behind the character reads its format (the character is no
    // paragraph end, so the cursor is not at a paragraph's start).
    QTextCursor cursor(const_cast<QTextDocument*>(document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// 0 means no tag: a missing property converts to 0, and ApplyTagFormat gives out serials from 1.
uint serialOf(const QTextCharFormat& format)
{
    return format.property(ContentsEdit::TagSerialProperty).toUInt();
}

// Counts a character above U+FFFF once although it takes two code units: "a" and such an emoji
// give 2, where size() gives 3. maxLength is compared with this count.
int codePointCount(const QString& text)
{
    return text.toUcs4().size();
}

// The writer's form of a name: a "}" would end the token early and a line
// break would keep the token from being read (tokens are read per line).
QString tokenName(QString name)
{
    name.remove(QLatin1Char('}'));
    for (const QChar breaking : { QChar(QLatin1Char('\n')), QChar(QLatin1Char('\r')),
                                  QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator) })
        name.remove(breaking);
    return name;
}

QVector<quint64> memberList(const QVector<qint64>* memberIds)
{
    QVector<quint64> members;
    if (memberIds) {
        members.reserve(memberIds->size());
        for (qint64 id : *memberIds)
            members.append(quint64(id));
    }
    return members;
}

// Both mention kinds are posted as the same form of token and count as one kind when the tags are
// listed.
bool isMentionKind(int kind)
{
    return kind == TagRange::MemberMention || kind == TagRange::OtherMention;
}

// The menu texts of QTextEdit's own context menu and what they become.
struct MenuEntry
{
    const char* source;
    const char* shortcut; // none for "Delete"
};
// contextMenuEvent looks for these sources inside the actions' texts, ampersand included, so they
// must be spelt as Qt spells them. An action that matches none keeps its text.
const MenuEntry kMenuEntries[] = {
    { QT_TRANSLATE_NOOP("ContentsEdit", "&Undo"), "Ctrl+Z" },
    { QT_TRANSLATE_NOOP("ContentsEdit", "&Redo"), "Ctrl+Y" },
    { QT_TRANSLATE_NOOP("ContentsEdit", "Cu&t"), "Ctrl+X" },
    { QT_TRANSLATE_NOOP("ContentsEdit", "&Copy"), "Ctrl+C" },
    { QT_TRANSLATE_NOOP("ContentsEdit", "&Paste"), "Ctrl+V" },
    { QT_TRANSLATE_NOOP("ContentsEdit", "Delete"), nullptr },
    { QT_TRANSLATE_NOOP("ContentsEdit", "Select All"), "Ctrl+A" },
};

} // namespace

ContentsEdit::ContentsEdit(QWidget* parent) : QTextEdit(parent)
{
    // The skin's field whatever the desktop's palette.
    SetSkinPalette(this);
    // Images come from the document's own resources and the program's.
    setDocument(new ClosedTextDocument(this));
    // The owning windows take drops.
    setAcceptDrops(false);
    ConnectChangeHandlers(true);

    // The plain format to which the editor returns behind a tag and when a tag is reset. It has no
    // tag properties, so setting it on a range ends a tag there as well as its colours.
    defaultFormat_ = textCursor().charFormat();
    defaultFormat_.setForeground(QBrush(Qt::black));
    defaultFormat_.setFontPointSize(AppFont::ScaledSize(kDefaultPointSize, true));
    setCurrentCharFormat(defaultFormat_);

    // Both actions belong to the editor and are only lent to the context menu, so they outlive the
    // menu that is deleted after each use.
    clearStyleAction_ = new QAction(tr("Clear Style"), this);
    connect(clearStyleAction_, &QAction::triggered, this, &ContentsEdit::OnClearStyle);
    attachCloudAction_ = new QAction(tr("Attach From Drive"), this);
    connect(attachCloudAction_, &QAction::triggered, this, &ContentsEdit::OnAttachFromCloud);
}

ContentsEdit::~ContentsEdit()
{
    // The pickers may live in the owner's window; they go with the editor.
    delete atTagWidget_.data();
    // Either picker may never have been created; deleting a null pointer does nothing.
    delete shapTagWidget_.data();
}

// Connecting twice adds nothing, so a handler runs once per change. Calls do not nest: a single
// call with true connects again, however many calls with false came before it.
void ContentsEdit::ConnectChangeHandlers(bool connected)
{
    if (connected) {
        connect(this, &QTextEdit::textChanged, this, &ContentsEdit::OnEditTextChanged, Qt::UniqueConnection);
        connect(this, &QTextEdit::cursorPositionChanged, this, &ContentsEdit::OnEditCursorPositionChanged,
                Qt::UniqueConnection);
    } else {
        disconnect(this, &QTextEdit::textChanged, this, &ContentsEdit::OnEditTextChanged);
        disconnect(this, &QTextEdit::cursorPositionChanged, this, &ContentsEdit::OnEditCursorPositionChanged);
    }
}

// Call it before text goes in. Text already there keeps its size, and HasDefaultStyle compares
// with the new default: text typed at a scaled size of 12 is no longer plain once the default is
// 10, and would be posted as HTML.
void ContentsEdit::SetStyledMode(bool styled)
{
    styled_ = styled;
    defaultFormat_.setFontPointSize(styled ? kDefaultPointSize
                                           : AppFont::ScaledSize(kDefaultPointSize, true));
    setCurrentCharFormat(defaultFormat_);
}

// ---------------------------------------------------------------- pickers

AtTagWidget* ContentsEdit::MentionPopup()
{
    // Created on first use, with the host and mode set so far. A mode below 0 means that none was
    // chosen, and the picker keeps its own.
    if (!atTagWidget_) {
        QWidget* host = tagPopupParent_ ? tagPopupParent_.data() : this;
        atTagWidget_ = new AtTagWidget(host);
        atTagWidget_->hide();
        if (tagPopupMode_ >= 0)
            atTagWidget_->SetTagMode(tagPopupMode_);
        connect(atTagWidget_, &AtTagWidget::sig_SelectTagItem, this, &ContentsEdit::OnSelectAtTagItem);
        connect(atTagWidget_, &AtTagWidget::sig_FocusOut, this, &ContentsEdit::OnTagWidgetFocusOut);
    }
    return atTagWidget_;
}

ShapTagWidget* ContentsEdit::FeedNumberPopup()
{
    if (!shapTagWidget_) {
        QWidget* host = tagPopupParent_ ? tagPopupParent_.data() : this;
        shapTagWidget_ = new ShapTagWidget(host);
        shapTagWidget_->hide();
        if (tagPopupMode_ >= 0)
            shapTagWidget_->SetTagMode(tagPopupMode_);
        connect(shapTagWidget_, &ShapTagWidget::sig_SelectTagItem, this, &ContentsEdit::OnSelectShapTagItem);
        connect(shapTagWidget_, &ShapTagWidget::sig_FocusOut, this, &ContentsEdit::OnTagWidgetFocusOut);
    }
    return shapTagWidget_;
}

void ContentsEdit::SetTagPopupParent(QWidget* parent)
{
    // Remembered for pickers created later; those that exist move over now. Null brings them back
    // to the editor itself.
    tagPopupParent_ = parent;
    QWidget* host = parent ? parent : this;
    for (QWidget* picker :
         { static_cast<QWidget*>(atTagWidget_.data()), static_cast<QWidget*>(shapTagWidget_.data()) }) {
        if (picker) {
            picker->setParent(host);
            picker->hide();
        }
    }
}

QWidget* ContentsEdit::TagPopupParent() const
{
    return tagPopupParent_ ? tagPopupParent_.data() : const_cast<ContentsEdit*>(this);
}

void ContentsEdit::SetTagPopupDisplayMode(int mode)
{
    tagPopupMode_ = mode;
    if (atTagWidget_)
        atTagWidget_->SetTagMode(mode);
    if (shapTagWidget_)
        shapTagWidget_->SetTagMode(mode);
}

bool ContentsEdit::HideTagPopups()
{
    bool wasOpen = false;
    for (TagPopupWidget* picker : { static_cast<TagPopupWidget*>(atTagWidget_.data()),
                                    static_cast<TagPopupWidget*>(shapTagWidget_.data()) }) {
        if (!picker)
            continue;
        if (picker->isVisible()) {
            picker->hide();
            // The arrow keys may have moved the focus into the picker, so the editor takes it
            // back. The picker is hidden before that: if its sig_FocusOut then leads here again,
            // nothing is visible and the focus is not moved a second time.
            setFocus(Qt::OtherFocusReason);
            wasOpen = true;
        }
        // Also a first search still under way: its late reply is dropped.
        picker->ForgetSearch();
    }
    return wasOpen;
}

void ContentsEdit::OnTagWidgetFocusOut()
{
    HideTagPopups();
}

// Walks back from the caret to the nearest mark and returns 1 for "@", 3 for "#" or 0 for none;
// out, if given, gets the mark selected. In "hi @an" with the caret at 6, the mark is found at
// position 3 after three steps. A tagged character on the way ends the search, so the "#" of a
// finished tag opens no picker. Spaces do not end it.
int ContentsEdit::FindTagTrigger(QTextCursor* out) const
{
    const QTextDocument* doc = document();
    if (doc->isEmpty())
        return 0;
    const int caret = textCursor().position();
    for (int back = 1; back <= kTriggerReach && caret - back >= 0; ++back) {
        const int pos = caret - back;
        if (serialOf(formatOfCharacter(doc, pos)) > 0)
            return 0;
        const QChar ch = doc->characterAt(pos);
        if (ch != QLatin1Char('@') && ch != QLatin1Char('#'))
            continue;
        if (out) {
            *out = QTextCursor(document());
            out->setPosition(pos);
            out->setPosition(pos + 1, QTextCursor::KeepAnchor);
        }
        return ch == QLatin1Char('@') ? 1 : 3;
    }
    return 0;
}

// The text from the mark to the caret, mark included. A character still being composed by an input
// method is not in the document yet, so it is added from pendingChar_: "@a" with "n" pending gives
// "@an".
QString ContentsEdit::TriggerSearchText(const QTextCursor& trigger) const
{
    QTextCursor word(document());
    word.setPosition(trigger.selectionStart());
    word.setPosition(textCursor().position(), QTextCursor::KeepAnchor);
    QString text = word.selectedText();
    if (!pendingChar_.isNull())
        text += pendingChar_;
    return text;
}

// cursorRect counts from the viewport's corner, but a picker may live in another widget, so the
// place is given in screen coordinates.
QRect ContentsEdit::TriggerScreenRect(const QTextCursor& trigger) const
{
    QTextCursor at(document());
    at.setPosition(trigger.selectionStart());
    const QRect r = cursorRect(at);
    return QRect(viewport()->mapToGlobal(r.topLeft()), r.size());
}

// Returns the word to search for, without its mark, or an empty string when no picker is to open.
// bit is the picker's flag in tagSwitches: 1 for mentions, 2 for feed numbers. A match of the
// forbidden pattern anywhere in the word also closes a picker that is open.
QString ContentsEdit::TagSearchWord(int bit, QChar mark, const QString& forbidden, const QTextCursor& trigger,
                                    const QString& text, TagPopupWidget* other)
{
    if (!(tagSwitches & bit) || trigger.isNull() || text.isEmpty())
        return QString();
    QString word = text;
    word.remove(mark);
    if (QRegExp(forbidden).lastIndexIn(word) >= 0) {
        HideTagPopups();
        return QString();
    }
    // One picker at a time.
    if (other && other->isVisible()) {
        // Only the other picker is closed. HideTagPopups would drop this picker's search too and
        // move the focus.
        other->hide();
        other->ForgetSearch();
    }
    return word;
}

void ContentsEdit::ShowMentionPopup(const QTextCursor& trigger, const QString& text)
{
    const QString word
        = TagSearchWord(1, QLatin1Char('@'), SpecialCharsPattern, trigger, text, shapTagWidget_);
    // The picker is asked for only once there is a word, so an editor in which no mark is typed
    // never creates one.
    if (!word.isEmpty())
        MentionPopup()->SearchTagUsers(teamId, groupId, word, 0, kMentionCount, TriggerScreenRect(trigger));
}

void ContentsEdit::ShowTagPopup(const QTextCursor& trigger, const QString& text)
{
    const QString word = TagSearchWord(2, QLatin1Char('#'), NonDigitPattern, trigger, text, atTagWidget_);
    if (!word.isEmpty())
        FeedNumberPopup()->SearchTagFeeds(teamId, word, 0, kFeedNumberCount, TriggerScreenRect(trigger));
}

void ContentsEdit::OnSelectAtTagItem(QListWidgetItem* item)
{
    // A null item or a row of another class gives null here and inserts nothing.
    const auto* row = dynamic_cast<const AtTagListItem*>(item);
    if (!row)
        return;
    InsertPickedTag(row->joined ? TagRange::MemberMention : TagRange::OtherMention, row->name,
                    quint64(row->user));
}

void ContentsEdit::OnSelectShapTagItem(QListWidgetItem* item)
{
    const auto* row = dynamic_cast<const ShapTagListItem*>(item);
    if (!row)
        return;
    // Feed 42 is shown and stored as "#42"; WriteTagMarkup later posts it as "#{42}".
    InsertPickedTag(TagRange::FeedTag, QStringLiteral("#%0").arg(row->feed), quint64(row->feed));
}

// Replaces the mark and the search word by the tag. With "hi @an" and the picked name "Anna",
// start is 3: positions 3 to 6 are removed, the name goes in, 3 to 7 becomes the tag and the caret
// ends at 7. The change handlers are off meanwhile, since they would look for triggers before the
// tag has its format.
void ContentsEdit::InsertPickedTag(int kind, const QString& text, quint64 id)
{
    ConnectChangeHandlers(false);
    QTextCursor trigger;
    // A trigger gone meanwhile (the pickers close with it) inserts nothing.
    if (FindTagTrigger(&trigger) != 0 && !text.isEmpty()) {
        QTextCursor cursor = textCursor();
        const int start = trigger.selectionStart();
        // One edit block, so that a single undo takes back the removal, the insertion and the
        // format together.
        cursor.beginEditBlock();
        cursor.setPosition(start);
        // cursor is a copy, so textCursor() still gives the caret where the user left it, at the
        // end of the search word.
        cursor.setPosition(textCursor().position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertText(text, defaultFormat_);
        cursor.setPosition(start);
        cursor.setPosition(start + text.length(), QTextCursor::KeepAnchor);
        ApplyTagFormat(cursor, kind, text, id);
        cursor.endEditBlock();
        cursor.setPosition(start + text.length());
        setTextCursor(cursor);
    }
    // Otherwise the next typed character would take over the format of the tag before it.
    setCurrentCharFormat(defaultFormat_);
    setFocus(Qt::OtherFocusReason);
    ConnectChangeHandlers(true);
    // The handlers, which would have closed the pickers once the mark was gone, were off, so it is
    // done here.
    HideTagPopups();
}

// ---------------------------------------------------------------- tags in the document

void ContentsEdit::ApplyTagFormat(QTextCursor& cursor, int kind, const QString& text, quint64 id)
{
    QTextCharFormat format;
    format.setBackground(QBrush(kTagBackground));
    format.setForeground(QBrush(AccentColor));
    format.setProperty(TagKindProperty, kind);
    // Kept beside the id so that later checks can compare the run with what it was when made:
    // RepairTags by length, RestoreTagFormats and WriteTagMarkup by its characters.
    format.setProperty(TagTextProperty, text);
    format.setProperty(TagIdProperty, QVariant::fromValue<qulonglong>(id));
    // As an int: the document hashes an int property by its value but a
    // uint or a 64-bit one by its type alone, so tags that differ only there
    // would share one hash and every new format be compared with them all.
    if (++tagSerial_ > uint(std::numeric_limits<int>::max()))
        tagSerial_ = 1;
    // A serial for each call keeps equal tags apart. Two "#42" side by side would otherwise have
    // the same format and form one run of 6 characters against a stored length of 3, which
    // RepairTags takes for damage.
    format.setProperty(TagSerialProperty, int(tagSerial_));
    // The tag's look replaces the characters' format, but an emoji image in
    // a name stays an image: it takes the tag's properties only.
    struct Image
    {
        int start;
        int end;
        QTextCharFormat format;
    };
    QVector<Image> images;
    QTextDocument* doc = cursor.document();
    // Only the range's own characters are read: a long line of many tags
    // must not be walked once per tag.
    for (int pos = cursor.selectionStart(); pos < cursor.selectionEnd(); ++pos) {
        if (doc->characterAt(pos) != QChar::ObjectReplacementCharacter)
            continue;
        const QTextCharFormat at = formatOfCharacter(doc, pos);
        if (at.isImageFormat())
            images.append({ pos, pos + 1, at });
    }
    // Replaces the format of the whole range, which is why the images' formats had to be collected
    // before.
    cursor.setCharFormat(format);
    for (Image& image : images) {
        QTextCursor part(cursor.document());
        part.setPosition(image.start);
        part.setPosition(image.end, QTextCursor::KeepAnchor);
        image.format.merge(format);
        part.setCharFormat(image.format);
    }
}

void ContentsEdit::LoadTagsAndEmoji(const QVector<qint64>* memberIds)
{
    // One edit for the document's layout: laid out again after every tag, a
    // long line of many tags would take time that grows with their square.
    QTextCursor batch(document());
    batch.beginEditBlock();
    LoadTagsAndEmojiInBatch(memberIds);
    batch.endEditBlock();
}

void ContentsEdit::LoadTagsAndEmojiInBatch(const QVector<qint64>* memberIds)
{
    // With both kinds of tag switched off, tokens stay in the text as written and only emoji are
    // converted.
    if (tagSwitches == 0) {
        InsertEmojiImages(document(), kEmojiSide, kEmojiSide);
        return;
    }
    // Tokens first, while an emoji in a name is still text (the converter
    // writes names as plain text, which would leave an image a bare object
    // character); then the images, and the tags where their text went.
    QVector<TagRange> tags;
    // The ranges in tags count positions in the text as it is now, before the images shorten it.
    // The two raw texts taken around InsertEmojiImages serve to translate them.
    ConvertTagMarkup(document(), memberList(memberIds), &tags);
    const QString before = document()->toRawText();
    InsertEmojiImages(document(), kEmojiSide, kEmojiSide);
    const QString after = document()->toRawText();
    // Each old position's new one: an emoji of two code units became one image.
    QVector<int> moved(before.size() + 1);
    int i = 0;
    int j = 0;
    // For "a", an emoji of two units and "b", before has 4 units and after has 3. moved becomes 0,
    // 1, 1, 2 and, for the end, 3, so a tag over the old positions 1 to 4 covers 1 to 3
    // afterwards.
    while (i < before.size()) {
        moved[i] = j;
        const bool pair
            = before.at(i).isHighSurrogate() && i + 1 < before.size() && before.at(i + 1).isLowSurrogate();
        if (pair && j < after.size() && after.at(j) == QChar::ObjectReplacementCharacter) {
            moved[i + 1] = j;
            i += 2;
        } else {
            // A pair that stayed text is walked one unit at a time, which keeps both counters in
            // step.
            ++i;
        }
        ++j;
    }
    // A tag may reach to the very end of the text, so the position behind the last character needs
    // an entry too.
    moved[before.size()] = j;
    for (const TagRange& tag : qAsConst(tags)) {
        // Empty ranges and ranges outside the text are passed over; moved has no entry for the
        // latter.
        if (tag.start < 0 || tag.end > before.size() || tag.start >= tag.end)
            continue;
        QTextCursor cursor(document());
        cursor.setPosition(moved.at(tag.start));
        cursor.setPosition(moved.at(tag.end), QTextCursor::KeepAnchor);
        // The tag's text as the document holds it, an image as one character.
        ApplyTagFormat(cursor, tag.kind, cursor.selectedText(), tag.id);
    }
}

// position is a cursor position, and the character before it is read. With "#42" at the start of
// the text, positions 1 to 3 give the tag's kind and 0 gives no kind, as there is no character
// before it. The three functions below count in the same way.
int ContentsEdit::TagKindAt(int position) const
{
    return formatOfCharacter(document(), position - 1).property(TagKindProperty).toInt();
}

QString ContentsEdit::TagTextAt(int position) const
{
    return formatOfCharacter(document(), position - 1).property(TagTextProperty).toString();
}

quint64 ContentsEdit::TagIdAt(int position) const
{
    return formatOfCharacter(document(), position - 1).property(TagIdProperty).toULongLong();
}

uint ContentsEdit::TagSerialAt(int position) const
{
    return serialOf(formatOfCharacter(document(), position - 1));
}

// True inside a tag as well as right behind it, since only the character before the caret counts.
bool ContentsEdit::IsTagCharBeforeCaret() const
{
    return TagSerialAt(textCursor().position()) > 0;
}

// Replaces the whole format, tag properties and colours alike, while the characters stay.
void ContentsEdit::ResetRangeFormat(int from, int to)
{
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.setCharFormat(defaultFormat_);
}

void ContentsEdit::ResetCurrentFormat()
{
    setCurrentCharFormat(defaultFormat_);
}

// Takes the tag format off runs whose length differs from that of their stored text. "#42" cut to
// "#4" has 2 characters against 3 and becomes plain. A plain character typed into the middle
// leaves two short runs of one serial, and both are reset. Pass whole paragraphs: a range that
// begins or ends inside a tag makes an intact one look too short.
void ContentsEdit::RepairTags(int from, int to)
{
    if (from < 1 && to < 1)
        return;
    from = qMax(from, 0);
    // Runs of one serial within a paragraph (a tag never spans one), read
    // from the fragments; the damaged ones are reset afterwards.
    struct Run
    {
        uint serial = 0;
        int start = 0;
        int length = 0;
        int storedLength = 0;
    };
    QVector<QPair<int, int>> damaged;
    Run run;
    auto close = [&](int at) {
        // A serial of 0 means that no run is open, so closing again at the end of a paragraph adds
        // nothing.
        if (run.serial && run.length > 0 && run.length != run.storedLength)
            damaged.append(qMakePair(run.start, at));
        run = Run();
    };
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = qMax(fragment.position(), from);
            const int end = qMin(fragment.position() + fragment.length(), to);
            if (start >= end)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const uint serial = serialOf(format);
            if (serial != run.serial)
                close(start);
            if (serial == 0)
                continue;
            if (run.serial == 0) {
                run.serial = serial;
                run.start = start;
                run.storedLength = format.property(TagTextProperty).toString().length();
            }
            // Summed over fragments: an emoji image in a name has a format of its own and splits
            // the tag into several, all with the same serial.
            run.length += end - start;
        }
        // block.length() counts the paragraph end, which belongs to no run, hence the minus one.
        close(qMin(block.position() + block.length() - 1, to));
    }
    // Done after the walk, because changing formats rebuilds the fragments that the loop steps
    // through.
    for (const auto& range : qAsConst(damaged))
        ResetRangeFormat(range.first, range.second);
}

// Gives every tag in the range that still spells its stored text the full tag format again, with a
// new serial. A tag whose text differs is passed over, not reset; taking off the format is left to
// RepairTags.
void ContentsEdit::RestoreTagFormats(int from, int to)
{
    if (from < 1 && to < 1)
        return;
    from = qMax(from, 0);
    to = qMin(to, document()->characterCount() - 1);
    struct Tag
    {
        int start;
        int kind;
        QString text;
        quint64 id;
    };
    QVector<Tag> intact;
    for (int pos = from; pos < to;) {
        const QTextCharFormat format = formatOfCharacter(document(), pos);
        const QString text = format.property(TagTextProperty).toString();
        // Moves on by one character wherever no complete tag begins, for instance behind the cut
        // front of a tag. After a match the loop jumps over the tag as a whole.
        if (serialOf(format) == 0 || document()->characterAt(pos).isSpace() || text.isEmpty()) {
            ++pos;
            continue;
        }
        QTextCursor span(document());
        span.setPosition(pos);
        span.setPosition(qMin(pos + text.length(), document()->characterCount() - 1),
                         QTextCursor::KeepAnchor);
        if (span.selectedText() != text) {
            ++pos;
            continue;
        }
        intact.append({ pos, format.property(TagKindProperty).toInt(), text,
                        format.property(TagIdProperty).toULongLong() });
        pos += text.length();
    }
    // Formats are written only after all tags have been read, so the search above sees the old
    // formats throughout.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const Tag& tag : qAsConst(intact)) {
        cursor.setPosition(tag.start);
        cursor.setPosition(tag.start + tag.text.length(), QTextCursor::KeepAnchor);
        ApplyTagFormat(cursor, tag.kind, tag.text, tag.id);
    }
    cursor.endEditBlock();
}

// Decides whether a character needs HTML when posted. A size or weight that the format does not
// set counts as the default size or normal weight, not as 0, and a missing text colour reads as
// black, the default's colour. Transparency, background and font family are not compared.
bool ContentsEdit::HasDefaultStyle(const QTextCharFormat& format) const
{
    const qreal base = defaultFormat_.fontPointSize();
    const qreal size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : base;
    const QColor colour = format.foreground().color();
    const QColor defaultColour = defaultFormat_.foreground().color();
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : QFont::Normal;
    const int defaultWeight
        = defaultFormat_.hasProperty(QTextFormat::FontWeight) ? defaultFormat_.fontWeight() : QFont::Normal;
    return qFuzzyCompare(size, base) && colour.rgb() == defaultColour.rgb() && weight == defaultWeight
        && format.fontUnderline() == defaultFormat_.fontUnderline()
        && format.fontItalic() == defaultFormat_.fontItalic();
}

// ---------------------------------------------------------------- loading and posting

void ContentsEdit::SetContentsText(const QString& text, const QVector<qint64>* memberIds, bool clear)
{
    // Off for the whole load: a text such as "@an" would otherwise open a picker, and the length
    // limit would count raw tokens.
    ConnectChangeHandlers(false);
    // The parameter hides the method of the same name, hence this->.
    if (clear)
        this->clear();
    textCursor().insertText(text);
    LoadTagsAndEmoji(memberIds);
    if (IsTagCharBeforeCaret())
        setCurrentCharFormat(defaultFormat_);
    // Undo must not lead back to the raw tokens or to the state before the load.
    document()->clearUndoRedoStacks();
    ConnectChangeHandlers(true);
}

void ContentsEdit::SetContentsHtml(const QString& html, const QVector<qint64>* memberIds, bool replace)
{
    // Empty HTML changes nothing, even with replace set: the present text stays.
    if (html.isEmpty())
        return;
    ConnectChangeHandlers(false);
    // The outside HTML is cleaned before it is wrapped, and the height limit sees the wrapped
    // result. Pasted HTML takes the same way in insertFromMimeData, without the wrapping.
    const QString wrapped
        = HtmlWithinLayoutHeight(WrapRichTextHtml(CleanOutsideHtml(html)),
                                 tr("The rest of this text is too large to show."), document());
    if (replace)
        setHtml(wrapped);
    else
        textCursor().insertHtml(wrapped);
    LoadTagsAndEmoji(memberIds);
    if (IsTagCharBeforeCaret())
        setCurrentCharFormat(defaultFormat_);
    document()->clearUndoRedoStacks();
    ConnectChangeHandlers(true);
}

// The clone keeps the character formats, and with them the tag properties that WriteTagMarkup
// reads. The caller owns it; both posting functions hold it in a QScopedPointer.
QTextDocument* ContentsEdit::PostCopy() const
{
    QTextDocument* copy = document()->clone();
    copy->setDocumentMargin(document()->documentMargin());
    return copy;
}

// Plain text whatever the styles: what WriteTagMarkup finds out about them is not passed on. The
// ranges put into tags are positions in the editor's text, before tokens replace the tags, not
// positions in the returned string. Text of white space alone gives an empty string; other text is
// returned untrimmed.
QString ContentsEdit::ToPostText(QVector<TagRange>* tags) const
{
    QVector<TagRange> local;
    QVector<TagRange>* out = tags ? tags : &local;
    out->clear();
    QScopedPointer<QTextDocument> copy(PostCopy());
    // Tags first: an emoji inside a name is still its image then, as the
    // tag's text holds it.
    if (tagSwitches != 0) {
        bool styled = false;
        WriteTagMarkup(copy.data(), out, &styled);
    }
    ImagesToText(copy.data());
    const QString text = copy->toPlainText();
    return text.trimmed().isEmpty() ? QString() : text;
}

// Posts HTML when WriteTagMarkup meets a table or a character outside the default style, else
// plain text; isHtml tells which. With tagSwitches at 0 the styles are not looked at and the
// result is plain text.
QString ContentsEdit::ToPostContents(bool* isHtml, QVector<TagRange>* tags) const
{
    QVector<TagRange> local;
    QVector<TagRange>* out = tags ? tags : &local;
    out->clear();
    bool html = false;
    QScopedPointer<QTextDocument> copy(PostCopy());
    QString text;
    if (tagSwitches != 0)
        WriteTagMarkup(copy.data(), out, &html);
    ImagesToText(copy.data());
    if (html) {
        // Follows both replacements, so that spaces inside the tokens are treated as well.
        PrepareHtmlWhitespace(copy.data());
        text = CleanOutsideHtml(copy->toHtml());
    } else {
        text = copy->toPlainText();
    }
    if (isHtml)
        *isHtml = html;
    return text.trimmed().isEmpty() ? QString() : text;
}

// Writes each named image as its name, which for an emoji from OnInsertEmojiPixmap is the emoji's
// own text. Images without a name stay.
void ContentsEdit::ImagesToText(QTextDocument* document)
{
    if (!document)
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // From the end, because a name may be longer than the one character it replaces: only
    // positions already visited move. The last index is characterCount() - 2, as the final
    // paragraph end cannot be replaced.
    for (int pos = document->characterCount() - 2; pos >= 0; --pos) {
        // A quick test that spares reading the format of ordinary characters; whether it is an
        // image is decided by the format below.
        if (document->characterAt(pos) < QChar::ObjectReplacementCharacter)
            continue;
        cursor.setPosition(pos);
        cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat format = cursor.charFormat();
        if (!format.isImageFormat())
            continue;
        const QString name = format.toImageFormat().name();
        if (name.isEmpty())
            continue;
        // Only what makes it an image is taken out; the other properties, a tag's included, stay
        // with the text.
        QTextCharFormat text = format;
        text.setObjectType(QTextFormat::NoObject);
        text.clearProperty(QTextFormat::ImageName);
        text.clearProperty(QTextFormat::ImageWidth);
        text.clearProperty(QTextFormat::ImageHeight);
        cursor.insertText(name, text);
    }
    cursor.endEditBlock();
}

// Works in two passes over the copy. The first walks the fragments, looks for styles and notes a
// token for each intact tag; the second writes the tokens. A mention of user 7 called Anna becomes
// "@{7,Anna}" and feed 42 becomes "#{42}".
void ContentsEdit::WriteTagMarkup(QTextDocument* copy, QVector<TagRange>* tags, bool* styled) const
{
    QVector<TagRange> local;
    QVector<TagRange>* out = tags ? tags : &local;
    out->clear();
    bool styledText = false;
    struct Replacement
    {
        int at;
        int length;
        QString token;
    };
    QVector<Replacement> replacements;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        // A table makes the contents styled even if all its text has the default format.
        if (QTextCursor(block).currentTable())
            styledText = true;
        const QString blockText = block.text();
        // The end of the tag last noted in this paragraph. A tag with an emoji image spans several
        // fragments, and the later ones must not begin it again.
        int skipUntil = -1;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const uint serial = serialOf(format);
            const QString text = fragment.text();
            for (int i = 0; i < text.size(); ++i) {
                const int pos = fragment.position() + i;
                // A space neither begins a tag nor counts as styled, so one bold space alone does
                // not turn a post into HTML.
                if (pos < skipUntil || text.at(i).isSpace())
                    continue;
                if (serial == 0) {
                    if (!styledText && !HasDefaultStyle(format))
                        styledText = true;
                    continue;
                }
                // A tag begins; it is written only while its run still
                // spells its text, else its characters stay plain text.
                const QString stored = format.property(TagTextProperty).toString();
                // Compared with the paragraph's text, not the fragment's, since the tag may go on
                // in the next fragment.
                if (stored.isEmpty() || blockText.mid(pos - block.position(), stored.length()) != stored)
                    continue;
                TagRange tag;
                tag.kind = format.property(TagKindProperty).toInt();
                tag.start = pos;
                tag.end = pos + stored.length();
                tag.text = stored;
                tag.id = format.property(TagIdProperty).toULongLong();
                // The name is read from the copy because the stored text has only an object
                // character where an emoji image stands; PostedText gives the emoji itself.
                const QString token = isMentionKind(tag.kind)
                    ? QStringLiteral("@{%0,%1}")
                          .arg(tag.id)
                          .arg(tokenName(PostedText(copy, pos, stored.length())))
                    : QStringLiteral("#{%0}").arg(tag.id);
                replacements.append({ pos, int(stored.length()), token });
                skipUntil = tag.end;
                // A user or feed tagged twice is listed once, while each place gets its token. The
                // two mention kinds count as the same, but a user and a feed with equal numbers
                // are both listed.
                const bool listed = std::any_of(out->cbegin(), out->cend(), [&](const TagRange& other) {
                    return other.id == tag.id && isMentionKind(other.kind) == isMentionKind(tag.kind);
                });
                if (!listed)
                    out->append(tag);
            }
        }
    }
    QTextCursor cursor(copy);
    cursor.beginEditBlock();
    // From the last to the first: "#{42}" is two characters longer than "#42", and everything
    // behind it moves, while the positions still to come lie before it.
    for (int i = replacements.size() - 1; i >= 0; --i) {
        const Replacement& r = replacements.at(i);
        cursor.setPosition(r.at);
        cursor.setPosition(r.at + r.length, QTextCursor::KeepAnchor);
        // In the default format, so that the tag's colours and properties do not reach the posted
        // HTML.
        cursor.insertText(r.token, defaultFormat_);
    }
    cursor.endEditBlock();
    if (styled)
        *styled = styledText;
}

QString ContentsEdit::PostedText(const QTextDocument* document, int from, int length)
{
    // Emoji images in the range are posted as their text.
    QString text;
    for (int pos = from; pos < from + length; ++pos) {
        const QChar ch = document->characterAt(pos);
        QString name;
        if (ch == QChar::ObjectReplacementCharacter) {
            const QTextCharFormat format = formatOfCharacter(document, pos);
            if (format.isImageFormat())
                name = format.toImageFormat().name();
        }
        // An object character without an image name is kept as it is.
        text += name.isEmpty() ? QString(ch) : name;
    }
    return text;
}

// HTML shows a run of plain spaces as one, so each becomes a no-break space. Paragraph ends become
// line separators, which join the text into one paragraph with line breaks. Tabs are written as 16
// no-break spaces in one edition only.
void ContentsEdit::PrepareHtmlWhitespace(QTextDocument* copy) const
{
    const bool morv = ConfiguredEdition() == kMorvEdition;
    QTextCursor cursor(copy);
    cursor.beginEditBlock();
    // From the end, so that a longer replacement moves nothing still to come.
    for (int pos = copy->characterCount() - 2; pos >= 0; --pos) {
        const QChar ch = copy->characterAt(pos);
        QString replacement;
        if (ch == QLatin1Char(' '))
            replacement = QString(QChar::Nbsp);
        else if (ch == QLatin1Char('\t') && morv)
            replacement = QString(16, QChar::Nbsp);
        else if (ch == QChar::ParagraphSeparator)
            replacement = QString(QChar::LineSeparator);
        else
            continue;
        cursor.setPosition(pos);
        cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
        // Table cells keep their paragraphs.
        if (cursor.hasComplexSelection() || (ch == QChar::ParagraphSeparator && cursor.currentTable()))
            continue;
        // The cursor's own format goes with the replacement, so a space within bold text stays
        // bold.
        cursor.insertText(replacement, cursor.charFormat());
    }
    cursor.endEditBlock();
}

// ---------------------------------------------------------------- change handling

void ContentsEdit::OnEditTextChanged()
{
    // Runs on each change in three steps: the length limit, the repair of tags if characters
    // changed, and the search for a mark, which opens, renews or closes a picker.
    const QString plain = toPlainText();
    if (plain.isEmpty())
        return;
    if (maxLength > 0 && codePointCount(plain) > maxLength) {
        // The cut runs this handler again.
        TruncateToMaxLength();
        return;
    }
    // textChanged is also sent when only formats change; tags can be damaged only by a change of
    // characters.
    if (plain != lastText_) {
        // RepairTags and the cursor's format may send textChanged themselves, which would lead
        // back into this handler.
        disconnect(this, &QTextEdit::textChanged, this, &ContentsEdit::OnEditTextChanged);
        if (IsTagCharBeforeCaret())
            setCurrentCharFormat(defaultFormat_);
        const QTextBlock caretBlock = textCursor().block();
        // A paste of several lines leaves the caret in its last paragraph. A tag that it cut in
        // two may have its first half in the paragraph where the paste began, so that one is
        // checked as well.
        if (recheckBlock_ >= 0 && recheckBlock_ != caretBlock.blockNumber()) {
            const QTextBlock pasted = document()->findBlockByNumber(recheckBlock_);
            if (pasted.isValid() && pasted.length() > 1)
                RepairTags(pasted.position(), pasted.position() + pasted.length() - 1);
        }
        recheckBlock_ = -1;
        // length() counts the paragraph end, so 1 is an empty paragraph, with nothing to repair.
        if (caretBlock.length() > 1)
            RepairTags(caretBlock.position(), caretBlock.position() + caretBlock.length() - 1);
        connect(this, &QTextEdit::textChanged, this, &ContentsEdit::OnEditTextChanged, Qt::UniqueConnection);
    }
    lastText_ = plain;

    QTextCursor trigger;
    const int kind = FindTagTrigger(&trigger);
    if (kind == 0) {
        HideTagPopups();
        return;
    }
    const QString text = TriggerSearchText(trigger);
    // The mark alone gives nothing to search for. With the first character still being composed
    // the size is already 2, and the search begins.
    if (text.size() == 1) {
        HideTagPopups();
        return;
    }
    if (kind == 1)
        ShowMentionPopup(trigger, text);
    else
        ShowTagPopup(trigger, text);
}

// maxLength counts code points, while cursor positions count code units. With maxLength 3 and "a",
// an emoji of two units and "bc", the loop adds 1 + 2 + 1 = 4 units, and the cut begins before
// "c". At 0 the loop would keep nothing, so the caller tests for a limit first.
void ContentsEdit::TruncateToMaxLength()
{
    // Whole code points: a character above U+FFFF pasted as text is not
    // cut in half.
    const QString plain = toPlainText();
    int units = 0;
    for (int points = 0; units < plain.size() && points < maxLength; ++points) {
        const bool pair = plain.at(units).isHighSurrogate() && units + 1 < plain.size()
            && plain.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.setPosition(qMin(units, document()->characterCount() - 1));
    // The end of the text is cut off, wherever the new characters went in.
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void ContentsEdit::OnEditCursorPositionChanged()
{
    const bool open
        = (atTagWidget_ && atTagWidget_->isVisible()) || (shapTagWidget_ && shapTagWidget_->isVisible());
    // A picker belongs to the mark before the caret and closes once the caret has left it. Null is
    // passed because only the answer matters here, not the place.
    if (open && FindTagTrigger(nullptr) == 0)
        HideTagPopups();
    // Typing next to a tag gives plain text.
    if (!textCursor().hasSelection() && IsTagCharBeforeCaret())
        setCurrentCharFormat(defaultFormat_);
}

// ---------------------------------------------------------------- input

bool ContentsEdit::event(QEvent* event)
{
    // A character still being composed when the window loses activation is written into the text
    // before the base class sees the event.
    if (event->type() == QEvent::WindowDeactivate)
        CommitPendingChar();
    return QTextEdit::event(event);
}

void ContentsEdit::CommitPendingChar()
{
    if (pendingChar_.isNull())
        return;
    const QChar pending = pendingChar_;
    // Cleared before the insertion: insertText runs OnEditTextChanged, and TriggerSearchText would
    // otherwise count the character twice, once from the document and once as pending.
    pendingChar_ = QChar();
    textCursor().insertText(QString(pending));
}

void ContentsEdit::mousePressEvent(QMouseEvent* event)
{
    if ((atTagWidget_ && atTagWidget_->isVisible()) || (shapTagWidget_ && shapTagWidget_->isVisible()))
        HideTagPopups();
    QTextEdit::mousePressEvent(event);
}

// Keys with a special part in an open picker or a single-line field are dealt with here and
// return. Those that leave the switch get the check for a tag before the caret and then the
// standard handling.
void ContentsEdit::keyPressEvent(QKeyEvent* event)
{
    const bool mentionOpen = atTagWidget_ && atTagWidget_->isVisible();
    const bool numberOpen = shapTagWidget_ && shapTagWidget_->isVisible();
    switch (event->key()) {
    case Qt::Key_Escape:
        // An open picker is closed first: the owner's window (a dialog that
        // Escape would close, with the text typed) does not see the key.
        if (mentionOpen || numberOpen) {
            HideTagPopups();
            event->accept();
            return;
        }
        // The signal comes in addition to the standard handling, which still follows.
        emit sig_EscapeKey();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An ignored key goes on to the parent widget, so Enter in a single-line field can act on
        // the owner's window.
        if (singleLine) {
            event->ignore();
            return;
        }
        if (event->modifiers() & Qt::ControlModifier) {
            // The standard handling adds nothing for Ctrl+Enter.
            textCursor().insertBlock();
            // The standard handling, which would scroll to the caret, is not reached on this path.
            ensureCursorVisible();
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (mentionOpen || numberOpen) {
            // The picker takes the focus, and with it the next arrow keys; HideTagPopups gives it
            // back to the editor.
            if (mentionOpen)
                atTagWidget_->setFocus(Qt::OtherFocusReason);
            else
                shapTagWidget_->setFocus(Qt::OtherFocusReason);
            event->ignore();
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The caret stays where it is, because the search word runs up to it.
        if (mentionOpen || numberOpen) {
            event->ignore();
            return;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // A field whose Tab moves the focus never types a tab, also where
        // no other control takes the focus.
        if (tabChangesFocus() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            event->ignore();
            return;
        }
        break;
    default:
        break;
    }
    // What is typed right behind a tag is plain text, wherever the caret came from.
    if (!textCursor().hasSelection() && IsTagCharBeforeCaret())
        setCurrentCharFormat(defaultFormat_);
    QTextEdit::keyPressEvent(event);
}

// Runs in two phases. While there is preedit text, its first character is kept in pendingChar_ for
// the picker's search and the placeholder is hidden. An event without preedit text ends the
// composition, whether it commits text or gives it up, and brings the placeholder back.
void ContentsEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (IsTagCharBeforeCaret())
        setCurrentCharFormat(defaultFormat_);
    if (!event->preeditString().isEmpty()) {
        pendingChar_ = event->preeditString().at(0);
        // Saved only at the first event of a composition: at the second the placeholder is already
        // empty and would overwrite the saved text.
        if (!placeholderHidden_) {
            savedPlaceholder_ = placeholderText();
            placeholderHidden_ = true;
        }
        setPlaceholderText(QString());
        QTextEdit::inputMethodEvent(event);
        return;
    }
    ConnectChangeHandlers(false);
    // The composed text is now either committed or given up, so TriggerSearchText must not add it
    // any more.
    pendingChar_ = QChar();
    QTextEdit::inputMethodEvent(event);
    ConnectChangeHandlers(true);
    if (placeholderHidden_) {
        setPlaceholderText(savedPlaceholder_);
        placeholderHidden_ = false;
    }
}

void ContentsEdit::ClearUndoRedo()
{
    document()->clearUndoRedoStacks();
}

// The saved text is forgotten too, else the end of a composition under way would bring the
// placeholder back.
void ContentsEdit::ClearPlaceholder()
{
    savedPlaceholder_.clear();
    placeholderHidden_ = false;
    setPlaceholderText(QString());
}

void ContentsEdit::OnInsertEmojiText(const QString& emoji)
{
    textCursor().insertText(emoji);
}

// The image is named with the emoji's own text, and that name is what ImagesToText and PostedText
// write when posting, so it must stay the text itself. The pixmap is stored in the document under
// the same name, where the layout finds it. An emoji without a picture inserts nothing.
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
    // Typing goes on here, not on the button that opened the picker.
    setFocus(Qt::OtherFocusReason);
}

// Works on the selection or, without one, on the whole text. The text is taken out and written
// again in the default format, so tags become ordinary words and images are dropped.
void ContentsEdit::OnClearStyle()
{
    QTextCursor cursor = textCursor();
    // Selected table cells only take the default format in place: taking their text out and
    // inserting it as one piece would not put it back cell by cell.
    if (cursor.hasComplexSelection()) {
        cursor.setCharFormat(defaultFormat_);
        return;
    }
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::Document);
    // selectedText gives paragraph ends as U+2029, which insertText turns into paragraphs again,
    // so the lines are kept.
    QString text = cursor.selectedText();
    text.remove(QChar::ObjectReplacementCharacter);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertText(text, defaultFormat_);
    cursor.endEditBlock();
}

void ContentsEdit::OnAttachFromCloud()
{
    emit sig_AttachCloud();
}

// ---------------------------------------------------------------- paste and menu

void ContentsEdit::ExistClipboardData(const QMimeData* mime, bool* hasText, bool* hasImage, bool* hasHtml,
                                      bool* hasUrls) const
{
    // Without data the outputs are left as they were, so a caller sets them beforehand. Each
    // output may be null if it is not wanted.
    if (!mime)
        return;
    bool text = mime->hasText();
    const bool image = acceptImages_ && mime->hasImage();
    const bool html = mime->hasHtml();
    const bool urls = mime->hasUrls();
    // An image copied together with its file's path is an image.
    if (image && text && urls && !mime->urls().isEmpty() && mime->urls().first().isLocalFile())
        text = false;
    if (hasText)
        *hasText = text;
    if (hasImage)
        *hasImage = image;
    if (hasHtml)
        *hasHtml = html;
    if (hasUrls)
        *hasUrls = urls;
    WriteTraceLog(2, QStringLiteral("ContentsEdit::ExistClipboardData"),
                  "hasText[%d], hasImage[%d], hasHtml[%d], hasUrls[%d]", int(text), int(image), int(html),
                  int(urls));
}

bool ContentsEdit::canInsertFromMimeData(const QMimeData* source) const
{
    if (!source)
        return false;
    // Addresses and accepted images count as insertable whatever the base class answers, so that
    // insertFromMimeData gets to decide about them.
    if (source->hasUrls() || (acceptImages_ && source->hasImage()))
        return true;
    return QTextEdit::canInsertFromMimeData(source);
}

// Takes one kind of content: in styled mode HTML comes first, then an image, which is handed to
// the owner by signal and not inserted, then text. Outside styled mode the user is asked when both
// an image and text are there.
void ContentsEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source)
        return;
    bool hasText = false;
    bool hasImage = false;
    bool hasHtml = false;
    bool hasUrls = false;
    ExistClipboardData(source, &hasText, &hasImage, &hasHtml, &hasUrls);
    // Taken now: the choice menu below runs its own loop, during which the
    // clipboard (and the data it owns) may change or the editor may go.
    const QString text = hasText ? source->text() : QString();
    const QString html = hasHtml ? source->html() : QString();
    QPixmap image;
    if (hasImage) {
        const QVariant data = source->imageData();
        image = data.canConvert<QPixmap>() ? data.value<QPixmap>() : QPixmap::fromImage(data.value<QImage>());
    }
    bool takeImage = hasImage;
    bool takeText = hasText;
    if (!styled_ && takeImage && takeText) {
        const QPointer<ContentsEdit> self(this);
        QMenu menu;
        QAction* imageAction = menu.addAction(tr("Image paste"));
        QAction* textAction = menu.addAction(tr("Text paste"));
        menu.setActiveAction(imageAction);
        QAction* chosen = menu.exec(viewport()->mapToGlobal(cursorRect().center()));
        // self is null if the editor was deleted while the menu was open, and then no member may
        // be touched. chosen is null when the menu was closed without a choice, which pastes
        // nothing.
        if (!self || !chosen)
            return;
        if (chosen == textAction)
            takeImage = false;
        else
            takeText = false;
    }
    // Noted before the insertion moves the caret. OnEditTextChanged checks this paragraph for
    // damaged tags and sets the number back to -1.
    recheckBlock_ = textCursor().blockNumber();
    if (styled_ && hasHtml) {
        QTextCursor cursor = textCursor();
        // insertHtml replaces the selection, so the new contents start at its lower end, whichever
        // way it was drawn; afterwards the cursor stands at their end.
        const int from = qMin(cursor.anchor(), cursor.position());
        cursor.insertHtml(HtmlWithinLayoutHeight(
            CleanOutsideHtml(html), tr("The rest of this text is too large to show."), document()));
        NormalizePastedHtml(from, cursor.position());
        return;
    }
    if (takeImage && !image.isNull()) {
        emit sig_AttachImage(image);
        return;
    }
    if (takeText) {
        QString plain = text;
        // In outside text this character has no image behind it, whereas the document uses it as
        // an image's place.
        plain.replace(QChar::ObjectReplacementCharacter, QLatin1Char(' '));
        // A single-line field gets its line breaks and runs of spaces as single spaces.
        if (singleLine)
            plain = plain.simplified();
        textCursor().insertText(plain);
    }
    // Nothing else is taken: HTML outside styled mode, or addresses alone.
}

// Aligns the pasted paragraphs to the left and gives tables one look, without cell spacing and
// with a border of 1. Character formats stay as pasted. It is a single edit block, so one undo
// takes it all back.
void ContentsEdit::NormalizePastedHtml(int from, int to)
{
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    // Each cell has at least one paragraph, so the loop meets a table of 2 by 3 cells six times or
    // more; the list keeps it to one change per table.
    QList<QTextTable*> handled;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        QTextCursor at(block);
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(Qt::AlignLeft);
        at.setBlockFormat(format);
        QTextTable* table = at.currentTable();
        if (!table || handled.contains(table))
            continue;
        handled.append(table);
        QTextTableFormat tableFormat = table->format();
        tableFormat.setCellSpacing(0);
        tableFormat.setBorder(1);
        // The table's own width and its column widths are dropped, leaving the contents to decide.
        tableFormat.setWidth(QTextLength(QTextLength::VariableLength, 0));
        tableFormat.clearColumnWidthConstraints();
        table->setFormat(tableFormat);
    }
    cursor.endEditBlock();
}

void ContentsEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // Guarded: the editor may go while the menu runs its own loop.
    const QPointer<QMenu> menu = createStandardContextMenu(event->pos());
    for (QAction* action : menu->actions()) {
        if (action->text().isEmpty())
            continue;
        for (const MenuEntry& entry : kMenuEntries) {
            // Searched for within the text, since Qt appends the shortcut after a tab. The new
            // text replaces both parts, and the first entry that fits ends the search.
            if (!action->text().contains(QLatin1String(entry.source), Qt::CaseInsensitive))
                continue;
            action->setText(tr(entry.source));
            if (entry.shortcut)
                action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
            if (qstrcmp(entry.source, "&Paste") == 0) {
                bool image = false;
                // An image alone is enough to enable Paste. The other answers are not needed,
                // hence the null pointers.
                ExistClipboardData(QApplication::clipboard()->mimeData(), nullptr, &image, nullptr, nullptr);
                if (image)
                    action->setEnabled(true);
            }
            break;
        }
    }
    if (styled_) {
        menu->addSeparator();
        clearStyleAction_->setEnabled(!document()->isEmpty());
        menu->addAction(clearStyleAction_);
    }
    if (driveAttach) {
        menu->addSeparator();
        menu->addAction(attachCloudAction_);
    }
    menu->exec(event->globalPos());
    // The pointer is null if the menu was deleted while it was open, and delete then does nothing.
    // No member is used after exec, as the editor may be gone by then.
    delete menu.data();
}
