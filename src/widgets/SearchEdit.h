#pragma once

#include "widgets/ContextEdit.h"
#include "widgets/SearchGuide.h"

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
    // A shorter wording of the guide, shown where even two lines of a small
    // type would cut guideText; empty where the owner has none.
    QString shortGuideText;
    // The place, type and lines the guide is drawn in (SearchGuide): a
    // smaller type, two lines or the shorter wording where the field's own
    // type would cut it.
    QRect GuideRect() const;
    SearchGuide Guide() const;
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

    bool pressedOnClear_ = false;
    QPixmap clearIcon_;
    QPixmap searchIcon_;
    QRect clearRect_;
    QString preeditText_;
};
