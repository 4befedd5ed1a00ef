#pragma once

#include <QObject>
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
    // Closes the window without a question (its owner goes, and it with it).
    static void CloseWithoutAsking(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList Held() const;

    QWidget* window_ = nullptr;
    std::function<QStringList()> content_;
    std::function<QString()> question_;
    std::function<bool()> answer_;
    Watch watch_ = Watch::CloseEvents;
    QStringList start_;
    bool started_ = false;
    bool released_ = false;
    bool asking_ = false;
};
