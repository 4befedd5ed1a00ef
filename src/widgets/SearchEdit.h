#pragma once

#include "widgets/ContextEdit.h"

#include <QPixmap>
#include <QRect>
#include <QString>

// The program's search field: a magnifier and the owner's guide text while
// it is empty, a round clear button while it holds text, Escape to clear,
// and signals for the Down key and the clear button.
class SearchEdit : public ContextEdit
{
    Q_OBJECT
public:
    explicit SearchEdit(QWidget* parent = nullptr);

    // Where the clear button was last painted; null until then.
    QRect ClearRect() const { return clearRect_; }
    QRect SearchIconRect() const;

    // Drawn in light grey after the magnifier while the field is empty and
    // no input method is composing; set by the owner.
    QString guideText;

signals:
    // The Down key, or Escape in an empty field.
    void sig_keyDownPressed();
    // The clear button emptied the field.
    void sig_deleteClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect IconRectAt(const QPixmap& icon, bool rightSide) const;
    void PaintIcon(bool clear);

    bool pressedOnClear_ = false;
    QPixmap clearIcon_;
    QPixmap searchIcon_;
    QRect clearRect_;
    QString preeditText_;
};
