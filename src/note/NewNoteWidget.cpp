#include "note/NewNoteWidget.h"

#include "api/EdgeBaseLimits.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/DateTexts.h"
#include "common/RichText.h"
#include "common/ServiceText.h"
#include "common/TraceLog.h"
#include "note/NoteBoxDlg.h"
#include "org/TeamPool.h"
#include "people/AddUserDlg.h"
#include "people/JoinOtherDlg.h"
#include "widgets/ColorPickWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinColorButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/QSkinToggleButton.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kBaseTextSize = 10;

void appendOthers(QVector<qint64>& list, const QVector<qint64>& users)
{
    const qint64 me = Header()->MyUserId();
    for (qint64 user : users) {
        if (user != me)
            list.append(user);
    }
}

QString appTitle()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

// "%0 (%1)": the control's name and its shortcut; the name alone without one.
QString shortcutToolTip(const QString& text, const QKeySequence& shortcut)
{
    const QString keys = shortcut.toString(QKeySequence::NativeText);
    return keys.isEmpty() ? text : QStringLiteral("%0 (%1)").arg(text, keys);
}

// The entries of the signed-in user's note as the service takes them.
QVector<note_user_info> recipientEntries(qint64 team, const QVector<qint64>& users)
{
    const qint64 me = Header()->MyUserId();
    TeamPool* pool = TeamPool::instance();
    QVector<note_user_info> entries;
    for (qint64 user : users) {
        if (user == me)
            continue;
        note_user_info entry;
        entry.user = user;
        // A colleague the service no longer names goes with an empty name: the
        // service decides whether the id may have the note.
        if (const user_info* known = pool->FindUser(quint64(team), quint64(user), 0))
            entry.name = known->name;
        entries.append(entry);
    }
    return entries;
}

void removeUsers(QVector<note_user_info>& list, const QVector<qint64>& refused)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const note_user_info& u) { return refused.contains(u.user); }),
               list.end());
}

} // namespace

NewNoteWidget::NewNoteWidget(qint64 team, QWidget* parent) : QDialog(parent), teamId_(team)
{
    setObjectName(QStringLiteral("NewNoteWidget"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    resize(623, 481);
    Header()->OnClose(this, [this] { forceClose(); });
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(11, 11, 11, 11);
    auto* form = new QFormLayout;
    const QString labels[3] = { tr("Recipients"), tr("Cc"), tr("Bcc") };
    for (int i = 0; i < 3; ++i) {
        rows_[i] = new QLabel(this);
        rows_[i]->setWordWrap(true);
        rows_[i]->setCursor(Qt::PointingHandCursor);
        rows_[i]->installEventFilter(this);
        auto* label = new QLabel(labels[i], this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        form->addRow(label, rows_[i]);
    }
    layout->addLayout(form);

    auto* editBase = new QWidget(this);
    editBase->setObjectName(QStringLiteral("editBaseWidget"));
    editBase->setAttribute(Qt::WA_StyledBackground);
    editBase->setStyleSheet(
        QStringLiteral("QWidget#editBaseWidget { background: white; border: 1px solid lightgray; };"));
    auto* editLayout = new QVBoxLayout(editBase);
    editLayout->setSpacing(0);
    editLayout->setContentsMargins(1, 1, 1, 1);
    titleEdit_ = new ContentsEdit(editBase);
    titleEdit_->setObjectName(QStringLiteral("titleEdit_"));
    titleEdit_->singleLine = true;
    titleEdit_->setFixedHeight(30);
    titleEdit_->setCursor(Qt::IBeamCursor);
    titleEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titleEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titleEdit_->setLineWrapMode(QTextEdit::NoWrap);
    titleEdit_->setTabChangesFocus(true);
    titleEdit_->setAcceptRichText(false);
    titleEdit_->setStyleSheet(
        QStringLiteral("ContentsEdit#titleEdit_ { margin-top: 5px; margin-left: 5px; background: white; }"));
    titleEdit_->setPlaceholderText(tr("Please enter a subject. (options)"));
    editLayout->addWidget(titleEdit_);
    auto* strip = new QWidget(editBase);
    strip->setObjectName(QStringLiteral("toolboxWidget_"));
    BuildToolStrip(strip);
    editLayout->addWidget(strip);

    inputEdit_ = new ContentsEdit(editBase);
    inputEdit_->setObjectName(QStringLiteral("inputEdit_"));
    inputEdit_->setFrameShape(QFrame::NoFrame);
    inputEdit_->setStyleSheet(
        QStringLiteral("ContentsEdit#inputEdit_ { margin-left: 5px; background: white; }"));
    inputEdit_->setPlaceholderText(tr("Leave a note for your colleagues."));
    QFont font = inputEdit_->font();
    font.setPointSize(kBaseTextSize);
    inputEdit_->setFont(font);
    inputEdit_->document()->setDocumentMargin(6);
    inputEdit_->setAcceptRichText(false);
    inputEdit_->setAutoFormatting(QTextEdit::AutoNone);
    inputEdit_->SetStyledMode(true);
    inputEdit_->SetAcceptImages(true);
    inputEdit_->driveAttach = true;
    // Mentions and feed numbers of the whole team.
    inputEdit_->tagSwitches = 0xFFFF;
    inputEdit_->teamId = teamId_;
    inputEdit_->SetTagPopupDisplayMode(0);
    inputEdit_->SetTagPopupParent(this);
    inputEdit_->ClearUndoRedo();
    connect(inputEdit_, &ContentsEdit::sig_EscapeKey, inputEdit_, &ContentsEdit::HideTagPopups);
    connect(inputEdit_, &QTextEdit::currentCharFormatChanged, this, &NewNoteWidget::CurrentCharFormatChanged);
    editLayout->addWidget(inputEdit_, 1);
    layout->addWidget(editBase, 1);

    auto* sendBox = new QWidget(this);
    sendBox->setObjectName(QStringLiteral("sendBoxWidget_"));
    auto* sendLayout = new QHBoxLayout(sendBox);
    sendLayout->setContentsMargins(10, 10, 10, 10);
    sendLayout->addStretch(1);
    sendButton_ = new QPushButton(tr("Send"), sendBox);
    sendButton_->setObjectName(QStringLiteral("sendButton_"));
    sendButton_->setFixedSize(70, 30);
    sendButton_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    sendButton_->setStyleSheet(QStringLiteral("color: white;"));
    connect(sendButton_, &QPushButton::clicked, this, &NewNoteWidget::OnSendButtonClicked);
    sendLayout->addWidget(sendButton_);
    layout->addWidget(sendBox);
    UpdateSendToolTip();

    setTabOrder(titleEdit_, inputEdit_);
    setTabOrder(inputEdit_, sendButton_);
    setTabOrder(sendButton_, cbSize_);
    setTabOrder(cbSize_, btnColor_);
    setTabOrder(btnColor_, btnBold_);
    setTabOrder(btnBold_, btnUnderLine_);
    setTabOrder(btnUnderLine_, btnStrikeOut_);
    setTabOrder(btnStrikeOut_, emojiButton_);
    setTabOrder(emojiButton_, clearButton_);
}

NewNoteWidget::~NewNoteWidget()
{
    // The pop-ups have no parent: they go with the window.
    delete colorPicker_.data();
    delete emojiPicker_.data();
}

void NewNoteWidget::BuildToolStrip(QWidget* strip)
{
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("QWidget#toolboxWidget_ { border-top: 1px solid lightgray; "
                                        "border-bottom: 1px solid lightgray; background: white; }"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(5, 5, 10, 5);
    cbSize_ = new QSkinComboBox(strip);
    cbSize_->setObjectName(QStringLiteral("cbSize_"));
    cbSize_->setFixedSize(55, 24);
    QFont sizeFont = TextScaledFont(cbSize_->font());
    sizeFont.setPointSizeF(9.0 * sizeFont.pointSizeF() / qMax(1.0, cbSize_->font().pointSizeF()));
    sizeFont.setBold(true);
    cbSize_->setFont(sizeFont);
    QStringList sizes { QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10") };
    for (int size : QFontDatabase::standardSizes()) {
        if (size >= 14)
            sizes << QString::number(size);
    }
    cbSize_->addItems(sizes);
    cbSize_->setCurrentText(QString::number(kBaseTextSize));
    connect(cbSize_, &QComboBox::textActivated, this, &NewNoteWidget::OnToolSize);
    row->addWidget(cbSize_);

    btnColor_ = new QSkinColorButton(strip);
    btnColor_->setObjectName(QStringLiteral("btnColor_"));
    btnColor_->setFixedSize(40, 24);
    btnColor_->SetColor(Qt::black);
    connect(btnColor_, &QPushButton::clicked, this, &NewNoteWidget::OnToolColor);
    row->addWidget(btnColor_);

    const struct
    {
        QSkinToggleButton** button;
        const char* name;
        QString label;
        QString text;
        const char* keys;
        void (NewNoteWidget::*slot)();
    } toggles[] = {
        { &btnBold_, "btnBold_", tr("bold"), QStringLiteral("B"), "Ctrl+B", &NewNoteWidget::OnToolBold },
        { &btnUnderLine_, "btnUnderLine_", tr("underline"), QStringLiteral("U"), "Ctrl+U",
          &NewNoteWidget::OnToolUnderline },
        { &btnStrikeOut_, "btnStrikeOut_", tr("strike through"), QStringLiteral("S"), "Ctrl+T",
          &NewNoteWidget::OnToolStrikeOut },
    };
    for (const auto& t : toggles) {
        auto* button = new QSkinToggleButton(strip);
        button->setObjectName(QLatin1String(t.name));
        button->setFixedSize(24, 24);
        button->setCheckable(true);
        button->setText(t.text);
        button->setShortcut(QKeySequence(QLatin1String(t.keys)));
        button->setToolTip(shortcutToolTip(t.label, button->shortcut()));
        connect(button, &QPushButton::clicked, this, t.slot);
        row->addWidget(button);
        *t.button = button;
    }

    emojiButton_ = new QPushButton(QStringLiteral("\u263A"), strip);
    emojiButton_->setObjectName(QStringLiteral("emojiButton_"));
    emojiButton_->setFixedSize(40, 24);
    emojiButton_->setFlat(true);
    connect(emojiButton_, &QPushButton::clicked, this, &NewNoteWidget::OnEmojiButtonClicked);
    row->addWidget(emojiButton_);
    row->addStretch(1);

    clearButton_ = new QPushButton(tr("Clear style"), strip);
    clearButton_->setObjectName(QStringLiteral("clearButton_"));
    clearButton_->setFixedSize(60, 24);
    clearButton_->setStyleSheet(
        QStringLiteral("QPushButton{ border: none; background-color: white; color: black; }"
                       "QPushButton:hover{ border: none; background-color: white; color: %0; }")
            .arg(QColor(0, 168, 255).name()));
    connect(clearButton_, &QPushButton::clicked, this, [this] { inputEdit_->OnClearStyle(); });
    row->addWidget(clearButton_);
}

void NewNoteWidget::SetRecipients(const QVector<qint64>& users)
{
    appendOthers(toUsers_, users);
    ShowRows();
}

void NewNoteWidget::SetCcBcc(const QVector<qint64>& cc, const QVector<qint64>& bcc)
{
    appendOthers(ccUsers_, cc);
    appendOthers(bccUsers_, bcc);
    ShowRows();
}

void NewNoteWidget::SetSourceNote(const note_info* note, int mode)
{
    if (!note || note->note == 0 || mode == 0)
        return;
    sourceNote_ = *note;
    mode_ = mode;
    if (note->team != 0) {
        teamId_ = note->team;
        inputEdit_->teamId = teamId_;
    }
    const AppConfig* config = AppConfig::instance();
    const bool qb = config && config->customType == 4;
    QString title = note->title;
    const QString prefix = mode == 2 ? QStringLiteral("Re: ")
        : mode == 3                  ? QStringLiteral("Fwd: ")
                                     : QString();
    if (!prefix.isEmpty() && (qb || !title.startsWith(prefix)))
        title.prepend(prefix);
    titleEdit_->setPlainText(title);
    if (mode == 2 || mode == 3)
        inputEdit_->SetContentsText(BuildQuoteHeader(), nullptr, false);
    // The quoted note is outside text: its HTML passes the gate on the way in.
    if (note->type == 2)
        inputEdit_->SetContentsHtml(note->content, &note->tagusers, false);
    else
        inputEdit_->SetContentsText(note->content, nullptr, false);
    QTextCursor cursor = inputEdit_->textCursor();
    cursor.movePosition(QTextCursor::End);
    inputEdit_->setTextCursor(cursor);
    inputEdit_->ResetCurrentFormat();
}

QString NewNoteWidget::BuildQuoteHeader() const
{
    QString header = QStringLiteral("\n\n--------------------\n\n");
    TeamPool* pool = TeamPool::instance();
    const quint64 team = quint64(sourceNote_.team);
    const user_info* sender = pool->FindUser(team, quint64(sourceNote_.user), 0);
    if (!sender)
        return header;
    const auto displayText = [pool, team](const user_info& user) {
        const QStringList path = pool->GetDepartmentPath(team, quint64(user.department_index));
        return path.isEmpty() || path.last().isEmpty() ? user.name
                                                       : QStringLiteral("%0[%1]").arg(user.name, path.last());
    };
    header += QStringLiteral("%0 %1").arg(tr("Sender:"), displayText(*sender));
    const AppConfig* config = AppConfig::instance();
    if (config && config->customType == 3) {
        // At most 100 names a list; the rest are counted.
        const auto names = [&](const QVector<note_user_info>& list) {
            QStringList shown;
            for (const note_user_info& entry : list) {
                if (shown.size() == 100)
                    break;
                const user_info* user = pool->FindUser(team, quint64(entry.user), 0);
                shown << (user ? displayText(*user) : entry.name);
            }
            QString text = shown.join(QStringLiteral(", "));
            if (list.size() > shown.size())
                text += QLatin1Char(' ') + tr("%0 others").arg(list.size() - shown.size());
            return text;
        };
        header += QStringLiteral("\n%0 %1").arg(tr("Sent date:"),
                                                DateTextWithWeekdayFromTime(sourceNote_.created));
        header += QStringLiteral("\n%0 ").arg(tr("Recipients:")) + names(sourceNote_.to);
        if (!sourceNote_.cc.isEmpty())
            header += QStringLiteral("\n%0: ").arg(tr("Cc")) + names(sourceNote_.cc);
        if (!sourceNote_.bcc.isEmpty())
            header += QStringLiteral("\n%0: ").arg(tr("Bcc")) + names(sourceNote_.bcc);
    }
    header += QStringLiteral("\n%0 %1").arg(tr("Title:"), sourceNote_.title);
    header += QStringLiteral("\n%0\n").arg(tr("Contents:"));
    return header;
}

QString NewNoteWidget::RowText(int row) const
{
    return row >= 0 && row < 3 ? rows_[row]->text() : QString();
}

QWidget* NewNoteWidget::RowWidget(int row) const
{
    return row >= 0 && row < 3 ? rows_[row] : nullptr;
}

bool NewNoteWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 3; ++i) {
            if (watched == rows_[i]) {
                PickRecipients(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewNoteWidget::OnAddUserButtonClicked()
{
    PickRecipients(0);
}

void NewNoteWidget::OnAddCcButtonClicked()
{
    PickRecipients(1);
}

void NewNoteWidget::OnAddBccButtonClicked()
{
    PickRecipients(2);
}

void NewNoteWidget::PickRecipients(int row)
{
    QVector<qint64>* lists[3] = { &toUsers_, &ccUsers_, &bccUsers_ };
    QVector<qint64>& list = *lists[row];
    const QString titles[3] = { tr("Recipients"), tr("Cc"), tr("Bcc") };
    QPointer<NewNoteWidget> self(this);
    QVector<qint64> chosen;
    if (list.isEmpty()) {
        chosen = JoinOtherDlg::PickUsers(teamId_, this, titles[row], false);
        if (!self || chosen.isEmpty())
            return;
    } else {
        QPointer<AddUserDlg> editor = new AddUserDlg(this);
        editor->SetUsers(teamId_, list);
        const int result = editor->exec();
        if (!self)
            return;
        if (!editor || result != QDialog::Accepted) {
            delete editor;
            return;
        }
        chosen = editor->users;
        delete editor;
    }
    list = chosen;
    TeamPool* pool = TeamPool::instance();
    for (qint64 user : qAsConst(list))
        pool->GetUser(quint64(teamId_), quint64(user), 0, rows_[row]);
    ShowRows();
}

void NewNoteWidget::ShowRows()
{
    TeamPool* pool = TeamPool::instance();
    const QVector<qint64>* lists[3] = { &toUsers_, &ccUsers_, &bccUsers_ };
    for (int i = 0; i < 3; ++i) {
        QStringList names;
        for (qint64 user : *lists[i]) {
            const QString name = pool->GetUserName(quint64(teamId_), quint64(user));
            names << (name.isEmpty() ? QString::number(user) : name);
        }
        SetPlainLabelText(rows_[i], names.join(QStringLiteral(", ")));
    }
}

// ---------------------------------------------------------------- text tools

void NewNoteWidget::ApplyCharFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = inputEdit_->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    inputEdit_->mergeCurrentCharFormat(format);
    // Mentions keep their own look through a format change.
    inputEdit_->RestoreTagFormats(qMax(0, cursor.selectionStart() - 10), cursor.selectionEnd() + 10);
    inputEdit_->setFocus();
}

void NewNoteWidget::OnToolSize(const QString& text)
{
    const double size = text.toDouble();
    if (size <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    ApplyCharFormat(format);
}

void NewNoteWidget::OnToolColor()
{
    if (colorPicker_)
        return;
    colorPicker_ = new ColorPickWidget(nullptr);
    colorPicker_->setAttribute(Qt::WA_DeleteOnClose);
    connect(colorPicker_, &SwatchPickWidget::sig_ApplyColor, this, [this](const QColor& colour) {
        QTextCharFormat format;
        format.setForeground(QBrush(colour));
        ApplyCharFormat(format);
        btnColor_->SetColor(colour);
    });
    colorPicker_->move(btnColor_->mapToGlobal(btnColor_->rect().bottomLeft()));
    colorPicker_->show();
}

void NewNoteWidget::OnToolBold()
{
    QTextCharFormat format;
    // Weight 0 rather than normal: the merge then clears the bold of a run.
    format.setFontWeight(btnBold_->isChecked() ? QFont::Bold : 0);
    ApplyCharFormat(format);
}

void NewNoteWidget::OnToolUnderline()
{
    QTextCharFormat format;
    format.setUnderlineStyle(btnUnderLine_->isChecked() ? QTextCharFormat::SingleUnderline
                                                        : QTextCharFormat::NoUnderline);
    ApplyCharFormat(format);
}

void NewNoteWidget::OnToolStrikeOut()
{
    QTextCharFormat format;
    format.setFontStrikeOut(btnStrikeOut_->isChecked());
    ApplyCharFormat(format);
}

void NewNoteWidget::OnEmojiButtonClicked()
{
    inputEdit_->HideTagPopups();
    if (emojiPicker_) {
        emojiPicker_->close();
        return;
    }
    emojiPicker_ = new EmojiPickWidget(nullptr);
    emojiPicker_->setAttribute(Qt::WA_DeleteOnClose);
    connect(emojiPicker_, &EmojiPickWidget::sig_InsertEmojiPixmap, inputEdit_,
            &ContentsEdit::OnInsertEmojiPixmap);
    const QPoint corner = emojiButton_->mapToGlobal(QPoint(0, emojiButton_->height()));
    emojiPicker_->move(corner);
    emojiPicker_->show();
}

void NewNoteWidget::CurrentCharFormatChanged(const QTextCharFormat& format)
{
    const QFont font = format.font();
    cbSize_->setCurrentIndex(cbSize_->findText(QString::number(font.pointSize())));
    btnBold_->setChecked(font.weight() > QFont::Normal);
    btnUnderLine_->setChecked(font.underline());
    btnStrikeOut_->setChecked(font.strikeOut());
    btnColor_->SetColor(format.foreground().color());
}

// ---------------------------------------------------------------- sending

void NewNoteWidget::OnSendButtonClicked()
{
    if (busy_) {
        // Send reads "Cancel" during an upload run.
        SetBusy(false);
        return;
    }
    if (api_.PendingRequestCount() > 0 || uploadApi_.PendingRequestCount() > 0 || loadingRecipients_)
        return;
    const QString title = appTitle();
    if (toUsers_.isEmpty() && ccUsers_.isEmpty() && bccUsers_.isEmpty()) {
        MsgBox::Information(this, title, tr("Please enter a recipient."));
        return;
    }
    if (titleEdit_->ToPostText(nullptr).isEmpty()) {
        QPointer<NewNoteWidget> self(this);
        const int answer = MsgBox::Question(
            this, title, tr("The note has no title.\nAre you sure you want to send a note?"));
        if (!self || answer != QMessageBox::Yes)
            return;
        titleEdit_->setPlainText(tr("(No title)"));
    }
    if (attachedVote_.IsValid() && inputEdit_->toPlainText().trimmed().isEmpty())
        inputEdit_->SetContentsText(QStringLiteral("[%0]").arg(tr("Vote Enrollment")), nullptr, true);
    bool isHtml = false;
    if (inputEdit_->ToPostContents(&isHtml, nullptr).isEmpty()) {
        MsgBox::Information(this, title, tr("Please input contents."));
        return;
    }
    inputEdit_->HideTagPopups();
    // Nothing waits for an upload yet: the note goes out as it is.
    SendNote();
}

void NewNoteWidget::SendNote()
{
    if (closeQuestionOpen_) {
        // The close question resumes the send when the user keeps the note.
        SetBusy(false);
        return;
    }
    // Recipients the team cache does not hold yet are fetched first, so that
    // each goes out with its name.
    QVector<quint64> users;
    for (const QVector<qint64>* list : { &toUsers_, &ccUsers_, &bccUsers_ }) {
        for (qint64 user : *list)
            users.append(quint64(user));
    }
    loadingRecipients_ = true;
    TeamPool::LoadContext context;
    context.receiver = this;
    const QPointer<NewNoteWidget> self(this);
    TeamPool::instance()->LoadUsers(quint64(teamId_), users, context, [self](TeamPool::LoadContext&) {
        if (self)
            self->PostLoadedNote();
    });
}

void NewNoteWidget::PostLoadedNote()
{
    loadingRecipients_ = false;
    QVector<TagRange> tags;
    bool isHtml = false;
    post_note_Arg arg;
    note_info& n = arg.note;
    n.content = inputEdit_->ToPostContents(&isHtml, &tags);
    n.tagusers = sourceNote_.tagusers;
    n.tagfeeds = sourceNote_.tagfeeds;
    for (const TagRange& tag : qAsConst(tags)) {
        const qint64 id = qint64(tag.id);
        if ((tag.kind == 1 || tag.kind == 2) && !n.tagusers.contains(id))
            n.tagusers.append(id);
        else if (tag.kind == 3 && !n.tagfeeds.contains(id))
            n.tagfeeds.append(id);
    }
    if (!reserveDateTime_.isEmpty()) {
        const QDateTime local = QDateTime::fromString(reserveDateTime_, QStringLiteral("yyyy-MM-dd hh:mm"));
        if (local.isValid())
            n.sendtime = local.toSecsSinceEpoch();
    }
    arg.team = teamId_;
    n.team = teamId_;
    n.title = titleEdit_->ToPostText(nullptr);
    arg.contentType = isHtml ? 2 : 1;
    n.type = arg.contentType;
    arg.parent = sourceNote_.note;
    if (attachedVote_.IsValid())
        n.vote = attachedVote_;
    n.to = recipientEntries(teamId_, toUsers_);
    n.cc = recipientEntries(teamId_, ccUsers_);
    n.bcc = recipientEntries(teamId_, bccUsers_);
    const int limit = GetEdgeBaseLimits().note_max_usercount;
    const int total = n.to.size() + n.cc.size() + n.bcc.size();
    if (limit != -1 && total > limit) {
        SetBusy(false);
        MsgBox::Information(this, appTitle(), tr("You can not send note more than %0 people.").arg(limit));
        return;
    }
    PostRecord(arg);
}

void NewNoteWidget::PostRecord(post_note_Arg& arg)
{
    if (!api_.post_note(arg, this, &NewNoteWidget::_post_note_finished_callback))
        SetBusy(false);
}

void NewNoteWidget::_post_note_finished_callback(void* userData, post_note_Ret* record)
{
    if (auto* self = static_cast<NewNoteWidget*>(userData))
        self->HandlePostResult(record);
}

void NewNoteWidget::HandlePostResult(post_note_Ret* record)
{
    WriteTraceLog(1, QStringLiteral("NewNoteWidget::_post_note_finished_callback"), "[result:%d]",
                  record->result);
    const QString title = appTitle();
    if (record->result == 0) {
        if (NoteBoxDlg* box = Header()->GetNoteBoxDlg())
            box->NewNote(teamId_);
        if (record->arg.note.vote.IsValid())
            Header()->RequestFeedNews(teamId_);
        QPointer<NewNoteWidget> self(this);
        MsgBox::Information(this, title, tr("A note has been sent."));
        if (self)
            forceClose();
        return;
    }
    // Every failure ends the run: the inputs come back as they were typed.
    SetBusy(false);
    if (record->errorCode == 1019) {
        MsgBox::Information(this, title,
                            tr("There is a problem with the attached vote and cannot be sent.\nPlease check "
                               "your vote again."));
    } else if (record->result == 413) {
        MsgBox::Information(this, title,
                            record->max_usercount == -1
                                ? tr("Too many recipients.")
                                : tr("The maximum number of recipients is %0.").arg(record->max_usercount));
    } else if (record->result == 403 && record->invalid_users.isEmpty()) {
        MsgBox::Information(this, title, tr("You do not have permission."));
    } else if (record->result == 403) {
        RefuseInvalidUsers(record);
    } else {
        // A time-out or a dropped connection may hide a note that went out:
        // it is never posted again on its own.
        MsgBox::Information(this, title, tr("Send fail. Please try again."));
    }
}

void NewNoteWidget::RefuseInvalidUsers(post_note_Ret* record)
{
    post_note_Arg arg = record->arg;
    note_info& n = arg.note;
    removeUsers(n.to, record->invalid_users);
    removeUsers(n.cc, record->invalid_users);
    removeUsers(n.bcc, record->invalid_users);
    const QString title = appTitle();
    // Cc and bcc recipients still get the note when every "to" is gone.
    if (n.to.isEmpty() && n.cc.isEmpty() && n.bcc.isEmpty()) {
        MsgBox::Information(
            this, title, tr("You cannot send a message because the recipient is a stopped or deleted user."));
        return;
    }
    QPointer<NewNoteWidget> self(this);
    const int answer
        = MsgBox::QuestionWithButtonTexts(this, title,
                                          tr("Stopped or deleted users will not receive messages. Would you "
                                             "like to send a message except those "
                                             "users?"),
                                          tr("yes"), tr("no"));
    // Log-out closes the window while the question is open.
    if (!self || answer != QMessageBox::Yes)
        return;
    PostRecord(arg);
}

void NewNoteWidget::SetBusy(bool on)
{
    busy_ = on;
    titleEdit_->setEnabled(!on);
    inputEdit_->setEnabled(!on);
    sendButton_->setText(on ? tr("Cancel") : tr("Send"));
    if (!on)
        sendButton_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    UpdateSendToolTip();
}

void NewNoteWidget::UpdateSendToolTip()
{
    sendButton_->setToolTip(shortcutToolTip(sendButton_->text(), sendButton_->shortcut()));
}

// ---------------------------------------------------------------- closing

void NewNoteWidget::ClosePopups()
{
    if (emojiPicker_)
        emojiPicker_->close();
    if (colorPicker_)
        colorPicker_->close();
}

void NewNoteWidget::closeEvent(QCloseEvent* event)
{
    if (!closeWithoutAsking_) {
        if (inputEdit_->HideTagPopups()) {
            event->ignore();
            return;
        }
        ClosePopups();
        const bool written = !titleEdit_->toPlainText().isEmpty() || !inputEdit_->toPlainText().isEmpty()
            || !toUsers_.isEmpty();
        if (written) {
            const bool wasBusy = busy_;
            closeQuestionOpen_ = true;
            QPointer<NewNoteWidget> self(this);
            const int answer
                = MsgBox::Question(this, appTitle(), tr("Are you sure you want to cancel making note?"));
            if (!self)
                return;
            closeQuestionOpen_ = false;
            if (answer != QMessageBox::Yes) {
                event->ignore();
                // The uploads ended while the user was asked: the note goes now.
                if (wasBusy && !busy_)
                    OnSendButtonClicked();
                return;
            }
        }
    }
    ClosePopups();
    QDialog::closeEvent(event);
}

void NewNoteWidget::forceClose()
{
    // A box of this window is closed first; the window follows once its loop has ended.
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* w = modal; w; w = w->parentWidget()) {
        if (w == this && modal != this) {
            modal->close();
            QTimer::singleShot(100, this, &NewNoteWidget::forceClose);
            return;
        }
    }
    closeWithoutAsking_ = true;
    close();
}

void NewNoteWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (firstShown_)
        return;
    firstShown_ = true;
    QTextCursor cursor = inputEdit_->textCursor();
    cursor.movePosition(QTextCursor::Start);
    inputEdit_->setTextCursor(cursor);
    if (titleEdit_->toPlainText().isEmpty())
        titleEdit_->setFocus();
    else
        inputEdit_->setFocus();
}
