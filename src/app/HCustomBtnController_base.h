#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

class QPushButton;

// The side-button controller of a customer edition: it gives the header's
// six customer buttons their pictures, tips, visibility, badges and click
// actions. The buttons stay the header's; the controller never deletes them,
// and holds them guarded, so a header that goes first leaves it nothing to
// touch. The standard edition has none.
class HCustomBtnController_base : public QObject
{
    Q_OBJECT
public:
    HCustomBtnController_base() = default;

    // The six buttons in order (index 0 is the first).
    virtual void SetButtons(const QVector<QPushButton*>& buttons) = 0;
    // The action of the button at the index, 0 to 5.
    virtual void OnClickButton(int index) = 0;
    // Visibility, badges and counters again.
    virtual void ShowButtons() = 0;
    // What each button does, in order ("groupware", "mail", ...): the
    // edition's copy of the header's side-button strip draws them row by
    // row, and names its rows so.
    virtual QStringList ButtonPurposes() const { return {}; }
    // The service's count of new notices changed (it comes after the
    // buttons' own counts, or on its own): a badge that shows it again.
    virtual void NoticeCountChanged() { }

    // The buttons as given; one whose widget is gone reads null.
    QVector<QPushButton*> Buttons() const;
    int ButtonCount() const { return btns_.size(); }
    // Null for an index out of range or a button that is gone.
    QPushButton* Button(int index) const;

protected:
    void SetButtonList(const QVector<QPushButton*>& buttons);

private:
    QVector<QPointer<QPushButton>> btns_;
};
