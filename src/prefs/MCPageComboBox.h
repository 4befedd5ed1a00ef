#pragma once

#include <QComboBox>

// The pages' plain combo box. Its list takes the program's row painter
// (QSkinComboItemDelegate) when it first opens: a delegate set earlier makes
// the combo box build its whole pop-up at once, which a window of seven
// combo boxes paid for at every opening.
class MCPageComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit MCPageComboBox(QWidget* parent = nullptr);

    void showPopup() override;
};
