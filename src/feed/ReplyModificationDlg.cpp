/*
 * Lets the user edit one reply and sends the result to the service. The constructor builds the
 * form, loads the reply into the composer and, if the text is cut, disables the dialog until
 * OnMoreContents has the full record. Saving runs from OnModifyButtonClicked through the
 * composer's upload signal to SaveReply and ends in OnSaveFinished. The close paths meet in
 * closeEvent, where the flags saved, closeWithoutAsking, asking and saveDeferred decide whether to
 * ask, close or save. Message boxes and signals may outlive the dialog, so a QPointer is checked
 * after many of them.
 */
#include "feed/ReplyModificationDlg.h"

#include "api/records/feed_response_records.h"
#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/SkinImages.h"
#include "common/TagRange.h"
#include "common/WindowHelpers.h"
#include "customer/QBMessengerUtil.h"
#include "feed/DetailReplyInput.h"
#include "feed/PostTags.h"
#include "image/DpiScale.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DraftGuard.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Every modification dialog opens at the size the last one closed with.
QSize lastDialogSize(-1, -1);

// The pause before CloseWithoutAsking tries again after it has closed a box above the dialog.
constexpr int kCloseRetryMs = 100;

// Empty when there is no configuration object, so message boxes then get an empty title.
QString appTitle()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

QSkinButton* roundButton(QWidget* parent, const char* name, const QString& skin, const QColor& text)
{
    auto* button = new QSkinButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(80, 30);
    button->SetSkinPixmap(ResourcePixmap(skin), false);
    button->sliceWidths[0] = 15;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 15;
    button->SetFontPointSize(AppFont::ScaledSize(9, true));
    button->SetFontBold(true);
    button->textColor = text;
    return button;
}

} // namespace

ReplyModificationDlg::ReplyModificationDlg(qint64 team, qint64 feedGroup, const QString& feedGroupName, qint64 feed,
                                           const reply_info& replyToModify, QWidget* parent)
    : QDialog(parent)
{
    // Must come first: the connections and the composer calls below use the widgets it creates.
    SetupForm();
    connect(modifyButton_, &QAbstractButton::clicked, this, &ReplyModificationDlg::OnModifyButtonClicked);
    connect(cancelButton_, &QAbstractButton::clicked, this, &ReplyModificationDlg::OnCancelButtonClicked);

    // Stored before anything reads them: the draft key, GetMoreContents and SaveReply all take
    // their ids from these two members.
    reply = replyToModify;
    feedId = feed;

    replyInput_->SetTeamIndex(team);
    replyInput_->SetFeedGroup(feedGroup, feedGroupName);
    replyInput_->SetFeedId(feed);
    replyInput_->LoadReply(reply);
    replyInput_->border = true;
    replyInput_->SetViewMode(0);
    // This connection is the step from upload to save; OnModifyButtonClicked itself never calls
    // SaveReply.
    connect(replyInput_, &DetailReplyInput::sig_FileUploadComplete, this, &ReplyModificationDlg::SaveReply);
    // The question comes only once the reply as loaded has been changed.
    draftGuard_ = new DraftGuard(
        this, [this] { return replyInput_->HeldContent(); },
        [this] { return tr("Do you want to cancel your comment?"); }, DraftGuard::Watch::Manual);
    // Kept as the changes of this reply, opened again over its post.
    draftGuard_->SetKeptFields(
        QStringLiteral("reply edit"),
        [this] {
            // JSON numbers are doubles, so the 64-bit ids are converted; whole numbers up to 2^53
            // stay exact.
            return QJsonObject { { QStringLiteral("feed"), double(feedId) },
                                 { QStringLiteral("reply"), double(reply.reply) } };
        },
        [this] { return QList<QWidget*> { replyInput_->Editor() }; });

    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Modification Reply"));
    // Runs after SetupForm so that the finished widget tree is there to be scaled.
    ScaleWidgetTreeForDpi(this);

    // Last, because the answer handler needs both the composer and draftGuard_ in place.
    if (reply.isTruncated)
        GetMoreContents();
}

ReplyModificationDlg::~ReplyModificationDlg()
{
    // Requests carry this dialog as a raw pointer, so they are cancelled before the object goes; a
    // later answer would call into freed memory.
    api.CancelAllRequests();
}

void ReplyModificationDlg::SetupForm()
{
    setObjectName(QStringLiteral("ReplyModificationDlg"));
    resize(600, 300);
    setStyleSheet(QStringLiteral("background: #F8F8F8"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(10, 10, 10, 10);

    replyInput_ = new DetailReplyInput(this);
    replyInput_->setObjectName(QStringLiteral("replyInput_"));
    replyInput_->setStyleSheet(QString());
    verticalLayout->addWidget(replyInput_, 1);

    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setFixedHeight(40);
    auto* horizontalLayout = new QHBoxLayout(buttonWidget_);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(10);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    modifyButton_ = roundButton(buttonWidget_, "modifyButton_", QStringLiteral("btn_round_blue_s.png"), Qt::white);
    modifyButton_->setText(tr("Edit"));
    horizontalLayout->addWidget(modifyButton_);
    cancelButton_ = roundButton(buttonWidget_, "cancelButton_", QStringLiteral("btn_round_white_s.png"), Qt::black);
    cancelButton_->setText(tr("Cancel"));
    horizontalLayout->addWidget(cancelButton_);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(buttonWidget_);
}

QSize ReplyModificationDlg::LastSize()
{
    return lastDialogSize;
}

void ReplyModificationDlg::ForgetLastSize()
{
    // An invalid size sends the next dialog through the first-size branch of showEvent.
    lastDialogSize = QSize(-1, -1);
}

void ReplyModificationDlg::ShowMessage(const QString& text)
{
    MsgBox::Information(this, appTitle(), text);
}

// ---------------------------------------------------------------- the whole reply

void ReplyModificationDlg::GetMoreContents()
{
    get_feed_reply_Arg arg;
    arg.reply = reply.reply;
    arg.all = true;
    arg.feed = feedId;
    // Keeps the cut text from being edited or saved while the request runs; OnMoreContents enables
    // the dialog again only on success.
    setEnabled(false);
    if (!api.get_feed_reply(arg, this, &ReplyModificationDlg::_get_feed_reply_finished)) {
        ShowMessage(tr("Unknown error has occurred."));
        CloseWithoutAsking();
    }
}

void ReplyModificationDlg::_get_feed_reply_finished(void* userData, get_feed_reply_Ret* record)
{
    if (auto* self = static_cast<ReplyModificationDlg*>(userData))
        self->OnMoreContents(record);
}

void ReplyModificationDlg::OnMoreContents(get_feed_reply_Ret* record)
{
    // Without the whole text the dialog cannot be used, and a cut text
    // saved would shorten the reply for good.
    if (record->result != 0 || record->isTruncated) {
        // The dialog can be destroyed while the message is up, so self is checked before any
        // member is used.
        const QPointer<ReplyModificationDlg> self(this);
        ShowMessage(tr("Unknown error has occurred."));
        if (self)
            CloseWithoutAsking();
        return;
    }
    // The id in reply.reply is not touched here, since the save request and the draft key go on
    // using it.
    reply.user = record->user;
    reply.parent = record->parent;
    reply.len = int(record->len);
    reply.isTruncated = record->isTruncated;
    reply.content = record->content;
    reply.removable = record->removable;
    reply.liked = record->liked;
    reply.likecount = int(record->likecount);
    reply.tagfeeds = record->tagfeeds;
    reply.tagusers = record->tagusers;
    reply.created = record->created;
    reply.files = record->files;
    replyInput_->LoadReply(reply);
    // Makes the full text the new starting point; otherwise the difference from the cut text would
    // count as the user's change and closing would ask about it.
    draftGuard_->TakeAsStart();
    setEnabled(true);
}

// ---------------------------------------------------------------- saving

void ReplyModificationDlg::OnModifyButtonClicked()
{
    QVector<TagRange> tags;
    // Checked before the composer starts its work, so an empty comment uploads nothing. Text of
    // blanks only counts as empty. SaveReply repeats the check because it reads the text again,
    // possibly much later.
    if (replyInput_->PostText(tags).trimmed().isEmpty()) {
        const QPointer<ReplyModificationDlg> self(this);
        ShowMessage(tr("Please enter a comment."));
        if (self)
            replyInput_->SetControlsEnabled(true);
        return;
    }
    replyInput_->OnRegistButtonClicked();
}

void ReplyModificationDlg::SaveReply()
{
    // The upload can finish while closeEvent waits for the user's answer. The save is only noted
    // here, and closeEvent runs it if the user decides to keep the dialog open.
    if (asking) {
        saveDeferred = true;
        return;
    }
    const QPointer<ReplyModificationDlg> self(this);
    QVector<TagRange> tags;
    const QString content = replyInput_->PostText(tags).trimmed();
    if (content.isEmpty()) {
        ShowMessage(tr("Please enter a comment."));
        if (self)
            replyInput_->SetControlsEnabled(true);
        return;
    }
    // Applies to edition 4 alone. When the check returns true nothing is sent, and the user gets
    // the controls back with the text still in place.
    if (ConfiguredEdition() == 4 && QBMessengerUtil::ContainsPersonalInfo(this, content, 1)) {
        if (self)
            replyInput_->SetControlsEnabled(true);
        return;
    }
    put_feed_reply_Arg arg;
    arg.reply = reply.reply;
    arg.content = content;
    SplitTagIds(tags, &arg.tagusers, &arg.tagfeeds);
    arg.ids = replyInput_->AttachedFileIds();
    // Prevents changes and a second save while the request is under way. A failed send or a failed
    // answer turns the controls on again; after success they stay off until the dialog closes.
    replyInput_->SetControlsEnabled(false);
    if (!api.put_feed_reply(arg, this, &ReplyModificationDlg::_put_feed_reply_finished)) {
        ShowMessage(tr("Unknown error has occurred."));
        if (self)
            replyInput_->SetControlsEnabled(true);
    }
}

void ReplyModificationDlg::_put_feed_reply_finished(void* userData, put_feed_reply_Ret* record)
{
    if (auto* self = static_cast<ReplyModificationDlg*>(userData))
        self->OnSaveFinished(record);
}

void ReplyModificationDlg::OnSaveFinished(put_feed_reply_Ret* record)
{
    if (record->result == 0) {
        // Set before the signal, so that a receiver which closes the dialog at once does not bring
        // up the question.
        saved = true;
        const QPointer<ReplyModificationDlg> self(this);
        emit sig_FeedReplyChanged(qulonglong(reply.reply), true);
        // Closed from the event loop, after the signal's receivers are done;
        // saved keeps the question away.
        if (self)
            QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    const QPointer<ReplyModificationDlg> self(this);
    // Results 403 and 413 have their own messages; any other failure gets the general one. In each
    // case the dialog stays open with the text, ready for another try.
    if (record->result == 403)
        ShowMessage(tr("this group has no permission."));
    else if (record->result == 413)
        ShowMessage(tr("Cannot send because contents is too much."));
    else
        ShowMessage(tr("Write fail. Please try again."));
    if (self)
        replyInput_->SetControlsEnabled(true);
}

// ---------------------------------------------------------------- closing

void ReplyModificationDlg::OnCancelButtonClicked()
{
    close();
}

void ReplyModificationDlg::CloseWithoutAsking()
{
    // A true result means a box above was dealt with, so the close is put off and tried again
    // after 100 ms. That gives the code which opened the box time to return, and several stacked
    // boxes are handled one round at a time.
    if (CloseModalAbove(this)) {
        const QPointer<ReplyModificationDlg> self(this);
        QTimer::singleShot(kCloseRetryMs, this, [self] {
            if (self)
                self->CloseWithoutAsking();
        });
        return;
    }
    // Set only once nothing is left above, and never cleared: from here on closeEvent skips the
    // question.
    closeWithoutAsking = true;
    close();
}

// Closing passes through up to three stages: an open tag popup uses up the first attempt, then the
// draft guard may ask, and only then is the size stored and the close accepted. A saved dialog, or
// one closed without asking, goes straight to the last stage.
void ReplyModificationDlg::closeEvent(QCloseEvent* event)
{
    if (!closeWithoutAsking && !saved) {
        if (replyInput_->Editor()->HideTagPopups()) {
            event->ignore();
            return;
        }
        const QPointer<ReplyModificationDlg> self(this);
        // Set around the question only, since SaveReply can be called while MayClose waits.
        asking = true;
        const bool discard = draftGuard_->MayClose();
        if (!self)
            return;
        asking = false;
        // Copied and cleared before use, so that a save put off during this question cannot run
        // again after a later one. With a save waiting, keeping the dialog open sends it now,
        // while discarding drops it together with the dialog.
        const bool deferred = saveDeferred;
        saveDeferred = false;
        if (!discard) {
            if (deferred)
                SaveReply();
            event->ignore();
            return;
        }
    }
    // A maximized size is not stored, as the next dialog would open as an ordinary window of that
    // size.
    if (!isMaximized())
        lastDialogSize = size();
    // Not QDialog's: it would reject, which hides without this event.
    QWidget::closeEvent(event);
}

void ReplyModificationDlg::reject()
{
    // Escape handled by the editor ends here: through the close paths,
    // never around the question.
    close();
}

void ReplyModificationDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    replyInput_->RefitFileList();
}

void ReplyModificationDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!firstShow)
        return;
    // Sizing happens on the first show only; hiding and showing the dialog again keeps the size
    // the user gave it.
    firstShow = false;
    if (lastDialogSize.isValid()) {
        resize(lastDialogSize);
        return;
    }
    // With no stored size, the height is fitted to the contents. adjustSize may change the width
    // too, so the earlier width is saved first and then fixed.
    const int width = this->width();
    adjustSize();
    setFixedWidth(width);
}
