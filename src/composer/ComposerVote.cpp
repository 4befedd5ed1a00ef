/*
 * Keeps one vote and mirrors it in the strip and the button badge it is handed. The editor's
 * callback leads into Attach, which stores the vote and calls Show; a click on the strip opens the
 * editor with the stored vote, and the strip's close signal leads to the removal question. The
 * editor is made on demand and held by a QPointer, so a destroyed dialog counts as none and the
 * next opening makes a new one.
 */
#include "composer/ComposerVote.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/ListTexts.h"
#include "common/WindowHelpers.h"
#include "widgets/BoxInfoWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QCoreApplication>
#include <QDialog>

ComposerVote::ComposerVote(qint64 team, QWidget* owner, QWidget* area, BoxInfoWidget* strip,
                           QSkinButton* button, bool spellOut)
    : team_(team), owner_(owner), area_(area), strip_(strip), button_(button), spellOut_(spellOut)
{
    connect(strip_, &BoxInfoWidget::sig_click, this, &ComposerVote::OpenEditor);
    connect(strip_, &BoxInfoWidget::sig_close, this, &ComposerVote::AskToRemove);
}

ComposerVote::~ComposerVote()
{
    // The editor's callback captures a bare this, so the editor is closed before the object goes.
    CloseEditor();
}

void ComposerVote::Attach(const vote_info& vote)
{
    vote_ = vote;
    Show();
}

void ComposerVote::Show()
{
    // An invalid vote changes nothing on screen; hiding belongs to AskToRemove.
    if (!vote_.IsValid())
        return;
    strip_->SetVoteInfo(vote_);
    if (spellOut_) {
        strip_->SetTitle(vote_.title);
        strip_->SetDeadline(vote_.endTime);
        QStringList options;
        for (const vote_option_info& option : qAsConst(vote_.voteOptionInfoList)) {
            // Options that are not "YES", or of another type, add no text; the rest keep the order
            // of the vote's list.
            if (option.status != QLatin1String("YES"))
                continue;
            if (option.optionType == QLatin1String("ITEM_ADD"))
                options << QCoreApplication::translate("NewNoteWidget", "Optional items Available");
            else if (option.optionType == QLatin1String("MULTI_CHOICE"))
                options << QCoreApplication::translate("NewNoteWidget", "MultiChoice");
            else if (option.optionType == QLatin1String("ANONYMOUS"))
                options << QCoreApplication::translate("NewNoteWidget", "AnonymousVote");
        }
        strip_->SetOptionsText(ListText(options));
    }
    // SetReadOnly only stores the flag, so a change appears at the next Show.
    strip_->SetReadOnly(readOnly_);
    area_->show();
    strip_->show();
    button_->badgeText = QStringLiteral("N");
    button_->update();
}

void ComposerVote::OpenEditor()
{
    // An editor that still exists is only raised: the stored vote is not loaded again over what
    // was typed.
    if (!editor_) {
        // Over the note or post it is written for, as a dialog of it.
        QDialog* editor
            = Header()->NewVoteEditor(team_, owner_, [this](const vote_info& vote) { Attach(vote); });
        if (!editor)
            return;
        if (vote_.IsValid())
            Header()->SetVoteEditorData(editor, vote_);
        editor_ = editor;
    }
    editor_->show();
    editor_->raise();
    FitWindowToScreen(editor_);
}

QDialog* ComposerVote::Editor() const
{
    return editor_;
}

void ComposerVote::CloseEditor()
{
    if (editor_)
        Header()->CloseVoteEditor(editor_);
}

void ComposerVote::AskToRemove()
{
    const AppConfig* config = AppConfig::instance();
    const QPointer<ComposerVote> self(this);
    const int answer = MsgBox::Question(
        owner_, config ? config->ApplicationName() : QString(),
        QCoreApplication::translate("AddNewFeedDlg", "Are you sure you want to delete the attached vote?"));
    // This object can be destroyed while the question is open, so self is tested before a member
    // is touched.
    if (!self || answer != QMessageBox::Yes)
        return;
    vote_ = vote_info();
    area_->hide();
    button_->badgeText.clear();
    button_->update();
}

QString ComposerVote::VoteOnlyText()
{
    return QStringLiteral("[%0]").arg(QCoreApplication::translate("AddNewFeedDlg", "Vote Enrollment"));
}
