#pragma once

#include "widgets/ContextEdit.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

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
    // The place, type and lines the guide is drawn in: a smaller type or two
    // lines where the field's own type would cut it.
    QRect GuideRect() const;
    QFont GuideFont() const;
    QStringList GuideLines() const;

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
    void LayOutGuide(QFont* shown, QStringList* lines) const;

    bool pressedOnClear_ = false;
    QPixmap clearIcon_;
    QPixmap searchIcon_;
    QRect clearRect_;
    QString preeditText_;
};
