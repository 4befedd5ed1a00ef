#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;
class QWindow;

// Makes a top-level picker pop-up leave the keyboard with the window it
// serves (its owner): the pop-up is shown without activation and refuses
// the focus, so typing goes on in the owner's editor and the button that
// opened it can close it again; an activation a desktop gives it all the
// same is handed back. While it is shown, Esc in the owner or in the
// pop-up closes the pop-up first (the owner, which Esc may close with the
// text typed, sees neither the shortcut nor the key), and another window
// becoming active closes or hides it. Made by the pop-up, as its child.
// GUI thread only.
class PopupKeyboardKeeper : public QObject
{
    Q_OBJECT
public:
    // What another window becoming active does to the pop-up.
    enum class Away {
        Close,
        Hide, // a pop-up that keeps what it loaded for the next show
    };

    // Adds the flags and the attribute to the pop-up's own.
    PopupKeyboardKeeper(QWidget* popup, Away away);
    ~PopupKeyboardKeeper() override;

    // The control that opens the pop-up; its window is the owner. Without
    // one, the window active when the pop-up is shown.
    void SetOpener(QWidget* opener);
    QWindow* OwnerWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(bool on);
    void OnFocusWindowChanged(QWindow* window);
    bool IsEscapeInOwner(QObject* watched, QEvent* event) const;

    QWidget* popup_;
    Away away_;
    QPointer<QWidget> opener_;
    QPointer<QWindow> shownOver_; // the active window at the show, without an opener
    bool watching_ = false;
};
