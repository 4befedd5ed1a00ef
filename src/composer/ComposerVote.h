#pragma once

#include "api/records/vote_records.h"

#include <QObject>
#include <QPointer>

class BoxInfoWidget;
class QDialog;
class QSkinButton;
class QWidget;

// The vote a post or a note carries: made and changed in the vote editor,
// summed up in the vote strip, marked on the vote button, and taken away
// after a question. Written once for the post editor and the note composer.
class ComposerVote : public QObject
{
    Q_OBJECT
public:
    // The strip stands in its area; the button wears the badge. With
    // spellOut the strip's title, deadline and options are set from the vote
    // again after the strip read it (a vote that ended or was deleted still
    // shows its own title and options).
    ComposerVote(qint64 team, QWidget* owner, QWidget* area, BoxInfoWidget* strip, QSkinButton* button,
                 bool spellOut);
    ~ComposerVote() override;

    // The team a new vote is made for.
    void SetTeam(qint64 team) { team_ = team; }
    const vote_info& Attached() const { return vote_; }
    void Attach(const vote_info& vote);
    // The vote in the strip (nothing for no vote); read-only shows no X.
    void Show();
    void SetReadOnly(bool on) { readOnly_ = on; }
    // Opens the editor (loaded with the vote) or shows it again.
    void OpenEditor();
    QDialog* Editor() const;
    // Closed without its own questions.
    void CloseEditor();
    // After "Are you sure ...?": the vote, the strip and the badge go.
    void AskToRemove();
    // What a post or a note of a vote and no text says.
    static QString VoteOnlyText();

private:
    qint64 team_ = 0;
    QWidget* owner_ = nullptr;
    QWidget* area_ = nullptr;
    BoxInfoWidget* strip_ = nullptr;
    QSkinButton* button_ = nullptr;
    const bool spellOut_ = false;
    bool readOnly_ = false;
    vote_info vote_;
    QPointer<QDialog> editor_;
};
