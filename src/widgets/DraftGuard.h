#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Keeps what a user typed into an editor from going without a word. The
// editor hands in what it holds (its texts, and as texts what else the user
// chose: recipients, files) and its question (without one, whether to
// discard the changes); what it held when its window
// was first shown counts as untouched, so an editor opened on a stored item
// or a quoted message asks only once something changed. Closing then asks
// the question with No (keep) the default; Yes lets the window go.
//
// With Watch::CloseEvents the guard filters its window: a close event (the
// close box, Alt+F4, close()) is refused while the user keeps the text, and
// Escape reaching a dialog closes it through that same path instead of
// rejecting it unasked. With Watch::Manual the editor calls MayClose from its
// own closing code. A sign-out the user asked for asks every open editor
// first (MayCloseAll); one the session forces lets them all go (ReleaseAll).
//
// An editor that can be opened again names its kind, what it was opened on
// (its team, the post it answers) and the fields that hold its texts
// (SetKeptFields): a sign-out the program makes by itself keeps those texts
// (KeptDrafts) and the next sign-in opens the editor again with them.
class DraftGuard : public QObject
{
    Q_OBJECT
public:
    enum class Watch { CloseEvents, Manual };

    DraftGuard(QWidget* window, std::function<QStringList()> content,
               std::function<QString()> question = nullptr, Watch watch = Watch::CloseEvents);
    ~DraftGuard() override;

    // Whether the editor holds text or choices it did not start with; empty
    // texts count as none.
    bool HoldsTyped() const;
    // True when the window may close now: nothing typed, released, or the
    // user chose to discard (which releases it). False while the question
    // is already open.
    bool MayClose();
    bool Asking() const { return asking_; }
    // The next closes go without a question: the editor sent what it held,
    // or the session ends.
    void Release() { released_ = true; }
    bool Released() const { return released_; }
    // What the editor holds now counts as untouched.
    void TakeAsStart();
    // A window whose question is not whether to discard (Settings asks
    // whether to apply) asks it here: true when the window may go.
    void SetAnswer(std::function<bool()> answer) { answer_ = std::move(answer); }

    // Asks each open editor that holds typed text, raised over the others;
    // false as soon as one keeps its text (the sign-out then stops). The
    // editors whose text the user let go are released.
    static bool MayCloseAll();
    static void ReleaseAll();
    // After a sign-out the session forced, the next session's start: the
    // editors that sign-out let go but did not close (their window still
    // shows, as a header's own window does) ask again before their text goes.
    static void HoldAgainWhereShown();
    // Closes the window without a question (its owner goes, and it with it).
    static void CloseWithoutAsking(QWidget* window);

    // The fields are line edits or text edits, read and filled as plain text;
    // grow (when given) makes room for that many texts before a fill (the
    // rows of a vote).
    void SetKeptFields(const QString& kind, std::function<QJsonObject()> context,
                       std::function<QList<QWidget*>()> fields, std::function<void(int)> grow = nullptr);
    QString KeptKind() const { return kind_; }
    QWidget* Window() const { return window_; }
    QJsonObject KeptContext() const { return context_ ? context_() : QJsonObject(); }
    QStringList KeptTexts() const;
    // Fills the fields in their order; texts past the last field are left.
    void FillKeptTexts(const QStringList& texts);
    // The open editors, in the order they were made.
    static QList<DraftGuard*> OpenGuards();
    static DraftGuard* Of(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList Held() const;

    QWidget* window_ = nullptr;
    std::function<QStringList()> content_;
    std::function<QString()> question_;
    std::function<bool()> answer_;
    Watch watch_ = Watch::CloseEvents;
    QString kind_;
    std::function<QJsonObject()> context_;
    std::function<QList<QWidget*>()> fields_;
    std::function<void(int)> grow_;
    QStringList start_;
    bool started_ = false;
    bool released_ = false;
    bool releasedBySession_ = false;
    bool asking_ = false;
};
