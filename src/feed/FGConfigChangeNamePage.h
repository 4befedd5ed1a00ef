#pragma once

#include "api/Zentroapi.h"
#include "common/WaitCursor.h"
#include "feed/FGConfigPage.h"

#include <QPixmap>
#include <QPoint>

class ContextEdit;
class QLabel;
class QPushButton;
class put_feedgroup_base_Ret;

// The information page of a group feed's settings, for its managers: the
// group's name, its one-line description and its cover, saved together.
// The cover box has a remove mark and a change button; a chosen picture is
// sent as a JPEG no larger than 1024 x 1024.
class FGConfigChangeNamePage : public FGConfigPage
{
    Q_OBJECT
public:
    FGConfigChangeNamePage(feedgroup_info* group, QWidget* parent);
    ~FGConfigChangeNamePage() override;

    // Its parts and state, for tests.
    ContextEdit* NameEdit() const { return nameEdit_; }
    ContextEdit* DescriptionEdit() const { return descriptionEdit_; }
    QLabel* NameCounter() const { return nameLabel_; }
    QWidget* ImageWidget() const { return imageWidget_; }
    QPushButton* ApplyButton() const { return applyButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    int CoverState() const { return coverState; }
    bool HadCover() const { return hadCover; }
    bool IsWaiting() const { return waitCursor.IsActive(); }
    // The two buttons of the cover box, in the box widget's coordinates.
    QRect RemoveButtonRect() const;
    QRect ChangeButtonRect() const;

public slots:
    void OnCancelButtonClicked();
    void OnApplyButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void SetInputsLocked(bool locked);
    QRect CoverRect() const;
    void PaintCover();
    static void OnGroupBaseSaved(void* userData, put_feedgroup_base_Ret* record);

    QWidget* imageWidget_ = nullptr;
    ContextEdit* nameEdit_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    ContextEdit* descriptionEdit_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    bool firstShow = true;
    Zentroapi api;
    bool inputsLocked = false;
    bool hadCover = false;
    int coverState = 0; // 0 unchanged, 1 removed, 2 replaced by coverPath
    QString coverPath;
    QPixmap cover;
    QPixmap defaultCover;
    QPixmap closeIcon;
    QPixmap changePhotoIcons[3];
    QPoint pressPos;
    WaitCursor waitCursor { true };
};
