#pragma once

#include <QObject>
#include <QVector>

class QSkinButton;

// The side-button controller of a customer edition: it gives the header's
// six customer buttons their pictures, tips, visibility, badges and click
// actions. The buttons stay the header's; the controller never deletes them.
// The standard edition has none.
class HCustomBtnController_base : public QObject
{
    Q_OBJECT
public:
    HCustomBtnController_base() = default;

    // The six buttons in order (index 0 is the first).
    virtual void SetButtons(const QVector<QSkinButton*>& buttons) = 0;
    // The action of the button at the index, 0 to 5.
    virtual void OnClickButton(int index) = 0;
    // Visibility, badges and counters again.
    virtual void ShowButtons() = 0;

    const QVector<QSkinButton*>& Buttons() const { return btns_; }

protected:
    void SetButtonList(const QVector<QSkinButton*>& buttons);

private:
    QVector<QSkinButton*> btns_;
};
